#pragma once

#include "schedule/core/schedulesettings.h"

#include <QDateTime>
#include <QString>

#include <vector>

namespace tovel {

struct CalculationMode;
struct CalculationResult;
struct SeasonTable;

// One month of a rotation that follows the season: the stay of each paddock
// (days, in rotation order) and the pasture's growth (kg DM/ha/day).
struct MonthStays
{
    int year = 0;
    int month = 0; // 1 to 12
    std::vector<double> stays;
    double growth = 0;
};

// What a calendar is made from: a rotational mode's stays, in days at full
// precision and in rotation order, and its DESCANSO; and, when the season is
// known, the stays and growth month by month and what a paddock must regrow
// between two visits.
struct RotationStays
{
    QString modeKey;
    std::vector<double> stays;
    double rest = 0;
    // Growth of the typed rotation (kg DM/ha/day), for the months the season
    // does not hold.
    double growth = 0;
    // Entry cover less the residual (kg DM/ha): what a grazed paddock must
    // grow back before the herd returns. 0 checks nothing.
    double regrowthNeeded = 0;
    // A visit takes its stays from the month it begins in: that month of the
    // season, else the same calendar month of another year, else `stays`.
    std::vector<MonthStays> months;
};

// The stays of a computed rotational mode (the stay rows of its result and the
// DESCANSO it was computed with). `computed` is null, or holds no stay rows,
// when the mode has not been computed.
struct RotationStaysReading
{
    RotationStays rotation;
    QString error; // why there is no calendar, in Spanish; empty when read
};
RotationStaysReading rotationStays(const CalculationMode &mode, const CalculationResult *computed);

// One stay of the herd in one paddock.
struct ScheduleVisit
{
    int paddock = 0; // position in the table, from 1
    int number = 0;  // the paddock's visit, from 1
    // Entry and exit as minutes after the start: the exact instants rounded to
    // the minute, or the moves at the fixed hour.
    qint64 entryMinute = 0;
    qint64 exitMinute = 0;
    // The stay in days: the mode's stay at full precision, or the length
    // between the moves at the fixed hour.
    double days = 0;
    // Days since the paddock's last exit; NaN on its first visit.
    double restBefore = 0;
    // What the paddock grew over that rest, kg DM/ha; NaN on its first visit.
    double regrowth = 0;
    // "No rebrota a tiempo": the paddock grew back less than it must, by more
    // than 1 %.
    bool shortRest = false;
};

// A herd's moves through the paddocks from the start until the horizon: the
// herd enters paddock 1 at the start, stays its stay (that of the month the
// visit begins in), goes on to the next paddock, and after the last one
// begins the rotation again. A paddock whose typed stay is 0 is passed over.
// A paddock's rest between two visits is the time from its exit to its next
// entry; the visit is flagged when what the paddock grew over that rest falls
// short of what it must regrow by more than 1 %.
struct GrazingSchedule
{
    QString error; // why there is no calendar; everything else is empty then
    QString modeKey;
    QDateTime start; // wall-clock, no zone
    int days = 0;
    int paddockCount = 0;
    double rotationLength = 0; // days: the sum of the typed stays
    double regrowthNeeded = 0; // kg DM/ha
    bool seasonal = false;     // the stays follow the months
    bool fixedHour = false;
    // Every visit that begins before the horizon, in time order; the last ones
    // may end after it.
    std::vector<ScheduleVisit> visits;
    std::vector<int> passedOver; // positions of the paddocks of stay 0
    int shortRests = 0;

    bool ok() const { return error.isEmpty(); }
    QDateTime instant(qint64 minute) const { return start.addSecs(minute * 60); }
    // The horizon as minutes after the start.
    qint64 horizonMinutes() const { return qint64(days) * 24 * 60; }

    // Visits of one paddock: index(paddock, k) is the k-th (from 0), while it
    // is below visits.size(); -1 for a paddock passed over.
    qint64 visitIndex(int paddock, int k) const
    {
        const int rank = m_rank.at(static_cast<std::size_t>(paddock - 1));
        return rank < 0 ? -1 : rank + qint64(k) * m_active;
    }
    int visitCount(int paddock) const;
    // The paddocks grazed in each round: those of a stay above 0.
    int grazedCount() const { return m_active; }

private:
    friend GrazingSchedule buildSchedule(const RotationStays &rotation,
                                         const ScheduleSettings &settings);
    std::vector<int> m_rank; // each paddock's place among those grazed
    int m_active = 0;
};

// The most visits a calendar holds; a longer one is refused with a message.
inline constexpr qint64 MAX_SCHEDULE_VISITS = 20'000'000;

// The calendar of a rotation under the given settings. A rotation whose stays
// are all 0 gives no calendar but a message.
GrazingSchedule buildSchedule(const RotationStays &rotation, const ScheduleSettings &settings);

// Makes a calendar's rotation follow the season: each month's stays and
// growth, and entry cover less residual as what a paddock must regrow
// between visits. A table that failed leaves the rotation as it is.
void followSeason(RotationStays &rotation, const SeasonTable &table);

// A schedule from a mode's computed result at once.
GrazingSchedule buildSchedule(const CalculationMode &mode, const CalculationResult *computed,
                              const ScheduleSettings &settings);

} // namespace tovel
