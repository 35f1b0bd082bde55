#pragma once

#include "app/core/sheetrow.h"
#include "calc/core/computation.h"

#include <QString>

#include <vector>

namespace tovel {

class GrazingModel;

// One of the eight calculation modes, numbered 1 to 8 in page order: its
// key, its place on its page, its texts, the rows of its input and result
// sheets and its computation.
struct CalculationMode
{
    int number;
    QString key;           // "NOF_CARGA"
    QString pageKey;       // "NOF"
    int position;          // 1 or 2: the mode's place on its page
    QString buttonCaption; // "CARGA"
    QString activeTitle;   // the page title while the mode is shown
    QString reportTitle;   // the title of its printed report
    RowList inputRows;
    RowList resultRows;
    // The mode's formulas over the model (and its paddock table).
    Computation computation;
    bool usesPaddocks() const { return pageKey == QLatin1String("ROTATIVO"); }
};

const std::vector<CalculationMode> &calculationModes();
// Mode 1 to 8; anything else throws RunTimeError.
const CalculationMode &calculationMode(int number);
// The mode whose key matches, ignoring case; null if none.
const CalculationMode *findCalculationMode(const QString &key);

// A rotational mode in words ("Pastoreo rotativo, parcelas diferentes"), as
// the season's windows and printouts name it; any other key as it is.
QString modeInWords(const QString &key);

// A sheet's row list by its name (the sheet name without "Grid_"), ignoring
// case: "NOF_CARGA", "NOF_CARGA_RESULTADO", ... Unknown names throw RunTimeError.
const RowList &rowList(const QString &name);

} // namespace tovel
