#include "budget/gui/budgetprint.h"

#include "budget/core/budgetprintlayout.h"
#include "report/gui/printdoc.h"

namespace tovel {

void printBudget(const BudgetInputs &inputs, const BudgetResult &result)
{
    printReportPages(QStringLiteral("Balance forrajero"),
                     layoutBudget(inputs, result, QDateTime::currentDateTime()));
}

} // namespace tovel
