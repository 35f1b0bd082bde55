#include "calc/gui/modeswitch.h"

#include "app/gui/procedures.h"
#include "app/gui/sheets.h"
#include "app/gui/toolkit.h"
#include "calc/core/calculationmodes.h"

namespace tovel {

namespace {

const QString window = QString::fromLatin1(MAIN_WINDOW);

const CalculationMode &otherModeOnPage(const CalculationMode &mode)
{
    return calculationMode(mode.position == 1 ? mode.number + 1 : mode.number - 1);
}

} // namespace

void activateMode(const CalculationMode &mode)
{
    const CalculationMode &other = otherModeOnPage(mode);
    const QString visible = QStringLiteral("Visible");
    const QString enabled = QStringLiteral("Enabled");
    SETPROPERTY(window, other.inputSheet(), visible, false);
    SETPROPERTY(window, other.resultSheet(), visible, false);
    SETPROPERTY(window, mode.modeButton(), enabled, false);
    SETPROPERTY(window, other.modeButton(), enabled, true);
    SETPROPERTY(window, mode.printButton(), visible, true);
    SETPROPERTY(window, other.printButton(), visible, false);
    SETPROPERTY(window, QStringLiteral("Label_") + mode.pageKey, QStringLiteral("Value"),
                mode.activeTitle);
    SETPROPERTY(window, mode.inputSheet(), visible, true);
    SETPROPERTY(window, mode.resultSheet(), visible, true);
    DOMETHOD(window, mode.inputSheet(), QStringLiteral("SetFocus"));
}

void ACTIVAR_NOF_CARGA()
{
    activateMode(calculationMode(1));
}
void ACTIVAR_NOF_PERMANENCIA()
{
    activateMode(calculationMode(2));
}
void ACTIVAR_HORAS_CARGA()
{
    activateMode(calculationMode(3));
}
void ACTIVAR_HORAS_SUPERFICIE()
{
    activateMode(calculationMode(4));
}
void ACTIVAR_FRANJA_CARGA()
{
    activateMode(calculationMode(5));
}
void ACTIVAR_FRANJA_SUPERFICIE()
{
    activateMode(calculationMode(6));
}

void registerActivateProcedures()
{
    const auto withoutArgument = [](void (*procedure)()) {
        return [procedure](bool) { procedure(); };
    };
    registerProcedure(QStringLiteral("ACTIVAR_NOF_CARGA"), withoutArgument(&ACTIVAR_NOF_CARGA));
    registerProcedure(QStringLiteral("ACTIVAR_NOF_PERMANENCIA"),
                      withoutArgument(&ACTIVAR_NOF_PERMANENCIA));
    registerProcedure(QStringLiteral("ACTIVAR_HORAS_CARGA"), withoutArgument(&ACTIVAR_HORAS_CARGA));
    registerProcedure(QStringLiteral("ACTIVAR_HORAS_SUPERFICIE"),
                      withoutArgument(&ACTIVAR_HORAS_SUPERFICIE));
    registerProcedure(QStringLiteral("ACTIVAR_FRANJA_CARGA"),
                      withoutArgument(&ACTIVAR_FRANJA_CARGA));
    registerProcedure(QStringLiteral("ACTIVAR_FRANJA_SUPERFICIE"),
                      withoutArgument(&ACTIVAR_FRANJA_SUPERFICIE));
}

} // namespace tovel
