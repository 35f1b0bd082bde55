#include "schedule/gui/scheduleprint.h"

#include "report/pdf/reportpainter.h"
#include "schedule/core/grazingschedule.h"
#include "schedule/core/scheduleprintlayout.h"

#include <QPageLayout>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace tovel {

void setSchedulePaper(QPagedPaintDevice &device)
{
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                     QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
}

bool paintSchedulePages(QPagedPaintDevice &device, const SchedulePrintLayout &layout)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const double dotsPerMm = device.logicalDpiX() / 25.4;
    for (int number = 1; number <= layout.pageCount(); ++number) {
        if (number > 1 && !device.newPage())
            return false;
        const SchedulePrintPage page = layout.page(number);
        painter.save();
        painter.setPen(Qt::NoPen);
        for (const ChartBox &box : page.boxes) {
            const QColor colour(box.fill.red, box.fill.green, box.fill.blue);
            const QRectF rect(QPointF(box.column * dotsPerMm, box.row * dotsPerMm),
                              QPointF(box.column2 * dotsPerMm, box.row2 * dotsPerMm));
            if (box.hatched) {
                // Hatching drawn as lines: a pattern brush would go out as a
                // picture, and CUPS turns a page with pictures into pixels.
                painter.save();
                painter.setClipRect(rect);
                painter.setPen(QPen(colour, 0.15 * dotsPerMm));
                const double step = 1.2 * dotsPerMm;
                for (double x = rect.left() - rect.height(); x < rect.right(); x += step)
                    painter.drawLine(QPointF(x, rect.bottom()),
                                     QPointF(x + rect.height(), rect.top()));
                painter.restore();
            } else {
                painter.fillRect(rect, colour);
            }
        }
        painter.restore();
        paintReportPage(painter, page.page, dotsPerMm);
    }
    return painter.end();
}

void printSchedule(const GrazingSchedule &schedule, QWidget *parent)
{
    if (!schedule.ok())
        return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setFullPage(true);
    setSchedulePaper(printer);
    printer.setDocName(QStringLiteral("Calendario de pastoreo"));
    const SchedulePrintLayout layout(schedule, QDateTime::currentDateTime());
    QPrintPreviewDialog preview(&printer, parent);
    preview.setObjectName(QStringLiteral("Vista_Previa_Calendario"));
    preview.setWindowTitle(QStringLiteral("TOVEL - Vista previa del calendario"));
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&layout](QPrinter *target) {
                         target->setFullPage(true);
                         paintSchedulePages(*target, layout);
                     });
    preview.exec();
}

} // namespace tovel
