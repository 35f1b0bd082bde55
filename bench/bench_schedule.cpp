// Grazing calendar benchmark: a year's calendar of a rotation over 99 999
// paddocks (target under 1 s), its output forms, and the chart's frame time
// while it scrolls through the paddocks and across the year (target under
// 16 ms a frame). Prints figures only.
//
//   QT_QPA_PLATFORM=offscreen build/bench/bench_schedule
//   xvfb-run -a build/bench/bench_schedule [--shot FILE.png] [--paddocks N]
//
// --shot saves a picture of the screen with the window at 1366 x 768
// (example 8, or N paddocks) and does nothing else; --week shows weeks,
// --tooltip X Y shows the chart's tooltip at that point of the chart,
// --uncomputed opens it over a mode not computed.

#include "app/core/exampledata.h"
#include "app/core/grazingmodel.h"
#include "calc/core/calculation.h"
#include "calc/core/calculationmodes.h"
#include "app/core/paddocktable.h"
#include "schedule/core/calendarrecord.h"
#include "schedule/core/grazingschedule.h"
#include "schedule/core/icalendar.h"
#include "schedule/core/scheduleformat.h"
#include "schedule/gui/schedulechartview.h"
#include "schedule/gui/schedulewindow.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QToolTip>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

#include <time.h>

using namespace tovel;

namespace {

double nowMs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// A table of `count` paddocks with availabilities from 1000 to 1600, so the
// stays and the rests differ from paddock to paddock.
CalculationResult bigRotation(int count)
{
    PaddockTable table;
    table.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i)
        table.push_back({paddockName(i + 1), 5.0 + i % 20, 1000.0 + (i * 37) % 600, 6.0 + i % 3});
    GrazingModel model;
    return computeMode(calculationMode(8), model, {410, 6.5, double(count), 60}, table);
}

CalculationResult example8()
{
    GrazingModel model;
    return computeMode(calculationMode(8), model, example(8).values,
                       examplePaddockTable(example(8)));
}

// The thread's own processor time: on a machine shared with other work the
// wall clock measures the others too.
double cpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

struct Stats
{
    double median, p95, worst;
};

Stats stats(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return {v[v.size() / 2], v[v.size() * 95 / 100], v.back()};
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int shotAt = int(args.indexOf(QStringLiteral("--shot")));
    const int paddocksAt = int(args.indexOf(QStringLiteral("--paddocks")));
    const int paddocks = paddocksAt > 0 ? args.value(paddocksAt + 1).toInt() : 0;
    ScheduleSettings settings = defaultScheduleSettings(QDate(2026, 12, 16));

    if (shotAt > 0) {
        const CalculationResult result = paddocks > 0 ? bigRotation(paddocks) : example8();
        const bool computed = !args.contains(QStringLiteral("--uncomputed"));
        auto *window =
            new ScheduleWindow(calculationMode(8), computed ? &result : nullptr, settings);
        window->chart()->setToday(QDateTime(QDate(2027, 1, 20), QTime(12, 0)));
        if (args.contains(QStringLiteral("--week")))
            window->findChild<QComboBox *>(QStringLiteral("Escala_Calendario"))->setCurrentIndex(1);
        window->setGeometry(0, 0, 1366, 768);
        window->show();
        const QString path = args.value(shotAt + 1);
        const int tipAt = int(args.indexOf(QStringLiteral("--tooltip")));
        if (tipAt > 0) {
            const QPoint point(args.value(tipAt + 1).toInt(), args.value(tipAt + 2).toInt());
            QTimer::singleShot(600, window, [window, point] {
                ScheduleChartView *chart = window->chart();
                QToolTip::showText(chart->viewport()->mapToGlobal(point), chart->toolTipAt(point),
                                   chart->viewport());
            });
        }
        QTimer::singleShot(1200, window, [window, path] {
            window->screen()->grabWindow(0).save(path);
            QApplication::quit();
        });
        return app.exec();
    }

    const int count = 99999;
    const CalculationResult result = bigRotation(count);
    std::vector<double> build;
    std::vector<double> buildCpu;
    GrazingSchedule schedule;
    for (int i = 0; i < 5; ++i) {
        const double t0 = nowMs();
        const double c0 = cpuMs();
        schedule = buildSchedule(calculationMode(8), &result, settings);
        buildCpu.push_back(cpuMs() - c0);
        build.push_back(nowMs() - t0);
    }
    std::printf("calendar of %d paddocks, %d days: %zu visits, rotation %.2f days\n", count,
                settings.days, schedule.visits.size(), schedule.rotationLength);
    const Stats b = stats(build);
    std::printf("  build      median %8.1f ms  worst %8.1f ms  (processor %.1f ms)   (target < "
                "1000 ms)\n",
                b.median, b.worst, stats(buildCpu).median);
    const auto timeIt = [](const char *name, auto &&make) {
        const double t0 = nowMs();
        const QByteArray out = make();
        std::printf("  %-9s  %8.1f ms  %6.1f MB\n", name, nowMs() - t0, out.size() / 1e6);
    };
    timeIt("text", [&] { return scheduleText(schedule); });
    timeIt("csv", [&] { return scheduleCsv(schedule); });
    timeIt("json", [&] { return scheduleJson(schedule); });
    timeIt("ics", [&] {
        return scheduleICalendar(schedule, QStringLiteral("bench"),
                                 QDateTime::currentDateTimeUtc());
    });
    // Exported again over the record of the first export, as a plan does,
    // and the record as the plan file keeps it.
    CalendarRecord record;
    scheduleICalendar(schedule, QStringLiteral("bench"), QDateTime::currentDateTimeUtc(), nullptr,
                      &record);
    timeIt("ics again", [&] {
        return scheduleICalendar(schedule, QStringLiteral("bench"), QDateTime::currentDateTimeUtc(),
                                 &record);
    });
    const double e0 = nowMs();
    const QString encoded = encodeCalendarRecord(record);
    const double e1 = nowMs();
    const bool readBack = decodeCalendarRecord(encoded).has_value();
    std::printf("  record of %zu moves: %.1f MB in the plan file, written in %.1f ms, read in "
                "%.1f ms%s\n",
                record.moves.size(), encoded.size() / 1e6, e1 - e0, nowMs() - e1,
                readBack ? "" : " (NOT READ BACK)");
    settings.fixedHour = QTime(8, 0);
    const double f0 = nowMs();
    const GrazingSchedule fixed = buildSchedule(calculationMode(8), &result, settings);
    std::printf("  fixed hour %8.1f ms\n", nowMs() - f0);
    settings.fixedHour.reset();

    const double w0 = nowMs();
    auto *window = new ScheduleWindow(calculationMode(8), &result, settings);
    window->setGeometry(0, 0, 1366, 768);
    window->show();
    app.processEvents();
    std::printf("window open (calendar, list, first frame): %.1f ms\n", nowMs() - w0);
    ScheduleChartView *chart = window->chart();
    for (int zoom = 0; zoom < 2; ++zoom) {
        window->findChild<QComboBox *>(QStringLiteral("Escala_Calendario"))->setCurrentIndex(zoom);
        app.processEvents();
        std::vector<double> frames;
        std::vector<double> framesCpu;
        QScrollBar *vertical = chart->verticalScrollBar();
        QScrollBar *horizontal = chart->horizontalScrollBar();
        // Down through all the paddocks in 300 steps, then across the year.
        for (int step = 0; step <= 300; ++step) {
            vertical->setValue(int(qint64(vertical->maximum()) * step / 300));
            const double t0 = nowMs();
            const double c0 = cpuMs();
            chart->viewport()->repaint();
            framesCpu.push_back(cpuMs() - c0);
            frames.push_back(nowMs() - t0);
        }
        for (int step = 0; step <= 300; ++step) {
            horizontal->setValue(horizontal->maximum() * step / 300);
            const double t0 = nowMs();
            const double c0 = cpuMs();
            chart->viewport()->repaint();
            framesCpu.push_back(cpuMs() - c0);
            frames.push_back(nowMs() - t0);
        }
        const Stats s = stats(frames);
        const Stats c = stats(framesCpu);
        std::printf("chart frame, %s zoom, %zu frames: median %.2f ms  p95 %.2f ms  worst %.2f ms"
                    "   (target < 16 ms)\n"
                    "  processor time:            median %.2f ms  p95 %.2f ms  worst %.2f ms\n",
                    zoom == 0 ? "day" : "week", frames.size(), s.median, s.p95, s.worst, c.median,
                    c.p95, c.worst);
    }

    // The year exported from the window: the program's event loop keeps
    // serving meanwhile. The longest wait between two ticks of a 10 ms timer
    // is what a click on another window would wait (target < 100 ms).
    {
        QTemporaryDir dir;
        QElapsedTimer clock;
        qint64 last = 0, longest = 0;
        QTimer tick;
        tick.setInterval(10);
        QObject::connect(&tick, &QTimer::timeout, [&] {
            const qint64 now = clock.elapsed();
            longest = std::max(longest, now - last);
            last = now;
            // The question asked above 50 MB: export it.
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
                box->button(QMessageBox::Yes)->click();
        });
        clock.start();
        tick.start();
        const QString path = dir.filePath(QStringLiteral("calendario.ics"));
        const bool written = window->exportCalendar(path);
        tick.stop();
        std::printf("window export of the year: %s in %lld ms, %.1f MB; longest wait of the "
                    "event loop %lld ms   (target < 100 ms)\n",
                    written ? "written" : "NOT WRITTEN", clock.elapsed(),
                    QFileInfo(path).size() / 1e6, longest);
    }
    delete window;
    return 0;
}
