#pragma once

#include "schedule/core/calendarrecord.h"

#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QTime>

#include <memory>
#include <optional>

namespace tovel {

// What the user sets for the grazing calendar. Times are wall-clock times on
// the farm, without a zone: a move planned for 08:00 stays at 08:00 across a
// change to or from summer time.
struct ScheduleSettings
{
    // When the herd enters the first paddock; to the minute.
    QDateTime start;
    // How far ahead the calendar reaches, in days.
    int days = 365;
    // "Mover a hora fija": every move at this hour of the nearest day; none
    // keeps the exact instants of the stays.
    std::optional<QTime> fixedHour;
    // Rests shorter than this are flagged, in days; none takes the mode's
    // DESCANSO.
    std::optional<double> minimumRest;
    // Names the plan in the calendar events' UIDs, so that importing the
    // calendar of the same plan again replaces its events. Empty until the
    // first export or save gives it one.
    QString calendarId;
    // What the exports under calendarId have sent to the user's calendar;
    // null before the first. Shared, since it may hold a great many events
    // and settings are copied often.
    std::shared_ptr<const CalendarRecord> exported;

    bool operator==(const ScheduleSettings &o) const
    {
        return start == o.start && days == o.days && fixedHour == o.fixedHour
               && minimumRest == o.minimumRest && calendarId == o.calendarId
               && (exported == o.exported || (exported && o.exported && *exported == *o.exported));
    }
    bool operator!=(const ScheduleSettings &o) const { return !(*this == o); }
};

inline constexpr int MIN_SCHEDULE_DAYS = 1;
// Three years, one of them a leap year.
inline constexpr int MAX_SCHEDULE_DAYS = 1096;

// A start date-time as the calendar keeps it: seconds and milliseconds
// dropped, no time zone.
QDateTime scheduleDateTime(const QDate &date, const QTime &time);

// The settings of a calendar not set yet: `today` at 08:00, 365 days, moves
// at 08:00, DESCANSO as the minimum rest.
ScheduleSettings defaultScheduleSettings(const QDate &today);

// The "schedule" object of a plan file:
//   {"start": "2026-12-16T08:00:00", "days": 365, "fixedHour": "08:00" | null,
//    "minimumRest": 60 | null, "calendarId": "...", "exported": "..."}
// calendarId is left out while empty, exported (the encoded CalendarRecord)
// before the first export.
QJsonObject scheduleSettingsToJson(const ScheduleSettings &settings);

// What reading a "schedule" object gave: the settings, or the field at fault
// ("schedule.days") and the reason in Spanish.
struct ScheduleSettingsReading
{
    ScheduleSettings settings;
    QString field; // empty when the object was read
    QString reason;
    bool ok() const { return field.isEmpty(); }
};

// Reads a "schedule" object; a field left out takes its default (the start:
// `today` at 08:00). Unknown fields are ignored.
ScheduleSettingsReading readScheduleSettings(const QJsonValue &value, const QDate &today);

} // namespace tovel
