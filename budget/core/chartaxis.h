#pragma once

namespace tovel {

// The top of a budget chart's axis, in the window and on paper: the first
// round figure (1, 2, 2.5 or 5 times a power of ten) at least 2 % above the
// largest one, else the next power of ten; never 0 so that an empty budget still draws a frame.
// Round tops split into five round steps, and they change seldom while the user types: a new range
// lays the whole chart out again.
double chartAxisTop(double largest);

} // namespace tovel
