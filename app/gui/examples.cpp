#include "app/gui/examples.h"

#include "app/gui/sheets.h"
#include "app/gui/toolkit.h"
#include "calc/core/calculationmodes.h"
#include "calc/gui/calculatorpage.h"

namespace tovel {

void CARGAR_EJEMPLO(int number, bool load)
{
    PLAYASTERISK();
    const bool confirmed =
        load ? MSGOKCANCEL(
            QStringLiteral("ATENCION!\r\nAl cargar el ejemplo se perderán los datos ya "
                           "ingresados"),
            QStringLiteral("TOVEL - Cargar Ejemplos"))
             : MSGOKCANCEL(QStringLiteral("ATENCION!\r\n¿Está seguro que desea borrar los datos?"),
                           QStringLiteral("TOVEL - Cerar datos"));
    if (!confirmed)
        return;

    const CalculationMode &mode = calculationMode(number);
    QWidget *window = findWindow(MAIN_WINDOW);
    const auto pages =
        window ? window->findChildren<CalculatorPage *>() : QList<CalculatorPage *>();
    for (CalculatorPage *page : pages) {
        if (page->info().key == mode.pageKey) {
            page->applyExample(mode.position, load);
            return;
        }
    }
}

} // namespace tovel
