#pragma once

#include "budget/core/feedbudget.h"

#include <QDateTime>
#include <QString>

namespace tovel {

// Writes the printed budget to an A4 PDF file through the program's file
// writer, exactly as it is printed; false with the reason otherwise.
bool writeBudgetPdf(const QString &path, const BudgetInputs &inputs, const BudgetResult &result,
                    const QDateTime &when = QDateTime::currentDateTime(), QString *error = nullptr);

// Prints the budget as the reports are printed: the printer dialog, then the
// printer or the preview, with the reports' messages. Laid out on A4, with
// `farmLine` under the title when it is not empty.
void printBudget(const BudgetInputs &inputs, const BudgetResult &result,
                 const QString &farmLine = {});

} // namespace tovel
