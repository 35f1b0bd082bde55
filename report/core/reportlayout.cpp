#include "report/core/reportlayout.h"

#include "app/core/credits.h"
#include "app/core/quantityformat.h"
#include "report/core/pagebuilder.h"

namespace tovel {

using namespace reportlayout;

namespace {

const QString paddockHeading =
    QStringLiteral("PARCELA      SUPERFICIE(HA)     DISP.(MS/Ha)     CRECIM.(MS/Ha/Día)");

// Every page ends with the rule, the date and time and, when there is more
// than one page, its number.
PageFooter reportFooter(const QDateTime &when)
{
    return {footerLineRow,       footerTextRow, leftColumn, rightColumn,
            pageNumberColumn,    textFont,      12,         PageNumbering::WhenSeveral,
            footerDateTime(when)};
}

// A data row may begin as low as lastRowBeforeBreak: it ends a row lower.
constexpr double lowestRowEnd = lastRowBeforeBreak + rowStep;

// Made before every data row.
void pageBreakTest(PageBuilder &b)
{
    b.need(rowStep);
}

// Made before a heading: a heading left at the foot of a page without its
// first row, or pushed onto the footer, is no use to the reader, so when the
// row after it would not fit, both start the next page.
void headingBreakTest(PageBuilder &b, bool rowFollows)
{
    b.need(rowFollows ? 2 * rowStep : rowStep);
}

void header(PageBuilder &b, const QString &title)
{
    b.rectangle(20, 20, 70, 190, 0.2);
    b.picture(QString::fromLatin1(logoPicture), 25, 120, 36.6, 67.0);
    b.text(20, 25, QString::fromUtf8(credits::programName), nameFont, 24, true);
    const std::pair<double, const char *> creditLines[] = {
        {35, credits::authors}, {40, credits::period}, {45, credits::place},
        {54, credits::mail},    {60, credits::web},
    };
    for (const auto &[atRow, line] : creditLines)
        b.text(atRow, 25, QString::fromUtf8(line), textFont, 12, true);
    b.text(90, leftColumn, title, textFont, 12, true);
}

void sheetRows(PageBuilder &b, const std::vector<ReportRow> &rows)
{
    for (const ReportRow &r : rows) {
        pageBreakTest(b);
        b.text(b.row, leftColumn, r.description, tableFont, 12, false);
        b.text(b.row, quantityColumn, printedQuantity(r.shown), tableFont, 12, true);
        b.text(b.row, unitColumn, r.unit, tableFont, 12, false);
        b.row += rowStep;
    }
}

} // namespace

QString footerDateTime(const QDateTime &when)
{
    return when.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral("   -   ")
           + when.toString(QStringLiteral("HH:mm:ss")) + QStringLiteral(" Hs");
}

QString printedQuantity(const QString &shown)
{
    if (shown.contains(QLatin1Char('*')))
        return QString(quantityWidth, QLatin1Char('*'));
    return formatFixed(parseQuantity(shown), quantityWidth);
}

QString paddockLine(const Paddock &paddock)
{
    return paddock.name + formatFixed(paddock.area, 15) + formatFixed(paddock.availability, 17)
           + formatFixed(paddock.growth, 23);
}

std::vector<ReportPage> layoutReport(const ReportContent &content, const QDateTime &when)
{
    PageBuilder b(topRow, lowestRowEnd, reportFooter(when));
    header(b, content.title);
    b.row = firstDataRow;
    if (!content.farmLine.isEmpty()) {
        // One row under the title; everything below moves down by a row.
        b.text(90 + rowStep, leftColumn, content.farmLine, textFont, 12, false);
        b.row += rowStep;
    }
    sheetRows(b, content.inputRows);

    if (content.hasPaddockTable()) {
        b.row += rowStep;
        headingBreakTest(b, !content.paddocks.empty());
        b.text(b.row, leftColumn, paddockHeading, tableFont, 12, false, true);
        b.row += rowStep;
        for (const Paddock &paddock : content.paddocks) {
            pageBreakTest(b);
            b.text(b.row, leftColumn, paddockLine(paddock), tableFont, 12, false);
            b.row += rowStep;
        }
    }

    b.row += 2 * rowStep;
    headingBreakTest(b, !content.resultRows.empty());
    b.text(b.row, leftColumn, QStringLiteral("Resultados"), textFont, 12, true, true);
    b.row += rowStep;
    sheetRows(b, content.resultRows);
    return b.finish();
}

} // namespace tovel
