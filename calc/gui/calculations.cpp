#include "calc/gui/calculations.h"

#include "app/core/programvalues.h"
#include "app/gui/procedures.h"
#include "app/gui/sheets.h"
#include "app/gui/toolkit.h"
#include "calc/core/calculationmodes.h"

namespace tovel {

namespace {

const QString window = QString::fromLatin1(MAIN_WINDOW);

void calculateMode(int number, bool compute)
{
    calculate(calculationMode(number), compute);
}

} // namespace

void calculate(const CalculationMode &mode, bool compute)
{
    const QString input = mode.inputSheet();
    const QString result = mode.resultSheet();
    if (!compute) {
        // A change action can come before the sheets exist.
        if (!ISCONTROLDEFINED(input, window) || !ISCONTROLDEFINED(result, window))
            return;
        SETPROPERTY(window, mode.printButton(), QStringLiteral("Enabled"), false);
        CERAR_GRID(result);
        DOMETHOD(window, result, QStringLiteral("Refresh"));
        return;
    }
    CHECK_DATOS_VACIOS_GRID(input);
    GRID_TO_VAR(input, mode.inputRows);
    mode.formulas(programValues().model);
    VAR_TO_GRID(result, mode.resultRows);
    DOMETHOD(window, result, QStringLiteral("Refresh"));
    SETPROPERTY(window, mode.printButton(), QStringLiteral("Enabled"), true);
}

void CALCULAR_NOF_CARGA(bool compute)
{
    calculateMode(1, compute);
}
void CALCULAR_NOF_PERMANENCIA(bool compute)
{
    calculateMode(2, compute);
}
void CALCULAR_HORAS_CARGA(bool compute)
{
    calculateMode(3, compute);
}
void CALCULAR_HORAS_SUPERFICIE(bool compute)
{
    calculateMode(4, compute);
}
void CALCULAR_FRANJA_CARGA(bool compute)
{
    calculateMode(5, compute);
}
void CALCULAR_FRANJA_SUPERFICIE(bool compute)
{
    calculateMode(6, compute);
}

void registerCalculationProcedures()
{
    registerProcedure(QStringLiteral("CALCULAR_NOF_CARGA"), &CALCULAR_NOF_CARGA);
    registerProcedure(QStringLiteral("CALCULAR_NOF_PERMANENCIA"), &CALCULAR_NOF_PERMANENCIA);
    registerProcedure(QStringLiteral("CALCULAR_HORAS_CARGA"), &CALCULAR_HORAS_CARGA);
    registerProcedure(QStringLiteral("CALCULAR_HORAS_SUPERFICIE"), &CALCULAR_HORAS_SUPERFICIE);
    registerProcedure(QStringLiteral("CALCULAR_FRANJA_CARGA"), &CALCULAR_FRANJA_CARGA);
    registerProcedure(QStringLiteral("CALCULAR_FRANJA_SUPERFICIE"), &CALCULAR_FRANJA_SUPERFICIE);
}

} // namespace tovel
