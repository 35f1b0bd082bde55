#include "report/gui/printdoc.h"

#include "app/core/outputfile.h"
#include "app/gui/longtask.h"
#include "app/gui/programvalues.h"
#include "app/gui/toolkit.h"
#include "pdf/a4paper.h"
#include "report/core/pagefile.h"
#include "report/core/reportlayout.h"
#include "report/gui/reportpreview.h"
#include "report/pdf/reportpainter.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QPageSize>
#include <QPdfWriter>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryDir>

#include <memory>
#include <optional>

namespace tovel {

namespace {

bool inProgress = false;
QPointer<ReportPreview> preview;

const QString messageTitle = QStringLiteral("TOVEL - Impresión de Informes");

// Clears the report-in-progress flag on every way out, unless the report has
// been handed to its preview, which clears it when it closes.
class InProgressGuard
{
public:
    InProgressGuard() { inProgress = true; }
    ~InProgressGuard()
    {
        if (!m_handedOver)
            inProgress = false;
    }
    void handOver() { m_handedOver = true; }

private:
    bool m_handedOver = false;
};

void reportFailure(const QString &why)
{
    MSGINFO(QStringLiteral("ATENCION!\r\nNo se pudo completar la impresión del informe")
                + (why.isEmpty() ? QString() : QStringLiteral(": ") + why),
            messageTitle);
}

// Records the pages into a folder made fresh for this preview only, so that
// nobody else's files are read back or overwritten. False, with the reason,
// when a page cannot be recorded.
bool recordPreview(const std::vector<ReportPage> &pages, int runStamp,
                   std::unique_ptr<QTemporaryDir> &folder, QStringList &files, QString &why,
                   TaskProgress &progress)
{
    folder =
        std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/tovel-preview-XXXXXX"));
    if (!folder->isValid()) {
        why = QStringLiteral("no se puede crear una carpeta en \"%1\": %2")
                  .arg(QDir::tempPath(), folder->errorString());
        return false;
    }
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const QString path =
            folder->filePath(previewPageFileName(runStamp, static_cast<int>(i) + 1));
        if (progress.cancelled() || !writePageFile(path, pages[i], &why))
            return false;
        files << path;
        progress.setDone(qint64(i) + 1);
    }
    return true;
}

// What a print run needs beyond the pages: the job's name and the paper to
// start the dialog with (none: the printer's own).
struct PrintRun
{
    QString jobName;
    std::optional<QPageSize> paper;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
};

// The one way every report reaches paper or the preview. `layout` makes the
// pages once the dialog has been accepted, so that their date is the moment
// of printing.
void printRun(const PrintRun &run, const std::function<std::vector<ReportPage>()> &layout)
{
    if (inProgress) {
        MSGINFO(QStringLiteral("ATENCION: Para imprimir un nuevo informe espere la finalización o "
                               "cancele la impresión del informe en curso"),
                messageTitle);
        return;
    }
    InProgressGuard guard;

    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setFullPage(true);
    if (run.paper)
        printer->setPageSize(*run.paper);
    printer->setPageOrientation(run.orientation);
    const bool accepted = choosePrinter(*printer, QStringLiteral("ReportPrintDialog"));
    const int runStamp = previewRunStamp(QTime::currentTime());
    if (!accepted)
        return;

    // Positions are measured from the paper's corner, not the printable area.
    printer->setFullPage(true);
    printer->setDocName(run.jobName);
    // Hundreds of pages take seconds to lay out and draw: off the window's
    // thread, with a dialog that can cancel. A file cancelled is never
    // committed; a job on a printer cannot be taken back halfway, so it
    // goes on to its end.
    QWidget *over = QApplication::activeWindow();
    std::vector<ReportPage> pages;

    if (programValues().PARAM1 == 0) {
        QPrinter &device = *printer;
        const bool toFile = device.outputFormat() == QPrinter::PdfFormat;
        bool painted = false;
        QString why;
        const TaskOutcome outcome = runLongTask(
            over, messageTitle, QStringLiteral("Preparando el informe para imprimirlo…"),
            [&](TaskProgress &progress) {
                pages = layout();
                progress.setTotal(qint64(pages.size()));
                painted = paintOnPrinter(
                    device,
                    [&](QPagedPaintDevice &target) {
                        return paintReportPages(target, pages, [&](std::size_t drawn) {
                            progress.setDone(qint64(drawn));
                            return !progress.cancelled();
                        });
                    },
                    &why);
            },
            toFile ? TaskCancel::Allowed : TaskCancel::NotAllowed);
        if (outcome == TaskOutcome::Done && !painted)
            reportFailure(why);
        return;
    }

    std::unique_ptr<QTemporaryDir> folder;
    QStringList files;
    QString why;
    bool recorded = false;
    const TaskOutcome outcome =
        runLongTask(over, messageTitle, QStringLiteral("Preparando la vista previa del informe…"),
                    [&](TaskProgress &progress) {
                        pages = layout();
                        progress.setTotal(qint64(pages.size()));
                        recorded = recordPreview(pages, runStamp, folder, files, why, progress);
                    });
    if (outcome == TaskOutcome::Cancelled) {
        folder.reset();
        return;
    }
    if (!recorded) {
        folder.reset();
        MSGINFO(QStringLiteral("ATENCION!\r\nNo se pudo preparar la vista previa del informe: ")
                    + why,
                messageTitle);
        return;
    }
    auto *window = new ReportPreview(std::move(folder), files, std::move(printer));
    QObject::connect(window, &QObject::destroyed, [] { inProgress = false; });
    preview = window;
    guard.handOver();
    window->show();
}

} // namespace

bool reportInProgress()
{
    return inProgress;
}

ReportPreview *openReportPreview()
{
    return preview.data();
}

bool choosePrinter(QPrinter &printer, const QString &objectName,
                   const std::function<void(QPrintDialog &)> &setUp)
{
    // Owned by no window and modal to none, as the system's own printer
    // dialog: the main window stays usable meanwhile, and a second
    // IMPRIMIR meets the report-in-progress message.
    QPrintDialog dialog(&printer);
    dialog.setObjectName(objectName);
    dialog.setWindowModality(Qt::NonModal);
    if (setUp)
        setUp(dialog);
    QEventLoop loop;
    QObject::connect(&dialog, &QDialog::finished, &loop, &QEventLoop::quit);
    dialog.show();
    loop.exec();
    return dialog.result() == QDialog::Accepted;
}

bool paintOnPrinter(QPrinter &printer, const std::function<bool(QPagedPaintDevice &)> &paint,
                    QString *error)
{
    if (printer.outputFormat() != QPrinter::PdfFormat || printer.outputFileName().isEmpty())
        return paint(printer);
    OutputFile out(printer.outputFileName());
    bool painted = false;
    if (out.open()) {
        // The writer reports no failure of its own: the file's device does.
        QPdfWriter writer(out.device());
        writer.setCreator(QStringLiteral("TOVEL"));
        writer.setTitle(printer.docName());
        writer.setResolution(printer.resolution());
        // The printer's paper without margins: the origin is the paper's
        // corner, as on the full-page printer the pages are laid out for.
        QPageLayout layout = printer.pageLayout();
        layout.setMinimumMargins(QMarginsF());
        layout.setMargins(QMarginsF());
        writer.setPageLayout(layout);
        painted = paint(writer);
    }
    if (painted && out.commit())
        return true;
    if (error)
        *error = out.errorString();
    return false;
}

void PRINTDOC(const ReportContent &content)
{
    printRun({QString::fromLatin1(REPORT_JOB_NAME), std::nullopt, QPageLayout::Portrait},
             [&content] { return layoutReport(content, QDateTime::currentDateTime()); });
}

void printReportPages(const QString &jobName, const std::vector<ReportPage> &pages,
                      QPageLayout::Orientation orientation)
{
    if (pages.empty())
        return; // no sheet to ask a printer for
    printRun({jobName, a4Paper(), orientation}, [&pages] { return pages; });
}

void printReportPagesLater(const QString &jobName,
                           const std::function<std::vector<ReportPage>()> &layout,
                           QPageLayout::Orientation orientation)
{
    printRun({jobName, a4Paper(), orientation}, layout);
}

} // namespace tovel
