#include "viewer/gui/documentprint.h"

#include "app/gui/toolkit.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPdfDocument>
#include <QPrintDialog>
#include <QPrinter>

#include <cmath>

namespace tovel {

namespace {

// Enough for print to read as print, without pictures of hundreds of
// megabytes per page at the printer's full resolution.
constexpr double pictureDpi = 300;

const char *failureText = "ATENCION!\r\nNo se pudo completar la impresión del documento";
const char *failureTitle = "TOVEL - Impresión del documento";

// The page over white: the PDF renderer leaves the paper transparent, and
// print queues turn pictures with transparency into coarser ones.
QImage pagePicture(QPdfDocument *document, int page, QSize size)
{
    const QImage ink = document->render(page, size);
    QImage paper(size, QImage::Format_RGB32);
    paper.fill(Qt::white);
    QPainter painter(&paper);
    painter.drawImage(0, 0, ink);
    return paper;
}

} // namespace

bool printPdfDocument(QPdfDocument *document)
{
    if (!document || document->status() != QPdfDocument::Status::Ready
        || document->pageCount() == 0)
        return false;
    const int pages = document->pageCount();

    QPrinter printer(QPrinter::HighResolution);
    printer.setFullPage(true);
    bool accepted = false;
    {
        // Owned by no window, as for the reports.
        QPrintDialog dialog(&printer);
        dialog.setObjectName(QStringLiteral("DocumentPrintDialog"));
        dialog.setMinMax(1, pages);
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
        accepted = dialog.exec() == QDialog::Accepted;
    }
    if (!accepted)
        return false;

    printer.setFullPage(true);
    QString name = document->metaData(QPdfDocument::MetaDataField::Title).toString();
    if (name.isEmpty())
        name = QStringLiteral("TOVEL");
    printer.setDocName(name);

    const QPageRanges ranges = printer.pageRanges();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QPainter painter;
    bool printed = painter.begin(&printer);
    bool first = true;
    for (int page = 0; printed && page < pages; ++page) {
        if (!ranges.isEmpty() && !ranges.contains(page + 1))
            continue;
        if (!first && !printer.newPage()) {
            printed = false;
            break;
        }
        first = false;
        const QRectF sheet = printer.paperRect(QPrinter::DevicePixel);
        const QSizeF points = document->pagePointSize(page);
        if (points.isEmpty())
            continue;
        // The page whole on the sheet, centred, in its own proportions.
        const QSizeF target = points.scaled(sheet.size(), Qt::KeepAspectRatio);
        const QRectF place(sheet.left() + (sheet.width() - target.width()) / 2,
                           sheet.top() + (sheet.height() - target.height()) / 2, target.width(),
                           target.height());
        const double inches = target.width() / printer.resolution();
        const int pixelWidth = qMax(1, int(std::lround(inches * pictureDpi)));
        const QSize size(pixelWidth,
                         qMax(1, int(std::lround(pixelWidth * points.height() / points.width()))));
        painter.drawImage(place, pagePicture(document, page, size));
    }
    if (painter.isActive() && !painter.end())
        printed = false;
    QApplication::restoreOverrideCursor();
    if (!printed)
        MSGINFO(QString::fromUtf8(failureText), QString::fromUtf8(failureTitle));
    return printed;
}

} // namespace tovel
