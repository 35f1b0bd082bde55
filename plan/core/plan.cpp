#include "plan/core/plan.h"

#include "app/core/runtimeerror.h"
#include "calc/core/calculationmodes.h"
#include "app/core/grazingmodel.h"

#include <QStringList>

#include <algorithm>

namespace tovel {

Plan::Plan()
{
    GrazingModel fresh;
    fresh.RESTABLECER_VALORES_ORIGINALES_MODELO();
    for (const CalculationMode &mode : calculationModes()) {
        std::vector<double> values;
        for (const SheetRow &row : mode.inputRows)
            values.push_back(fresh.value(row.variable));
        inputs.push_back(values);
        if (mode.position == 1)
            selected.insert(mode.pageKey, mode.key);
    }
    equalPaddocks = freshTable(1, 0, 0);
    differentPaddocks = freshTable(1, 0, 0);
}

std::vector<double> &Plan::inputsOf(const CalculationMode &mode)
{
    return inputs[static_cast<std::size_t>(mode.number - 1)];
}

const std::vector<double> &Plan::inputsOf(const CalculationMode &mode) const
{
    return inputs[static_cast<std::size_t>(mode.number - 1)];
}

PaddockTable &Plan::paddocksOf(const CalculationMode &mode)
{
    return const_cast<PaddockTable &>(static_cast<const Plan *>(this)->paddocksOf(mode));
}

const PaddockTable &Plan::paddocksOf(const CalculationMode &mode) const
{
    if (!mode.usesPaddocks())
        throw RunTimeError(QStringLiteral("El modo %1 no tiene parcelas").arg(mode.key));
    return mode.position == 1 ? equalPaddocks : differentPaddocks;
}

bool Plan::operator==(const Plan &o) const
{
    return identity == o.identity && inputs == o.inputs && selected == o.selected
           && equalPaddocks == o.equalPaddocks && differentPaddocks == o.differentPaddocks;
}

bool computesOnOpening(const Plan &plan, const CalculationMode &mode)
{
    const std::vector<double> &inputs = plan.inputsOf(mode);
    if (std::find(inputs.begin(), inputs.end(), 0.0) != inputs.end())
        return false;
    if (!mode.usesPaddocks())
        return true;
    const PaddockTable &table = plan.paddocksOf(mode);
    return std::none_of(table.begin(), table.end(), [](const Paddock &p) {
        return p.area == 0 || p.availability == 0 || p.growth == 0;
    });
}

const QStringList &planPageKeys()
{
    static const QStringList keys = [] {
        QStringList list;
        for (const CalculationMode &mode : calculationModes()) {
            if (!list.contains(mode.pageKey))
                list << mode.pageKey;
        }
        return list;
    }();
    return keys;
}

} // namespace tovel
