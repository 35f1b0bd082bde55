#pragma once

#include <QString>

#include <optional>

namespace tovel {

// The arithmetic of a line written out for a reader: numbers with a point,
// "+", "−" (or "-"), "×", "/" and parentheses, evaluated as a reader would
// by hand. Empty for anything else (a name, an unbalanced parenthesis).
std::optional<double> evaluateWritten(const QString &expression);

// Whether `shown` (as written: "12", "0.0909091") is what a reader gets from
// `computed`: within half a unit of its last decimal, and never coarser than
// the fourth, since the documents drop trailing zeros ("10" for 10.0000).
bool agreesWithWritten(double computed, const QString &shown);

} // namespace tovel
