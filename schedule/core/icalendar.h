#pragma once

#include "schedule/core/calendarrecord.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>

namespace tovel {

struct GrazingSchedule;

// The calendar as an iCalendar file (RFC 5545) for phones and desktop
// calendars: one event per visit, summary "Parcela 3", entry and exit as
// start and end.
//
// Times are floating local times (no "Z", no TZID): the plan is made in the
// farm's wall-clock time and carries no zone, and a move planned for 08:00
// should show at 08:00 in whatever calendar it lands in, summer time or not.
// A TZID would need a VTIMEZONE of the farm's zone, which the program does not
// know.
//
// Each event's UID is "<calendarId>-p<paddock>-v<visit>@tovel": the same
// plan's visit keeps its UID from one export to the next, so importing an
// updated calendar replaces its events instead of adding them twice.
//
// `previous` is what the exports under the same id sent before (null for the
// first). An event keeps its SEQUENCE while it says the same, goes out with
// the next one when its times or text changed, and starts at 0. An event sent
// before and no longer in the calendar (a shorter horizon, a paddock fewer)
// goes out again as STATUS:CANCELLED with a higher SEQUENCE, at its old
// times, so that the user's calendar drops it; it stays cancelled in the
// record, and comes back with a higher SEQUENCE if the plan brings it back.
// Lines are folded at 75 octets and end with CRLF.
//
// The file is handed to `sink` in pieces of about a megabyte, with the number
// of events written so far; the sink returns false to stop (a cancelled
// export, a failed write). Returns the record after this export, or nullopt
// when the sink stopped it.
using ICalendarSink = std::function<bool(const QByteArray &piece, qint64 eventsDone)>;
std::optional<CalendarRecord> writeScheduleICalendar(const GrazingSchedule &schedule,
                                                     const QString &calendarId,
                                                     const CalendarRecord *previous,
                                                     const QDateTime &exportedAt,
                                                     const ICalendarSink &sink);

// How many events the export sends: every visit, and every event sent
// before that is no longer among them.
qint64 scheduleICalendarEvents(const GrazingSchedule &schedule, const CalendarRecord *previous);

// The whole file at once; `next`, when given, takes the record after it.
QByteArray scheduleICalendar(const GrazingSchedule &schedule, const QString &calendarId,
                             const QDateTime &exportedAt, const CalendarRecord *previous = nullptr,
                             CalendarRecord *next = nullptr);

// A fresh calendar id for a plan: letters, digits and dashes.
QString newCalendarId();

// An id for a plan that has none, from what names it (its establishment and
// date): the same text gives the same id.
QString derivedCalendarId(const QString &identity);

// One content line folded at 75 octets with CRLF line ends, never splitting
// a UTF-8 character.
QByteArray foldICalendarLine(const QByteArray &line);

// A TEXT value with backslashes, semicolons, commas and line breaks escaped.
QString escapeICalendarText(const QString &text);

} // namespace tovel
