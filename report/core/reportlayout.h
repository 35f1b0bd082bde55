#pragma once

#include "calc/core/reportcontent.h"
#include "report/core/reportpage.h"

#include <QDateTime>

#include <vector>

namespace tovel {

// Where the report puts things, in millimetres and points.
namespace reportlayout {
inline constexpr double firstDataRow = 100; // first input row on page 1
inline constexpr double topRow = 20;        // first row of a continuation page
inline constexpr double rowStep = 7;
inline constexpr double lastRowBeforeBreak = 250; // a data row below this starts a new page
inline constexpr double footerLineRow = 260;
inline constexpr double footerTextRow = 270;
inline constexpr double leftColumn = 20;
inline constexpr double rightColumn = 190;
inline constexpr double quantityColumn = 120;
inline constexpr double unitColumn = 150;
inline constexpr double pageNumberColumn = 170;
inline constexpr int quantityWidth = 8; // characters of a printed quantity
inline constexpr const char *tableFont = "Courier New";
inline constexpr const char *textFont = "Times New Roman";
inline constexpr const char *nameFont = "COMIC SANS MS";
inline constexpr const char *logoPicture = "kolda";
} // namespace reportlayout

// The footer's date and time: "dd/mm/yyyy   -   hh:mm:ss Hs".
QString footerDateTime(const QDateTime &when);

// A quantity as the report prints it, right-aligned in eight characters: the
// shown number again, or eight asterisks when the sheet showed asterisks (a
// number too wide for the field is never printed as 0.00).
QString printedQuantity(const QString &shown);

// One paddock line: the name as stored, then area, availability and growth
// right-aligned in 15, 17 and 23 characters with two decimals.
QString paddockLine(const Paddock &paddock);

// Lays the report out on pages: the header block and title on page 1, the
// farm's line under the title when there is one, the input rows from row
// 100 (a row lower with the farm's line), the paddock table when the report has one,
// "Resultados" and the result rows, each data row preceded by the page-break
// test, and a footer on every page. A heading whose first row would not fit
// above the footer starts the next page together with that row. `when` is the date and time every
// footer shows. The page number appears only when there is more than one page.
std::vector<ReportPage> layoutReport(const ReportContent &content, const QDateTime &when);

} // namespace tovel
