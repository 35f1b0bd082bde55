#pragma once

namespace tovel {

// How long the free text a plan keeps may be: far more than a farm's names
// and notes need, and little enough that a damaged or hostile file is
// refused rather than held in memory and laid out (a 200 MB note took
// minutes to open and showed nothing).
inline constexpr int MAX_NAME_CHARACTERS = 200;     // establishment, adviser, herd category
inline constexpr int MAX_NOTES_CHARACTERS = 100000; // a plan's notes

} // namespace tovel
