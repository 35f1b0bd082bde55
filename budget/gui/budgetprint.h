#pragma once

#include "budget/core/feedbudget.h"

#include <QDateTime>
#include <QString>

class QWidget;

namespace tovel {

// Writes the printed budget to an A4 PDF file through the program's file
// writer, exactly as it is printed; false with the reason otherwise.
bool writeBudgetPdf(const QString &path, const BudgetInputs &inputs, const BudgetResult &result,
                    const QDateTime &when = QDateTime::currentDateTime(), QString *error = nullptr);

// Prints the budget: the printer dialog, then the pages on the chosen
// printer (A4, full page). Cancelling prints nothing; false when printing
// failed.
bool printBudget(QWidget *parent, const BudgetInputs &inputs, const BudgetResult &result);

} // namespace tovel
