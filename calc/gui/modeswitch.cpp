#include "calc/gui/modeswitch.h"

#include "app/gui/procedures.h"
#include "app/gui/sheets.h"
#include "app/gui/toolkit.h"
#include "calc/core/calculationmodes.h"

namespace tovel {

namespace {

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
    SETPROPERTY(MAIN_WINDOW, other.inputSheet(), visible, false);
    SETPROPERTY(MAIN_WINDOW, other.resultSheet(), visible, false);
    SETPROPERTY(MAIN_WINDOW, mode.modeButton(), enabled, false);
    SETPROPERTY(MAIN_WINDOW, other.modeButton(), enabled, true);
    SETPROPERTY(MAIN_WINDOW, mode.printButton(), visible, true);
    SETPROPERTY(MAIN_WINDOW, other.printButton(), visible, false);
    SETPROPERTY(MAIN_WINDOW, QStringLiteral("Label_") + mode.pageKey, QStringLiteral("Value"),
                mode.activeTitle);
    SETPROPERTY(MAIN_WINDOW, mode.inputSheet(), visible, true);
    SETPROPERTY(MAIN_WINDOW, mode.resultSheet(), visible, true);
    DOMETHOD(MAIN_WINDOW, mode.inputSheet(), QStringLiteral("SetFocus"));
}

void registerActivateProcedures()
{
    for (const CalculationMode &mode : calculationModes()) {
        if (!mode.usesPaddocks())
            registerProcedure(mode.activateProcedure(), [&mode](bool) { activateMode(mode); });
    }
}

} // namespace tovel
