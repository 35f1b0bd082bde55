// The grazing chart on A4 landscape sheets: tiled across the horizon and down
// the paddocks, names and legend on every sheet, bars neither lost nor drawn
// twice where sheets meet; then the moves, a list for the crew.

#include "app/core/exampledata.h"
#include "app/core/grazingmodel.h"
#include "calc/core/calculation.h"
#include "calc/core/calculationmodes.h"
#include "app/core/paddocktable.h"
#include "schedule/core/grazingschedule.h"
#include "schedule/core/schedulemoves.h"
#include "schedule/core/scheduleprintlayout.h"

#include <QtTest>

#include <algorithm>
#include <map>
#include <tuple>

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

GrazingSchedule uniform(int paddocks, int days, const QDate &start = QDate(2026, 12, 16))
{
    RotationStays rotation;
    rotation.modeKey = QStringLiteral("ROTATIVO_IGUAL");
    rotation.stays.assign(std::size_t(paddocks), 60.0 / paddocks);
    rotation.rest = 50;
    ScheduleSettings settings = defaultScheduleSettings(start);
    settings.days = days;
    return buildSchedule(rotation, settings);
}

// A printed sheet with its filled and hatched boxes apart from its texts and
// lines.
struct ChartBox
{
    double row = 0;
    double column = 0;
    double row2 = 0;
    double column2 = 0;
    Rgb fill{0, 0, 0};
    bool hatched = false;
};

struct SchedulePrintPage
{
    std::vector<ChartBox> boxes;
    ReportPage page;
};

SchedulePrintPage printedSheet(const SchedulePrintLayout &layout, int number)
{
    SchedulePrintPage split;
    for (DrawOp &op : layout.sheet(number).ops) {
        if (op.kind == DrawOp::Kind::Fill || op.kind == DrawOp::Kind::Hatch)
            split.boxes.push_back({op.row, op.column, op.row2, op.column2, op.colour,
                                   op.kind == DrawOp::Kind::Hatch});
        else
            split.page.ops.push_back(std::move(op));
    }
    return split;
}

QStringList texts(const SchedulePrintPage &page)
{
    QStringList list;
    for (const DrawOp &op : page.page.ops)
        if (op.kind == DrawOp::Kind::Text)
            list << op.text;
    return list;
}

// The texts of a sheet whose top lies in [top, bottom), by column block
// (from the left margin), then down, then across.
std::vector<DrawOp> textsBetween(const SchedulePrintPage &page, double top, double bottom,
                                 double blockWidth)
{
    std::vector<DrawOp> found;
    for (const DrawOp &op : page.page.ops)
        if (op.kind == DrawOp::Kind::Text && op.row >= top - 1e-9 && op.row < bottom)
            found.push_back(op);
    const auto block = [&](const DrawOp &op) {
        return int((op.column - SchedulePrintLayout::MARGIN) / blockWidth);
    };
    std::sort(found.begin(), found.end(), [&](const DrawOp &a, const DrawOp &b) {
        return std::make_tuple(block(a), a.row, a.column)
               < std::make_tuple(block(b), b.row, b.column);
    });
    return found;
}

const DrawOp *textStarting(const SchedulePrintPage &page, const QString &start)
{
    for (const DrawOp &op : page.page.ops)
        if (op.kind == DrawOp::Kind::Text && op.text.startsWith(start))
            return &op;
    return nullptr;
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
    void movesAfterTheChart();
    void farmUnderTheTitle_data();
    void farmUnderTheTitle();
    void monthNamesKeepApart();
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
    QCOMPARE(layout.chartPageCount(), across * down);
    QCOMPARE(layout.pageCount(), across * down + layout.movePageCount());
    // Nothing drawn off the paper or into its margins.
    for (int number : {1, layout.chartPageCount()}) {
        const SchedulePrintPage page = printedSheet(layout, number);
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
    QVERIFY(printedSheet(layout, 0).page.ops.empty());
    QVERIFY(printedSheet(layout, layout.pageCount() + 1).page.ops.empty());
}

void TestSchedulePrint::everySheetHasNamesAndLegend()
{
    const GrazingSchedule s = example8(365);
    const SchedulePrintLayout layout(s, QDateTime(QDate(2026, 12, 16), QTime(9, 0)));
    QCOMPARE(layout.chartPageCount(), 5);
    for (int number = 1; number <= 5; ++number) {
        const QStringList t = texts(printedSheet(layout, number));
        for (int p = 1; p <= 6; ++p)
            QVERIFY2(t.contains(QStringLiteral("Parcela %1").arg(p)), qPrintable(t.join('|')));
        for (const char *legend :
             {"Pastoreo", "Descanso", "No rebrota a tiempo", "Parcela salteada (permanencia 0)"})
            QVERIFY(t.contains(QString::fromUtf8(legend)));
        // The mode in words, not its key.
        QVERIFY(t.contains(
            QStringLiteral("Calendario de pastoreo - Pastoreo rotativo, parcelas diferentes")));
    }
    // Each sheet names the month it begins in.
    QVERIFY(texts(printedSheet(layout, 1)).contains(QStringLiteral("diciembre 2026")));
    QVERIFY(texts(printedSheet(layout, 2))
                .contains(QStringLiteral("marzo 2027"))); // day 84 = 10/03/2027
}

void TestSchedulePrint::barsAddUpAcrossSheets()
{
    const GrazingSchedule s = example8(365);
    const SchedulePrintLayout layout(s, QDateTime(QDate(2026, 12, 16), QTime(9, 0)));
    std::map<int, double> printed; // paddock -> mm of grazing bars
    for (int number = 1; number <= layout.pageCount(); ++number)
        for (const ChartBox &box : printedSheet(layout, number).boxes)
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
    for (const ChartBox &box : printedSheet(layout, 1).boxes) {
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
    for (const ChartBox &box : printedSheet(layout, 1).boxes) {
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
    QCOMPARE(layout.chartPageCount(), 5 * 3125);
    const SchedulePrintPage last = printedSheet(layout, layout.chartPageCount());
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
        const SchedulePrintPage chart = printedSheet(layout, number);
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

// After the chart, every move once and in order, as the window lists them:
// date, hour, from, to, the paddocks that do not grow back in time marked.
void TestSchedulePrint::movesAfterTheChart()
{
    for (const GrazingSchedule &s : {example8(365), uniform(100, 365)}) {
        const SchedulePrintLayout layout(s, QDateTime(QDate(2026, 12, 16), QTime(9, 0)));
        const qint64 moves = qint64(s.visits.size());
        QVERIFY(moves > layout.movesPerPage() || s.paddockCount == 6);
        QCOMPARE(layout.movePageCount(),
                 int((moves + layout.movesPerPage() - 1) / layout.movesPerPage()));
        const double blockWidth =
            (SchedulePrintLayout::PAGE_WIDTH - 2 * SchedulePrintLayout::MARGIN)
            / SchedulePrintLayout::MOVE_BLOCKS;
        std::size_t next = 0;
        bool marked = false;
        for (int number = layout.chartPageCount() + 1; number <= layout.pageCount(); ++number) {
            const SchedulePrintPage page = printedSheet(layout, number);
            QVERIFY(page.boxes.empty());
            QVERIFY(
                textStarting(page, QStringLiteral("Movimientos del rodeo - Pastoreo rotativo")));
            const std::vector<DrawOp> cells =
                textsBetween(page, SchedulePrintLayout::CHART_TOP,
                             SchedulePrintLayout::CHART_BOTTOM, blockWidth);
            QCOMPARE(cells.size() % 4, std::size_t(0));
            bool pageMarked = false;
            for (std::size_t c = 0; c < cells.size(); c += 4, ++next) {
                QVERIFY(next < s.visits.size());
                const ScheduleMove move = scheduleMove(s, next);
                const QString to = move.shortRest ? move.to + QStringLiteral(" *") : move.to;
                const QStringList row{cells[c].text, cells[c + 1].text, cells[c + 2].text,
                                      cells[c + 3].text};
                QCOMPARE(row, (QStringList{move.date, move.time, move.from, to}));
                // A cell stays inside its block.
                QVERIFY(
                    cells[c + 3].column + to.size() * 1.7
                    <= SchedulePrintLayout::MARGIN
                           + (int((cells[c].column - SchedulePrintLayout::MARGIN) / blockWidth) + 1)
                                 * blockWidth);
                pageMarked = pageMarked || move.shortRest;
            }
            QCOMPARE(bool(textStarting(page, QStringLiteral("* No rebrota a tiempo"))), pageMarked);
            marked = marked || pageMarked;
        }
        QCOMPARE(qint64(next), moves);
        QCOMPARE(marked, s.shortRests > 0);
        QCOMPARE(scheduleMove(s, 0).from, QStringLiteral("—"));
    }
    QVERIFY(example8(365).shortRests > 0);
}

// With a plan's establishment, each sheet names it under the title and
// above everything else; without one, nothing is added.
void TestSchedulePrint::farmUnderTheTitle_data()
{
    QTest::addColumn<QString>("farm");
    QTest::addColumn<bool>("movesSheet");
    const QString farm = QStringLiteral("Establecimiento: La Esperanza   Asesor: Ana Pérez   Fecha "
                                        "del plan: 01/03/2027");
    QTest::newRow("chart, farm") << farm << false;
    QTest::newRow("moves, farm") << farm << true;
    QTest::newRow("chart, none") << QString() << false;
    QTest::newRow("moves, none") << QString() << true;
}

void TestSchedulePrint::farmUnderTheTitle()
{
    QFETCH(QString, farm);
    QFETCH(bool, movesSheet);
    const GrazingSchedule s = example8(365);
    const SchedulePrintLayout layout(s, QDateTime(QDate(2026, 12, 16), QTime(9, 0)), farm);
    const SchedulePrintPage page =
        printedSheet(layout, movesSheet ? layout.chartPageCount() + 1 : 1);
    const DrawOp *title = textStarting(page, movesSheet ? QStringLiteral("Movimientos del rodeo")
                                                        : QStringLiteral("Calendario de pastoreo"));
    QVERIFY(title);
    const DrawOp *line = textStarting(page, QStringLiteral("Establecimiento:"));
    if (farm.isEmpty()) {
        QVERIFY(!line);
        return;
    }
    QVERIFY(line);
    QCOMPARE(line->text, farm);
    // Below the 12 pt title (4.2 mm), above the dates or the column heads.
    QVERIFY(line->row >= title->row + 4.2);
    for (const DrawOp &op : page.page.ops) {
        if (op.kind != DrawOp::Kind::Text || &op == line || &op == title
            || op.row <= title->row + 1e-9)
            continue;
        QVERIFY2(op.row >= line->row + line->pointSize * 0.3528 + 0.3,
                 qPrintable(op.text + QStringLiteral(" at %1").arg(op.row)));
    }
}

// A sheet that begins a few days before a month's end names that month only
// if its name fits before the next one: never one name over another, and
// none past the paper's margin.
void TestSchedulePrint::monthNamesKeepApart()
{
    const double monthRow = SchedulePrintLayout::CHART_TOP - 8;
    int shortened = 0;
    for (int offset = 0; offset < 62; ++offset) {
        const GrazingSchedule s = uniform(6, 365, QDate(2026, 12, 1).addDays(offset));
        const SchedulePrintLayout layout(s, QDateTime(QDate(2026, 12, 16), QTime(9, 0)));
        for (int number = 1; number <= layout.chartPageCount(); ++number) {
            std::vector<const DrawOp *> names;
            const SchedulePrintPage page = printedSheet(layout, number);
            for (const DrawOp &op : page.page.ops)
                if (op.kind == DrawOp::Kind::Text && std::abs(op.row - monthRow) < 1e-9)
                    names.push_back(&op);
            QVERIFY(!names.empty());
            std::sort(names.begin(), names.end(),
                      [](const DrawOp *a, const DrawOp *b) { return a->column < b->column; });
            for (std::size_t i = 0; i < names.size(); ++i) {
                const double end =
                    names[i]->column
                    + names[i]->text.size() * SchedulePrintLayout::MONTH_LETTER_WIDTH;
                const double limit = i + 1 < names.size() ? names[i + 1]->column
                                                          : SchedulePrintLayout::PAGE_WIDTH
                                                                - SchedulePrintLayout::MARGIN;
                QVERIFY2(end <= limit + 1e-9,
                         qPrintable(QStringLiteral("start +%1, sheet %2: \"%3\" runs into %4")
                                        .arg(offset)
                                        .arg(number)
                                        .arg(names[i]->text)
                                        .arg(i + 1 < names.size() ? names[i + 1]->text
                                                                  : QStringLiteral("the margin"))));
                shortened += names[i]->text.size() == 3;
            }
        }
    }
    QVERIFY(shortened > 0); // some sheets began close enough to a month's end
}

QTEST_GUILESS_MAIN(TestSchedulePrint)
#include "test_scheduleprint.moc"
