#include "plan/core/sampleplan.h"

#include "app/core/exampledata.h"
#include "calc/core/calculationmodes.h"

namespace tovel {

Plan samplePlan()
{
    Plan plan;
    plan.identity = {QStringLiteral("La Esperanza"), QStringLiteral("Ing. Agr. Laura Méndez"),
                     QStringLiteral("2026-07-01"),
                     QStringLiteral("Recría de vaquillonas en la pastura de festuca y trébol.")};
    for (const CalculationMode &mode : calculationModes()) {
        plan.inputsOf(mode) = example(mode.number).values;
        if (mode.usesPaddocks())
            plan.paddocksOf(mode) = examplePaddockTable(example(mode.number));
    }
    // The rotational page shows the mode whose paddocks differ: the richer one.
    plan.selected.insert(QStringLiteral("ROTATIVO"), QStringLiteral("ROTATIVO_DIFERENTE"));
    plan.selected.insert(QStringLiteral("FRANJA"), QStringLiteral("FRANJA_SUPERFICIE"));
    return plan;
}

PlanSections samplePlanSections()
{
    const Plan plan = samplePlan();
    const QDate start = QDate::fromString(plan.identity.date, Qt::ISODate);
    PlanSections sections = defaultPlanSections(plan, start);
    sections.budget.growth = {6, 8, 12, 25, 35, 40, 38, 30, 22, 15, 10, 6};
    sections.budget.setMonths(int(sections.budget.growth.size()));
    sections.budget.residual = 900;
    return sections;
}

} // namespace tovel
