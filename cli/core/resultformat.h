#pragma once

#include "app/core/outputforms.h"
#include "calc/core/calculation.h"
#include "app/core/paddocktable.h"

#include <QByteArray>
#include <QString>

namespace tovel {

struct CalculationMode;

// A warning's text with its lines broken by "\n" instead of "\r\n".
QString warningLines(const CalculationWarning &warning);

// The result sheet as the program shows it: the three columns
// "DESCRIPCION", "CANTIDAD" and "UNIDAD", aligned, quantities in their
// display form.
QByteArray resultText(const CalculationResult &result);

// One csv line per result line: description, shown quantity, unit.
QByteArray resultCsv(const CalculationResult &result);

// The JSON object of one calculation: mode, key, inputs, results, the
// paddocks (when `paddocks` is given) and the warnings. Indented for a
// person, or on one line (without a line end) for a batch.
enum class JsonLayout { Indented, OneLine };
QByteArray resultJson(const CalculationMode &mode, const CalculationResult &result,
                      const PaddockTable *paddocks, JsonLayout layout);
// The same, added to the end of `out`.
void appendResultJson(QByteArray &out, const CalculationMode &mode, const CalculationResult &result,
                      const PaddockTable *paddocks, JsonLayout layout);

} // namespace tovel
