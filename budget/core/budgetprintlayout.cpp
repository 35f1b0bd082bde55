#include "budget/core/budgetprintlayout.h"

#include "budget/core/budgetcolumns.h"
#include "budget/core/chartaxis.h"
#include "budget/core/growthcurves.h"
#include "report/core/pagebuilder.h"
#include "report/core/reportlayout.h"

#include <QPointF>

#include <algorithm>
#include <cmath>

namespace tovel {

using namespace budgetlayout;

namespace {

// Every page ends with the rule, the date and time and "Página N de M".
PageFooter budgetFooter(const QDateTime &when)
{
    return {footerLine,          footerText, left, right,
            right - 30,          textFont,   9,    PageNumbering::OfTotal,
            footerDateTime(when)};
}

// Text in the running row, broken at blanks into lines that fit between the
// margins.
void textLine(PageBuilder &pages, const QString &text, bool bold = false)
{
    QString rest = text;
    while (!rest.isEmpty()) {
        qsizetype cut = rest.size();
        if (cut > textLineLength) {
            cut = rest.lastIndexOf(QLatin1Char(' '), textLineLength);
            if (cut <= 0)
                cut = textLineLength;
        }
        pages.need(textRowStep);
        pages.text(pages.row, left, rest.left(cut), textFont, 10, bold);
        pages.row += textRowStep;
        rest = rest.mid(cut).trimmed();
    }
}

void tableLine(PageBuilder &pages, const QString &text, bool bold = false,
               int pointSize = tablePointSize)
{
    pages.need(tableRowStep);
    pages.text(pages.row, left, text, tableFont, pointSize, bold);
    pages.row += tableRowStep;
}

// "Sep 2026": the month column of the printed table, narrower than the
// window's.
QString printedMonth(const BudgetMonth &m)
{
    return monthLabel(m.year, m.month).left(3) + QLatin1Char(' ') + QString::number(m.year);
}

QString printedCell(const BudgetMonth &m, int column)
{
    return column == COL_MES ? printedMonth(m) : budgetCell(m, column);
}

void monthTable(PageBuilder &pages, const BudgetInputs &inputs, const BudgetResult &result)
{
    // Titles on two lines and the unit on a third, every column as wide as
    // its widest line.
    // The balance per hectare stays in the window and the exports: the
    // paper has room for the columns that feed the herd.
    const auto printed = [](int c) { return c != COL_BALANCE_HA; };
    std::vector<QStringList> heads(BUDGET_COLUMN_COUNT);
    std::vector<qsizetype> width(BUDGET_COLUMN_COUNT);
    for (int c = 0; c < BUDGET_COLUMN_COUNT; ++c) {
        QString title = budgetColumnTitle(c);
        const qsizetype space = title.indexOf(QLatin1Char(' '));
        heads[c] << (space > 0 ? title.left(space) : title)
                 << (space > 0 ? title.mid(space + 1) : QString())
                 << (c == COL_DIAS || c == COL_MES ? QString() : budgetColumnUnit(c, inputs.unit));
        for (const QString &h : heads[c])
            width[c] = std::max(width[c], h.size());
        for (const BudgetMonth &m : result.months)
            width[c] = std::max(width[c], printedCell(m, c).size());
    }
    const auto line = [&](const auto &cell) {
        QString text;
        for (int c = 0; c < BUDGET_COLUMN_COUNT; ++c) {
            if (!printed(c))
                continue;
            if (c > 0)
                text += QLatin1Char(' ');
            text +=
                c == COL_MES ? cell(c).leftJustified(width[c]) : cell(c).rightJustified(width[c]);
        }
        return text;
    };
    const auto headings = [&] {
        for (int h = 0; h < 3; ++h)
            tableLine(pages, line([&](int c) { return heads[c].at(h); }), true,
                      monthTablePointSize);
        pages.line(pages.row - 0.5, left, pages.row - 0.5, right, 0.2);
    };
    pages.need(4 * tableRowStep + 2);
    headings();
    for (const BudgetMonth &m : result.months) {
        // A table carried over to the next page gets its headings again.
        if (pages.need(tableRowStep))
            headings();
        tableLine(pages, line([&](int c) { return printedCell(m, c); }), m.deficit > 0,
                  monthTablePointSize);
    }
}

void herdTable(PageBuilder &pages, const BudgetInputs &inputs)
{
    const QString unit = unitCode(inputs.unit);
    const auto line = [](const QString &name, const QString &head, const QString &weight,
                         const QString &intake, const QString &supplement, const QString &units) {
        return name.left(30).leftJustified(30) + head.rightJustified(10) + weight.rightJustified(12)
               + intake.rightJustified(12) + supplement.rightJustified(14)
               + units.rightJustified(14);
    };
    tableLine(pages,
              line(QStringLiteral("Categoría"), QStringLiteral("Cabezas"),
                   QStringLiteral("Peso vivo"), QStringLiteral("Consumo"),
                   QStringLiteral("Suplemento"), unit + QStringLiteral(" por cab.")),
              true);
    tableLine(pages,
              line(QString(), QString(), QStringLiteral("kg"), QStringLiteral("% PV/día"),
                   QStringLiteral("kg MS/día"), QString()),
              true);
    for (const HerdCategory &c : inputs.herd) {
        QString units = budgetFigure(unitsPerHead(c, inputs.unit));
        // The adviser's own factor is told apart from the conversion.
        if (c.unitsPerHead)
            units += QLatin1Char('*');
        tableLine(pages, line(c.name, headCount(c.head), budgetFigure(c.liveWeight),
                              budgetFigure(c.intake), categorySupplement(c), units));
    }
}

void chart(PageBuilder &pages, const BudgetInputs &inputs, const BudgetResult &result)
{
    pages.need(chartHeight);
    const double plotTop = pages.row + 14;
    const double plotBottom = pages.row + chartHeight - 22;
    const double plotLeft = left + 16;
    const double plotRight = right - 16;
    pages.text(pages.row, left,
               QStringLiteral("Crecimiento y consumo por mes; pasto al final del mes"), textFont,
               10, true);

    double topKg = 0;
    double topKgHa = inputs.residual;
    for (const BudgetMonth &m : result.months) {
        topKg = std::max({topKg, m.growth, m.need});
        topKgHa = std::max(topKgHa, m.pastureEnd);
    }
    topKg = chartAxisTop(topKg);
    topKgHa = chartAxisTop(topKgHa);
    const double height = plotBottom - plotTop;
    const auto yKg = [&](double v) { return plotBottom - height * v / topKg; };
    const auto yKgHa = [&](double v) { return plotBottom - height * v / topKgHa; };

    // Frame and five steps on each axis.
    pages.rectangle(plotTop, plotLeft, plotBottom, plotRight, 0.2);
    for (int i = 0; i <= 5; ++i) {
        const double y = plotBottom - height * i / 5;
        pages.line(y, plotLeft - 1, y, plotLeft, 0.2);
        pages.line(y, plotRight, y, plotRight + 1, 0.2);
        pages.text(y - 1.3, left, QString::number(topKg * i / 5, 'f', 0).rightJustified(9),
                   tableFont, 6);
        pages.text(y - 1.3, plotRight + 2, QString::number(topKgHa * i / 5, 'f', 0), tableFont, 6);
    }
    pages.text(plotTop - 5, left, QStringLiteral("kg MS"), tableFont, 6, true);
    pages.text(plotTop - 5, plotRight - 2, QStringLiteral("kg MS/ha"), tableFont, 6, true);

    const int n = static_cast<int>(result.months.size());
    const double slot = n > 0 ? (plotRight - plotLeft) / n : 0;
    QList<QPointF> pasture;
    for (int i = 0; i < n; ++i) {
        const BudgetMonth &m = result.months[static_cast<std::size_t>(i)];
        const double x0 = plotLeft + slot * i;
        const double centre = x0 + slot / 2;
        const double barLeft = x0 + slot * 0.2;
        const double barRight = x0 + slot * 0.8;
        if (m.growth > 0)
            pages.rectangle(yKg(m.growth), barLeft, plotBottom, barRight, 0.25);
        if (m.need > 0)
            pages.line(yKg(m.need), x0 + slot * 0.1, yKg(m.need), x0 + slot * 0.9, 0.9);
        pasture << QPointF(centre, yKgHa(m.pastureEnd));
        const QString label = n > 12 ? QString::number(m.month) : printedMonth(m).left(3);
        pages.text(plotBottom + 1.5, centre - 1.2 * double(label.size()) / 2, label, tableFont, 6);
        if (m.month == 1 || i == 0)
            pages.text(plotBottom + 4.5, centre - 3, QString::number(m.year), tableFont, 6);
    }
    for (int i = 1; i < pasture.size(); ++i)
        pages.line(pasture[i - 1].y(), pasture[i - 1].x(), pasture[i].y(), pasture[i].x(), 0.6);
    for (const QPointF &p : pasture)
        pages.rectangle(p.y() - 0.6, p.x() - 0.6, p.y() + 0.6, p.x() + 0.6, 0.4);
    // The residual, dashed.
    const double yResidual = yKgHa(inputs.residual);
    for (double x = plotLeft; x < plotRight; x += 3)
        pages.line(yResidual, x, yResidual, std::min(x + 1.5, plotRight), 0.3);

    // The legend, drawn with the marks it explains.
    const double legend = plotBottom + 10;
    double x = plotLeft;
    pages.rectangle(legend, x, legend + 3, x + 4, 0.25);
    pages.text(legend - 0.3, x + 6, QStringLiteral("Crecimiento (kg MS)"), textFont, 8);
    x += 42;
    pages.line(legend + 1.5, x, legend + 1.5, x + 5, 0.9);
    pages.text(legend - 0.3, x + 7, QStringLiteral("Consumo del rodeo (kg MS)"), textFont, 8);
    x += 40;
    pages.line(legend + 1.5, x, legend + 1.5, x + 5, 0.6);
    pages.text(legend - 0.3, x + 7, QStringLiteral("Pasto al final (kg MS/ha)"), textFont, 8);
    x += 46;
    pages.line(legend + 1.5, x, legend + 1.5, x + 1.5, 0.3);
    pages.line(legend + 1.5, x + 3, legend + 1.5, x + 4.5, 0.3);
    pages.text(legend - 0.3, x + 7, QStringLiteral("Remanente"), textFont, 8);
    pages.row += chartHeight;
}

} // namespace

std::vector<ReportPage> layoutBudget(const BudgetInputs &inputs, const BudgetResult &result,
                                     const QDateTime &when, const QString &farmLine)
{
    PageBuilder pages(top, lastRow, budgetFooter(when));
    const QString unit = unitCode(inputs.unit);
    pages.text(pages.row, left, QStringLiteral("TOVEL - Balance forrajero"), textFont, 16, true);
    pages.row += 10;
    if (!farmLine.isEmpty()) {
        textLine(pages, farmLine);
        pages.row += 2;
    }
    const BudgetMonth *first = result.months.empty() ? nullptr : &result.months.front();
    const BudgetMonth *last = result.months.empty() ? nullptr : &result.months.back();
    if (first)
        textLine(pages, QStringLiteral("Período: %1 a %2 (%3 meses)")
                            .arg(monthLabel(first->year, first->month),
                                 monthLabel(last->year, last->month))
                            .arg(result.months.size()));
    textLine(pages,
             QStringLiteral("Superficie de pastoreo: %1 ha.").arg(budgetFigure(inputs.area)));
    textLine(pages, QStringLiteral(
                        "Disponibilidad inicial: %1 kg MS/ha.   Remanente objetivo: %2 kg MS/ha.   "
                        "Cobertura máxima: %3 kg MS/ha.")
                        .arg(budgetFigure(inputs.openingAvailability),
                             budgetFigure(inputs.residual), budgetFigure(inputs.ceiling)));
    // Whoever reads the budget can look up where its growth came from.
    if (inputs.curve.isEmpty()) {
        textLine(pages, QStringLiteral("Crecimiento mes a mes: valores propios del asesor."));
    } else {
        const GrowthCurve *curve = findGrowthCurve(inputs.curve);
        textLine(pages, QStringLiteral("Curva de crecimiento: %1.").arg(inputs.curve)
                            + (curve ? QStringLiteral(" Fuente: ") + curve->source.citation()
                                     : QString()));
    }
    textLine(pages, QStringLiteral("Unidad animal: %1.").arg(unitDescription(inputs.unit)));
    textLine(pages, QStringLiteral("Rodeo: %1 cabezas, %2 %3/ha; consumo %4 kg MS/día; suplemento "
                                   "previsto %5 kg MS/día.")
                        .arg(headCount(result.head), budgetFigure(result.unitsPerHa), unit,
                             budgetFigure(result.dailyNeed), plannedSupplement(result)));
    pages.row += 2;
    herdTable(pages, inputs);
    if (std::any_of(inputs.herd.begin(), inputs.herd.end(),
                    [](const HerdCategory &c) { return c.unitsPerHead.has_value(); }))
        textLine(pages, QStringLiteral("* unidades por cabeza escritas por el asesor; las demás, "
                                       "(peso vivo / %1 kg)^0.75.")
                            .arg(budgetFigure(referenceWeight(inputs.unit))));
    pages.row += 3;
    monthTable(pages, inputs, result);
    pages.row += 2;
    textLine(pages, budgetSummary(result), true);
    for (const QString &warning : result.warnings)
        textLine(pages, QStringLiteral("ADVERTENCIA: ") + warning);
    pages.row += 4;
    chart(pages, inputs, result);
    return pages.finish();
}

} // namespace tovel
