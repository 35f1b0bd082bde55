#include "schedule/core/schedulesettings.h"

#include "app/core/calendarrange.h"
#include "app/core/quantityformat.h"
#include "app/core/quantityinput.h"

#include <QRegularExpression>

#include <cmath>

namespace tovel {

namespace {

const QString START_FORMAT = QStringLiteral("yyyy-MM-ddTHH:mm:ss");
const QString HOUR_FORMAT = QStringLiteral("HH:mm");

ScheduleSettingsReading refused(const char *field, const QString &reason)
{
    ScheduleSettingsReading reading;
    reading.field = QStringLiteral("schedule.") + QLatin1String(field);
    reading.reason = reason;
    return reading;
}

std::optional<QDateTime> readStart(const QString &text)
{
    static const QRegularExpression shape(
        QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})T(\\d{2}):(\\d{2})(:00)?$"));
    const QRegularExpressionMatch match = shape.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const QDate date(match.captured(1).toInt(), match.captured(2).toInt(),
                     match.captured(3).toInt());
    const QTime time(match.captured(4).toInt(), match.captured(5).toInt());
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    return scheduleDateTime(date, time);
}

std::optional<QTime> readHour(const QString &text)
{
    static const QRegularExpression shape(QStringLiteral("^(\\d{2}):(\\d{2})$"));
    const QRegularExpressionMatch match = shape.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const QTime time(match.captured(1).toInt(), match.captured(2).toInt());
    if (!time.isValid())
        return std::nullopt;
    return time;
}

bool validCalendarId(const QString &text)
{
    // It goes into every UID as it is: letters, digits and dashes only.
    static const QRegularExpression shape(QStringLiteral("^[A-Za-z0-9-]{1,64}$"));
    return shape.match(text).hasMatch();
}

} // namespace

QDateTime scheduleDateTime(const QDate &date, const QTime &time)
{
    // UTC stands for "no zone": no instant is skipped or repeated by summer time.
    return QDateTime(date, QTime(time.hour(), time.minute()), Qt::UTC);
}

ScheduleSettings defaultScheduleSettings(const QDate &today)
{
    ScheduleSettings settings;
    settings.start = scheduleDateTime(today, QTime(8, 0));
    // Moves at one hour of the day are what a stockman keeps; the exact
    // instants fall at any hour of the night.
    settings.fixedHour = QTime(8, 0);
    return settings;
}

QJsonObject scheduleSettingsToJson(const ScheduleSettings &settings)
{
    QJsonObject object;
    object.insert(QStringLiteral("start"), settings.start.toString(START_FORMAT));
    object.insert(QStringLiteral("days"), settings.days);
    object.insert(QStringLiteral("fixedHour"),
                  settings.fixedHour ? QJsonValue(settings.fixedHour->toString(HOUR_FORMAT))
                                     : QJsonValue(QJsonValue::Null));
    object.insert(QStringLiteral("minimumRest"), settings.minimumRest
                                                     ? QJsonValue(*settings.minimumRest)
                                                     : QJsonValue(QJsonValue::Null));
    if (!settings.calendarId.isEmpty())
        object.insert(QStringLiteral("calendarId"), settings.calendarId);
    if (settings.exported)
        object.insert(QStringLiteral("exported"), encodeCalendarRecord(*settings.exported));
    return object;
}

ScheduleSettingsReading readScheduleSettings(const QJsonValue &value, const QDate &today)
{
    ScheduleSettingsReading reading;
    reading.settings = defaultScheduleSettings(today);
    if (value.isUndefined())
        return reading;
    if (!value.isObject()) {
        ScheduleSettingsReading bad;
        bad.field = QStringLiteral("schedule");
        bad.reason = QStringLiteral("debe ser un objeto");
        return bad;
    }
    const QJsonObject object = value.toObject();
    ScheduleSettings &settings = reading.settings;

    const QJsonValue start = object.value(QStringLiteral("start"));
    if (!start.isUndefined()) {
        const std::optional<QDateTime> read =
            start.isString() ? readStart(start.toString()) : std::nullopt;
        if (!read)
            return refused("start", QStringLiteral("debe ser una fecha y hora válida "
                                                   "\"AAAA-MM-DDTHH:MM:00\""));
        if (!withinCalendarYears(read->date().year()))
            return refused("start",
                           QStringLiteral("debe ser una fecha %1").arg(calendarYearsText()));
        settings.start = *read;
    }

    const QJsonValue days = object.value(QStringLiteral("days"));
    if (!days.isUndefined()) {
        const double number = days.toDouble(-1);
        if (!days.isDouble() || number != std::floor(number) || number < MIN_SCHEDULE_DAYS
            || number > MAX_SCHEDULE_DAYS)
            return refused("days", QStringLiteral("debe ser un número entero de días entre %1 y %2")
                                       .arg(MIN_SCHEDULE_DAYS)
                                       .arg(MAX_SCHEDULE_DAYS));
        settings.days = static_cast<int>(number);
    }

    const QJsonValue hour = object.value(QStringLiteral("fixedHour"));
    // null is the adviser's choice of the exact instants.
    if (hour.isNull())
        settings.fixedHour.reset();
    if (!hour.isUndefined() && !hour.isNull()) {
        const std::optional<QTime> read =
            hour.isString() ? readHour(hour.toString()) : std::nullopt;
        if (!read)
            return refused("fixedHour", QStringLiteral("debe ser null o una hora \"HH:MM\""));
        settings.fixedHour = read;
    }

    const QJsonValue rest = object.value(QStringLiteral("minimumRest"));
    if (!rest.isUndefined() && !rest.isNull()) {
        const double number = rest.toDouble(-1);
        if (!rest.isDouble() || number < 0 || number > MAX_QUANTITY
            || shownQuantity(number) != number)
            return refused("minimumRest",
                           QStringLiteral("debe ser null o una cantidad de días de 0 a 99999.99 "
                                          "con dos decimales como máximo"));
        settings.minimumRest = number;
    }

    const QJsonValue id = object.value(QStringLiteral("calendarId"));
    if (!id.isUndefined()) {
        if (!id.isString() || !validCalendarId(id.toString()))
            return refused("calendarId", QStringLiteral("debe tener de 1 a 64 letras, cifras o "
                                                        "guiones"));
        settings.calendarId = id.toString();
    }

    const QJsonValue exported = object.value(QStringLiteral("exported"));
    if (!exported.isUndefined()) {
        std::optional<CalendarRecord> record =
            exported.isString() ? decodeCalendarRecord(exported.toString()) : std::nullopt;
        if (!record)
            return refused("exported", QStringLiteral("no es un registro de exportación válido"));
        settings.exported = std::make_shared<const CalendarRecord>(std::move(*record));
    }
    return reading;
}

} // namespace tovel
