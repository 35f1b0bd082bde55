#include "calc/gui/calculations.h"

#include "app/core/programvalues.h"
#include "app/gui/procedures.h"
#include "app/gui/sheets.h"
#include "app/gui/toolkit.h"
#include "calc/core/calculationmodes.h"

namespace tovel {

void calculate(const CalculationMode &mode, bool compute)
{
    const QString input = mode.inputSheet();
    const QString result = mode.resultSheet();
    if (!compute) {
        // A change action can come before the sheets exist.
        if (!ISCONTROLDEFINED(input, MAIN_WINDOW) || !ISCONTROLDEFINED(result, MAIN_WINDOW))
            return;
        SETPROPERTY(MAIN_WINDOW, mode.printButton(), QStringLiteral("Enabled"), false);
        CERAR_GRID(result);
        DOMETHOD(MAIN_WINDOW, result, QStringLiteral("Refresh"));
        return;
    }
    CHECK_DATOS_VACIOS_GRID(input);
    GRID_TO_VAR(input, mode.inputRows);
    mode.computation(programValues().model, {});
    VAR_TO_GRID(result, mode.resultRows);
    DOMETHOD(MAIN_WINDOW, result, QStringLiteral("Refresh"));
    SETPROPERTY(MAIN_WINDOW, mode.printButton(), QStringLiteral("Enabled"), true);
}

void registerCalculationProcedures()
{
    for (const CalculationMode &mode : calculationModes()) {
        if (!mode.usesPaddocks()) {
            registerProcedure(mode.calculateProcedure(),
                              [&mode](bool compute) { calculate(mode, compute); });
        }
    }
}

} // namespace tovel
