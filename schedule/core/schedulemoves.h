#pragma once

#include <QString>

#include <cstddef>

namespace tovel {

struct GrazingSchedule;

// One move of the herd as a crew reads it: the date and hour it falls on,
// the paddock it leaves ("—" for the first) and the one it enters.
struct ScheduleMove
{
    QString date; // "27/12/2026"
    QString time; // "08:00"
    QString from; // "Parcela 3"
    QString to;
    bool shortRest = false; // the paddock entered has not grown back in time
};

// The move into the schedule's visit `index` (from 0, below visits.size()).
ScheduleMove scheduleMove(const GrazingSchedule &schedule, std::size_t index);

} // namespace tovel
