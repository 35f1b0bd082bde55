#include "app/gui/sheets.h"

#include "app/core/programvalues.h"
#include "app/core/runtimeerror.h"
#include "app/gui/fatalerror.h"
#include "app/gui/procedures.h"
#include "app/gui/quantitydelegate.h"
#include "app/gui/sheetview.h"
#include "app/gui/toolkit.h"

namespace tovel {

namespace {

double readVariable(const QString &name)
{
    try {
        return programValues().model.value(name);
    } catch (const RunTimeError &error) {
        fatalError(error.message());
    }
}

void writeVariable(const QString &name, double value)
{
    try {
        programValues().model.setValue(name, value);
    } catch (const RunTimeError &error) {
        fatalError(error.message());
    }
}

SheetView *createSheet(QWidget *page, const QString &name, SheetModel::Kind kind, int pagePosition,
                       const std::array<int, 3> &columnWidths, int row)
{
    auto *view = new SheetView(kind, pagePosition, columnWidths, page);
    view->setObjectName(name);
    view->move(20, row);
    return view;
}

} // namespace

void DEFINIR_GRID_INPUT(QWidget *page, const QString &name, const RowList &rows,
                        const std::array<int, 3> &columnWidths, const QString &changeAction,
                        int pagePosition)
{
    SheetView *view =
        createSheet(page, name, SheetModel::Kind::Input, pagePosition, columnWidths, 80);
    for (const SheetRow &row : rows)
        view->sheet()->appendRow(row.description, readVariable(row.variable), row.unit);
    view->setQuantityDelegate(new QuantityDelegate(
        [](double quantity) { programValues().VALOR_CAMBIOS = quantity; },
        [changeAction](double candidate) { return CHECK_CAMBIOS(changeAction, candidate); }));
    if (view->sheet()->rowCount() > 0)
        view->setCurrentIndex(view->sheet()->index(0, 1));
}

void DEFINIR_GRID_OUTPUT(QWidget *page, const QString &name, const RowList &rows,
                         const std::array<int, 3> &columnWidths)
{
    SheetView *view = createSheet(page, name, SheetModel::Kind::Result, 1, columnWidths, 300);
    for (const SheetRow &row : rows)
        view->sheet()->appendRow(row.description, 0, row.unit);
}

void GRID_TO_VAR(const QString &sheet, const RowList &rows)
{
    for (int i = 0; i < static_cast<int>(rows.size()); ++i)
        writeVariable(rows[i].variable,
                      GETPROPERTY(MAIN_WINDOW, sheet, QStringLiteral("Cell"), i + 1, 2).toDouble());
}

void VAR_TO_GRID(const QString &sheet, const RowList &rows)
{
    for (int i = 0; i < static_cast<int>(rows.size()); ++i)
        SETPROPERTY(MAIN_WINDOW, sheet, QStringLiteral("Cell"), i + 1, 2,
                    readVariable(rows[i].variable));
}

void CERAR_GRID(const QString &sheet)
{
    // The row count is read again before every row.
    for (int i = 1; i <= GETPROPERTY(MAIN_WINDOW, sheet, QStringLiteral("ItemCount")).toInt(); ++i)
        SETPROPERTY(MAIN_WINDOW, sheet, QStringLiteral("Cell"), i, 2, 0.0);
}

void CHECK_DATOS_VACIOS_GRID(const QString &sheet)
{
    for (int i = 1; i <= GETPROPERTY(MAIN_WINDOW, sheet, QStringLiteral("ItemCount")).toInt();
         ++i) {
        if (GETPROPERTY(MAIN_WINDOW, sheet, QStringLiteral("Cell"), i, 2).toDouble() == 0) {
            MSGINFO(QStringLiteral("ADVERTENCIA!\r\nExisten datos en la planilla de entrada con "
                                   "VALORES igual a CERO"),
                    QStringLiteral("TOVEL - Ingreso de datos"));
            return;
        }
    }
}

bool CHECK_CAMBIOS(const QString &changeAction, double candidate)
{
    if (candidate < 0)
        return false;
    if (candidate != programValues().VALOR_CAMBIOS)
        runProcedureText(changeAction);
    return true;
}

} // namespace tovel
