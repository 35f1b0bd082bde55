#pragma once

#include <QString>

namespace tovel {

// Whether "," may stand for the decimal point. On the command line it may, as
// in the sheets ("PV=4,5"); in csv files it separates fields, so files use ".".
enum class DecimalComma { Accepted, Refused };

// A quantity read from text: its figure, or what is wrong with the text
// ("\"abc\" no es un número"); `problem` is empty when the text is good.
struct QuantityReading
{
    double value = 0;
    QString problem;
};
QuantityReading readQuantity(const QString &text, DecimalComma comma);

// Whether the text has the shape of a decimal number: an optional minus,
// digits and at most one "." or ",", with at least one digit.
bool looksNumeric(const QString &text);

// Reads a quantity given as text under the rules of a typed quantity (at most
// five integer digits and two decimals, never negative). On a breach throws
// UsageError: `what` followed by the text and what is wrong with it.
double quantityArgument(const QString &text, const QString &what, DecimalComma comma);

} // namespace tovel
