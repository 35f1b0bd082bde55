#pragma once

#include "budget/core/feedbudget.h"
#include "report/core/reportpage.h"

#include <QDateTime>

#include <vector>

namespace tovel {

// Where the printed budget puts things on A4, in millimetres.
namespace budgetlayout {
inline constexpr double left = 20;
inline constexpr double right = 190;
inline constexpr double top = 20;
inline constexpr double lastRow = 262; // a line below this goes to the next page
inline constexpr double footerLine = 272;
inline constexpr double footerText = 276;
inline constexpr double tableRowStep = 4;  // month and herd tables, Courier 7 pt
inline constexpr double textRowStep = 5.5; // lines of text, 10 pt
inline constexpr double chartHeight = 80;  // the chart with its axes and legend
inline constexpr int tablePointSize = 7;
// The month table has more columns than the herd's.
inline constexpr int monthTablePointSize = 6;
// Characters of 10 pt text between the margins: Times averages under half
// an em, so 90 leave room for bold and wide letters.
inline constexpr int textLineLength = 90;
inline constexpr const char *tableFont = "Courier New";
inline constexpr const char *textFont = "Times New Roman";
} // namespace budgetlayout

// The printed budget, black on white: the title, the inputs, the herd by
// category, the month table (the months in deficit in bold), the words on
// the deficit and the warnings, then the chart drawn in lines (growth as
// outlined bars, the need as a heavy mark on each, the pasture at each
// month's end as a line and the residual dashed). A line that would fall
// below the last row starts a new page; the chart is kept whole. Each page
// ends with the date and time `when` and its number. `farmLine` (the
// establishment, adviser and plan date of an open plan) goes under the title
// when it is not empty.
std::vector<ReportPage> layoutBudget(const BudgetInputs &inputs, const BudgetResult &result,
                                     const QDateTime &when, const QString &farmLine = {});

} // namespace tovel
