#pragma once

#include "app/core/paddocktable.h"

#include <QString>

#include <array>
#include <vector>

namespace tovel {

// Blocks of a paddock table as a spreadsheet exchanges them: pasted in,
// copied out, a whole list brought in.

// Which of a paddock's figures (area, availability, growth) the editor lets
// the user type.
using PaddockFields = std::array<bool, 3>;

// Selected cells of a paddock grid: the first paddock and figure (from 0;
// figure 0 is the area) and how many of each.
struct PaddockSelection
{
    int row = 0;
    int field = 0;
    int rows = 1;
    int fields = 1;
};

// The table after pasting `text` (cells copied from a spreadsheet, read by
// the paddock-list reader) with its first figure in the selection's first
// cell; a single figure fills the whole selection. Rows past the end become
// new paddocks named by position, with `fresh`'s availability and growth,
// up to MAX_PADDOCK_LINES. Every figure follows the rules of a typed one.
// Throws PaddockListError with one message, naming the grid row, when any
// figure is refused, a figure would land where `editable` forbids or past
// the growth column, or the table would grow past the limit: a paste is
// taken whole or not at all.
PaddockTable pastedTable(const PaddockTable &table, const QString &text,
                         const PaddockSelection &selection, const PaddockFields &editable,
                         const Paddock &fresh);

// Grid columns [firstColumn, lastColumn] (0 the name, 1 area, 2 availability,
// 3 growth) of rows [firstRow, lastRow], one tab-separated line per row,
// figures as the grid shows them.
QString copiedText(const PaddockTable &table, int firstRow, int lastRow, int firstColumn,
                   int lastColumn);

// The table an imported list gives: its paddocks named by position, with
// `fresh`'s availability and growth wherever `editable` forbids the list's.
PaddockTable importedTable(const std::vector<std::array<double, 3>> &figures,
                           const PaddockFields &editable, const Paddock &fresh);

} // namespace tovel
