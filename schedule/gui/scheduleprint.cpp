#include "schedule/gui/scheduleprint.h"

#include "report/gui/printdoc.h"
#include "report/pdf/reportpainter.h"
#include "schedule/core/scheduleprintlayout.h"

#include <QPageLayout>
#include <QPagedPaintDevice>

namespace tovel {

void setSchedulePaper(QPagedPaintDevice &device)
{
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                     QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
}

bool paintSchedulePages(QPagedPaintDevice &device, const SchedulePrintLayout &layout)
{
    return paintReportPages(device, layout.sheets());
}

void printSchedule(const SchedulePrintLayout &layout)
{
    if (layout.pageCount() == 0)
        return;
    // 99 999 paddocks are some 15 000 sheets, seconds to lay out.
    printReportPagesLater(
        QStringLiteral("Calendario de pastoreo"), [&layout] { return layout.sheets(); },
        QPageLayout::Landscape);
}

} // namespace tovel
