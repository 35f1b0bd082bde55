#pragma once

namespace tovel {

// Every division of the grazing formulas: a zero divisor yields 0 and the
// calculation goes on with it, so no combination of inputs stops a formula.
inline double divide(double numerator, double divisor)
{
    return divisor == 0 ? 0.0 : numerator / divisor;
}

} // namespace tovel
