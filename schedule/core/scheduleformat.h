#pragma once

#include <QByteArray>
#include <QString>

namespace tovel {

struct GrazingSchedule;
struct ScheduleVisit;

// A schedule's instant as the calendar shows it, to the minute.
// ISO form "2026-12-27T04:22:00" for files, "27/12/2026 04:22" for people.
QString scheduleIsoTime(const GrazingSchedule &schedule, qint64 minute);
QString scheduleShownTime(const GrazingSchedule &schedule, qint64 minute);
// Days with two decimals, as the sheets show them ("57.12").
QString scheduleShownDays(double days);

// The calendar for a person: settings, one line per visit, the paddocks
// passed over and the number of short rests.
QByteArray scheduleText(const GrazingSchedule &schedule);

// One csv line per visit under a header line: paddock, visit, entry, exit,
// days, rest before (empty on a first visit) and whether it is short.
QByteArray scheduleCsv(const GrazingSchedule &schedule);

// The calendar as JSON, one visit per line:
//   {"mode": ..., "start": ..., "visits": [{"paddock": 1, "visit": 1,
//    "entry": ..., "exit": ..., "days": 10.8489..., "restBefore": null,
//    "short": false}, ...], "passedOver": [...], "shortRests": n}
// Times are local, to the minute; days at full precision.
QByteArray scheduleJson(const GrazingSchedule &schedule);

} // namespace tovel
