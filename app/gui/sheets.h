#pragma once

#include "app/core/sheetrow.h"

#include <QString>

#include <array>
#include <vector>

class QWidget;

// The parameter sheets of the calculator pages. A sheet lives in the main
// window under its name; a row list binds row i of a sheet to a model
// variable.
namespace tovel {

class SheetView;

inline const QString MAIN_WINDOW = QStringLiteral("Ventana_1");

// Creates an input sheet on `page` (hidden), its quantities taken from the
// model variables its rows name. A confirmed edit that changes a quantity
// runs `changeAction` by name before the cell is written.
SheetView *DEFINIR_GRID_INPUT(QWidget *page, const QString &name, const RowList &rows,
                              const std::array<int, 3> &columnWidths, const QString &changeAction,
                              int pagePosition);
// Creates a result sheet on `page` (hidden), every quantity 0.
SheetView *DEFINIR_GRID_OUTPUT(QWidget *page, const QString &name, const RowList &rows,
                               const std::array<int, 3> &columnWidths);

// Zeroes every quantity of the sheet, rows beyond its row list included.
void CERAR_GRID(SheetView &sheet);
// Gives a result sheet exactly the rows of its row list, each with quantity 0.
void resetResultRows(SheetView &sheet, const RowList &rows);
// Shows a calculation's results: the first rows.size() lines as the
// quantities of the sheet's rows, any further lines (a rotational mode's
// stays) appended as rows of their own.
void showResults(SheetView &sheet, const RowList &rows, const std::vector<ResultLine> &results);

// The acceptance rule of a quantity cell: refuses a negative candidate; runs
// the change action when the candidate differs from the value the cell held
// as the edit started.
bool CHECK_CAMBIOS(const QString &changeAction, double candidate);

} // namespace tovel
