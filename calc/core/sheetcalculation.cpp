#include "calc/core/sheetcalculation.h"

#include "app/core/exampledata.h"
#include "app/core/grazingmodel.h"
#include "calc/core/calculationmodes.h"

#include <QStringList>

namespace tovel {

const CalculationMode *modeArgument(const QString &text)
{
    // Digits only: "+1", " 1e0" or "0x1" name no mode.
    const QString trimmed = text.trimmed();
    bool isNumber = !trimmed.isEmpty();
    for (const QChar c : trimmed)
        isNumber = isNumber && c >= QLatin1Char('0') && c <= QLatin1Char('9');
    if (isNumber) {
        const int number = trimmed.size() > 2 ? 0 : trimmed.toInt();
        for (const CalculationMode &mode : calculationModes()) {
            if (mode.number == number)
                return &mode;
        }
        return nullptr;
    }
    return findCalculationMode(text);
}

std::vector<double> freshInputs(const CalculationMode &mode)
{
    GrazingModel model;
    model.RESTABLECER_VALORES_ORIGINALES_MODELO();
    std::vector<double> values;
    values.reserve(mode.inputRows.size());
    for (const SheetRow &row : mode.inputRows)
        values.push_back(model.value(row.variable));
    return values;
}

int inputRow(const CalculationMode &mode, const QString &name)
{
    const QString wanted = GrazingModel::canonicalName(name);
    if (wanted.isEmpty())
        return -1;
    for (std::size_t i = 0; i < mode.inputRows.size(); ++i) {
        if (GrazingModel::canonicalName(mode.inputRows[i].variable) == wanted)
            return static_cast<int>(i);
    }
    return -1;
}

QString inputNames(const CalculationMode &mode)
{
    QStringList names;
    for (const SheetRow &row : mode.inputRows)
        names << GrazingModel::canonicalName(row.variable);
    return names.join(QLatin1String(", "));
}

PaddockTable startingPaddocks(const CalculationMode &mode, bool fromExample)
{
    if (!mode.usesPaddocks())
        return {};
    if (!fromExample) {
        // A fresh page: one paddock with every figure 0 (the availability
        // and growth of the equal mode come from its sheet when it is sized).
        return freshTable(1, 0, 0);
    }
    return examplePaddockTable(example(mode.number));
}

CalculationResult calculateSheet(const CalculationMode &mode, GrazingModel &model,
                                 std::vector<double> &inputs, PaddockTable &paddocks)
{
    if (mode.usesPaddocks()) {
        inputs.resize(mode.inputRows.size(), 0.0);
        const int countRow = inputRow(mode, QStringLiteral("NRO_POTREROS"));
        const double count = wholePaddockCount(inputs[static_cast<std::size_t>(countRow)]);
        inputs[static_cast<std::size_t>(countRow)] = count;
        const int availabilityRow = inputRow(mode, QStringLiteral("MSI"));
        const int growthRow = inputRow(mode, QStringLiteral("CRECIMIENTO"));
        if (availabilityRow >= 0 && growthRow >= 0) {
            sizeEqualTable(paddocks, static_cast<int>(count),
                           inputs[static_cast<std::size_t>(availabilityRow)],
                           inputs[static_cast<std::size_t>(growthRow)]);
        } else {
            sizeDifferentTable(paddocks, static_cast<int>(count));
        }
    }
    return computeMode(mode, model, inputs, paddocks);
}

} // namespace tovel
