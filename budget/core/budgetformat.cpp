#include "budget/core/budgetformat.h"

#include "budget/core/budgetcolumns.h"
#include "app/core/csvlines.h"

#include <algorithm>

namespace tovel {

QByteArray budgetText(const BudgetInputs &inputs, const BudgetResult &result)
{
    QString text;
    const QString unit = unitCode(inputs.unit);
    text += QStringLiteral("BALANCE FORRAJERO\n");
    text += QStringLiteral("Superficie de pastoreo: %1 ha\n").arg(budgetFigure(inputs.area));
    text += QStringLiteral("Rodeo: %1 cabezas, %2 %3/ha (%4 %3 por cabeza)\n")
                .arg(headCount(result.head), budgetFigure(result.unitsPerHa), unit,
                     budgetFigure(result.meanUnitsPerHead));
    text += QStringLiteral("Disponibilidad inicial: %1 kg MS/ha; remanente: %2 kg MS/ha; "
                           "cobertura máxima: %3 kg MS/ha\n")
                .arg(budgetFigure(inputs.openingAvailability), budgetFigure(inputs.residual),
                     budgetFigure(inputs.ceiling));
    text += QStringLiteral("Consumo del rodeo: %1 kg MS por día; suplemento previsto: %2 kg MS "
                           "por día\n")
                .arg(budgetFigure(result.dailyNeed), plannedSupplement(result));
    text += QStringLiteral("Curva de crecimiento: %1\n\n")
                .arg(inputs.curve.isEmpty() ? QStringLiteral("Propia") : inputs.curve);

    // Each column as wide as its widest cell, title or unit.
    std::vector<qsizetype> width(BUDGET_COLUMN_COUNT);
    for (int c = 0; c < BUDGET_COLUMN_COUNT; ++c) {
        width[c] = std::max(budgetColumnTitle(c).size(), budgetColumnUnit(c, inputs.unit).size());
        for (const BudgetMonth &m : result.months)
            width[c] = std::max(width[c], budgetCell(m, c).size());
    }
    const auto line = [&](const auto &cell) {
        QString row;
        for (int c = 0; c < BUDGET_COLUMN_COUNT; ++c) {
            if (c > 0)
                row += QLatin1String("  ");
            row +=
                c == COL_MES ? cell(c).leftJustified(width[c]) : cell(c).rightJustified(width[c]);
        }
        // No blanks at the end of a line.
        while (row.endsWith(QLatin1Char(' ')))
            row.chop(1);
        text += row + QLatin1Char('\n');
    };
    line([](int c) { return budgetColumnTitle(c); });
    line([&](int c) { return budgetColumnUnit(c, inputs.unit); });
    for (const BudgetMonth &m : result.months)
        line([&](int c) { return budgetCell(m, c); });
    text += QLatin1Char('\n') + budgetSummary(result) + QLatin1Char('\n');
    for (const QString &warning : result.warnings)
        text += QStringLiteral("ADVERTENCIA: ") + warning + QLatin1Char('\n');
    return text.toUtf8();
}

ExportTable budgetTable(const BudgetInputs &inputs, const BudgetResult &result)
{
    ExportTable table;
    for (int c = 0; c < BUDGET_COLUMN_COUNT; ++c) {
        const QString unit = budgetColumnUnit(c, inputs.unit);
        table.header << (unit.isEmpty() || c == COL_DIAS
                             ? budgetColumnTitle(c)
                             : budgetColumnTitle(c) + QStringLiteral(" (") + unit
                                   + QLatin1Char(')'));
    }
    std::vector<std::vector<TableCell>> rows;
    rows.reserve(result.months.size());
    for (const BudgetMonth &m : result.months) {
        std::vector<TableCell> row{TableCell::word(monthKey(m.year, m.month))};
        for (int c = COL_DIAS; c < BUDGET_COLUMN_COUNT; ++c)
            row.push_back(TableCell::number(budgetCell(m, c)));
        rows.push_back(std::move(row));
    }
    return ExportTable::of(table.header, std::move(rows));
}

QByteArray budgetCsv(const BudgetInputs &inputs, const BudgetResult &result)
{
    return tableCsv(budgetTable(inputs, result), TableFormat::CsvInternational);
}

QByteArray budgetJson(const BudgetInputs &inputs, const BudgetResult &result)
{
    QByteArray out = "{\n  \"unit\": " + jsonString(unitCode(inputs.unit)) + ",\n  \"months\": [";
    bool first = true;
    for (const BudgetMonth &m : result.months) {
        out += first ? "\n    " : ",\n    ";
        first = false;
        out += "{\"month\": " + jsonString(monthKey(m.year, m.month));
        out += ", \"days\": " + QByteArray::number(m.days);
        out += ", \"growth\": " + jsonNumber(m.growth);
        out += ", \"need\": " + jsonNumber(m.need);
        out += ", \"supplement\": " + jsonNumber(m.supplement);
        out += ", \"eaten\": " + jsonNumber(m.eaten);
        out += ", \"balance\": " + jsonNumber(m.balance);
        out += ", \"pastureEnd\": " + jsonNumber(m.pastureEnd);
        out += ", \"deficit\": " + jsonNumber(m.deficit);
        out += ", \"surplus\": " + jsonNumber(m.surplus);
        out += ", \"daysAhead\": " + jsonNumber(m.daysAhead);
        out += ", \"carryingHead\": " + jsonNumber(m.carryingHead);
        out += ", \"carryingUnitsPerHa\": " + jsonNumber(m.carryingUnitsPerHa);
        out += '}';
    }
    out += result.months.empty() ? "]" : "\n  ]";
    out += ",\n  \"deficitTotal\": " + jsonNumber(result.deficitTotal);
    out += ",\n  \"surplusTotal\": " + jsonNumber(result.surplusTotal);
    out += ",\n  \"warnings\": [";
    for (int i = 0; i < result.warnings.size(); ++i) {
        out += i == 0 ? "\n    " : ",\n    ";
        out += jsonString(result.warnings.at(i));
    }
    out += result.warnings.isEmpty() ? "]" : "\n  ]";
    out += "\n}\n";
    return out;
}

QByteArray budgetOutput(const BudgetInputs &inputs, OutputFormat format)
{
    const BudgetResult result = computeBudget(inputs);
    switch (format) {
    case OutputFormat::Text:
        return budgetText(inputs, result);
    case OutputFormat::Csv:
        return budgetCsv(inputs, result);
    case OutputFormat::Json:
        return budgetJson(inputs, result);
    case OutputFormat::ICalendar: // a calendar's form only, refused when read
        break;
    }
    return {};
}

} // namespace tovel
