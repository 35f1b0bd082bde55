#pragma once

#include "app/core/sheetrow.h"
#include "calc/core/computation.h"
#include "app/core/paddocktable.h"

#include <QString>

#include <vector>

namespace tovel {

struct CalculationMode;
class GrazingModel;

// A message box a calculation raises; it only informs, the calculation goes on.
struct CalculationWarning
{
    QString text; // lines broken with "\r\n"
    QString title;
};

// The zero-input warning, raised once when any input quantity is 0.
CalculationWarning zeroInputWarning();
// The rotational zero-data warning, raised once when some paddock has an area,
// availability or growth of 0.
CalculationWarning zeroPaddockDataWarning();

// Everything one calculation of a mode produces.
struct CalculationResult
{
    std::vector<double> inputs;               // the inputs as a sheet reads them back
    std::vector<ResultLine> results;          // fixed rows, then one stay row per paddock
    std::vector<CalculationWarning> warnings; // in the order they are shown
    std::vector<double> offers;               // rotational modes: each paddock's forage offer
};

// The compute mode of a calculation, from the quantities the input sheet
// holds (one per input row; missing ones count as 0) and, for the rotational
// modes, the paddock table of the mode (already sized):
//  1. every input goes through the display form, as a sheet cell shows it
//     and reads it back;
//  2. the zero-input warning when any of them is 0;
//  3. the inputs are copied into the model by the rows' variable names;
//  4. the mode's computation runs (the rotational one may add its warning);
//  5. the result rows are read from the model by name, then the stays.
// Only the model changes; the table is read.
CalculationResult computeMode(const CalculationMode &mode, GrazingModel &model,
                              const std::vector<double> &sheetInputs,
                              const PaddockTable &paddocks = {});

// Steps 1, 3 and 4 of computeMode alone: the figures, without the result
// sheet's rows and texts, for a computation run many times over (a season
// of months). computeMode runs the same steps.
ModeOutcome computeModeFigures(const CalculationMode &mode, GrazingModel &model,
                               const std::vector<double> &sheetInputs,
                               const PaddockTable &paddocks = {});

// The description of a paddock's stay row: "Permanencia PARCELA" followed by
// its position in four characters.
QString stayDescription(int position);

} // namespace tovel
