#include "report/gui/printdoc.h"

#include "app/gui/programvalues.h"
#include "app/gui/toolkit.h"
#include "report/core/pagefile.h"
#include "report/core/reportlayout.h"
#include "report/gui/reportpreview.h"
#include "report/pdf/reportpainter.h"

#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryDir>

#include <memory>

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

void reportFailure()
{
    MSGINFO(QStringLiteral("ATENCION!\r\nNo se pudo completar la impresión del informe"),
            messageTitle);
}

// Records the pages into a folder made fresh for this preview only, so that
// nobody else's files are read back or overwritten.
bool recordPreview(const std::vector<ReportPage> &pages, int runStamp,
                   std::unique_ptr<QTemporaryDir> &folder, QStringList &files)
{
    folder =
        std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/tovel-preview-XXXXXX"));
    if (!folder->isValid())
        return false;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const QString path =
            folder->filePath(previewPageFileName(runStamp, static_cast<int>(i) + 1));
        if (!writePageFile(path, pages[i]))
            return false;
        files << path;
    }
    return true;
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

void PRINTDOC(const ReportContent &content)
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
    bool accepted = false;
    {
        // Owned by no window and modal to none, as the system's own printer
        // dialog: the main window stays usable meanwhile, and a second
        // IMPRIMIR meets the report-in-progress message.
        QPrintDialog dialog(printer.get());
        dialog.setObjectName(QStringLiteral("ReportPrintDialog"));
        dialog.setWindowModality(Qt::NonModal);
        QEventLoop loop;
        QObject::connect(&dialog, &QDialog::finished, &loop, &QEventLoop::quit);
        dialog.show();
        loop.exec();
        accepted = dialog.result() == QDialog::Accepted;
    }
    const int runStamp = previewRunStamp(QTime::currentTime());
    if (!accepted)
        return;

    // Positions are measured from the paper's corner, not the printable area.
    printer->setFullPage(true);
    printer->setDocName(QString::fromLatin1(REPORT_JOB_NAME));
    const std::vector<ReportPage> pages = layoutReport(content, QDateTime::currentDateTime());

    if (programValues().PARAM1 == 0) {
        if (!paintReportPages(*printer, pages))
            reportFailure();
        return;
    }

    std::unique_ptr<QTemporaryDir> folder;
    QStringList files;
    if (!recordPreview(pages, runStamp, folder, files)) {
        folder.reset();
        reportFailure();
        return;
    }
    auto *window = new ReportPreview(std::move(folder), files, std::move(printer));
    QObject::connect(window, &QObject::destroyed, [] { inProgress = false; });
    preview = window;
    guard.handOver();
    window->show();
}

} // namespace tovel
