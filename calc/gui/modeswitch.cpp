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

void registerActivateProcedures()
{
    for (const CalculationMode &mode : calculationModes()) {
        if (mode.formulas)
            registerProcedure(mode.activateProcedure(), [&mode](bool) { activateMode(mode); });
    }
}

} // namespace tovel
