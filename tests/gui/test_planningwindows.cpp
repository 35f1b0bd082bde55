// The windows of the planning tools (feed budget, grazing calendar, plan
// comparison) are placed by the program's one placement helper: their given
// size cut down to the screen, centred in its available area. CTest gives
// the test a laptop's screen of 1366 x 768.

#include "app/core/exampledata.h"
#include "app/core/grazingmodel.h"
#include "app/gui/windowplacement.h"
#include "budget/core/feedbudget.h"
#include "budget/gui/budgetchart.h"
#include "budget/gui/budgetwindow.h"
#include "calc/core/calculation.h"
#include "calc/core/calculationmodes.h"
#include "app/core/paddocktable.h"
#include "plan/core/plan.h"
#include "plan/gui/comparisonwindow.h"
#include "schedule/core/grazingschedule.h"
#include "schedule/gui/schedulewindow.h"

#include <QScreen>
#include <QScrollBar>
#include <QTableView>
#include <QValueAxis>
#include <QtTest>

#include <functional>
#include <memory>

using namespace tovel;

using WindowMaker = std::function<QWidget *()>;
Q_DECLARE_METATYPE(WindowMaker)

class TestPlanningWindows : public QObject
{
    Q_OBJECT
private slots:
    void placedByTheHelper_data();
    void placedByTheHelper();
    void comparisonShowsBothPlans();
    void budgetShowsMonthsAndReadableAxes();

private:
    CalculationResult m_example8;
};

void TestPlanningWindows::placedByTheHelper_data()
{
    GrazingModel model;
    m_example8 =
        computeMode(calculationMode(8), model, example(8).values, examplePaddockTable(example(8)));
    QTest::addColumn<WindowMaker>("make");
    QTest::addColumn<QSize>("size");
    QTest::newRow("balance forrajero")
        << WindowMaker([] { return new BudgetWindow(BudgetInputs()); }) << QSize(1240, 700);
    QTest::newRow("calendario de pastoreo") << WindowMaker([this] {
        return new ScheduleWindow(calculationMode(8), &m_example8,
                                  defaultScheduleSettings(QDate(2026, 12, 16)));
    }) << QSize(1200, 680);
    // The comparison is as wide as its columns need, 860 pixels at least.
    QTest::newRow("comparación de planes") << WindowMaker([] {
        return new ComparisonWindow(Plan(), QStringLiteral("a.tovel"), Plan(),
                                    QStringLiteral("b.tovel"), nullptr);
    }) << QSize(-860, 560);
}

void TestPlanningWindows::placedByTheHelper()
{
    QFETCH(WindowMaker, make);
    QFETCH(QSize, size);
    const std::unique_ptr<QWidget> window(make());
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    QVERIFY(window->findChild<WindowPlacement *>());
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QCOMPARE(window->screen()->geometry().size(), QSize(1366, 768));
    const QRect area = window->screen()->availableGeometry();
    if (size.width() < 0) {
        QTRY_COMPARE(window->frameGeometry().height(), size.height());
        QVERIFY(window->frameGeometry().width() >= -size.width());
        QVERIFY(window->frameGeometry().width() <= area.width());
    } else {
        QTRY_COMPARE(window->frameGeometry().size(), size.boundedTo(area.size()));
    }
    QTRY_VERIFY2((window->frameGeometry().center() - area.center()).manhattanLength() <= 2,
                 qPrintable(QStringLiteral("%1,%2 in %3 x %4")
                                .arg(window->frameGeometry().x())
                                .arg(window->frameGeometry().y())
                                .arg(area.width())
                                .arg(area.height())));
}

void TestPlanningWindows::comparisonShowsBothPlans()
{
    // Two plans with the long names real files have: on the laptop's screen
    // every column shows without scrolling sideways.
    Plan second;
    second.inputsOf(calculationMode(1))[0] = 410;
    ComparisonWindow window(Plan(), QStringLiteral("La Esperanza - otoño 2026 - versión 3.tovel"),
                            second, QStringLiteral("La Esperanza - primavera 2027 - final.tovel"),
                            nullptr);
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *table = window.findChild<QTableView *>(QStringLiteral("Grid_COMPARAR"));
    QVERIFY(table);
    QTRY_VERIFY(!table->horizontalScrollBar()->isVisible());
    const int last = table->model()->columnCount() - 1;
    QVERIFY(table->columnViewportPosition(last) + table->columnWidth(last)
            <= table->viewport()->width());
    QCOMPARE(table->model()->headerData(last - 1, Qt::Horizontal).toString(),
             QStringLiteral("Diferencia"));
}

void TestPlanningWindows::budgetShowsMonthsAndReadableAxes()
{
    // A farm's year on the laptop's screen: five months or more of the table
    // in view, and the chart's side labels all legible (three when it is
    // short).
    BudgetInputs year = emptyBudget(QDate(2026, 12, 16));
    year.area = 108;
    year.openingAvailability = 1200;
    year.residual = 1000;
    year.growth.assign(12, 8);
    HerdCategory herd;
    herd.name = QStringLiteral("Rodeo");
    herd.head = 135;
    herd.liveWeight = 410;
    year.herd.push_back(herd);
    BudgetWindow window(year);
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *months = window.findChild<QTableView *>(QStringLiteral("Grid_BALANCE_MESES"));
    QVERIFY(months);
    QTRY_VERIFY2(months->viewport()->height() >= 5 * months->rowHeight(0),
                 qPrintable(QStringLiteral("%1 px for rows of %2")
                                .arg(months->viewport()->height())
                                .arg(months->rowHeight(0))));
    auto *chart = window.findChild<BudgetChart *>();
    QVERIFY(chart);
    QCOMPARE(chart->kgAxis()->tickCount(),
             chart->height() >= BudgetChart::TALL ? BudgetChart::TICKS : 3);
    QCOMPARE(chart->kgAxis()->labelFormat(), QStringLiteral("%.0f"));
    chart->resize(chart->width(), BudgetChart::TALL + 40);
    QCOMPARE(chart->kgAxis()->tickCount(), BudgetChart::TICKS);
    chart->resize(chart->width(), BudgetChart::TALL - 40);
    QCOMPARE(chart->kgAxis()->tickCount(), 3);

    // Nothing grows and nothing is eaten: the top is 1, its steps written
    // with decimals rather than as 0, 0, 0, 1, 1, 1.
    BudgetWindow empty(emptyBudget(QDate(2026, 12, 16)));
    auto *emptyChart = empty.findChild<BudgetChart *>();
    QCOMPARE(emptyChart->kgAxis()->max(), 1.0);
    QCOMPARE(emptyChart->kgAxis()->labelFormat(), QStringLiteral("%.1f"));
}

QTEST_MAIN(TestPlanningWindows)
#include "test_planningwindows.moc"
