#include "app/gui/examples.h"

#include "app/core/exampledata.h"
#include "app/gui/procedures.h"
#include "app/gui/sheets.h"
#include "app/gui/toolkit.h"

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

    const Example &data = example(number);
    const QString sheet = QStringLiteral("Grid_") + data.key;
    for (int i = 0; i < static_cast<int>(data.values.size()); ++i) {
        SETPROPERTY(MAIN_WINDOW, sheet, QStringLiteral("Cell"), i + 1, 2,
                    load ? data.values[i] : 0.0);
    }
    runProcedureText(QStringLiteral("CALCULAR_") + data.key + QStringLiteral(" (.F.)"));
}

} // namespace tovel
