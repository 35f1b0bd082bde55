#pragma once

#include "schedule/core/schedulesettings.h"

#include <QDateTime>
#include <QString>

#include <vector>

namespace tovel {

struct CalculationMode;
struct CalculationResult;

// What a calendar is made from: a rotational mode's stays, in days at full
// precision and in rotation order, and its DESCANSO.
struct RotationStays
{
    QString modeKey;
    std::vector<double> stays;
    double rest = 0;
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
    bool shortRest = false;
};

// A herd's moves through the paddocks from the start until the horizon: the
// herd enters paddock 1 at the start, stays its stay, goes on to the next
// paddock, and after the last one begins the rotation again. A paddock whose
// stay is 0 is passed over. A paddock's rest between two visits is the time
// from its exit to its next entry (the rotation length less its stay) and is
// short when it is below the minimum rest.
struct GrazingSchedule
{
    QString error; // why there is no calendar; everything else is empty then
    QString modeKey;
    QDateTime start; // wall-clock, no zone
    int days = 0;
    int paddockCount = 0;
    double rotationLength = 0; // days: the sum of the stays
    double minimumRest = 0;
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

    // Filled by buildSchedule.
    std::vector<int> m_rank; // each paddock's place among those grazed
    int m_active = 0;
};

// The most visits a calendar holds; a longer one is refused with a message.
inline constexpr qint64 MAX_SCHEDULE_VISITS = 20'000'000;

// The calendar of a rotation under the given settings. A rotation whose stays
// are all 0 gives no calendar but a message.
GrazingSchedule buildSchedule(const RotationStays &rotation, const ScheduleSettings &settings);

// A schedule from a mode's computed result at once.
GrazingSchedule buildSchedule(const CalculationMode &mode, const CalculationResult *computed,
                              const ScheduleSettings &settings);

} // namespace tovel
