#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <functional>
#include <vector>

namespace tovel {

// How a table leaves the program for a spreadsheet.
enum class TableFormat {
    CsvInternational, // "," between fields, "." before decimals
    CsvRegional,      // ";" between fields, "," before decimals: a Spanish spreadsheet
    Xlsx,             // a workbook, numbers as numbers
};

// One cell: a text; a figure as the program shows it ("1234.50", "-3", with
// "." before its decimals); or an instant in ISO form ("2026-12-27T08:00:00").
// A figure that is not a plain number (the asterisks of one too wide) stays a
// text.
struct TableCell
{
    enum class Kind { Text, Figure, Moment };
    QString text;
    Kind kind = Kind::Text;

    static TableCell word(const QString &text) { return {text, Kind::Text}; }
    static TableCell number(const QString &shown) { return {shown, Kind::Figure}; }
    static TableCell moment(const QString &iso) { return {iso, Kind::Moment}; }
};

// A table for a spreadsheet: a header line, then `rowCount` rows that `row`
// fills one at a time (into a vector it may reuse), so that a year of moves
// of a large farm is never held whole as cells.
struct ExportTable
{
    QStringList header;
    std::size_t rowCount = 0;
    std::function<void(std::size_t row, std::vector<TableCell> &cells)> row;

    // A table of rows already made.
    static ExportTable of(const QStringList &header, std::vector<std::vector<TableCell>> rows);
};

// The regional format where the system writes decimals with a comma (a
// Spanish locale), the international one otherwise.
TableFormat defaultCsvFormat();

// The format of a file the user named, having picked `picked` in the
// dialog: a name ending in .xlsx is a workbook and one ending in .csv is csv
// (the picked csv format, else the default one); any other name takes the
// picked format.
TableFormat formatForPath(const QString &path, TableFormat picked);
// The name with the format's suffix added when it has neither .csv nor .xlsx.
QString pathForFormat(const QString &path, TableFormat format);

// The table as csv text in UTF-8, "\n" line ends. A field holding the
// separator, a quote or a line break is quoted. Figures keep their digits;
// the regional format writes their decimal point as a comma.
QByteArray tableCsv(const ExportTable &table, TableFormat format);

// The table as an .xlsx workbook of one sheet named `sheet`: the header in
// bold and frozen, texts as texts, figures as numbers shown with the decimals
// they have, instants as dates and hours. Empty with the reason in `error` when it cannot be made
// (more rows than a sheet holds, no room for the temporary file).
QByteArray tableXlsx(const ExportTable &table, const QString &sheet, QString *error = nullptr);

// The table in `format`: csv text, or a workbook whose sheet is `sheet`.
QByteArray tableBytes(const ExportTable &table, TableFormat format, const QString &sheet,
                      QString *error = nullptr);

} // namespace tovel
