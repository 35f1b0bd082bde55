// The grazing chart on A4 landscape sheets: tiled across the horizon and down
// the paddocks, names and legend on every sheet, bars neither lost nor drawn
// twice where sheets meet.

#include "app/core/exampledata.h"
#include "app/core/grazingmodel.h"
#include "calc/core/calculation.h"
#include "calc/core/calculationmodes.h"
#include "app/core/paddocktable.h"
#include "schedule/core/grazingschedule.h"
#include "schedule/core/scheduleprintlayout.h"

#include <QtTest>

#include <map>

using namespace tovel;

namespace {

GrazingSchedule example8(int days)
{
    GrazingModel model;
    const CalculationResult result =
        computeMode(calculationMode(8), model, example(8).values, examplePaddockTable(example(8)));
    ScheduleSettings settings = defaultScheduleSettings(QDate(2026, 12, 16));
    settings.days = days;
    // The exact instants of the stays.
    settings.fixedHour.reset();
    // Each paddock must grow back what the mode's 60 days of DESCANSO grow:
    // paddocks 2 and 4, resting 57 days, fall short.
    RotationStays rotation = rotationStays(calculationMode(8), &result).rotation;
    rotation.regrowthNeeded = rotation.growth * 60;
    return buildSchedule(rotation, settings);
}

GrazingSchedule uniform(int paddocks, int days)
{
    RotationStays rotation;
    rotation.modeKey = QStringLiteral("ROTATIVO_IGUAL");
    rotation.stays.assign(std::size_t(paddocks), 60.0 / paddocks);
    rotation.rest = 50;
    ScheduleSettings settings = defaultScheduleSettings(QDate(2026, 12, 16));
    settings.days = days;
    return buildSchedule(rotation, settings);
}

QStringList texts(const SchedulePrintPage &page)
{
    QStringList list;
    for (const DrawOp &op : page.page.ops)
        if (op.kind == DrawOp::Kind::Text)
            list << op.text;
    return list;
}

bool sameColour(Rgb a, Rgb b)
{
    return a == b;
}

// The grey lines of days and rows, drawn as thin boxes under the bars.
bool isGrid(const ChartBox &box)
{
    return !box.hatched && box.fill.red == box.fill.green && box.fill.green == box.fill.blue;
}

// The row (paddock) a box lies in.
int paddockOfBox(const ChartBox &box, int firstRow)
{
    return firstRow
           + int((box.row - SchedulePrintLayout::CHART_TOP) / SchedulePrintLayout::ROW_HEIGHT) + 1;
}

} // namespace

class TestSchedulePrint : public QObject
{
    Q_OBJECT

private slots:
    void tiling_data();
    void tiling();
    void everySheetHasNamesAndLegend();
    void barsAddUpAcrossSheets();
    void shortRestsInRed();
    void passedOverHatched();
    void lastSheetOfAHugeTable();
    void sheetsForTheReportLayer();
};

void TestSchedulePrint::tiling_data()
{
    QTest::addColumn<int>("paddocks");
    QTest::addColumn<int>("days");
    QTest::addColumn<int>("across");
    QTest::addColumn<int>("down");

    // 84 days and 32 paddocks to a sheet.
    QTest::newRow("example, a year") << 6 << 365 << 5 << 1;
    QTest::newRow("one sheet exactly") << 32 << 84 << 1 << 1;
    QTest::newRow("one day more") << 33 << 85 << 2 << 2;
    QTest::newRow("three years") << 10 << 1096 << 14 << 1;
    QTest::newRow("99 999 paddocks") << 99999 << 30 << 1 << 3125;
}

void TestSchedulePrint::tiling()
{
    QFETCH(int, paddocks);
    QFETCH(int, days);
    QFETCH(int, across);
    QFETCH(int, down);
    const GrazingSchedule s = uniform(paddocks, days);
    QVERIFY(s.ok());
    const SchedulePrintLayout layout(s, QDateTime(QDate(2026, 12, 16), QTime(9, 0)));
    QCOMPARE(layout.daysPerPage(), 84);
    QCOMPARE(layout.rowsPerPage(), 32);
    QCOMPARE(layout.pagesAcross(), across);
    QCOMPARE(layout.pagesDown(), down);
    QCOMPARE(layout.pageCount(), across * down);
    // Nothing drawn off the paper or into its margins.
    for (int number : {1, layout.pageCount()}) {
        const SchedulePrintPage page = layout.page(number);
        for (const ChartBox &box : page.boxes) {
            QVERIFY(box.column >= SchedulePrintLayout::MARGIN - 1e-9);
            QVERIFY(box.column2
                    <= SchedulePrintLayout::PAGE_WIDTH - SchedulePrintLayout::MARGIN + 1e-9);
            QVERIFY(box.row >= SchedulePrintLayout::MARGIN);
            QVERIFY(box.row2 <= SchedulePrintLayout::PAGE_HEIGHT - SchedulePrintLayout::MARGIN);
            QVERIFY(box.column2 >= box.column);
        }
        QVERIFY(texts(page).contains(QStringLiteral("Hoja %1 de %2 (columna %3, fila %4)")
                                         .arg(number)
                                         .arg(layout.pageCount())
                                         .arg((number - 1) % across + 1)
                                         .arg((number - 1) / across + 1)));
    }
    QVERIFY(layout.page(0).page.ops.empty());
    QVERIFY(layout.page(layout.pageCount() + 1).page.ops.empty());
}

void TestSchedulePrint::everySheetHasNamesAndLegend()
{
    const GrazingSchedule s = example8(365);
    const SchedulePrintLayout layout(s, QDateTime(QDate(2026, 12, 16), QTime(9, 0)));
    QCOMPARE(layout.pageCount(), 5);
    for (int number = 1; number <= 5; ++number) {
        const QStringList t = texts(layout.page(number));
        for (int p = 1; p <= 6; ++p)
            QVERIFY2(t.contains(QStringLiteral("Parcela %1").arg(p)), qPrintable(t.join('|')));
        for (const char *legend : {"Pastoreo", "Descanso", "No rebrota a tiempo",
                                   "Parcela salteada (permanencia 0)"})
            QVERIFY(t.contains(QString::fromUtf8(legend)));
        QVERIFY(t.contains(QStringLiteral("Calendario de pastoreo - ROTATIVO_DIFERENTE")));
    }
    // Each sheet names the month it begins in.
    QVERIFY(texts(layout.page(1)).contains(QStringLiteral("diciembre 2026")));
    QVERIFY(texts(layout.page(2)).contains(QStringLiteral("marzo 2027"))); // day 84 = 10/03/2027
}

void TestSchedulePrint::barsAddUpAcrossSheets()
{
    const GrazingSchedule s = example8(365);
    const SchedulePrintLayout layout(s, QDateTime(QDate(2026, 12, 16), QTime(9, 0)));
    std::map<int, double> printed; // paddock -> mm of grazing bars
    for (int number = 1; number <= layout.pageCount(); ++number)
        for (const ChartBox &box : layout.page(number).boxes)
            if (sameColour(box.fill, CHART_GRAZING))
                printed[paddockOfBox(box, 0)] += box.column2 - box.column;
    const double horizon = double(s.horizonMinutes());
    for (int p = 1; p <= 6; ++p) {
        double expected = 0;
        for (int k = 0; k < s.visitCount(p); ++k) {
            const ScheduleVisit &v = s.visits[std::size_t(s.visitIndex(p, k))];
            expected += (std::min<double>(double(v.exitMinute), horizon) - double(v.entryMinute))
                        / 1440.0 * SchedulePrintLayout::MM_PER_DAY;
        }
        QVERIFY2(std::abs(printed[p] - expected) < 1e-6,
                 qPrintable(QStringLiteral("paddock %1: %2 mm, expected %3")
                                .arg(p)
                                .arg(printed[p])
                                .arg(expected)));
    }
}

void TestSchedulePrint::shortRestsInRed()
{
    const GrazingSchedule s = example8(365);
    const SchedulePrintLayout layout(s, QDateTime(QDate(2026, 12, 16), QTime(9, 0)));
    // Paddock 2 rests from day 25.73 to day 82.85, short: red on sheet 1 only.
    int red = 0;
    for (const ChartBox &box : layout.page(1).boxes) {
        if (sameColour(box.fill, CHART_SHORT_REST) && box.row < SchedulePrintLayout::CHART_BOTTOM) {
            const int paddock = paddockOfBox(box, 0);
            QVERIFY2(paddock == 2 || paddock == 4, qPrintable(QString::number(paddock)));
            if (paddock == 2) {
                ++red;
                const double chartLeft =
                    SchedulePrintLayout::MARGIN + SchedulePrintLayout::NAMES_WIDTH;
                QVERIFY(std::abs(box.column - (chartLeft + 25.7321 * 3)) < 0.01);
                QVERIFY(std::abs(box.column2 - (chartLeft + 82.8489 * 3)) < 0.01);
            }
        }
    }
    QCOMPARE(red, 1);
}

void TestSchedulePrint::passedOverHatched()
{
    RotationStays rotation;
    rotation.modeKey = QStringLiteral("ROTATIVO_DIFERENTE");
    rotation.stays = {10, 0, 20};
    rotation.rest = 25;
    const GrazingSchedule s = buildSchedule(rotation, defaultScheduleSettings(QDate(2026, 12, 16)));
    const SchedulePrintLayout layout(s, QDateTime(QDate(2026, 12, 16), QTime(9, 0)));
    int hatched = 0;
    for (const ChartBox &box : layout.page(1).boxes) {
        if (box.row < SchedulePrintLayout::CHART_TOP || box.row > SchedulePrintLayout::CHART_BOTTOM)
            continue; // the legend
        if (isGrid(box))
            continue;
        if (box.hatched) {
            QCOMPARE(paddockOfBox(box, 0), 2);
            ++hatched;
        } else {
            QVERIFY(paddockOfBox(box, 0) != 2);
        }
    }
    QCOMPARE(hatched, 1);
}

void TestSchedulePrint::lastSheetOfAHugeTable()
{
    const GrazingSchedule s = uniform(99999, 365);
    const SchedulePrintLayout layout(s, QDateTime(QDate(2026, 12, 16), QTime(9, 0)));
    QCOMPARE(layout.pageCount(), 5 * 3125);
    const SchedulePrintPage last = layout.page(layout.pageCount());
    const QStringList t = texts(last);
    QVERIFY(t.contains(QStringLiteral("Parcela 99999")));
    QVERIFY(t.contains(QStringLiteral("Parcela 99969"))); // 3124 * 32 + 1
    QVERIFY(!t.contains(QStringLiteral("Parcela 99968")));
}

// What the report layer prints: each sheet's boxes first, as filled or
// hatched rectangles of their colour, then its texts and lines unchanged.
void TestSchedulePrint::sheetsForTheReportLayer()
{
    const GrazingSchedule s = example8(365);
    const SchedulePrintLayout layout(s, QDateTime(QDate(2026, 12, 16), QTime(9, 0)));
    const std::vector<ReportPage> sheets = layout.sheets();
    QCOMPARE(int(sheets.size()), layout.pageCount());
    bool sawHatch = false;
    for (int number = 1; number <= layout.pageCount(); ++number) {
        const SchedulePrintPage chart = layout.page(number);
        const ReportPage &sheet = sheets[std::size_t(number - 1)];
        QVERIFY(sheet == layout.sheet(number));
        QCOMPARE(sheet.ops.size(), chart.boxes.size() + chart.page.ops.size());
        for (std::size_t i = 0; i < chart.boxes.size(); ++i) {
            const ChartBox &box = chart.boxes[i];
            const DrawOp &op = sheet.ops[i];
            QCOMPARE(op.kind, box.hatched ? DrawOp::Kind::Hatch : DrawOp::Kind::Fill);
            sawHatch = sawHatch || box.hatched;
            QCOMPARE(op.row, box.row);
            QCOMPARE(op.column, box.column);
            QCOMPARE(op.row2, box.row2);
            QCOMPARE(op.column2, box.column2);
            QVERIFY(op.colour == box.fill);
        }
        for (std::size_t i = 0; i < chart.page.ops.size(); ++i)
            QVERIFY(sheet.ops[chart.boxes.size() + i] == chart.page.ops[i]);
    }
    QVERIFY(sawHatch); // the legend's passed-over sample at least
    QVERIFY(layout.sheet(0).ops.empty());
}

QTEST_GUILESS_MAIN(TestSchedulePrint)
#include "test_scheduleprint.moc"
