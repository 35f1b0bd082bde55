#pragma once

#include "app/core/quantityreading.h"

#include <QString>

namespace tovel {

// Reads a quantity given as text under the rules of a typed quantity (at most
// five integer digits and two decimals, never negative). On a breach throws
// UsageError: `what` followed by the text and what is wrong with it.
double quantityArgument(const QString &text, const QString &what, DecimalComma comma);

} // namespace tovel
