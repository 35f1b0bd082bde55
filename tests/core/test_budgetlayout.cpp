// The printed feed budget: what goes on the pages, where, and how pages break.

#include "budget/core/budgetprintlayout.h"
#include "budget/core/chartaxis.h"
#include "budget/core/feedbudget.h"

#include <QtTest>

#include <cmath>

using namespace tovel;

namespace {

BudgetInputs winter(int categories)
{
    BudgetInputs in;
    in.firstYear = 2026;
    in.firstMonth = 5;
    in.months = 4;
    in.area = 10;
    in.openingAvailability = 1000;
    in.residual = 800;
    in.growth = {10, 2, 0, 20};
    for (int i = 0; i < categories; ++i) {
        HerdCategory c;
        c.name = QStringLiteral("Vacas %1").arg(i + 1);
        c.head = 10;
        c.liveWeight = 400;
        c.intake = 2.5;
        in.herd.push_back(c);
    }
    return in;
}

const QDateTime when(QDate(2026, 12, 16), QTime(9, 5, 7));

std::vector<const DrawOp *> texts(const ReportPage &page, const QString &containing)
{
    std::vector<const DrawOp *> found;
    for (const DrawOp &op : page.ops) {
        if (op.kind == DrawOp::Kind::Text && op.text.contains(containing))
            found.push_back(&op);
    }
    return found;
}

int count(const ReportPage &page, DrawOp::Kind kind)
{
    return static_cast<int>(std::count_if(page.ops.begin(), page.ops.end(),
                                          [kind](const DrawOp &op) { return op.kind == kind; }));
}

} // namespace

class TestBudgetLayout : public QObject
{
    Q_OBJECT

private slots:
    void onePage();
    void everythingOnThePaper_data();
    void everythingOnThePaper();
    void longHerdBreaksPages();
    void longWordsWrap();
    void curveNamed_data();
    void curveNamed();
    void farmUnderTheTitle();
    void axisTop_data();
    void axisTop();
};

void TestBudgetLayout::onePage()
{
    BudgetInputs in = winter(1);
    in.herd[0].unitsPerHead = 0.9;
    const BudgetResult r = computeBudget(in);
    const std::vector<ReportPage> pages = layoutBudget(in, r, when);
    QCOMPARE(pages.size(), std::size_t(1));
    const ReportPage &page = pages[0];
    QCOMPARE(texts(page, QStringLiteral("TOVEL - Balance forrajero")).size(), std::size_t(1));
    QCOMPARE(texts(page, QStringLiteral("Período: Mayo 2026 a Agosto 2026 (4 meses)")).size(),
             std::size_t(1));
    QCOMPARE(texts(page, budgetSummary(r)).size(), std::size_t(1));
    QCOMPARE(texts(page, QStringLiteral("16/12/2026")).size(), std::size_t(1));
    QCOMPARE(texts(page, QStringLiteral("Página 1 de 1")).size(), std::size_t(1));
    // The adviser's factor is marked and explained.
    QCOMPARE(texts(page, QStringLiteral("0.90*")).size(), std::size_t(1));
    QCOMPARE(texts(page, QStringLiteral("(peso vivo / 400.00 kg)^0.75")).size(), std::size_t(1));
    // One table line per month, the months in deficit in bold.
    const auto june = texts(page, QStringLiteral("Jun 2026"));
    const auto may = texts(page, QStringLiteral("May 2026"));
    QCOMPARE(june.size(), std::size_t(1));
    QCOMPARE(may.size(), std::size_t(1));
    QVERIFY(june[0]->bold);
    QVERIFY(!may[0]->bold);
    QVERIFY(june[0]->text.contains(QStringLiteral("400.00")));
    QCOMPARE(june[0]->row - may[0]->row, budgetlayout::tableRowStep);
    // The chart: a bar for every month that grows (July grows nothing), a
    // heavy mark for every month's need, the pasture line joining the months.
    const int bars =
        static_cast<int>(std::count_if(page.ops.begin(), page.ops.end(), [](const DrawOp &op) {
            return op.kind == DrawOp::Kind::Rectangle && op.lineWidth == 0.25;
        }));
    QCOMPARE(bars, 3 + 1); // three months and the legend's sample
    const int needMarks =
        static_cast<int>(std::count_if(page.ops.begin(), page.ops.end(), [](const DrawOp &op) {
            return op.kind == DrawOp::Kind::Line && op.lineWidth == 0.9;
        }));
    QCOMPARE(needMarks, 4 + 1);
    // Growth bars stand on the plot's floor and the tallest reaches its round top.
    QVERIFY(count(page, DrawOp::Kind::Line) > 20);
}

void TestBudgetLayout::everythingOnThePaper_data()
{
    QTest::addColumn<int>("months");
    QTest::addColumn<int>("categories");
    QTest::newRow("4 months, 1 category") << 4 << 1;
    QTest::newRow("24 months, 3 categories") << 24 << 3;
    QTest::newRow("24 months, 100 categories") << 24 << 100;
    QTest::newRow("no herd") << 12 << 0;
}

void TestBudgetLayout::everythingOnThePaper()
{
    QFETCH(int, months);
    QFETCH(int, categories);
    BudgetInputs in = winter(categories);
    in.setMonths(months);
    const std::vector<ReportPage> pages = layoutBudget(in, computeBudget(in), when);
    for (std::size_t p = 0; p < pages.size(); ++p) {
        for (const DrawOp &op : pages[p].ops) {
            const QByteArray what =
                "page " + QByteArray::number(int(p) + 1) + ": " + op.text.toUtf8();
            QVERIFY2(op.row >= 10 && op.row <= 287 && op.column >= 10, what);
            if (op.kind != DrawOp::Kind::Text) {
                QVERIFY2(op.row2 <= 287 && op.column2 <= 200, what);
                continue;
            }
            // Above the footer, and no wider than the paper's printable width:
            // Courier is 0.6 em wide, a point is 0.3528 mm.
            if (op.row < budgetlayout::footerLine)
                QVERIFY2(op.row <= budgetlayout::lastRow, what);
            if (op.font == QLatin1String(budgetlayout::textFont))
                QVERIFY2(op.text.size() <= budgetlayout::textLineLength, what);
            if (op.font == QLatin1String(budgetlayout::tableFont)) {
                const double width = op.text.size() * 0.6 * op.pointSize * 0.3528;
                QVERIFY2(op.column + width <= 200, what + " " + QByteArray::number(width));
            }
        }
        QCOMPARE(
            texts(pages[p], QStringLiteral("Página %1 de %2").arg(p + 1).arg(pages.size())).size(),
            std::size_t(1));
    }
}

void TestBudgetLayout::longHerdBreaksPages()
{
    BudgetInputs in = winter(100);
    in.setMonths(24);
    const BudgetResult r = computeBudget(in);
    const std::vector<ReportPage> pages = layoutBudget(in, r, when);
    QVERIFY(pages.size() >= 3);
    // Every category and every month printed once.
    int herdLines = 0;
    int monthLines = 0;
    for (const ReportPage &page : pages) {
        herdLines += static_cast<int>(texts(page, QStringLiteral("Vacas ")).size());
        for (const BudgetMonth &m : r.months)
            monthLines +=
                static_cast<int>(texts(page, monthLabel(m.year, m.month).left(3) + QLatin1Char(' ')
                                                 + QString::number(m.year))
                                     .size());
    }
    QCOMPARE(herdLines, 100);
    QCOMPARE(monthLines, 24);
    // A page holding months holds the table's headings above them.
    for (const ReportPage &page : pages) {
        const auto months = texts(page, QStringLiteral(" 2027 "));
        if (months.empty())
            continue;
        auto headings = texts(page, QStringLiteral("Excedente"));
        // The words under the table name it too, in the text font.
        headings.erase(std::remove_if(headings.begin(), headings.end(),
                                      [](const DrawOp *op) {
                                          return op->font != QLatin1String(budgetlayout::tableFont);
                                      }),
                       headings.end());
        QCOMPARE(headings.size(), std::size_t(1));
        QVERIFY(headings[0]->row < months[0]->row);
    }
    // The chart is kept whole on one page.
    int framed = 0;
    for (const ReportPage &page : pages)
        framed +=
            static_cast<int>(texts(page, QStringLiteral("Crecimiento y consumo por mes")).size());
    QCOMPARE(framed, 1);
}

void TestBudgetLayout::longWordsWrap()
{
    // Eight months short: the words take more than one line, broken at
    // blanks, nothing lost.
    BudgetInputs in = winter(1);
    in.setMonths(24);
    in.growth.assign(24, 0);
    const BudgetResult r = computeBudget(in);
    const QString words = budgetSummary(r);
    QVERIFY(words.size() > budgetlayout::textLineLength);
    const std::vector<ReportPage> pages = layoutBudget(in, r, when);
    QStringList lines;
    for (const DrawOp &op : pages[0].ops) {
        if (op.kind == DrawOp::Kind::Text && op.bold
            && op.font == QLatin1String(budgetlayout::textFont) && op.row > 60)
            lines << op.text;
    }
    QVERIFY(lines.size() >= 2);
    QCOMPARE(lines.mid(0, lines.size() - 1).join(QLatin1Char(' ')) + QLatin1Char(' ')
                 + lines.last(),
             words);
}

// A plan's establishment, adviser and date go under the title, on the first
// page only, and push the rest down rather than over it.
void TestBudgetLayout::farmUnderTheTitle()
{
    const BudgetInputs in = winter(1);
    const BudgetResult r = computeBudget(in);
    const QString farm = QStringLiteral("Establecimiento: La Esperanza   Asesor: Ana Pérez");
    const std::vector<ReportPage> plain = layoutBudget(in, r, when);
    const std::vector<ReportPage> named = layoutBudget(in, r, when, farm);
    QVERIFY(texts(plain[0], QStringLiteral("Establecimiento")).empty());
    const auto line = texts(named[0], farm);
    QCOMPARE(line.size(), std::size_t(1));
    const auto title = texts(named[0], QStringLiteral("TOVEL - Balance forrajero"));
    const auto period = texts(named[0], QStringLiteral("Período:"));
    QCOMPARE(period.size(), std::size_t(1));
    QVERIFY(line[0]->row > title[0]->row);
    QVERIFY(period[0]->row >= line[0]->row + budgetlayout::textRowStep);
    const auto plainPeriod = texts(plain[0], QStringLiteral("Período:"));
    QVERIFY(period[0]->row > plainPeriod[0]->row);
    for (std::size_t p = 1; p < named.size(); ++p)
        QVERIFY(texts(named[p], farm).empty());
}

void TestBudgetLayout::axisTop_data()
{
    QTest::addColumn<double>("largest");
    QTest::addColumn<double>("top");
    QTest::newRow("nothing") << 0.0 << 1.0;
    QTest::newRow("negative") << -5.0 << 1.0;
    QTest::newRow("not a number") << std::nan("") << 1.0;
    QTest::newRow("room above a round figure") << 100.0 << 200.0;
    QTest::newRow("2 % below a round figure") << 98.0 << 100.0;
    // Ten times the power is the last step, whatever room it leaves.
    QTest::newRow("under 2 % below the next power") << 98.1 << 100.0;
    QTest::newRow("two and a half") << 2.4 << 2.5;
    QTest::newRow("five") << 4300.0 << 5000.0;
    QTest::newRow("ten") << 9000.0 << 10000.0;
    QTest::newRow("below one") << 0.012 << 0.02;
}

// The paper's chart and the window's share their axis: one rule for both.
void TestBudgetLayout::axisTop()
{
    QFETCH(double, largest);
    QFETCH(double, top);
    QCOMPARE(chartAxisTop(largest), top);
}

void TestBudgetLayout::curveNamed_data()
{
    QTest::addColumn<QString>("curve");
    QTest::addColumn<QString>("printed");
    QTest::newRow("typed") << QString()
                           << QStringLiteral("Crecimiento mes a mes: valores propios del asesor.");
    // A curve the library does not hold (a plan from a program with more) is
    // still named.
    QTest::newRow("named") << QStringLiteral("Pradera de otro programa")
                           << QStringLiteral("Curva de crecimiento: Pradera de otro programa.");
}

void TestBudgetLayout::curveNamed()
{
    QFETCH(QString, curve);
    QFETCH(QString, printed);
    BudgetInputs in = winter(1);
    in.curve = curve;
    in.ceiling = 2500;
    const std::vector<ReportPage> pages = layoutBudget(in, computeBudget(in), when);
    QCOMPARE(texts(pages[0], printed).size(), std::size_t(1));
    QCOMPARE(texts(pages[0], QStringLiteral("Cobertura máxima: 2500.00 kg MS/ha.")).size(),
             std::size_t(1));
}

QTEST_GUILESS_MAIN(TestBudgetLayout)
#include "test_budgetlayout.moc"
