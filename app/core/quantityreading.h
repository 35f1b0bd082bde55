#pragma once

#include <QString>

namespace tovel {

// Whether "," may stand for the decimal point. On the command line it may, as
// in the sheets ("PV=4,5"); in csv files it separates fields, so files use ".".
enum class DecimalComma { Accepted, Refused };

// A quantity read from text: its figure, or what is wrong with the text
// ("\"abc\" no es un número"); `problem` is empty when the text is good.
// The rules of a typed quantity apply (at most five integer digits and two
// decimals, never negative); leading zeros are no digits of the figure, so
// "000001" is 1.
struct QuantityReading
{
    double value = 0;
    QString problem;
};
QuantityReading readQuantity(const QString &text, DecimalComma comma);

// Whether the text has the shape of a decimal number: an optional minus,
// digits and at most one "." or ",", with at least one digit.
bool looksNumeric(const QString &text);

} // namespace tovel
