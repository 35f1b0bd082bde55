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

} // namespace tovel
