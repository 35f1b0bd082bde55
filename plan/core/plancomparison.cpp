#include "plan/core/plancomparison.h"

#include "app/core/grazingmodel.h"
#include "app/core/quantityformat.h"
#include "calc/core/calculationmodes.h"
#include "app/core/csvlines.h"
#include "app/core/quantityreading.h"
#include "calc/core/sheetcalculation.h"

#include <QStringList>

#include <algorithm>

namespace tovel {

namespace {

// The results a plan's mode shows after opening; none when it is not computed.
std::vector<QString> shownResults(const Plan &plan, const CalculationMode &mode)
{
    std::vector<QString> shown(mode.resultRows.size());
    if (!computesOnOpening(plan, mode))
        return shown;
    std::vector<double> inputs = plan.inputsOf(mode);
    PaddockTable paddocks = mode.usesPaddocks() ? plan.paddocksOf(mode) : PaddockTable();
    GrazingModel model;
    model.RESTABLECER_VALORES_ORIGINALES_MODELO();
    const CalculationResult result = calculateSheet(mode, model, inputs, paddocks);
    for (std::size_t row = 0; row < shown.size() && row < result.results.size(); ++row)
        shown[row] = result.results[row].shown;
    return shown;
}

// A line of the comparison; for two figures that differ, the change too.
ComparisonRow comparisonRow(const QString &modeKey, const QString &description,
                            const QString &variable, const QString &unit, const QString &first,
                            const QString &second, bool result, bool differs)
{
    ComparisonRow row{modeKey, description, variable, unit, first, second, result, differs, {}, {}};
    if (!differs || !looksNumeric(first) || !looksNumeric(second))
        return row;
    const double a = parseQuantity(first);
    const double b = parseQuantity(second);
    row.difference = formatQuantity(b - a);
    if (a != 0)
        row.percent = formatQuantity((b - a) / a * 100);
    return row;
}

// One paddock as a line of the comparison: its three figures.
QString paddockFigures(const PaddockTable &table, std::size_t i)
{
    if (i >= table.size())
        return QStringLiteral("(no está)");
    const Paddock &p = table[i];
    return QStringLiteral("%1 Ha · %2 · %3")
        .arg(formatQuantity(p.area), formatQuantity(p.availability), formatQuantity(p.growth));
}

} // namespace

std::vector<ComparisonRow> comparePlans(const Plan &first, const Plan &second)
{
    std::vector<ComparisonRow> rows;
    const auto identity = [&](const QString &name, const QString &a, const QString &b) {
        rows.push_back(comparisonRow(QString(), name, QString(), QString(), a, b, false, a != b));
    };
    identity(QStringLiteral("Establecimiento"), first.identity.establishment,
             second.identity.establishment);
    identity(QStringLiteral("Asesor"), first.identity.adviser, second.identity.adviser);
    identity(QStringLiteral("Fecha"), first.identity.date, second.identity.date);
    identity(QStringLiteral("Notas"), first.identity.notes, second.identity.notes);

    for (const CalculationMode &mode : calculationModes()) {
        const std::vector<double> &inputsA = first.inputsOf(mode);
        const std::vector<double> &inputsB = second.inputsOf(mode);
        for (std::size_t row = 0; row < mode.inputRows.size(); ++row) {
            const SheetRow &sheetRow = mode.inputRows[row];
            const QString shownA = formatQuantity(row < inputsA.size() ? inputsA[row] : 0);
            const QString shownB = formatQuantity(row < inputsB.size() ? inputsB[row] : 0);
            const ComparisonRow input = comparisonRow(
                mode.key, sheetRow.description, GrazingModel::canonicalName(sheetRow.variable),
                sheetRow.unit, shownA, shownB, false, shownA != shownB);
            rows.push_back(input);
        }
        if (mode.usesPaddocks()) {
            const PaddockTable &tableA = first.paddocksOf(mode);
            const PaddockTable &tableB = second.paddocksOf(mode);
            const ComparisonRow table =
                comparisonRow(mode.key, QStringLiteral("Tabla de parcelas"), QString(),
                              QStringLiteral("Parcelas"), formatQuantity(double(tableA.size())),
                              formatQuantity(double(tableB.size())), false, !(tableA == tableB));
            rows.push_back(table);
            // Each paddock that differs: area, availability and growth.
            for (std::size_t i = 0; table.differs && i < std::max(tableA.size(), tableB.size());
                 ++i) {
                const QString a = paddockFigures(tableA, i);
                const QString b = paddockFigures(tableB, i);
                if (a == b)
                    continue;
                rows.push_back(comparisonRow(mode.key, paddockName(int(i) + 1), QString(),
                                             QStringLiteral("Ha · Kg MS/Ha · Kg MS/Ha/día"), a, b,
                                             false, true));
            }
        }
        const std::vector<QString> resultsA = shownResults(first, mode);
        const std::vector<QString> resultsB = shownResults(second, mode);
        for (std::size_t row = 0; row < mode.resultRows.size(); ++row) {
            const SheetRow &sheetRow = mode.resultRows[row];
            const ComparisonRow result = comparisonRow(
                mode.key, sheetRow.description, GrazingModel::canonicalName(sheetRow.variable),
                sheetRow.unit, resultsA[row], resultsB[row], true, resultsA[row] != resultsB[row]);
            rows.push_back(result);
        }
    }
    return rows;
}

ExportTable comparisonTable(const std::vector<ComparisonRow> &rows, const QString &firstName,
                            const QString &secondName)
{
    const QStringList header{QStringLiteral("modo"),
                             QStringLiteral("tipo"),
                             QStringLiteral("descripción"),
                             QStringLiteral("variable"),
                             QStringLiteral("unidad"),
                             firstName,
                             secondName,
                             QStringLiteral("distinto"),
                             QStringLiteral("diferencia"),
                             QStringLiteral("%")};
    std::vector<std::vector<TableCell>> cells;
    cells.reserve(rows.size());
    for (const ComparisonRow &row : rows) {
        const QString kind = row.modeKey.isEmpty() ? QStringLiteral("plan")
                             : row.result          ? QStringLiteral("resultado")
                                                   : QStringLiteral("entrada");
        cells.push_back({TableCell::word(row.modeKey), TableCell::word(kind),
                         TableCell::word(row.description), TableCell::word(row.variable),
                         TableCell::word(row.unit), TableCell::number(row.first),
                         TableCell::number(row.second),
                         TableCell::word(row.differs ? QStringLiteral("sí") : QStringLiteral("no")),
                         TableCell::number(row.difference), TableCell::number(row.percent)});
    }
    return ExportTable::of(header, std::move(cells));
}

QByteArray comparisonCsv(const std::vector<ComparisonRow> &rows, const QString &firstName,
                         const QString &secondName)
{
    return tableCsv(comparisonTable(rows, firstName, secondName), TableFormat::CsvInternational);
}

} // namespace tovel
