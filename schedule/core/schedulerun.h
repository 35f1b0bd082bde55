#pragma once

#include "app/core/outputforms.h"
#include "schedule/core/schedulesettings.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace tovel {

struct CalculationMode;
struct CalculationResult;
struct SeasonTable;

// Applies --from and --days to the plan's settings. `from` is a date
// "AAAA-MM-DD" (the start keeps its hour) or "AAAA-MM-DDTHH:MM"; `days` a
// whole number from 1 to 1096. Either may be empty (left as it is). Returns
// the error line naming the option, or an empty text.
QString applyScheduleArguments(ScheduleSettings &settings, const QString &from,
                               const QString &days);

// What one run gives: the text to write, or one error line.
struct ScheduleRun
{
    QByteArray output;
    QString error;
};

// The body of `tovel-calc --schedule FILE.tovel [--from DATE] [--days N]
// [--format ...]`, once the plan is read: the calendar of its selected
// rotational mode (`computed` null or without stays when the mode could not
// be computed) in the given form. `calendarId` names the plan in the
// iCalendar UIDs, and the record of what the plan's exports sent
// (settings.exported) gives their SEQUENCEs and cancellations, as the
// program's export gives them; `exportedAt` stamps the events. With
// `season`, the stays follow the months and each return is checked for
// regrowth.
ScheduleRun runSchedule(const CalculationMode &mode, const CalculationResult *computed,
                        const ScheduleSettings &settings, OutputFormat format,
                        const QString &calendarId, const QDateTime &exportedAt,
                        const SeasonTable *season = nullptr);

} // namespace tovel
