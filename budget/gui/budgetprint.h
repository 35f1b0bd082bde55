#pragma once

#include "budget/core/feedbudget.h"

#include <QDateTime>
#include <QString>

namespace tovel {

// Prints the budget as the reports are printed: the printer dialog, then the
// printer or the preview, with the reports' messages. Laid out on A4, with
// `farmLine` under the title when it is not empty.
void printBudget(const BudgetInputs &inputs, const BudgetResult &result,
                 const QString &farmLine = {});

} // namespace tovel
