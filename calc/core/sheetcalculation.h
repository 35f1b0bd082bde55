#pragma once

#include "calc/core/calculation.h"
#include "app/core/paddocktable.h"

#include <QString>

#include <vector>

namespace tovel {

struct CalculationMode;
class GrazingModel;

// The mode a command line names: its number 1 to 8 or its key, without
// regard to case; null when it names none.
const CalculationMode *modeArgument(const QString &text);

// The quantities of a fresh input sheet: what the model's reset gives the
// variables its rows name (0, the paddock count 1).
std::vector<double> freshInputs(const CalculationMode &mode);

// The input row bound to the named model variable, matched as the sheets
// match names; -1 when no input row of the mode is bound to it.
int inputRow(const CalculationMode &mode, const QString &name);

// The upper-case names of the mode's input variables, in sheet order, for
// messages: "PV, NOF, SUP_POTRERO, ...".
QString inputNames(const CalculationMode &mode);

// The paddock table a rotational mode starts with: the worked example's
// paddocks, or the single paddock of a fresh page.
PaddockTable startingPaddocks(const CalculationMode &mode, bool fromExample);

// What CALCULAR does with the sheet's quantities and the mode's paddock
// table: the rotational modes first apply the paddock-count rule to the count
// row and size the table (the equal-availability mode from the sheet's
// availability and growth), then the mode is computed. `inputs` and
// `paddocks` are left as the page would show them afterwards.
CalculationResult calculateSheet(const CalculationMode &mode, GrazingModel &model,
                                 std::vector<double> &inputs, PaddockTable &paddocks);

} // namespace tovel
