// Feed budget benchmark: a budget of 24 months and 100 herd categories.
// It times
//
//   compute   the month-by-month computation alone;
//   keystroke from one digit typed into the area field to the window painted
//             again: the budget computed, the month table and the herd's
//             summary updated, the chart's series replaced and the whole
//             window (chart included) repainted;
//   growth    the same for a digit typed into a month's growth cell.
//
// Target: a keystroke under 16 ms, one frame. It prints figures only.
//
//   QT_QPA_PLATFORM=offscreen build/bench/bench_budget [repetitions]
//   xvfb-run -a build/bench/bench_budget --show 30   (shows the window of
//   the benchmark for 30 s, to be looked at or pictured)

#include "app/core/exampledata.h"
#include "budget/core/feedbudget.h"
#include "budget/gui/budgetwindow.h"
#include "calc/core/calculationmodes.h"
#include "app/core/paddocktable.h"

#include <QApplication>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include <time.h>

namespace {

// Wall time, and the processor time of this thread: on a machine shared
// with other work the second shows what the budget itself costs.
double clockMs(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

struct Stamp
{
    double wall = clockMs(CLOCK_MONOTONIC);
    double cpu = clockMs(CLOCK_THREAD_CPUTIME_ID);
};

tovel::BudgetInputs bigBudget()
{
    tovel::BudgetInputs in;
    in.firstYear = 2026;
    in.firstMonth = 7;
    in.area = 230;
    in.openingAvailability = 1500;
    in.residual = 900;
    // A southern year: little in winter, a spring peak.
    for (int i = 0; i < 24; ++i)
        in.growth.push_back(std::round(100 * (22 + 18 * std::sin((i - 1) * 3.14159265 / 6))) / 100);
    in.months = 24;
    for (int i = 0; i < 100; ++i) {
        tovel::HerdCategory c;
        c.name = QStringLiteral("Categoría %1").arg(i + 1);
        c.head = 3 + i % 7;
        c.liveWeight = 180 + 3 * i;
        c.intake = 2.5 + (i % 5) * 0.25;
        if (i % 10 == 0)
            c.unitsPerHead = 0.85;
        in.herd.push_back(c);
    }
    return in;
}

struct Figures
{
    std::vector<double> wall;
    std::vector<double> cpu;
    void add(const Stamp &start)
    {
        const Stamp end;
        wall.push_back(end.wall - start.wall);
        cpu.push_back(end.cpu - start.cpu);
    }
    static void line(const char *what, const char *kind, std::vector<double> t)
    {
        std::sort(t.begin(), t.end());
        std::printf("%-10s %-4s median %7.3f ms   min %7.3f ms   max %7.3f ms   (%zu runs)\n", what,
                    kind, t[t.size() / 2], t.front(), t.back(), t.size());
    }
    void print(const char *what) const
    {
        line(what, "wall", wall);
        line(what, "cpu", cpu);
    }
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const tovel::BudgetInputs inputs = bigBudget();
    tovel::BudgetWindow window(inputs);
    // Example 8's rotation, so that every keystroke also recomputes the
    // rotation month by month and fills its table.
    window.setRotation({&tovel::calculationMode(8), tovel::example(8).values,
                        tovel::examplePaddockTable(tovel::example(8))},
                       tovel::SeasonSettings());
    window.resize(1240, 680);
    window.show();
    if (args.value(1) == QLatin1String("--show")) {
        // --show SECONDS [--season]: the window as it stands, or with the
        // rotation month by month in front.
        if (args.value(3) == QLatin1String("--season"))
            window.findChild<QTabWidget *>(QStringLiteral("Tab_BALANCE"))->setCurrentIndex(1);
        QTimer::singleShot(args.value(2).toInt() * 1000, &app, &QApplication::quit);
        return app.exec();
    }
    const int runs = std::max(args.value(1).toInt(), 20);
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    QApplication::processEvents();

    Figures compute;
    for (int i = 0; i < runs; ++i) {
        const Stamp start;
        const tovel::BudgetResult r = tovel::computeBudget(inputs);
        compute.add(start);
        if (r.months.size() != 24)
            return 1;
    }

    auto *area = window.findChild<QLineEdit *>(QStringLiteral("Text_BALANCE_SUPERFICIE"));
    auto *months = window.findChild<QTableView *>(QStringLiteral("Grid_BALANCE_MESES"));
    if (!area || !months)
        return 1;

    const auto keystroke = [&](Figures &figures, QWidget *target, Qt::Key key) {
        const Stamp start;
        QTest::keyClick(target, key);
        // The chart's scene and the layouts update through posted events;
        // then the whole window is painted at once.
        QApplication::processEvents();
        window.repaint();
        figures.add(start);
    };

    Figures typed;
    area->setFocus();
    QTest::keyClick(area, Qt::Key_End);
    for (int i = 0; i < runs; ++i) {
        // Alternately take away and put back a digit: 230.00 -> 230.0 -> 230.01.
        keystroke(typed, area, i % 2 == 0 ? Qt::Key_Backspace : Qt::Key_1);
    }

    Figures growth;
    months->setFocus();
    // Becoming current opens the cell's editor.
    months->setCurrentIndex(months->model()->index(5, 2));
    QApplication::processEvents();
    QWidget *editor = months->findChild<QLineEdit *>(QStringLiteral("BudgetCellEditor"));
    if (!editor)
        return 1;
    QTest::keyClick(editor, Qt::Key_End);
    for (int i = 0; i < runs; ++i)
        keystroke(growth, editor, i % 2 == 0 ? Qt::Key_5 : Qt::Key_Backspace);

    std::printf("Feed budget, 24 months, 100 categories, example 8's rotation month by month, "
                "window %dx%d\n",
                window.width(), window.height());
    compute.print("compute");
    typed.print("keystroke");
    growth.print("growth");
    return 0;
}
