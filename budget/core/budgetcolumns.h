#pragma once

#include "budget/core/animalunit.h"

#include <QString>

namespace tovel {

struct BudgetMonth;

// The columns of the month table, in the order the window, the text and csv
// forms and the printed budget show them.
enum BudgetColumn {
    COL_MES,
    COL_DIAS,
    COL_CRECIMIENTO_DIA, // the month's growth rate, the one editable figure
    COL_CRECIMIENTO,
    COL_NECESIDAD,
    COL_SUPLEMENTO,
    COL_CONSUMIDO,
    COL_BALANCE,
    COL_BALANCE_HA,
    COL_PASTO_FINAL,
    COL_DEFICIT,
    COL_EXCEDENTE,
    COL_DIAS_OFERTA,
    COL_CARGA_CABEZAS,
    COL_CARGA_UNIDADES,
    BUDGET_COLUMN_COUNT
};

// A column's title ("Necesidad") and unit ("kg MS"); the carrying capacity's
// unit names the budget's animal unit ("EV/ha").
QString budgetColumnTitle(int column);
QString budgetColumnUnit(int column, AnimalUnit unit);

// A month's figure in a column, as every form shows it: the month by name,
// the days whole, the rest with two decimals.
QString budgetCell(const BudgetMonth &month, int column);

// The figure itself (the month's number of days for COL_MES and COL_DIAS).
double budgetValue(const BudgetMonth &month, int column);

} // namespace tovel
