#pragma once

#include "budget/core/feedbudget.h"
#include "app/core/outputforms.h"
#include "app/core/tableexport.h"

#include <QByteArray>

namespace tovel {

// The month table for a person: a heading with the area, the herd and the
// unit, the columns aligned with their units, the words on the deficit and
// the warnings. Figures as the window shows them.
QByteArray budgetText(const BudgetInputs &inputs, const BudgetResult &result);

// The month table for a spreadsheet: column titles with their units, then one
// row per month ("2026-07", days, figures with two decimals). What
// "Exportar…" writes, in the format the user picks.
ExportTable budgetTable(const BudgetInputs &inputs, const BudgetResult &result);

// The same table as csv in the international format, as `tovel-calc` prints it.
QByteArray budgetCsv(const BudgetInputs &inputs, const BudgetResult &result);

// The month table as JSON, figures at full precision:
//   {"unit": "EV", "months": [{"month": "2026-07", "days": 31, "growth": ...,
//    "need": ..., "balance": ..., "pastureEnd": ..., "deficit": ...,
//    "daysAhead": ..., "carryingHead": ..., "carryingUnitsPerHa": ...}],
//    "deficitTotal": ..., "warnings": [...]}
// growth, need, balance and deficit in kg DM; pastureEnd in kg DM/ha.
QByteArray budgetJson(const BudgetInputs &inputs, const BudgetResult &result);

// What `tovel-calc --budget` prints for a plan's budget in the given form.
QByteArray budgetOutput(const BudgetInputs &inputs, OutputFormat format);

} // namespace tovel
