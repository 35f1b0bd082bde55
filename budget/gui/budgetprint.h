#pragma once

#include "budget/core/feedbudget.h"

#include <QDateTime>
#include <QString>

namespace tovel {

// Prints the budget as the reports are printed: the printer dialog, then the
// printer or the preview, with the reports' messages. Laid out on A4.
void printBudget(const BudgetInputs &inputs, const BudgetResult &result);

} // namespace tovel
