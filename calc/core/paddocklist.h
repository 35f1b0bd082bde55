#pragma once

#include "calc/core/paddocktable.h"

#include <QString>
#include <QStringList>

namespace tovel {

// The one reader of paddock lists: a csv file given to tovel-calc, a file
// imported into a paddock editor, text pasted from a spreadsheet.
//
// One paddock per line with its area, availability and growth, optionally
// after a name column; a tab, ";" or "," between fields (the first line
// decides, quotes honoured, so a quoted name may hold the separator) and "."
// as the decimal point. A first line without a single number is a header and
// is skipped. Every figure follows the rules of a typed quantity. Paddocks
// are named by their position, as the program names them; the names written
// in the list are kept apart in `names`.

// The largest list: as many paddocks as the paddock count can hold.
inline constexpr int MAX_PADDOCK_LINES = 99999;

// A mistake in a list: the message names the source (a file's name, or what
// the GUI calls the pasted text) and the line, as "parcelas.csv línea 3
// disponibilidad: \"mucho\" no es un número". `line` is the line's number
// from 1, or 0 when the mistake is the whole list's (no paddock line).
struct PaddockListError
{
    QString message;
    int line = 0;
};

struct PaddockList
{
    PaddockTable paddocks;
    QStringList names; // as written, one per paddock; empty strings without a name column
};

// Throws PaddockListError on the first mistake, and when the text holds no
// paddock line or more than MAX_PADDOCK_LINES.
PaddockList readPaddockList(const QString &text, const QString &source);

// The paddocks alone, as tovel-calc reads them; throws PaddockListError.
PaddockTable readPaddockCsv(const QString &text, const QString &fileName);

} // namespace tovel
