#pragma once

#include <QString>

#include <vector>

namespace tovel {

// One row of a parameter sheet: what the user reads, the model variable the
// quantity is bound to, and its unit.
struct SheetRow
{
    QString description;
    QString variable;
    QString unit;
};

// The ordered rows of one sheet; row i of the list belongs to row i of the sheet.
using RowList = std::vector<SheetRow>;

// One row of a result sheet as a calculation fills it: the fixed rows name
// their model variable, the per-paddock stay rows of the rotational modes
// have none.
struct ResultLine
{
    QString description;
    QString variable; // empty for a stay row
    QString unit;
    double value = 0;
    QString shown; // the sheet's display form of value
};

} // namespace tovel
