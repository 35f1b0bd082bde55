#pragma once

#include <QString>

namespace tovel {

// The display form of every quantity on a sheet: up to five integer digits, a
// decimal point and two decimals ("99999.99"), always with a "." whatever the
// user's locale. Rounding is done on the decimal number a person reads, halves
// away from zero: 2.345 shows 2.35 and -2.125 shows -2.13.
// A value that does not fit (100000 or more, -10000 or less once rounded) shows
// as "*****.**".
QString formatQuantity(double value);

// Reads a shown quantity back: the number formed by its digits, point and minus
// sign, every other character dropped. Asterisks therefore read back as 0, and
// so does anything unreadable. A leading "(" or a trailing "DB" negates.
double parseQuantity(const QString &text);

// What a quantity becomes after a round trip through a sheet cell: exactly
// parseQuantity(formatQuantity(value)), without the text for a value that
// already has at most two decimals.
double shownQuantity(double value);

// Rounds to two decimals as the display does (halves away from zero on the
// decimal value), and writes the result right-aligned in `width` characters
// with leading blanks, or `width` asterisks if it does not fit. Used by reports.
QString formatFixed(double value, int width);

} // namespace tovel
