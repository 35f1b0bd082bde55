#include "schedule/gui/scheduleprint.h"

#include "report/gui/printdoc.h"
#include "schedule/core/scheduleprintlayout.h"

#include <QPageLayout>

namespace tovel {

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
