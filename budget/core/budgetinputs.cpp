#include "budget/core/budgetinputs.h"

#include "app/core/grazingmodel.h"
#include "app/core/quantityformat.h"
#include "app/core/quantityinput.h"
#include "calc/core/calculation.h"
#include "calc/core/calculationmodes.h"

#include <algorithm>
#include <cmath>

namespace tovel {

double unitsPerHead(const HerdCategory &category, AnimalUnit unit)
{
    if (category.unitsPerHead)
        return *category.unitsPerHead;
    return metabolicUnitsPerHead(category.liveWeight, unit);
}

namespace {

// `values`, one per month from `oldStart`, moved to months from `newStart`
// (months counted from year 0) as BudgetInputs::startAt says.
std::vector<double> movedToMonths(const std::vector<double> &values, int oldStart, int newStart)
{
    std::vector<double> moved(values.size(), values.empty() ? 0.0 : values.front());
    for (std::size_t i = 0; i < moved.size(); ++i) {
        const int at = newStart + int(i);
        const int old = at - oldStart; // the same month in the old period
        if (old >= 0 && old < int(values.size())) {
            moved[i] = values[std::size_t(old)];
            continue;
        }
        // The same month of another year, when the old period held it.
        for (std::size_t k = 0; k < values.size(); ++k) {
            if ((oldStart + int(k)) % 12 == at % 12) {
                moved[i] = values[k];
                break;
            }
        }
    }
    return moved;
}

} // namespace

void BudgetInputs::setMonths(int count)
{
    months = count;
    const std::size_t size = static_cast<std::size_t>(std::max(count, 0));
    const double last = growth.empty() ? 0.0 : growth.back();
    growth.resize(size, last);
    for (HerdCategory &c : herd) {
        if (!c.supplementByMonth.empty())
            c.supplementByMonth.resize(size, c.supplementByMonth.back());
    }
}

void BudgetInputs::startAt(int year, int month)
{
    const int oldStart = firstYear * 12 + (firstMonth - 1);
    const int newStart = year * 12 + (month - 1);
    growth = movedToMonths(growth, oldStart, newStart);
    for (HerdCategory &c : herd)
        c.supplementByMonth = movedToMonths(c.supplementByMonth, oldStart, newStart);
    firstYear = year;
    firstMonth = month;
}

BudgetInputs emptyBudget(const QDate &today)
{
    BudgetInputs inputs;
    inputs.firstYear = today.year();
    inputs.firstMonth = today.month();
    inputs.setMonths(12);
    return inputs;
}

namespace {

// A figure of the mode as a budget can hold it: a rotation of many paddocks
// may add up to more than the largest quantity, which would otherwise read
// back from its display form as 0.
double holdable(double value)
{
    return shownQuantity(std::min(value, MAX_QUANTITY));
}

} // namespace

double shownSheetInput(const CalculationMode &mode, const std::vector<double> &inputs,
                       const char *variable)
{
    for (std::size_t i = 0; i < mode.inputRows.size() && i < inputs.size(); ++i) {
        if (GrazingModel::canonicalName(mode.inputRows[i].variable) == QLatin1String(variable))
            return shownQuantity(inputs[i]);
    }
    return 0;
}

PaddockTable pageSizedTable(const CalculationMode &mode, const std::vector<double> &sheetInputs,
                            PaddockTable paddocks)
{
    const int count =
        static_cast<int>(wholePaddockCount(shownSheetInput(mode, sheetInputs, "NRO_POTREROS")));
    if (mode.key == QLatin1String("ROTATIVO_IGUAL"))
        sizeEqualTable(paddocks, count, shownSheetInput(mode, sheetInputs, "MSI"),
                       shownSheetInput(mode, sheetInputs, "CRECIMIENTO"));
    else
        sizeDifferentTable(paddocks, count);
    return paddocks;
}

BudgetInputs rotationalBudget(const CalculationMode &mode, const std::vector<double> &sheetInputs,
                              const PaddockTable &paddocks, const QDate &today)
{
    BudgetInputs inputs = emptyBudget(today);
    if (!mode.usesPaddocks())
        return inputs;

    // A table handed over unsized is sized as the page would.
    const PaddockTable table = pageSizedTable(mode, sheetInputs, paddocks);

    GrazingModel model;
    computeMode(mode, model, sheetInputs, table);

    inputs.area = holdable(model.SUP_POTRERO);
    inputs.openingAvailability = holdable(model.MSI_PROM);
    std::fill(inputs.growth.begin(), inputs.growth.end(), holdable(model.CRECIM_PROM));
    HerdCategory herd;
    herd.name = QStringLiteral("Rodeo");
    // A herd is counted in whole animals; the mode's figure is what the
    // pasture carries, so the fraction is dropped rather than rounded up.
    herd.head = std::floor(std::min(model.NRO_ANIM, MAX_QUANTITY));
    herd.liveWeight = holdable(model.PV);
    // The mode's NOF is what the rotation offers; the herd eats less.
    herd.intake = HerdCategory::DEFAULT_INTAKE;
    inputs.herd.push_back(herd);
    return inputs;
}

} // namespace tovel
