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

} // namespace tovel
