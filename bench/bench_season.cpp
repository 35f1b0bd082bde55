// Season benchmark: the rotation month by month over 24 months of 99 999
// paddocks, and the calendar of two years whose stays follow those months
// (target under 1 s together). Prints figures only.
//
//   build/bench/bench_season [repetitions]

#include "app/core/grazingmodel.h"
#include "budget/core/budgetinputs.h"
#include "budget/core/seasontable.h"
#include "calc/core/calculation.h"
#include "calc/core/calculationmodes.h"
#include "app/core/paddocktable.h"
#include "schedule/core/grazingschedule.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <vector>

#include <time.h>

using namespace tovel;

namespace {

double clockMs(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

struct Figures
{
    std::vector<double> wall, cpu;
    void print(const char *what)
    {
        std::sort(wall.begin(), wall.end());
        std::sort(cpu.begin(), cpu.end());
        std::printf(
            "%-32s median %8.1f ms wall  %8.1f ms cpu   (min %.1f, max %.1f ms wall; %zu runs)\n",
            what, wall[wall.size() / 2], cpu[cpu.size() / 2], wall.front(), wall.back(),
            wall.size());
    }
};

template <typename Work> void measure(Figures &figures, Work work)
{
    const double wall = clockMs(CLOCK_MONOTONIC);
    const double cpu = clockMs(CLOCK_PROCESS_CPUTIME_ID);
    work();
    figures.wall.push_back(clockMs(CLOCK_MONOTONIC) - wall);
    figures.cpu.push_back(clockMs(CLOCK_PROCESS_CPUTIME_ID) - cpu);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int runs = std::max(app.arguments().value(1).toInt(), 3);
    constexpr int count = 99'999;

    // Paddocks of 5 to 24 ha at 1000 to 1600 kg DM/ha growing 6 to 8.
    PaddockTable table;
    table.reserve(count);
    for (int i = 0; i < count; ++i)
        table.push_back({paddockName(i + 1), 5.0 + i % 20, 1000.0 + (i * 37) % 600, 6.0 + i % 3});
    const CalculationMode &mode = calculationMode(8);
    const std::vector<double> inputs = {410, 6.5, double(count), 60};

    BudgetInputs budget;
    budget.firstYear = 2026;
    budget.firstMonth = 7;
    budget.growth = {6, 8, 12, 25, 35, 40, 38, 30, 22, 15, 10, 6,
                     5, 7, 12, 24, 36, 42, 37, 29, 21, 14, 9,  6};
    budget.months = 24;
    budget.residual = 900;
    HerdCategory herd;
    herd.head = 70000;
    herd.liveWeight = 410;
    budget.herd.push_back(herd);

    GrazingModel model;
    const CalculationResult typed = computeMode(mode, model, inputs, table);

    Figures seasonFigures, calendarFigures, bothFigures;
    std::size_t visits = 0;
    for (int run = 0; run < runs; ++run) {
        SeasonTable season;
        measure(seasonFigures, [&] { season = computeSeason(mode, inputs, table, budget, {}); });
        ScheduleSettings settings = defaultScheduleSettings(QDate(2026, 7, 1));
        settings.days = 730;
        measure(calendarFigures, [&] {
            RotationStays rotation = rotationStays(mode, &typed).rotation;
            followSeason(rotation, season);
            const GrazingSchedule schedule = buildSchedule(rotation, settings);
            visits = schedule.visits.size();
        });
        bothFigures.wall.push_back(seasonFigures.wall.back() + calendarFigures.wall.back());
        bothFigures.cpu.push_back(seasonFigures.cpu.back() + calendarFigures.cpu.back());
    }
    std::printf("Season, 24 months, %d paddocks; calendar of 730 days, %zu visits\n", count,
                visits);
    seasonFigures.print("season table (24 computations)");
    calendarFigures.print("calendar following the months");
    bothFigures.print("both (target < 1000 ms)");
    return 0;
}
