#pragma once

#include "app/core/sheetrow.h"

#include <QString>

#include <array>

class QWidget;

// The parameter sheets of the calculator pages and the copies between a sheet
// and the grazing model. Sheets live in the main window and are addressed by
// name; a row list binds row i of a sheet to a model variable.
namespace tovel {

inline const QString MAIN_WINDOW = QStringLiteral("Ventana_1");

// Creates an input sheet on `page` (hidden), its quantities taken from the
// model variables its rows name. A confirmed edit that changes a quantity
// runs `changeAction` by name before the cell is written.
void DEFINIR_GRID_INPUT(QWidget *page, const QString &name, const RowList &rows,
                        const std::array<int, 3> &columnWidths, const QString &changeAction,
                        int pagePosition);
// Creates a result sheet on `page` (hidden), every quantity 0.
void DEFINIR_GRID_OUTPUT(QWidget *page, const QString &name, const RowList &rows,
                         const std::array<int, 3> &columnWidths);

void GRID_TO_VAR(const QString &sheet, const RowList &rows);
void VAR_TO_GRID(const QString &sheet, const RowList &rows);
// Zeroes every quantity of the sheet, rows beyond its row list included.
void CERAR_GRID(const QString &sheet);
// One warning when any quantity of the sheet is 0.
void CHECK_DATOS_VACIOS_GRID(const QString &sheet);
// The acceptance rule of a quantity cell: refuses a negative candidate; runs
// the change action when the candidate differs from the value the cell held
// as the edit started.
bool CHECK_CAMBIOS(const QString &changeAction, double candidate);

} // namespace tovel
