#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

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
// SEQUENCE counts the minutes since 2020 at `exportedAt`, so a later export
// of the same visit is newer for calendars that compare it. Lines are folded
// at 75 octets and end with CRLF.
QByteArray scheduleICalendar(const GrazingSchedule &schedule, const QString &calendarId,
                             const QDateTime &exportedAt);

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
