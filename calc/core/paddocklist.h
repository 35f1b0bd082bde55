#pragma once

#include "app/core/inputfile.h"
#include "app/core/paddocktable.h"
#include "app/core/tableexport.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace tovel {

// The one reader of paddock lists: a csv file given to tovel-calc, a file
// imported into a paddock editor, text pasted from a spreadsheet.
//
// One paddock per line with its area, availability and growth, optionally
// after a name column; a tab, ";" or "," between fields (the first line
// decides, quotes honoured, so a quoted name may hold the separator). The
// decimal point is "." in a list whose fields "," separates, and "." or ","
// in one separated by ";" or tabs, where a point before a decimal comma
// groups thousands ("1.850,50"). A first line without a single number is a header and
// is skipped. Every figure follows the rules of a typed quantity. Paddocks
// are named by their position, as the program names them; the names written
// in the list are kept apart in `names`.

// The largest list: as many paddocks as the paddock count can hold.
inline constexpr int MAX_PADDOCK_LINES = 99999;

// How much of a paddock file is read: 99 999 lines with room to spare.
inline constexpr InputLimits PADDOCK_FILE_LIMITS{32 << 20, 4096, 5, 60};

// How a list is written.
enum class PaddockListForm {
    File,   // as above
    Pasted, // cells copied from a spreadsheet: one to three figures per line
            // (three may follow a name), a tab or ";" between them, "," or "."
            // as the decimal point, thousands grouped as in a file
};

// A mistake in a list: the message names the source (a file's name, or what
// the GUI calls the pasted text) and the line, as "parcelas.csv línea 3
// disponibilidad: \"mucho\" no es un número". `line` is the line's number
// from 1, or 0 when the mistake is the whole list's (no paddock line).
struct PaddockListError
{
    QString message;
    int line = 0;
    // The same apart, for a window that names the place its own way: which
    // of the line's figures is wrong (from 0; -1 for the line's shape or the
    // whole list), its paddock line (from 0, header and blank lines not
    // counted), and the reason alone ("\"mucho\" no es un número").
    int figure = -1;
    int paddockLine = -1;
    QString reason;
};

struct PaddockList
{
    PaddockTable paddocks;
    QStringList names; // as written, one per paddock; empty strings without a name column
};

// Every line of a list, read through to the end: a window shows every bad
// line at once.
struct PaddockRows
{
    int figuresPerLine = 0; // as the first paddock line has them
    std::vector<std::array<double, 3>>
        figures;                            // one per paddock line, the first figuresPerLine used
    QStringList names;                      // as in PaddockList
    std::vector<PaddockListError> mistakes; // one per bad line, in order; empty when good
};
PaddockRows readPaddockRows(const QString &text, const QString &source, PaddockListForm form);

// Throws PaddockListError on the first mistake, and when the text holds no
// paddock line or more than MAX_PADDOCK_LINES.
PaddockList readPaddockList(const QString &text, const QString &source);

// The paddocks alone, as tovel-calc reads them; throws PaddockListError.
PaddockTable readPaddockCsv(const QString &text, const QString &fileName);

// A table written as a list the reader above takes back: a header, then one
// line per paddock with its name and its figures with two decimals. The
// table must outlive the list.
ExportTable paddockListTable(const PaddockTable &table);
// The same as csv, international (",", ".") unless told otherwise.
QString paddockListCsv(const PaddockTable &table,
                       TableFormat format = TableFormat::CsvInternational);

} // namespace tovel
