#include "schedule/core/scheduleformat.h"

#include "app/core/outputforms.h"
#include "app/core/quantityformat.h"
#include "schedule/core/grazingschedule.h"
#include "schedule/core/scheduletable.h"

#include <cmath>
#include <cstdio>

namespace tovel {

namespace {

constexpr qint64 MINUTES_PER_DAY = 24 * 60;

struct WallClock
{
    int year, month, day, hour, minute;
};

// Calendars of 99 999 paddocks hold half a million visits: the date comes
// from the start's day number, without a QDateTime per instant.
WallClock wallClock(const GrazingSchedule &schedule, qint64 minute)
{
    const qint64 wall = schedule.start.time().hour() * 60 + schedule.start.time().minute() + minute;
    const qint64 day =
        wall >= 0 ? wall / MINUTES_PER_DAY : -((-wall + MINUTES_PER_DAY - 1) / MINUTES_PER_DAY);
    const qint64 inDay = wall - day * MINUTES_PER_DAY;
    const QDate date = QDate::fromJulianDay(schedule.start.date().toJulianDay() + day);
    int year, month, dayOfMonth;
    date.getDate(&year, &month, &dayOfMonth);
    return {year, month, dayOfMonth, int(inDay / 60), int(inDay % 60)};
}

void appendIso(QByteArray &out, const GrazingSchedule &schedule, qint64 minute)
{
    const WallClock w = wallClock(schedule, minute);
    char buffer[32];
    const int n = std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:00", w.year,
                                w.month, w.day, w.hour, w.minute);
    out.append(buffer, n);
}

void appendShown(QByteArray &out, const GrazingSchedule &schedule, qint64 minute)
{
    const WallClock w = wallClock(schedule, minute);
    char buffer[32];
    const int n = std::snprintf(buffer, sizeof buffer, "%02d/%02d/%04d %02d:%02d", w.day, w.month,
                                w.year, w.hour, w.minute);
    out.append(buffer, n);
}

QString paddockList(const std::vector<int> &paddocks)
{
    QStringList names;
    for (int p : paddocks)
        names += QString::number(p);
    return names.join(QStringLiteral(", "));
}

} // namespace

QString scheduleIsoTime(const GrazingSchedule &schedule, qint64 minute)
{
    QByteArray out;
    appendIso(out, schedule, minute);
    return QString::fromLatin1(out);
}

QString scheduleShownTime(const GrazingSchedule &schedule, qint64 minute)
{
    QByteArray out;
    appendShown(out, schedule, minute);
    return QString::fromLatin1(out);
}

QString scheduleShownDays(double days)
{
    return formatQuantity(days).trimmed();
}

QByteArray scheduleText(const GrazingSchedule &schedule)
{
    if (!schedule.ok())
        return schedule.error.toUtf8() + '\n';
    QString head;
    head += QStringLiteral("Calendario de pastoreo: %1\n").arg(schedule.modeKey);
    head += QStringLiteral("Inicio: %1   Horizonte: %2 días\n")
                .arg(scheduleShownTime(schedule, 0))
                .arg(schedule.days);
    head += schedule.fixedHour ? QStringLiteral("Movimientos a hora fija\n")
                               : QStringLiteral("Movimientos al minuto exacto\n");
    head += QStringLiteral("Largo de la rotación: %1 días%2   Rebrote necesario: %3 kg MS/ha\n\n")
                .arg(scheduleShownDays(schedule.rotationLength),
                     schedule.seasonal ? QStringLiteral(" (la del plan; cambia con los meses)")
                                       : QString(),
                     scheduleShownDays(schedule.regrowthNeeded));
    head += QStringLiteral("Parcela  Visita  Entrada           Salida                Días  "
                           "Descanso previo\n");
    QByteArray out = head.toUtf8();
    out.reserve(out.size() + qsizetype(schedule.visits.size()) * 80);
    char buffer[64];
    for (const ScheduleVisit &v : schedule.visits) {
        int n = std::snprintf(buffer, sizeof buffer, "%7d  %6d  ", v.paddock, v.number);
        out.append(buffer, n);
        appendShown(out, schedule, v.entryMinute);
        out += "  ";
        appendShown(out, schedule, v.exitMinute);
        out += "  ";
        out += formatFixed(v.days, 8).toLatin1();
        if (!std::isnan(v.restBefore)) {
            out += "  " + formatFixed(v.restBefore, 15).toLatin1();
            if (v.shortRest)
                out += "  NO REBROTA A TIEMPO";
        }
        out += '\n';
    }
    QString tail = QStringLiteral("\n");
    if (!schedule.passedOver.empty())
        tail += QStringLiteral("Parcelas con permanencia 0, salteadas: %1\n")
                    .arg(paddockList(schedule.passedOver));
    tail += QStringLiteral("Visitas que no rebrotan a tiempo: %1\n").arg(schedule.shortRests);
    out += tail.toUtf8();
    return out;
}

QByteArray scheduleCsv(const GrazingSchedule &schedule)
{
    return tableCsv(scheduleTable(schedule), TableFormat::CsvInternational);
}

QByteArray scheduleJson(const GrazingSchedule &schedule)
{
    QByteArray out;
    out.reserve(256 + qsizetype(schedule.visits.size()) * 150);
    out += "{\n  \"mode\": ";
    appendJsonString(out, schedule.modeKey);
    out += ",\n  \"start\": ";
    out += '"';
    appendIso(out, schedule, 0);
    out += "\",\n  \"visits\": [";
    bool first = true;
    for (const ScheduleVisit &v : schedule.visits) {
        out += first ? "\n    " : ",\n    ";
        first = false;
        out += "{\"paddock\": " + QByteArray::number(v.paddock)
               + ", \"visit\": " + QByteArray::number(v.number) + ", \"entry\": \"";
        appendIso(out, schedule, v.entryMinute);
        out += "\", \"exit\": \"";
        appendIso(out, schedule, v.exitMinute);
        out += "\", \"days\": ";
        appendJsonNumber(out, v.days);
        out += ", \"restBefore\": ";
        appendJsonNumber(out, v.restBefore);
        out += v.shortRest ? ", \"short\": true}" : ", \"short\": false}";
    }
    out += schedule.visits.empty() ? "],\n  \"passedOver\": [" : "\n  ],\n  \"passedOver\": [";
    first = true;
    for (int p : schedule.passedOver) {
        if (!first)
            out += ", ";
        first = false;
        out += QByteArray::number(p);
    }
    out += "],\n  \"shortRests\": " + QByteArray::number(schedule.shortRests) + "\n}\n";
    return out;
}

} // namespace tovel
