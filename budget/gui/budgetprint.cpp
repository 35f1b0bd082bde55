#include "budget/gui/budgetprint.h"

#include "budget/core/budgetprintlayout.h"
#include "report/gui/printdoc.h"

namespace tovel {

void printBudget(const BudgetInputs &inputs, const BudgetResult &result, const QString &farmLine)
{
    printReportPages(QStringLiteral("Balance forrajero"),
                     layoutBudget(inputs, result, QDateTime::currentDateTime(), farmLine));
}

} // namespace tovel
