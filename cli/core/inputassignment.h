#pragma once

#include <QString>

#include <cstddef>

namespace tovel {

struct CalculationMode;

// The input row of the mode that a name given by the user sets (NAME=VALUE,
// a batch header), matched as the sheets match names. Throws UsageError,
// starting with `place`, when the name is no model variable or no input of
// the mode; the message lists the mode's inputs.
std::size_t assignedRow(const CalculationMode &mode, const QString &name, const QString &place);

} // namespace tovel
