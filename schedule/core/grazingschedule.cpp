#include "schedule/core/grazingschedule.h"

#include "app/core/calendarrange.h"
#include "budget/core/seasontable.h"
#include "calc/core/calculation.h"
#include "calc/core/calculationmodes.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tovel {

namespace {

constexpr qint64 MINUTES_PER_DAY = 24 * 60;
// A paddock that grows back within 1 % of what it must has regrown: the
// figures it is judged on are not known closer than that.
constexpr double REGROWTH_TOLERANCE = 0.01;

qint64 toMinute(double days)
{
    return std::llround(days * MINUTES_PER_DAY);
}

} // namespace

RotationStaysReading rotationStays(const CalculationMode &mode, const CalculationResult *computed)
{
    RotationStaysReading reading;
    reading.rotation.modeKey = mode.key;
    if (!mode.usesPaddocks()) {
        reading.error = QStringLiteral("El modo %1 no es de pastoreo rotativo: el calendario de "
                                       "pastoreo sale de las permanencias de un modo rotativo.")
                            .arg(mode.key);
        return reading;
    }
    if (computed) {
        for (const ResultLine &line : computed->results) {
            if (line.variable.isEmpty())
                reading.rotation.stays.push_back(line.value);
        }
        for (std::size_t i = 0; i < mode.inputRows.size() && i < computed->inputs.size(); ++i) {
            if (mode.inputRows[i].variable == QLatin1String("DESCANSO"))
                reading.rotation.rest = computed->inputs[i];
        }
        for (const ResultLine &line : computed->results) {
            // Names compare without regard to letter case ("CRECIM_prom").
            if (line.variable.compare(QLatin1String("CRECIM_PROM"), Qt::CaseInsensitive) == 0)
                reading.rotation.growth = line.value;
        }
    }
    if (reading.rotation.stays.empty()) {
        reading.error = QStringLiteral("El modo \"%1\" no está calculado: presione CALCULAR en "
                                       "la página \"Pastoreo Rotativo\" para tener las "
                                       "permanencias de las parcelas.")
                            .arg(modeInWords(mode.key));
    }
    return reading;
}

int GrazingSchedule::visitCount(int paddock) const
{
    const int rank = m_rank.at(static_cast<std::size_t>(paddock - 1));
    if (rank < 0 || m_active == 0)
        return 0;
    const qint64 total = static_cast<qint64>(visits.size());
    return total <= rank ? 0 : static_cast<int>((total - rank + m_active - 1) / m_active);
}

namespace {

// The season laid along the calendar: from the start's month on, each
// month's first minute (after the start), its stays and its growth. The
// stays of a month are its own, the same calendar month's of another year,
// or the typed ones; so is its growth.
class SeasonAlong
{
public:
    SeasonAlong(const RotationStays &rotation, const QDateTime &start, qint64 untilMinute)
    {
        const QDate first(start.date().year(), start.date().month(), 1);
        for (int k = 0;; ++k) {
            const QDate month = first.addMonths(k);
            const qint64 minute =
                k == 0 ? 0 : start.secsTo(QDateTime(month, QTime(0, 0), Qt::UTC)) / 60;
            if (k > 0 && minute > untilMinute)
                break;
            const MonthStays *found = lookUp(rotation, month.year(), month.month());
            m_start.push_back(minute);
            m_stays.push_back(found ? &found->stays : &rotation.stays);
            m_growth.push_back(found ? found->growth : rotation.growth);
        }
        // What grew from the start to each month's first minute, kg DM/ha.
        m_grown.assign(m_start.size(), 0.0);
        for (std::size_t k = 1; k < m_start.size(); ++k)
            m_grown[k] = m_grown[k - 1]
                         + m_growth[k - 1] * double(m_start[k] - m_start[k - 1]) / MINUTES_PER_DAY;
    }

    // The month a minute falls in; minutes come in order, so the search
    // starts where the last one ended.
    std::size_t monthOf(qint64 minute)
    {
        while (m_at + 1 < m_start.size() && m_start[m_at + 1] <= minute)
            ++m_at;
        while (m_at > 0 && m_start[m_at] > minute)
            --m_at;
        return m_at;
    }

    double stay(std::size_t month, int paddock) const
    {
        const std::vector<double> &stays = *m_stays[month];
        return static_cast<std::size_t>(paddock) < stays.size()
                   ? stays[static_cast<std::size_t>(paddock)]
                   : 0.0;
    }

    // What grew between two minutes, kg DM/ha; after the last month its
    // growth goes on.
    double grownBetween(qint64 from, qint64 to) const { return grownUntil(to) - grownUntil(from); }

private:
    static const MonthStays *lookUp(const RotationStays &rotation, int year, int month)
    {
        const MonthStays *sameMonth = nullptr;
        for (const MonthStays &m : rotation.months) {
            if (m.month != month)
                continue;
            if (m.year == year)
                return &m;
            if (!sameMonth)
                sameMonth = &m;
        }
        return sameMonth;
    }

    double grownUntil(qint64 minute) const
    {
        const auto next = std::upper_bound(m_start.begin(), m_start.end(), minute);
        const std::size_t k = next == m_start.begin() ? 0 : std::size_t(next - m_start.begin()) - 1;
        return m_grown[k] + m_growth[k] * double(minute - m_start[k]) / MINUTES_PER_DAY;
    }

    std::vector<qint64> m_start;
    std::vector<const std::vector<double> *> m_stays;
    std::vector<double> m_growth;
    std::vector<double> m_grown;
    std::size_t m_at = 0;
};

// A rotation's length in days over the paddocks that are grazed.
double roundLength(const std::vector<double> &stays, const std::vector<int> &grazed)
{
    double length = 0;
    for (int i : grazed) {
        const double stay =
            static_cast<std::size_t>(i) < stays.size() ? stays[static_cast<std::size_t>(i)] : 0.0;
        if (stay > 0 && std::isfinite(stay))
            length += stay;
    }
    return length;
}

// A schedule that holds only why there is none.
GrazingSchedule refused(const QString &modeKey, const QString &error)
{
    GrazingSchedule none;
    none.modeKey = modeKey;
    none.error = error;
    return none;
}

// The herd's walk through the grazed paddocks from the start: visit after
// visit, each from the exit of the one before, until the horizon or the last
// minute a calendar can hold; each return checked for regrowth.
void walkTheRotation(GrazingSchedule &schedule, const RotationStays &rotation,
                     const std::vector<int> &grazed, const ScheduleSettings &settings,
                     qint64 lastMinute)
{
    const int count = schedule.paddockCount;
    const qint64 horizon = schedule.horizonMinutes();
    // Moves at a fixed hour: each exact move goes to that hour of the nearest
    // day. Rounding the exact instant rather than the stay carries each
    // rounding into the next stay, so the rotation never drifts by more than
    // half a day.
    const qint64 startOfDay = settings.start.time().hour() * 60 + settings.start.time().minute();
    const qint64 hour =
        settings.fixedHour ? settings.fixedHour->hour() * 60 + settings.fixedHour->minute() : 0;
    auto moveMinute = [&](double exactDays, qint64 previous) {
        qint64 minute;
        if (settings.fixedHour) {
            const double wall = double(startOfDay) + exactDays * MINUTES_PER_DAY;
            const double day = std::floor((wall - double(hour)) / MINUTES_PER_DAY + 0.5);
            minute = static_cast<qint64>(day) * MINUTES_PER_DAY + hour - startOfDay;
        } else {
            minute = toMinute(exactDays);
        }
        return std::max(minute, previous);
    };

    // The last visit may end a round after the horizon; the season reaches
    // that far.
    double longest = schedule.rotationLength;
    for (const MonthStays &m : rotation.months)
        longest = std::max(longest, roundLength(m.stays, grazed));
    SeasonAlong season(rotation, settings.start, horizon + toMinute(longest) + MINUTES_PER_DAY);
    const double needed = schedule.regrowthNeeded;

    std::vector<qint64> lastExit(static_cast<std::size_t>(count), -1);
    std::vector<double> lastExactExit(static_cast<std::size_t>(count), 0.0);
    // Each visit begins where the one before ended: one move, one instant.
    qint64 entry = 0;
    double exactEntry = 0;
    for (int round = 0;; ++round) {
        for (std::size_t k = 0; k < grazed.size(); ++k) {
            if (entry >= horizon || entry >= lastMinute)
                return;
            const int i = grazed[k];
            const double stay = season.stay(season.monthOf(entry), i);
            const double exactExit = exactEntry + std::max(stay, 0.0);
            ScheduleVisit visit;
            visit.paddock = i + 1;
            visit.number = round + 1;
            visit.entryMinute = entry;
            visit.exitMinute = moveMinute(exactExit, entry);
            const bool cut = visit.exitMinute > lastMinute;
            if (cut)
                visit.exitMinute = lastMinute;
            visit.days = schedule.fixedHour || cut
                             ? double(visit.exitMinute - visit.entryMinute) / MINUTES_PER_DAY
                             : stay;
            qint64 &previousExit = lastExit[static_cast<std::size_t>(i)];
            double &previousExactExit = lastExactExit[static_cast<std::size_t>(i)];
            if (previousExit < 0) {
                visit.restBefore = std::numeric_limits<double>::quiet_NaN();
                visit.regrowth = std::numeric_limits<double>::quiet_NaN();
            } else {
                visit.restBefore = schedule.fixedHour
                                       ? double(entry - previousExit) / MINUTES_PER_DAY
                                       : exactEntry - previousExactExit;
                visit.regrowth = season.grownBetween(previousExit, entry);
                visit.shortRest = visit.regrowth < needed * (1 - REGROWTH_TOLERANCE);
                if (visit.shortRest)
                    ++schedule.shortRests;
            }
            previousExit = visit.exitMinute;
            previousExactExit = exactExit;
            entry = visit.exitMinute;
            exactEntry = exactExit;
            schedule.visits.push_back(visit);
        }
    }
}

} // namespace

GrazingSchedule buildSchedule(const RotationStays &rotation, const ScheduleSettings &settings)
{
    if (!settings.start.isValid() || !withinCalendarYears(settings.start.date().year())
        || settings.days < MIN_SCHEDULE_DAYS || settings.days > MAX_SCHEDULE_DAYS) {
        return refused(rotation.modeKey,
                       QStringLiteral("El calendario necesita una fecha de inicio válida y un "
                                      "horizonte de %1 a %2 días.")
                           .arg(MIN_SCHEDULE_DAYS)
                           .arg(MAX_SCHEDULE_DAYS));
    }
    GrazingSchedule schedule;
    schedule.modeKey = rotation.modeKey;
    schedule.start = settings.start;
    schedule.days = settings.days;
    schedule.fixedHour = settings.fixedHour.has_value();
    schedule.regrowthNeeded = std::max(rotation.regrowthNeeded, 0.0);
    schedule.seasonal = !rotation.months.empty();
    const int count = static_cast<int>(rotation.stays.size());
    schedule.paddockCount = count;
    schedule.m_rank.assign(static_cast<std::size_t>(count), -1);

    // The paddocks grazed are those of the typed rotation: a paddock without
    // area or pasture has no stay in any month.
    std::vector<int> grazed;
    for (int i = 0; i < count; ++i) {
        const double stay = rotation.stays[static_cast<std::size_t>(i)];
        if (stay > 0 && std::isfinite(stay)) {
            schedule.m_rank[static_cast<std::size_t>(i)] = static_cast<int>(grazed.size());
            grazed.push_back(i);
            schedule.rotationLength += stay;
        } else {
            schedule.passedOver.push_back(i + 1);
        }
    }
    schedule.m_active = static_cast<int>(grazed.size());

    // The shortest round over the months bounds the visits.
    double shortest = schedule.rotationLength;
    for (const MonthStays &m : rotation.months)
        shortest = std::min(shortest, roundLength(m.stays, grazed));
    if (grazed.empty() || !(shortest > 0)) {
        return refused(rotation.modeKey,
                       QStringLiteral("Todas las permanencias del modo \"%1\" son 0: revise "
                                      "la superficie, la disponibilidad y el crecimiento de las "
                                      "parcelas y el descanso, y vuelva a calcular.")
                           .arg(modeInWords(rotation.modeKey)));
    }

    const qint64 horizon = schedule.horizonMinutes();
    // No visit goes past the last minute of the years the program writes: a
    // long stay near the end would otherwise reach a year no ISO or
    // iCalendar date can hold.
    const qint64 lastMinute =
        settings.start.secsTo(scheduleDateTime(lastCalendarDate(), QTime(23, 59))) / 60;
    // Rounds begun before the horizon, rounded up: an upper bound on the visits.
    const double rounds = std::ceil(double(horizon) / (shortest * MINUTES_PER_DAY)) + 1;
    if (!(rounds * double(grazed.size()) <= double(MAX_SCHEDULE_VISITS))) {
        return refused(rotation.modeKey,
                       QStringLiteral("El calendario del modo %1 tendría más de %2 cambios de "
                                      "parcela en %3 días: acorte el horizonte.")
                           .arg(rotation.modeKey)
                           .arg(MAX_SCHEDULE_VISITS)
                           .arg(settings.days));
    }
    schedule.visits.reserve(static_cast<std::size_t>(
        std::min(rounds * double(grazed.size()), double(MAX_SCHEDULE_VISITS))));
    walkTheRotation(schedule, rotation, grazed, settings, lastMinute);
    return schedule;
}

void followSeason(RotationStays &rotation, const SeasonTable &table)
{
    if (!table.ok())
        return;
    rotation.growth = table.meanGrowth;
    rotation.regrowthNeeded = table.entryCover - table.residual;
    rotation.months.clear();
    rotation.months.reserve(table.months.size());
    for (const SeasonMonth &m : table.months)
        rotation.months.push_back({m.year, m.month, m.stays, m.growth});
}

GrazingSchedule buildSchedule(const CalculationMode &mode, const CalculationResult *computed,
                              const ScheduleSettings &settings)
{
    const RotationStaysReading reading = rotationStays(mode, computed);
    if (!reading.error.isEmpty())
        return refused(mode.key, reading.error);
    return buildSchedule(reading.rotation, settings);
}

} // namespace tovel
