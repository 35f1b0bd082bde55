#include "budget/gui/budgetprint.h"

#include "app/core/outputfile.h"
#include "budget/core/budgetprintlayout.h"
#include "report/gui/printdoc.h"
#include "report/pdf/reportpainter.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

namespace tovel {

bool writeBudgetPdf(const QString &path, const BudgetInputs &inputs, const BudgetResult &result,
                    const QDateTime &when, QString *error)
{
    OutputFile out(path);
    if (!out.open()) {
        if (error)
            *error = out.errorString();
        return false;
    }
    bool painted = false;
    {
        QPdfWriter writer(out.device());
        writer.setCreator(QStringLiteral("TOVEL"));
        writer.setTitle(QStringLiteral("Balance forrajero"));
        writer.setResolution(1200);
        // No margins: the origin is the paper's corner, as on a full-page printer.
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(),
                                         QPageLayout::Millimeter));
        painted = paintReportPages(writer, layoutBudget(inputs, result, when));
    }
    if (!painted) {
        if (error)
            *error = QStringLiteral("No se pudo dibujar el balance en %1.").arg(path);
        return false;
    }
    if (!out.commit()) {
        if (error)
            *error = out.errorString();
        return false;
    }
    return true;
}

void printBudget(const BudgetInputs &inputs, const BudgetResult &result, const QString &farmLine)
{
    printReportPages(QStringLiteral("Balance forrajero"),
                     layoutBudget(inputs, result, QDateTime::currentDateTime(), farmLine));
}

} // namespace tovel
