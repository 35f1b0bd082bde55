#include "schedule/core/icalendar.h"

#include "schedule/core/grazingschedule.h"
#include "schedule/core/scheduleformat.h"

#include <QCryptographicHash>
#include <QUuid>

#include <cmath>

namespace tovel {

namespace {

QByteArray icalTime(const GrazingSchedule &schedule, qint64 minute)
{
    // "2026-12-16T08:00:00" -> "20261216T080000"
    const QByteArray iso = scheduleIsoTime(schedule, minute).toLatin1();
    QByteArray out;
    out.reserve(15);
    for (const char c : iso)
        if (c != '-' && c != ':')
            out += c;
    return out;
}

void appendLine(QByteArray &out, const QString &line)
{
    out += foldICalendarLine(line.toUtf8());
}

} // namespace

QByteArray foldICalendarLine(const QByteArray &line)
{
    constexpr int LIMIT = 75;
    QByteArray out;
    out.reserve(line.size() + line.size() / 70 * 3 + 2);
    qsizetype at = 0;
    int room = LIMIT;
    while (line.size() - at > room) {
        qsizetype cut = at + room;
        // Back up to the first byte of a UTF-8 character.
        while (cut > at && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80)
            --cut;
        out += line.mid(at, cut - at);
        out += "\r\n ";
        at = cut;
        room = LIMIT - 1; // the leading blank counts
    }
    out += line.mid(at);
    out += "\r\n";
    return out;
}

QString escapeICalendarText(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '\\':
            out += QLatin1String("\\\\");
            break;
        case ';':
            out += QLatin1String("\\;");
            break;
        case ',':
            out += QLatin1String("\\,");
            break;
        case '\n':
            out += QLatin1String("\\n");
            break;
        case '\r':
            break;
        default:
            out += c;
        }
    }
    return out;
}

QString newCalendarId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

QString derivedCalendarId(const QString &identity)
{
    const QByteArray hash = QCryptographicHash::hash(identity.toUtf8(), QCryptographicHash::Sha1);
    return QString::fromLatin1(hash.toHex().left(32));
}

namespace {

// Wall-clock minutes since 1970 as an iCalendar local time.
QByteArray icalAbsoluteTime(qint64 minute)
{
    return QDateTime::fromSecsSinceEpoch(minute * 60, Qt::UTC)
        .toString(QStringLiteral("yyyyMMddTHHmmss"))
        .toLatin1();
}

// Whether the schedule holds the paddock's visit.
bool holds(const GrazingSchedule &schedule, int paddock, int visit)
{
    return paddock >= 1 && paddock <= schedule.paddockCount && visit >= 1
           && visit <= schedule.visitCount(paddock);
}

} // namespace

qint64 scheduleICalendarEvents(const GrazingSchedule &schedule, const CalendarRecord *previous)
{
    qint64 events = qint64(schedule.visits.size());
    if (previous) {
        for (const ExportedMove &m : previous->moves)
            if (!holds(schedule, m.paddock, m.visit))
                ++events;
    }
    return events;
}

std::optional<CalendarRecord> writeScheduleICalendar(const GrazingSchedule &schedule,
                                                     const QString &calendarId,
                                                     const CalendarRecord *previous,
                                                     const QDateTime &exportedAt,
                                                     const ICalendarSink &sink)
{
    constexpr qsizetype PIECE = 1 << 20;
    const QByteArray stamp =
        exportedAt.toUTC().toString(QStringLiteral("yyyyMMddTHHmmssZ")).toLatin1();
    const CalendarRecordIndex before(previous);
    const qint64 startMinute = schedule.start.toSecsSinceEpoch() / 60;
    CalendarRecord record;
    record.moves.reserve(schedule.visits.size());

    QByteArray out;
    out.reserve(PIECE + 4096);
    qint64 events = 0;
    const auto flush = [&](bool last) {
        if (!last && out.size() < PIECE)
            return true;
        const bool go = sink(out, events);
        out.clear();
        return go;
    };

    out += "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//TOVEL//Calendario de pastoreo//ES\r\n"
           "CALSCALE:GREGORIAN\r\nMETHOD:PUBLISH\r\n";
    appendLine(out, QStringLiteral("X-WR-CALNAME:")
                        + escapeICalendarText(QStringLiteral("Pastoreo %1").arg(schedule.modeKey)));
    // Built as bytes: a calendar of 99 999 paddocks holds half a million
    // events. Every text below is the program's own, with nothing to escape
    // but the line break.
    const QByteArray id = calendarId.toUtf8();
    const QByteArray needed = scheduleShownDays(schedule.regrowthNeeded).toLatin1();
    const QByteArray days = QStringLiteral(" días").toUtf8();
    QByteArray body;
    for (const ScheduleVisit &v : schedule.visits) {
        const QByteArray paddock = QByteArray::number(v.paddock);
        const QByteArray number = QByteArray::number(v.number);
        // What the event says beyond its UID: its fingerprint tells a
        // changed event from one sent before as it is.
        body.clear();
        body += "DTSTART:" + icalTime(schedule, v.entryMinute) + "\r\n";
        // An end equal to the start is not allowed: such a visit has none.
        if (v.exitMinute > v.entryMinute)
            body += "DTEND:" + icalTime(schedule, v.exitMinute) + "\r\n";
        body += "SUMMARY:Parcela " + paddock + "\r\n";
        QByteArray description = "DESCRIPTION:Visita " + number + " a la parcela " + paddock
                                 + ". Permanencia: " + scheduleShownDays(v.days).toLatin1() + days
                                 + '.';
        if (!std::isnan(v.restBefore)) {
            description += "\\nDescanso previo: " + scheduleShownDays(v.restBefore).toLatin1()
                           + days + "; rebrote " + scheduleShownDays(v.regrowth).toLatin1() + " de "
                           + needed + " kg MS/ha";
            if (v.shortRest)
                description += ": NO REBROTA A TIEMPO";
            description += '.';
        }
        body += foldICalendarLine(description);

        ExportedMove move;
        move.paddock = v.paddock;
        move.visit = v.number;
        move.entry = startMinute + v.entryMinute;
        move.exit = startMinute + v.exitMinute;
        move.fingerprint = eventFingerprint(body.constData(), body.size());
        if (const ExportedMove *sent = before.find(v.paddock, v.number)) {
            const bool same = !sent->cancelled && sent->entry == move.entry
                              && sent->exit == move.exit && sent->fingerprint == move.fingerprint;
            move.sequence = same ? sent->sequence : sent->sequence + 1;
        }
        record.moves.push_back(move);

        out += "BEGIN:VEVENT\r\n";
        out += foldICalendarLine("UID:" + id + "-p" + paddock + "-v" + number + "@tovel");
        out += "DTSTAMP:" + stamp + "\r\n";
        out += "SEQUENCE:" + QByteArray::number(move.sequence) + "\r\n";
        out += body;
        out += "CATEGORIES:Pastoreo\r\nTRANSP:TRANSPARENT\r\nEND:VEVENT\r\n";
        ++events;
        if (!flush(false))
            return std::nullopt;
    }

    // What was sent before and is no longer in the calendar goes out
    // cancelled, at the times it was sent with.
    if (previous) {
        for (const ExportedMove &sent : previous->moves) {
            if (holds(schedule, sent.paddock, sent.visit))
                continue;
            ExportedMove move = sent;
            if (!sent.cancelled) {
                move.cancelled = true;
                move.sequence = sent.sequence + 1;
            }
            record.moves.push_back(move);
            const QByteArray paddock = QByteArray::number(move.paddock);
            const QByteArray number = QByteArray::number(move.visit);
            out += "BEGIN:VEVENT\r\n";
            out += foldICalendarLine("UID:" + id + "-p" + paddock + "-v" + number + "@tovel");
            out += "DTSTAMP:" + stamp + "\r\n";
            out += "SEQUENCE:" + QByteArray::number(move.sequence) + "\r\n";
            out += "STATUS:CANCELLED\r\n";
            out += "DTSTART:" + icalAbsoluteTime(move.entry) + "\r\n";
            if (move.exit > move.entry)
                out += "DTEND:" + icalAbsoluteTime(move.exit) + "\r\n";
            out += "SUMMARY:Parcela " + paddock + "\r\n";
            out += foldICalendarLine("DESCRIPTION:Visita " + number + " a la parcela " + paddock
                                     + ": ya no está en el plan.");
            out += "CATEGORIES:Pastoreo\r\nTRANSP:TRANSPARENT\r\nEND:VEVENT\r\n";
            ++events;
            if (!flush(false))
                return std::nullopt;
        }
    }
    out += "END:VCALENDAR\r\n";
    if (!flush(true))
        return std::nullopt;
    return record;
}

QByteArray scheduleICalendar(const GrazingSchedule &schedule, const QString &calendarId,
                             const QDateTime &exportedAt, const CalendarRecord *previous,
                             CalendarRecord *next)
{
    QByteArray whole;
    std::optional<CalendarRecord> record = writeScheduleICalendar(
        schedule, calendarId, previous, exportedAt, [&whole](const QByteArray &piece, qint64) {
            whole += piece;
            return true;
        });
    if (next && record)
        *next = std::move(*record);
    return whole;
}

} // namespace tovel
