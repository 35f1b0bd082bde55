// Saving and opening a plan with two tables of 99 999 paddocks: the time of
// each and the size of the file.
//
//   bench_planfile [runs]

#include "calc/core/calculationmodes.h"
#include "plan/core/planfile.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace tovel;

int main(int argc, char *argv[])
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    constexpr int paddocks = 99999;

    Plan plan;
    plan.identity = {QStringLiteral("La Esperanza"), QStringLiteral("Asesor"),
                     QStringLiteral("2026-12-16"), QStringLiteral("Dos tablas completas")};
    for (const CalculationMode &mode : calculationModes()) {
        if (!mode.usesPaddocks())
            continue;
        plan.inputsOf(mode)[2] = paddocks;
        PaddockTable &table = plan.paddocksOf(mode);
        table.clear();
        for (int i = 1; i <= paddocks; ++i) {
            table.push_back({paddockName(i), (1000 + i % 9000) / 100.0, 1000 + (i % 5000) / 100.0,
                             (i % 3000) / 100.0});
        }
    }

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.tovel"));
    std::vector<double> saves;
    std::vector<double> opens;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        QString error;
        if (!writePlanFile(path, plan, &error)) {
            std::fprintf(stderr, "save failed: %s\n", qPrintable(error));
            return 1;
        }
        saves.push_back(timer.nsecsElapsed() / 1e6);
        timer.restart();
        const PlanReading reading = readPlanFile(path);
        opens.push_back(timer.nsecsElapsed() / 1e6);
        if (!reading.ok() || !(*reading.plan == plan)) {
            std::fprintf(stderr, "open failed: %s\n", qPrintable(reading.error.message()));
            return 1;
        }
    }
    std::sort(saves.begin(), saves.end());
    std::sort(opens.begin(), opens.end());
    std::printf("plan with two tables of %d paddocks, %d runs\n", paddocks, runs);
    std::printf("  save: median %.1f ms, best %.1f ms (target < 300 ms)\n", saves[saves.size() / 2],
                saves.front());
    std::printf("  open: median %.1f ms, best %.1f ms (target < 300 ms)\n", opens[opens.size() / 2],
                opens.front());
    std::printf("  file: %.2f MB (target < 10 MB)\n", QFileInfo(path).size() / 1e6);
    return 0;
}
