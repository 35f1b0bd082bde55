#include "schedule/core/schedulerun.h"

#include "app/core/calendarrange.h"
#include "app/core/printabletext.h"
#include "budget/core/seasontable.h"
#include "schedule/core/grazingschedule.h"
#include "schedule/core/icalendar.h"
#include "schedule/core/scheduleformat.h"

#include <QRegularExpression>

namespace tovel {

QString applyScheduleArguments(ScheduleSettings &settings, const QString &from, const QString &days)
{
    if (!from.isEmpty()) {
        static const QRegularExpression shape(
            QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})(?:T(\\d{2}):(\\d{2}))?$"));
        const QRegularExpressionMatch match = shape.match(from);
        const QDate date = match.hasMatch()
                               ? QDate(match.captured(1).toInt(), match.captured(2).toInt(),
                                       match.captured(3).toInt())
                               : QDate();
        const QTime time = match.hasMatch() && match.capturedLength(4) > 0
                               ? QTime(match.captured(4).toInt(), match.captured(5).toInt())
                               : settings.start.time();
        if (!date.isValid() || !time.isValid())
            return QStringLiteral("--from: \"%1\" no es una fecha AAAA-MM-DD ni una fecha y hora "
                                  "AAAA-MM-DDTHH:MM")
                .arg(excerpt(from));
        if (!withinCalendarYears(date.year()))
            return QStringLiteral("--from: \"%1\" no es una fecha %2")
                .arg(excerpt(from), calendarYearsText());
        settings.start = scheduleDateTime(date, time);
    }
    if (!days.isEmpty()) {
        static const QRegularExpression digits(QStringLiteral("^\\d{1,4}$"));
        const int number = digits.match(days).hasMatch() ? days.toInt() : 0;
        if (number < MIN_SCHEDULE_DAYS || number > MAX_SCHEDULE_DAYS)
            return QStringLiteral("--days: \"%1\" no es un número entero de días entre %2 y %3")
                .arg(excerpt(days))
                .arg(MIN_SCHEDULE_DAYS)
                .arg(MAX_SCHEDULE_DAYS);
        settings.days = number;
    }
    return QString();
}

ScheduleRun runSchedule(const CalculationMode &mode, const CalculationResult *computed,
                        const ScheduleSettings &settings, OutputFormat format,
                        const QString &calendarId, const QDateTime &exportedAt,
                        const SeasonTable *season)
{
    ScheduleRun run;
    RotationStaysReading reading = rotationStays(mode, computed);
    if (!reading.error.isEmpty()) {
        run.error = reading.error;
        return run;
    }
    if (season)
        followSeason(reading.rotation, *season);
    const GrazingSchedule schedule = buildSchedule(reading.rotation, settings);
    if (!schedule.ok()) {
        run.error = schedule.error;
        return run;
    }
    switch (format) {
    case OutputFormat::Text:
        run.output = scheduleText(schedule);
        break;
    case OutputFormat::Csv:
        run.output = scheduleCsv(schedule);
        break;
    case OutputFormat::Json:
        run.output = scheduleJson(schedule);
        break;
    case OutputFormat::ICalendar:
        run.output = scheduleICalendar(schedule, calendarId, exportedAt, settings.exported.get());
        break;
    }
    return run;
}

} // namespace tovel
