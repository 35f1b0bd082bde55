#include "schedule/core/schedulemoves.h"

#include "schedule/core/grazingschedule.h"
#include "schedule/core/scheduleformat.h"

namespace tovel {

ScheduleMove scheduleMove(const GrazingSchedule &schedule, std::size_t index)
{
    const ScheduleVisit &visit = schedule.visits[index];
    const QString when = scheduleShownTime(schedule, visit.entryMinute);
    ScheduleMove move;
    move.date = when.left(10);
    move.time = when.mid(11);
    move.from = index == 0 ? QStringLiteral("—")
                           : QStringLiteral("Parcela %1").arg(schedule.visits[index - 1].paddock);
    move.to = QStringLiteral("Parcela %1").arg(visit.paddock);
    move.shortRest = visit.shortRest;
    return move;
}

} // namespace tovel
