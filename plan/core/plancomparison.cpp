#include "plan/core/plancomparison.h"

#include "app/core/grazingmodel.h"
#include "app/core/quantityformat.h"
#include "calc/core/calculationmodes.h"
#include "app/core/csvlines.h"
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

} // namespace

std::vector<ComparisonRow> comparePlans(const Plan &first, const Plan &second)
{
    std::vector<ComparisonRow> rows;
    const auto identity = [&](const QString &name, const QString &a, const QString &b) {
        rows.push_back({QString(), name, QString(), QString(), a, b, false, a != b});
    };
    identity(QStringLiteral("Establecimiento"), first.identity.establishment,
             second.identity.establishment);
    identity(QStringLiteral("Asesor"), first.identity.adviser, second.identity.adviser);
    identity(QStringLiteral("Fecha"), first.identity.date, second.identity.date);

    for (const CalculationMode &mode : calculationModes()) {
        const std::vector<double> &a = first.inputsOf(mode);
        const std::vector<double> &b = second.inputsOf(mode);
        for (std::size_t row = 0; row < mode.inputRows.size(); ++row) {
            const SheetRow &sheetRow = mode.inputRows[row];
            const QString shownA = formatQuantity(row < a.size() ? a[row] : 0);
            const QString shownB = formatQuantity(row < b.size() ? b[row] : 0);
            rows.push_back({mode.key, sheetRow.description,
                            GrazingModel::canonicalName(sheetRow.variable), sheetRow.unit, shownA,
                            shownB, false, shownA != shownB});
        }
        if (mode.usesPaddocks()) {
            const bool same = first.paddocksOf(mode) == second.paddocksOf(mode);
            rows.push_back({mode.key, QStringLiteral("Tabla de parcelas"), QString(), QString(),
                            QStringLiteral("%1 parcelas").arg(first.paddocksOf(mode).size()),
                            QStringLiteral("%1 parcelas").arg(second.paddocksOf(mode).size()),
                            false, !same});
        }
        const std::vector<QString> resultsA = shownResults(first, mode);
        const std::vector<QString> resultsB = shownResults(second, mode);
        for (std::size_t row = 0; row < mode.resultRows.size(); ++row) {
            const SheetRow &sheetRow = mode.resultRows[row];
            rows.push_back({mode.key, sheetRow.description,
                            GrazingModel::canonicalName(sheetRow.variable), sheetRow.unit,
                            resultsA[row], resultsB[row], true, resultsA[row] != resultsB[row]});
        }
    }
    return rows;
}

QByteArray comparisonCsv(const std::vector<ComparisonRow> &rows, const QString &firstName,
                         const QString &secondName)
{
    QString text;
    const auto line = [&](const QStringList &fields) {
        QStringList quoted;
        for (const QString &field : fields)
            quoted << csvField(field);
        text += quoted.join(QLatin1Char(',')) + QLatin1Char('\n');
    };
    line({QStringLiteral("modo"), QStringLiteral("tipo"), QStringLiteral("descripción"),
          QStringLiteral("variable"), QStringLiteral("unidad"), firstName, secondName,
          QStringLiteral("distinto")});
    for (const ComparisonRow &row : rows) {
        const QString kind = row.modeKey.isEmpty() ? QStringLiteral("plan")
                             : row.result          ? QStringLiteral("resultado")
                                                   : QStringLiteral("entrada");
        line({row.modeKey, kind, row.description, row.variable, row.unit, row.first, row.second,
              row.differs ? QStringLiteral("sí") : QStringLiteral("no")});
    }
    return text.toUtf8();
}

} // namespace tovel
