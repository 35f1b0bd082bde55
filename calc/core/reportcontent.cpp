#include "calc/core/reportcontent.h"

#include "app/core/quantityformat.h"
#include "calc/core/calculation.h"
#include "calc/core/calculationmodes.h"

#include <QDate>

namespace tovel {

namespace {

QString cut(const QString &text, int most)
{
    const QString simple = text.simplified();
    return simple.size() <= most ? simple : simple.left(most - 1) + QStringLiteral("…");
}

} // namespace

QString printedFarmLine(const QString &establishment, const QString &adviser,
                        const QString &isoDate)
{
    if (establishment.simplified().isEmpty())
        return {};
    QString line = QStringLiteral("Establecimiento: ") + cut(establishment, 40);
    if (!adviser.simplified().isEmpty())
        line += QStringLiteral("   Asesor: ") + cut(adviser, 30);
    const QDate date = QDate::fromString(isoDate, Qt::ISODate);
    if (date.isValid())
        line += QStringLiteral("   Fecha del plan: ") + date.toString(QStringLiteral("dd/MM/yyyy"));
    return line;
}

const PaddockTable &paddockTableFor(int selector, const PaddockTable &equalTable,
                                    const PaddockTable &differentTable)
{
    return selector == 1 ? equalTable : differentTable;
}

int paddockSelectorOf(const CalculationMode &mode)
{
    return mode.usesPaddocks() ? mode.position : 0;
}

ReportContent reportContentOf(const CalculationMode &mode, const CalculationResult &result,
                              const PaddockTable &paddocks)
{
    ReportContent content;
    content.title = mode.reportTitle;
    content.inputRows.reserve(mode.inputRows.size());
    for (std::size_t i = 0; i < mode.inputRows.size(); ++i) {
        const double value = i < result.inputs.size() ? result.inputs[i] : 0.0;
        const SheetRow &row = mode.inputRows[i];
        content.inputRows.push_back({row.description, formatQuantity(value), row.unit});
    }
    content.paddockSelector = paddockSelectorOf(mode);
    if (content.hasPaddockTable())
        content.paddocks = paddocks;
    content.resultRows.reserve(result.results.size());
    for (const ResultLine &line : result.results)
        content.resultRows.push_back({line.description, line.shown, line.unit});
    return content;
}

} // namespace tovel
