// The feed budget: month by month pasture against the herd's need, hand-checked
// tables, the animal units, the rotational page's suggestion, the plan file's
// "budget" object and the output forms of the month table.

#include "app/core/exampledata.h"
#include "budget/core/animalunit.h"
#include "budget/core/budgetformat.h"
#include "budget/core/budgetinputs.h"
#include "budget/core/budgetjson.h"
#include "budget/core/feedbudget.h"
#include "calc/core/calculationmodes.h"
#include "app/core/paddocktable.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include <cmath>

using namespace tovel;

namespace {

HerdCategory category(const QString &name, double head, double liveWeight, double intake,
                      std::optional<double> units = std::nullopt)
{
    HerdCategory c;
    c.name = name;
    c.head = head;
    c.liveWeight = liveWeight;
    c.intake = intake;
    c.unitsPerHead = units;
    return c;
}

// area ha, opening and residual kg DM/ha, growth per month; a herd eating
// `dailyNeed` kg DM a day as head 10 of 400 kg at the intake that gives it.
BudgetInputs budget(int year, int month, double area, double opening, double residual,
                    std::vector<double> growth, double head, double liveWeight, double intake)
{
    BudgetInputs b;
    b.firstYear = year;
    b.firstMonth = month;
    b.months = static_cast<int>(growth.size());
    b.area = area;
    b.openingAvailability = opening;
    b.residual = residual;
    b.growth = std::move(growth);
    if (head > 0)
        b.herd.push_back(category(QStringLiteral("Vacas"), head, liveWeight, intake));
    return b;
}

// One row of a hand-checked table: growth, need, pasture at the end (per ha),
// deficit, days ahead, carrying head.
struct Row
{
    double growth, need, pastureEnd, deficit, daysAhead, carryingHead;
};

void compareRows(const BudgetResult &r, const std::vector<Row> &rows)
{
    QCOMPARE(r.months.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const BudgetMonth &m = r.months[i];
        const Row &e = rows[i];
        const QByteArray at = "month " + QByteArray::number(int(i) + 1);
        QVERIFY2(m.growth == e.growth, at + " growth " + QByteArray::number(m.growth));
        QVERIFY2(m.need == e.need, at + " need " + QByteArray::number(m.need));
        QVERIFY2(m.balance == e.growth - e.need, at + " balance");
        QVERIFY2(m.pastureEnd == e.pastureEnd, at + " pasture " + QByteArray::number(m.pastureEnd));
        QVERIFY2(m.deficit == e.deficit, at + " deficit " + QByteArray::number(m.deficit));
        QVERIFY2(m.daysAhead == e.daysAhead, at + " days ahead " + QByteArray::number(m.daysAhead));
        QVERIFY2(m.carryingHead == e.carryingHead,
                 at + " carrying " + QByteArray::number(m.carryingHead));
    }
}

QString keys(const BudgetResult &r)
{
    QStringList list;
    for (const BudgetMonth &m : r.months)
        list << monthKey(m.year, m.month) + QLatin1Char(':') + QString::number(m.days);
    return list.join(QLatin1Char(' '));
}

// What one month of an intake budget should hold, worked out by hand.
struct IntakeRow
{
    double need, supplement, eaten, deficit, surplus, pastureEnd, daysAhead;
};

} // namespace

Q_DECLARE_METATYPE(std::vector<IntakeRow>)
Q_DECLARE_METATYPE(tovel::BudgetInputs)

class TestFeedBudget : public QObject
{
    Q_OBJECT

private slots:
    void constantYearBalances();
    void winterDeficit();
    void monthLengths_data();
    void monthLengths();
    void twentyFourMonthsAcrossYearEnd();
    void noAreaNoHeadNoGrowth();
    void openingBelowResidual();
    void animalUnits_data();
    void animalUnits();
    void animalUnitNames();
    void headCounts_data();
    void headCounts();
    void overwrittenUnitsUsedAndSaved();
    void severalCategories();
    void rotationalSuggestion_data();
    void rotationalSuggestion();
    void jsonRoundTrip();
    void jsonRefusals_data();
    void jsonRefusals();
    void jsonOutput();
    void csvOutput();
    void textOutput();
    void setMonthsKeepsGrowth();
    void supplementByMonth();
    void startAtKeepsGrowthWithItsMonth_data();
    void startAtKeepsGrowthWithItsMonth();
    void intakeCases_data();
    void intakeCases();
    void seasonInvariants();
    void supplementBeyondNeed();
    void summaryNamesSurplus();
};

void TestFeedBudget::constantYearBalances()
{
    // 100 ha growing 10 kg/ha/day give 1000 kg a day; 100 cows of 400 kg at
    // 2.5 % eat 1000 kg a day.
    const BudgetInputs in =
        budget(2026, 1, 100, 1500, 1000, std::vector<double>(12, 10), 100, 400, 2.5);
    const BudgetResult r = computeBudget(in);
    QCOMPARE(r.months.size(), std::size_t(12));
    QCOMPARE(r.dailyNeed, 1000.0);
    int days = 0;
    for (const BudgetMonth &m : r.months) {
        QCOMPARE(m.growth, 1000.0 * m.days);
        QCOMPARE(m.need, 1000.0 * m.days);
        QCOMPARE(m.balance, 0.0);
        QCOMPARE(m.balancePerHa, 0.0);
        QCOMPARE(m.pastureEnd, 1500.0);
        QCOMPARE(m.deficit, 0.0);
        QCOMPARE(m.daysAhead, 50.0); // (150000 - 100000) / 1000
        QCOMPARE(m.carryingHead, 100.0);
        QCOMPARE(m.carryingUnitsPerHa, 1.0); // 100 head of 1 EV on 100 ha
        days += m.days;
    }
    QCOMPARE(days, 365);
    QCOMPARE(r.deficitTotal, 0.0);
    QCOMPARE(r.unitsPerHa, 1.0);
    QVERIFY(r.warnings.isEmpty());
    QCOMPARE(budgetSummary(r), QStringLiteral("Ningún mes queda en déficit: el pasto alcanza para "
                                              "el rodeo en todo el período."));
}

void TestFeedBudget::winterDeficit()
{
    // 10 ha, 10 cows eating 100 kg a day; the pasture starts 200 kg/ha above
    // the residual, growth falls through the winter and comes back in August.
    const BudgetInputs in = budget(2026, 5, 10, 1000, 800, {10, 2, 0, 20}, 10, 400, 2.5);
    const BudgetResult r = computeBudget(in);
    compareRows(r, {
                       // May: growth 3100 = need 3100, 2000 kg above the residual: 20 days
                       {3100, 3100, 1000, 0, 20, 10},
                       // June: 600 grown, 3000 eaten, 2600 grazable: 400 short
                       {600, 3000, 800, 400, 0, 2},
                       // July: nothing grows, nothing above the residual
                       {0, 3100, 800, 3100, 0, 0},
                       // August: 6200 grown, 3100 eaten, 3100 left over: 31 days
                       {6200, 3100, 1110, 0, 31, 20},
                   });
    QCOMPARE(r.months[1].balancePerHa, -240.0);
    QCOMPARE(r.deficitTotal, 3500.0);
    QCOMPARE(budgetSummary(r), QStringLiteral("Meses en déficit (2): Junio 2026, Julio 2026. "
                                              "Total a suplementar: 3500.00 kg MS."));
    // One month short reads in the singular.
    const BudgetResult june = computeBudget(budget(2026, 6, 10, 1000, 800, {2}, 10, 400, 2.5));
    QCOMPARE(budgetSummary(june), QStringLiteral("Mes en déficit: Junio 2026. Total a suplementar: "
                                                 "400.00 kg MS."));
}

void TestFeedBudget::monthLengths_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("days");
    QTest::newRow("leap February") << 2028 << 2 << 29;
    QTest::newRow("common February") << 2027 << 2 << 28;
    QTest::newRow("century, not leap") << 2100 << 2 << 28;
    QTest::newRow("400th year, leap") << 2000 << 2 << 29;
    QTest::newRow("April") << 2026 << 4 << 30;
    QTest::newRow("December") << 2026 << 12 << 31;
}

void TestFeedBudget::monthLengths()
{
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, days);
    const BudgetResult r = computeBudget(budget(year, month, 10, 0, 0, {3}, 10, 400, 2.5));
    QCOMPARE(r.months.at(0).days, days);
    QCOMPARE(r.months.at(0).growth, 30.0 * days);
    QCOMPARE(r.months.at(0).need, 100.0 * days);
}

void TestFeedBudget::twentyFourMonthsAcrossYearEnd()
{
    const BudgetInputs in =
        budget(2026, 11, 10, 2000, 0, std::vector<double>(24, 10), 10, 400, 2.5);
    const BudgetResult r = computeBudget(in);
    QCOMPARE(r.months.size(), std::size_t(24));
    QCOMPARE(keys(r).section(QLatin1Char(' '), 0, 3),
             QStringLiteral("2026-11:30 2026-12:31 2027-01:31 2027-02:28"));
    QCOMPARE(keys(r).section(QLatin1Char(' '), 14, 16),
             QStringLiteral("2028-01:31 2028-02:29 2028-03:31"));
    QCOMPARE(monthKey(r.months.back().year, r.months.back().month), QStringLiteral("2028-10"));
    // Growth equals need every month: the 20000 kg standing stay all along.
    int days = 0;
    for (const BudgetMonth &m : r.months) {
        days += m.days;
        QCOMPARE(m.pastureEnd, 2000.0);
        QCOMPARE(m.daysAhead, 200.0);
    }
    QCOMPARE(days, 731); // 1 Nov 2026 to 1 Nov 2028, one leap day
}

void TestFeedBudget::noAreaNoHeadNoGrowth()
{
    // No area: nothing grows, nothing stands, the whole need is deficit.
    {
        const BudgetResult r = computeBudget(budget(2026, 1, 0, 1000, 500, {10, 10}, 10, 400, 2.5));
        compareRows(r, {{0, 3100, 0, 3100, 0, 0}, {0, 2800, 0, 2800, 0, 0}});
        QCOMPARE(r.months[0].balancePerHa, 0.0);
        QCOMPARE(r.months[0].carryingUnitsPerHa, 0.0);
        QCOMPARE(r.unitsPerHa, 0.0);
        QCOMPARE(r.deficitTotal, 5900.0);
        QCOMPARE(r.warnings.size(), 1);
        QVERIFY(r.warnings.at(0).contains(QStringLiteral("superficie")));
    }
    // No head: nothing eaten, the pasture grows, no deficit, nothing carried.
    {
        const BudgetResult r = computeBudget(budget(2026, 1, 10, 1000, 500, {5, 5}, 0, 400, 2.5));
        compareRows(r, {{1550, 0, 1155, 0, 0, 0}, {1400, 0, 1295, 0, 0, 0}});
        QCOMPARE(r.meanUnitsPerHead, 0.0);
        QCOMPARE(r.warnings.size(), 1);
        QVERIFY(r.warnings.at(0).contains(QStringLiteral("rodeo")));
    }
    // No growth all year: the standing pasture is eaten down, then all is deficit.
    {
        const BudgetResult r =
            computeBudget(budget(2026, 1, 10, 1000, 0, std::vector<double>(12, 0), 10, 400, 2.5));
        compareRows(r, {{0, 3100, 690, 0, 69, 0},
                        {0, 2800, 410, 0, 41, 0},
                        {0, 3100, 100, 0, 10, 0},
                        {0, 3000, 0, 2000, 0, 0},
                        {0, 3100, 0, 3100, 0, 0},
                        {0, 3000, 0, 3000, 0, 0},
                        {0, 3100, 0, 3100, 0, 0},
                        {0, 3100, 0, 3100, 0, 0},
                        {0, 3000, 0, 3000, 0, 0},
                        {0, 3100, 0, 3100, 0, 0},
                        {0, 3000, 0, 3000, 0, 0},
                        {0, 3100, 0, 3100, 0, 0}});
        QCOMPARE(r.deficitTotal, 36500.0 - 10000.0);
        QVERIFY(budgetSummary(r).startsWith(
            QStringLiteral("Meses en déficit (9): Abril 2026, Mayo 2026")));
    }
}

void TestFeedBudget::openingBelowResidual()
{
    // 500 standing against a residual of 800 (kg/ha, 10 ha): nothing is
    // grazable until growth lifts the pasture above the residual.
    {
        // June grows exactly what the herd eats: all of it goes to the
        // pasture, the herd is fed by supplement; July is balanced.
        const BudgetResult r = computeBudget(budget(2026, 6, 10, 500, 800, {10, 10}, 10, 400, 2.5));
        compareRows(r, {{3000, 3000, 800, 3000, 0, 10}, {3100, 3100, 800, 0, 0, 10}});
        QCOMPARE(r.warnings.size(), 1);
        QVERIFY(r.warnings.at(0).contains(QStringLiteral("remanente")));
    }
    {
        // Growth of twice the need: 3000 kg lift the pasture to the residual,
        // the other 3000 feed the herd.
        const BudgetResult r = computeBudget(budget(2026, 6, 10, 500, 800, {20}, 10, 400, 2.5));
        compareRows(r, {{6000, 3000, 800, 0, 0, 20}});
    }
    {
        // Little growth: the pasture stays below the residual, growing, and
        // the deficit is the herd's need, never more.
        const BudgetResult r = computeBudget(budget(2026, 6, 10, 500, 800, {5, 5}, 10, 400, 2.5));
        compareRows(r, {{1500, 3000, 650, 3000, 0, 5}, {1550, 3100, 800, 3100 - 50, 0, 5}});
    }
    {
        // With no herd nothing is short, however low the pasture.
        const BudgetResult r = computeBudget(budget(2026, 6, 10, 500, 800, {0}, 0, 0, 0));
        compareRows(r, {{0, 0, 500, 0, 0, 0}});
    }
}

void TestFeedBudget::animalUnits_data()
{
    QTest::addColumn<double>("liveWeight");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<double>("expected");
    QTest::addColumn<QString>("shown");
    QTest::newRow("400 kg, EV") << 400.0 << "EV" << 1.0 << "1.00";
    QTest::newRow("200 kg, EV") << 200.0 << "EV" << std::pow(0.5, 0.75) << "0.59";
    QTest::newRow("800 kg, EV") << 800.0 << "EV" << std::pow(2.0, 0.75) << "1.68";
    QTest::newRow("380 kg, UG") << 380.0 << "UG" << 1.0 << "1.00";
    QTest::newRow("450 kg, UA") << 450.0 << "UA" << 1.0 << "1.00";
    QTest::newRow("1000 lb, AU") << 453.6 << "AU" << 1.0 << "1.00";
    QTest::newRow("400 kg, UA") << 400.0 << "UA" << std::pow(400.0 / 450.0, 0.75) << "0.92";
    QTest::newRow("no weight") << 0.0 << "EV" << 0.0 << "0.00";
}

void TestFeedBudget::animalUnits()
{
    QFETCH(double, liveWeight);
    QFETCH(QString, unit);
    QFETCH(double, expected);
    QFETCH(QString, shown);
    const std::optional<AnimalUnit> u = unitFromCode(unit);
    QVERIFY(u);
    QCOMPARE(unitCode(*u), unit);
    const double units = metabolicUnitsPerHead(liveWeight, *u);
    QCOMPARE(units, expected);
    QCOMPARE(budgetFigure(units), shown);
    QCOMPARE(unitsPerHead(category(QStringLiteral("x"), 1, liveWeight, 3), *u), expected);
}

void TestFeedBudget::animalUnitNames()
{
    // The unit list reads in Spanish: code, name, reference weight.
    QStringList names;
    for (AnimalUnit unit : {AnimalUnit::EV, AnimalUnit::UG, AnimalUnit::UA, AnimalUnit::AU})
        names << unitDescription(unit);
    QCOMPARE(names,
             (QStringList{"EV: equivalente vaca (400 kg)", "UG: unidad ganadera (380 kg)",
                          "UA: unidad animal (450 kg)", "AU: unidad animal (EE. UU., 453.6 kg)"}));
}

void TestFeedBudget::headCounts_data()
{
    QTest::addColumn<double>("head");
    QTest::addColumn<QString>("shown");
    QTest::newRow("whole") << 150.0 << "150";
    QTest::newRow("none") << 0.0 << "0";
    QTest::newRow("a share") << 12.5 << "12.50";
    QTest::newRow("rounds to whole") << 69.999 << "70";
    QTest::newRow("large") << 99999.0 << "99999";
}

void TestFeedBudget::headCounts()
{
    QFETCH(double, head);
    QFETCH(QString, shown);
    QCOMPARE(headCount(head), shown);
}

void TestFeedBudget::overwrittenUnitsUsedAndSaved()
{
    BudgetInputs in = budget(2026, 1, 50, 1000, 0, {10}, 0, 0, 0);
    in.herd.push_back(category(QStringLiteral("Vacas"), 40, 400, 3, 0.8));
    in.herd.push_back(category(QStringLiteral("Terneros"), 10, 200, 3));
    const BudgetResult r = computeBudget(in);
    // 40 × 0.8 + 10 × 0.5946... units on 50 ha
    const double units = 40 * 0.8 + 10 * std::pow(0.5, 0.75);
    QCOMPARE(r.head, 50.0);
    QCOMPARE(r.meanUnitsPerHead, units / 50);
    QCOMPARE(r.unitsPerHa, units / 50);

    const QJsonObject o = budgetToJson(in);
    const QJsonArray herd = o.value(QStringLiteral("herd")).toArray();
    QCOMPARE(herd.at(0).toObject().value(QStringLiteral("unitsPerHead")).toDouble(), 0.8);
    QVERIFY(herd.at(1).toObject().value(QStringLiteral("unitsPerHead")).isNull());
    BudgetJsonError error;
    const std::optional<BudgetInputs> back = budgetFromJson(o, &error);
    QVERIFY2(back, qPrintable(error.message()));
    QCOMPARE(back->herd.at(0).unitsPerHead, std::optional<double>(0.8));
    QCOMPARE(back->herd.at(1).unitsPerHead, std::optional<double>());
    QCOMPARE(computeBudget(*back).unitsPerHa, units / 50);
}

void TestFeedBudget::severalCategories()
{
    // Cows 20 × 450 kg × 3 % = 270 kg/day, calves 10 × 150 kg × 4 % = 60 kg/day.
    BudgetInputs in = budget(2026, 9, 30, 1200, 600, {11}, 0, 0, 0);
    in.herd.push_back(category(QStringLiteral("Vacas"), 20, 450, 3));
    in.herd.push_back(category(QStringLiteral("Terneros"), 10, 150, 4));
    const BudgetResult r = computeBudget(in);
    QCOMPARE(r.dailyNeed, 330.0);
    QCOMPARE(r.head, 30.0);
    const BudgetMonth &m = r.months.at(0);
    QCOMPARE(m.need, 9900.0);
    QCOMPARE(m.growth, 9900.0);
    // 330 kg a day grown carry 330 / 11 = 30 head of the mean animal.
    QCOMPARE(m.carryingHead, 30.0);
    QCOMPARE(m.daysAhead, 30 * 600 / 330.0);
}

void TestFeedBudget::rotationalSuggestion_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<double>("area");
    QTest::addColumn<double>("opening");
    QTest::addColumn<double>("growth");
    QTest::addColumn<double>("head");
    QTest::addColumn<double>("liveWeight");
    QTest::addColumn<double>("intake");
    // The worked examples: 135.47 and 70.39 animals become whole head. They
    // eat the default intake, not the mode's forage allowance (3.5 and 6.5 %).
    QTest::newRow("equal availability") << 7 << 108.0 << 1200.0 << 8.0 << 135.0 << 410.0 << 2.5;
    QTest::newRow("different availability") << 8 << 108.0 << 1171.3 << 6.61 << 70.0 << 410.0 << 2.5;
}

void TestFeedBudget::rotationalSuggestion()
{
    QFETCH(int, mode);
    QFETCH(double, area);
    QFETCH(double, opening);
    QFETCH(double, growth);
    QFETCH(double, head);
    QFETCH(double, liveWeight);
    QFETCH(double, intake);
    const Example &ex = example(mode);
    PaddockTable table;
    for (const ExamplePaddock &p : ex.paddocks)
        table.push_back({QString(), p.area, p.availability, p.growth});
    const QDate today(2026, 12, 16);
    const BudgetInputs in = rotationalBudget(calculationMode(mode), ex.values, table, today);
    QCOMPARE(in.firstYear, 2026);
    QCOMPARE(in.firstMonth, 12);
    QCOMPARE(in.months, 12);
    QCOMPARE(in.area, area);
    QCOMPARE(in.openingAvailability, opening);
    QCOMPARE(in.residual, 0.0);
    QCOMPARE(in.growth, std::vector<double>(12, growth));
    QCOMPARE(in.unit, AnimalUnit::EV);
    QCOMPARE(in.herd.size(), std::size_t(1));
    QCOMPARE(in.herd[0], category(QStringLiteral("Rodeo"), head, liveWeight, intake));
    // What the suggestion holds can be saved and read back as it is.
    BudgetJsonError error;
    QCOMPARE(budgetFromJson(budgetToJson(in), &error), std::optional<BudgetInputs>(in));

    // A mode without paddocks suggests nothing but the months.
    const BudgetInputs none = rotationalBudget(calculationMode(1), example(1).values, {}, today);
    QCOMPARE(none, emptyBudget(today));
    QVERIFY(none.herd.empty());
    QCOMPARE(none.growth, std::vector<double>(12, 0.0));
}

void TestFeedBudget::jsonRoundTrip()
{
    BudgetInputs in = budget(2026, 7, 108, 1171.3, 0, {6, 8, 12, 25, 35, 40, 38, 30, 22, 15, 10, 6},
                             70, 410, 2.5);
    in.herd[0].name = QStringLiteral("Rodeo");
    in.unit = AnimalUnit::UG;
    in.herd.push_back(category(QStringLiteral("Vaquillonas \"1\" ñ"), 12.5, 280.25, 3, 0.75));
    in.herd[1].supplementByMonth = {0, 0, 0, 0, 1.5, 2, 2, 1.25, 0, 0, 0, 0};
    const QJsonObject o = budgetToJson(in);
    QCOMPARE(o.value(QStringLiteral("herd"))
                 .toArray()
                 .at(1)
                 .toObject()
                 .value(QStringLiteral("supplementByMonth"))
                 .toArray()
                 .size(),
             12);
    // Field names as plan files spell them.
    QCOMPARE(o.value(QStringLiteral("firstMonth")).toString(), QStringLiteral("2026-07"));
    QCOMPARE(o.value(QStringLiteral("months")).toInt(), 12);
    QCOMPARE(o.value(QStringLiteral("unit")).toString(), QStringLiteral("UG"));
    QCOMPARE(o.value(QStringLiteral("openingAvailability")).toDouble(), 1171.3);
    QCOMPARE(o.value(QStringLiteral("growth")).toArray().size(), 12);
    QCOMPARE(o.value(QStringLiteral("herd")).toArray().at(0).toObject().keys(),
             (QStringList{"head", "intake", "liveWeight", "name", "supplement", "unitsPerHead"}));
    QCOMPARE(o.value(QStringLiteral("ceiling")).toDouble(), BudgetInputs::DEFAULT_CEILING);
    // Growth typed by hand names no curve.
    QVERIFY(!o.contains(QStringLiteral("curve")));
    // Through the text of a file and back, unchanged.
    const QByteArray file = QJsonDocument(o).toJson();
    BudgetJsonError error;
    const std::optional<BudgetInputs> back =
        budgetFromJson(QJsonDocument::fromJson(file).object(), &error);
    QVERIFY2(back, qPrintable(error.message()));
    QCOMPARE(*back, in);
    QCOMPARE(QJsonDocument(budgetToJson(*back)).toJson(), file);
    // The issue's own example, typed by hand, reads.
    const QByteArray typed = R"({"firstMonth": "2026-07", "months": 12, "area": 108, "unit": "EV",
        "openingAvailability": 1171.3, "residual": 0,
        "growth": [6, 8, 12, 25, 35, 40, 38, 30, 22, 15, 10, 6],
        "herd": [{"name": "Rodeo", "head": 70, "liveWeight": 410, "intake": 2.5, "unitsPerHead": null}],
        "comment": "unknown fields are ignored"})";
    const std::optional<BudgetInputs> fromTyped =
        budgetFromJson(QJsonDocument::fromJson(typed).object(), &error);
    QVERIFY2(fromTyped, qPrintable(error.message()));
    in.herd.pop_back();
    in.unit = AnimalUnit::EV;
    QCOMPARE(*fromTyped, in);
}

void TestFeedBudget::jsonRefusals_data()
{
    QTest::addColumn<QByteArray>("change"); // a JSON object merged into a good budget
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("reason");
    const auto row = [](const char *name, const char *change, const char *field,
                        const char *reason) {
        QTest::newRow(name) << QByteArray(change) << QString::fromUtf8(field)
                            << QString::fromUtf8(reason);
    };
    row("month missing", R"({"firstMonth": null})", "budget.firstMonth", "falta el campo");
    row("month 13", R"({"firstMonth": "2026-13"})", "budget.firstMonth",
        "debe ser un mes escrito AAAA-MM, por ejemplo \"2026-07\"");
    row("month as number", R"({"firstMonth": 202607})", "budget.firstMonth",
        "debe ser un mes escrito AAAA-MM, por ejemplo \"2026-07\"");
    row("month in 2201", R"({"firstMonth": "2201-01"})", "budget.firstMonth",
        "debe ser un mes de los años 1900 a 2200");
    row("month in 1899", R"({"firstMonth": "1899-12"})", "budget.firstMonth",
        "debe ser un mes de los años 1900 a 2200");
    row("no months", R"({"months": 0, "growth": []})", "budget.months", "debe estar entre 1 y 24");
    row("25 months", R"({"months": 25})", "budget.months", "debe estar entre 1 y 24");
    row("months fraction", R"({"months": 1.5})", "budget.months", "debe ser un número entero");
    row("growth short", R"({"months": 3})", "budget.growth",
        "tiene 2 valores y el balance tiene 3 meses");
    row("growth not a list", R"({"growth": 5})", "budget.growth", "debe ser una lista de números");
    row("growth negative", R"({"growth": [1, -2]})", "budget.growth[1]", "el valor es negativo");
    row("growth text", R"({"growth": [1, "2"]})", "budget.growth[1]", "debe ser un número");
    row("area three decimals", R"({"area": 10.125})", "budget.area",
        "el valor tiene más de dos decimales");
    row("area too large", R"({"area": 100000})", "budget.area", "el valor es mayor que 99999.99");
    row("area text", R"({"area": "10"})", "budget.area", "debe ser un número");
    row("unknown unit", R"({"unit": "LU"})", "budget.unit",
        "debe ser \"EV\", \"UG\", \"UA\" o \"AU\"");
    row("unit lower case", R"({"unit": "ev"})", "budget.unit",
        "debe ser \"EV\", \"UG\", \"UA\" o \"AU\"");
    row("residual negative", R"({"residual": -1})", "budget.residual", "el valor es negativo");
    row("opening missing", R"({"openingAvailability": null})", "budget.openingAvailability",
        "falta el campo");
    row("herd not a list", R"({"herd": {}})", "budget.herd", "debe ser una lista de categorías");
    row("category not an object", R"({"herd": [3]})", "budget.herd[0]", "debe ser un objeto");
    row("name missing", R"({"herd": [{"head": 1, "liveWeight": 1, "intake": 1}]})",
        "budget.herd[0].name", "falta el campo");
    row("name number", R"({"herd": [{"name": 1, "head": 1, "liveWeight": 1, "intake": 1}]})",
        "budget.herd[0].name", "debe ser un texto");
    row("head three decimals",
        R"({"herd": [{"name": "a", "head": 1, "liveWeight": 1, "intake": 1}, {"name": "b", "head": 0.001, "liveWeight": 1, "intake": 1}]})",
        "budget.herd[1].head", "el valor tiene más de dos decimales");
    row("weight missing", R"({"herd": [{"name": "a", "head": 1, "intake": 1}]})",
        "budget.herd[0].liveWeight", "falta el campo");
    row("units negative",
        R"({"herd": [{"name": "a", "head": 1, "liveWeight": 1, "intake": 1, "unitsPerHead": -0.5}]})",
        "budget.herd[0].unitsPerHead", "el valor es negativo");
    row("units text",
        R"({"herd": [{"name": "a", "head": 1, "liveWeight": 1, "intake": 1, "unitsPerHead": "1"}]})",
        "budget.herd[0].unitsPerHead", "debe ser un número");
    row("supplement by month short",
        R"({"herd": [{"name": "a", "head": 1, "liveWeight": 1, "intake": 1, "supplementByMonth": [1]}]})",
        "budget.herd[0].supplementByMonth", "tiene 1 valores y el balance tiene 2 meses");
    row("supplement by month negative",
        R"({"herd": [{"name": "a", "head": 1, "liveWeight": 1, "intake": 1, "supplementByMonth": [1, -1]}]})",
        "budget.herd[0].supplementByMonth[1]", "el valor es negativo");
    row("supplement by month not a list",
        R"({"herd": [{"name": "a", "head": 1, "liveWeight": 1, "intake": 1, "supplementByMonth": 2}]})",
        "budget.herd[0].supplementByMonth", "debe ser una lista de números");
    // A herd as large as a farm's, names as long as a person writes them.
    const QByteArray category = R"({"name": "a", "head": 1, "liveWeight": 1, "intake": 1})";
    QByteArray herd = R"({"herd": [)" + category;
    for (int i = 1; i < BudgetInputs::MAX_CATEGORIES + 1; ++i)
        herd += ", " + category;
    QTest::newRow("201 categories") << herd + "]}" << QStringLiteral("budget.herd")
                                    << QStringLiteral("tiene más de 200 categorías");
    QTest::newRow("name of 201 characters")
        << R"({"herd": [{"name": ")" + QByteArray(201, 'v')
               + R"(", "head": 1, "liveWeight": 1, "intake": 1}]})"
        << QStringLiteral("budget.herd[0].name") << QStringLiteral("tiene más de 200 caracteres");
}

void TestFeedBudget::jsonRefusals()
{
    QFETCH(QByteArray, change);
    QFETCH(QString, field);
    QFETCH(QString, reason);
    QJsonObject o = budgetToJson(budget(2026, 7, 10, 1000, 0, {1, 2}, 5, 400, 3));
    const QJsonObject c = QJsonDocument::fromJson(change).object();
    QVERIFY(!c.isEmpty());
    for (auto it = c.begin(); it != c.end(); ++it) {
        if (it.value().isNull() && it.key() != QLatin1String("unitsPerHead"))
            o.remove(it.key()); // null here stands for "left out"
        else
            o.insert(it.key(), it.value());
    }
    BudgetJsonError error;
    QVERIFY(!budgetFromJson(o, &error));
    QCOMPARE(error.field, field);
    QCOMPARE(error.reason, reason);
    QCOMPARE(error.message(), field + QStringLiteral(": ") + reason);
}

void TestFeedBudget::jsonOutput()
{
    // A third of a kilogram per hectare and day shows the full precision.
    BudgetInputs in = budget(2027, 2, 3, 100, 0, {1.0 / 3}, 1, 400, 2.5);
    const QByteArray json = budgetJson(in, computeBudget(in));
    QCOMPARE(
        json,
        QByteArray("{\n"
                   "  \"unit\": \"EV\",\n"
                   "  \"months\": [\n"
                   "    {\"month\": \"2027-02\", \"days\": 28, \"growth\": 28, \"need\": 280, "
                   "\"supplement\": 0, \"eaten\": 280, "
                   "\"balance\": -252, \"pastureEnd\": 16, \"deficit\": 0, \"surplus\": 0, "
                   "\"daysAhead\": 4.8, "
                   "\"carryingHead\": 0.1, \"carryingUnitsPerHa\": 0.03333333333333333}\n"
                   "  ],\n"
                   "  \"deficitTotal\": 0,\n"
                   "  \"surplusTotal\": 0,\n"
                   "  \"warnings\": [\n"
                   "    \"El remanente es 0: el balance supone que el rodeo come el pasto hasta el "
                   "suelo. Indique el remanente que deja al salir de cada parcela.\"\n"
                   "  ]\n"
                   "}\n"));
    // Every field of a longer budget, read back by a JSON parser.
    const BudgetInputs winter = budget(2026, 5, 10, 1000, 800, {10, 2, 0, 20}, 10, 400, 2.5);
    const BudgetResult r = computeBudget(winter);
    QJsonParseError error;
    const QJsonObject o = QJsonDocument::fromJson(budgetJson(winter, r), &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);
    const QJsonArray months = o.value(QStringLiteral("months")).toArray();
    QCOMPARE(months.size(), 4);
    const QJsonObject june = months.at(1).toObject();
    QCOMPARE(june.keys(), (QStringList{"balance", "carryingHead", "carryingUnitsPerHa", "days",
                                       "daysAhead", "deficit", "eaten", "growth", "month", "need",
                                       "pastureEnd", "supplement", "surplus"}));
    // June: 10 ha standing at 1000 grow 600 and may be grazed down to 800,
    // so 10 600 - 8 000 = 2 600 of the 3 000 needed are eaten.
    QCOMPARE(june.value(QStringLiteral("eaten")).toDouble(), 2600.0);
    QCOMPARE(june.value(QStringLiteral("month")).toString(), QStringLiteral("2026-06"));
    QCOMPARE(june.value(QStringLiteral("deficit")).toDouble(), 400.0);
    QCOMPARE(june.value(QStringLiteral("balance")).toDouble(), -2400.0);
    QCOMPARE(june.value(QStringLiteral("pastureEnd")).toDouble(), 800.0);
    QCOMPARE(o.value(QStringLiteral("deficitTotal")).toDouble(), 3500.0);
    QCOMPARE(o.value(QStringLiteral("surplusTotal")).toDouble(), 0.0);
    QCOMPARE(o.value(QStringLiteral("warnings")).toArray().size(), 0);
    // Warnings are listed: no area, no need, residual 0.
    const BudgetInputs bare = budget(2026, 5, 0, 0, 0, {0}, 0, 0, 0);
    const QJsonObject w = QJsonDocument::fromJson(budgetOutput(bare, OutputFormat::Json)).object();
    QCOMPARE(w.value(QStringLiteral("warnings")).toArray().size(), 3);
}

void TestFeedBudget::csvOutput()
{
    const BudgetInputs in = budget(2026, 5, 10, 1000, 800, {10, 2}, 10, 400, 2.5);
    const QByteArray csv = budgetOutput(in, OutputFormat::Csv);
    const QList<QByteArray> lines = csv.split('\n');
    QCOMPARE(lines.size(), 4); // title line, two months, the final line end
    QCOMPARE(lines.at(0),
             QString::fromUtf8("Mes,Días,Crecimiento (kg MS/ha/día),Crecimiento del mes (kg MS),"
                               "Consumo (kg MS),Suplemento (kg MS),Pastoreado (kg MS),"
                               "Balance (kg MS),Balance por ha (kg MS/ha),"
                               "Pasto al final (kg MS/ha),Déficit (kg MS),Excedente (kg MS),"
                               "Días de oferta (Días),"
                               "Carga posible (Cabezas),Carga posible (EV/ha)")
                 .toUtf8());
    QCOMPARE(lines.at(1),
             QByteArray("2026-05,31,10.00,3100.00,3100.00,0.00,3100.00,0.00,0.00,1000.00,0.00,0.00,"
                        "20.00,10.00,1.00"));
    QCOMPARE(
        lines.at(2),
        QByteArray("2026-06,30,2.00,600.00,3000.00,0.00,2600.00,-2400.00,-240.00,800.00,400.00,"
                   "0.00,0.00,2.00,0.20"));
    QCOMPARE(lines.at(3), QByteArray());
}

void TestFeedBudget::textOutput()
{
    BudgetInputs in = budget(2026, 5, 10, 1000, 800, {10, 2}, 10, 400, 2.5);
    in.unit = AnimalUnit::UA;
    const QString text = QString::fromUtf8(budgetOutput(in, OutputFormat::Text));
    const QStringList lines = text.split(QLatin1Char('\n'));
    QVERIFY2(text.contains(QStringLiteral("Rodeo: 10 cabezas, 0.92 UA/ha (0.92 UA por cabeza)")),
             qPrintable(text));
    // The two month rows hold the same figures as the csv, aligned under their titles.
    const int titles =
        int(lines.indexOf(QRegularExpression(QStringLiteral("^Mes +Días +Crecimiento.*"))));
    QVERIFY2(titles > 0, qPrintable(text));
    QVERIFY(lines.at(titles + 1).trimmed().startsWith(QStringLiteral("Días  kg MS/ha/día")));
    QVERIFY(lines.at(titles + 1).endsWith(QStringLiteral("UA/ha")));
    const QStringList may = lines.at(titles + 2).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QCOMPARE(may,
             (QStringList{"Mayo", "2026", "31", "10.00", "3100.00", "3100.00", "0.00", "3100.00",
                          "0.00", "0.00", "1000.00", "0.00", "0.00", "20.00", "10.00", "0.92"}));
    QCOMPARE(lines.at(titles + 1).size(), lines.at(titles + 3).size());
    QVERIFY(text.contains(
        QStringLiteral("Mes en déficit: Junio 2026. Total a suplementar: 400.00 kg MS.")));
    for (const QString &line : lines)
        QVERIFY(!line.endsWith(QLatin1Char(' ')));
}

void TestFeedBudget::setMonthsKeepsGrowth()
{
    BudgetInputs in = budget(2026, 1, 1, 0, 0, {1, 2, 3}, 0, 0, 0);
    in.setMonths(5);
    QCOMPARE(in.growth, (std::vector<double>{1, 2, 3, 3, 3}));
    in.setMonths(2);
    QCOMPARE(in.growth, (std::vector<double>{1, 2}));
    QCOMPARE(in.months, 2);
}

// One category supplemented the same every month, another month by month:
// each month charges what is planned for it, and the words say it changes.
void TestFeedBudget::supplementByMonth()
{
    BudgetInputs in = budget(2026, 5, 100, 3000, 500, {10, 10, 10}, 10, 400, 2.5);
    in.herd[0].supplement = 2; // 10 head x 2 = 20 kg DM a day
    in.herd.push_back(category(QStringLiteral("Terneros"), 5, 150, 3));
    in.herd[1].supplementByMonth = {0, 4, 1}; // 5 head: 0, 20, 5 kg DM a day
    const BudgetResult r = computeBudget(in);
    // Need: (10 x 400 x 2.5 + 5 x 150 x 3) / 100 = 122.5 kg DM a day.
    QCOMPARE(r.dailyNeed, 122.5);
    const double perDay[] = {20, 40, 25};
    for (int i = 0; i < 3; ++i) {
        const BudgetMonth &m = r.months[std::size_t(i)];
        QCOMPARE(m.supplement, perDay[i] * m.days);
        QCOMPARE(m.eaten, (122.5 - perDay[i]) * m.days);
    }
    QCOMPARE(r.dailySupplement, 40.0);
    QCOMPARE(r.dailySupplementLeast, 20.0);
    QCOMPARE(plannedSupplement(r), QStringLiteral("20.00 a 40.00"));
    QCOMPARE(categorySupplement(in.herd[0]), QStringLiteral("2.00"));
    QCOMPARE(categorySupplement(in.herd[1]), QStringLiteral("por mes"));
    // The months of the period carry it along.
    in.setMonths(4);
    QCOMPARE(in.herd[1].supplementByMonth, (std::vector<double>{0, 4, 1, 1}));
    QVERIFY(in.herd[0].supplementByMonth.empty());
    in.startAt(2026, 6);
    QCOMPARE(in.herd[1].supplementByMonth, (std::vector<double>{4, 1, 1, 0}));
}

// A period moved to begin in another month: each calendar month keeps its
// growth; months new to the period take that of the same month of the year,
// else that of the old first month.
void TestFeedBudget::startAtKeepsGrowthWithItsMonth_data()
{
    QTest::addColumn<int>("fromYear");
    QTest::addColumn<int>("fromMonth");
    QTest::addColumn<std::vector<double>>("growth");
    QTest::addColumn<int>("toYear");
    QTest::addColumn<int>("toMonth");
    QTest::addColumn<std::vector<double>>("moved");

    const std::vector<double> year{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}; // January = 1
    QTest::newRow("a year, two months later")
        << 2027 << 1 << year << 2027 << 3
        << std::vector<double>{3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 1, 2};
    QTest::newRow("a year, into the year before")
        << 2027 << 3 << std::vector<double>{3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 1, 2} << 2026 << 12
        << std::vector<double>{12, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    QTest::newRow("four months, one later") << 2026 << 5 << std::vector<double>{10, 2, 0, 20}
                                            << 2026 << 6 << std::vector<double>{2, 0, 20, 10};
    QTest::newRow("four months, far away") << 2026 << 5 << std::vector<double>{10, 2, 0, 20} << 2030
                                           << 1 << std::vector<double>{10, 10, 10, 10};
    QTest::newRow("same month") << 2026 << 5 << std::vector<double>{10, 2} << 2026 << 5
                                << std::vector<double>{10, 2};
}

void TestFeedBudget::startAtKeepsGrowthWithItsMonth()
{
    QFETCH(int, fromYear);
    QFETCH(int, fromMonth);
    QFETCH(std::vector<double>, growth);
    QFETCH(int, toYear);
    QFETCH(int, toMonth);
    QFETCH(std::vector<double>, moved);
    BudgetInputs in = budget(fromYear, fromMonth, 10, 0, 0, growth, 0, 0, 0);
    in.startAt(toYear, toMonth);
    QCOMPARE(in.firstYear, toYear);
    QCOMPARE(in.firstMonth, toMonth);
    QCOMPARE(in.months, int(moved.size()));
    QCOMPARE(in.growth, moved);
}

void TestFeedBudget::intakeCases_data()
{
    QTest::addColumn<BudgetInputs>("inputs");
    QTest::addColumn<std::vector<IntakeRow>>("rows");

    // Every case: 70 cows of 410 kg eating 2.5 % of their weight a day,
    // 70 x 410 x 2.5 / 100 = 717.5 kg DM a day; ceiling 3000 kg DM/ha.
    const auto cows = [](int year, int month, double area, double opening, double residual,
                         std::vector<double> growth, double supplement) {
        BudgetInputs b =
            budget(year, month, area, opening, residual, std::move(growth), 70, 410, 2.5);
        b.ceiling = 3000;
        b.herd[0].supplement = supplement;
        return b;
    };

    // All surplus: 100 ha at 2800 kg DM/ha, residual 1000, 30 kg DM/ha/day.
    // October (31 d): need 717.5 x 31 = 22242.5; growth 30 x 100 x 31 = 93000;
    //   standing 280000 + 93000 = 373000, grazable 373000 - 100000 = 273000,
    //   eaten 22242.5, left 350757.5 > ceiling 300000: surplus 50757.5,
    //   3000 kg DM/ha; days ahead (300000 - 100000) / 717.5.
    // November (30 d): need 717.5 x 30 = 21525; growth 90000; standing
    //   300000 + 90000 = 390000, eaten 21525, left 368475: surplus 68475.
    QTest::newRow("all surplus") << cows(2026, 10, 100, 2800, 1000, {30, 30}, 0)
                                 << std::vector<IntakeRow>{
                                        {22242.5, 0, 22242.5, 0, 50757.5, 3000, 200000 / 717.5},
                                        {21525, 0, 21525, 0, 68475, 3000, 200000 / 717.5}};

    // Winter deficit with supplement: 100 ha at 1100, residual 1000, 2 kg DM
    // per head a day of supplement (140 kg DM a day).
    // June (30 d): need 21525, supplement 140 x 30 = 4200, from pasture
    //   17325; growth 5 x 100 x 30 = 15000; standing 110000 + 15000 = 125000,
    //   grazable 25000 >= 17325: eaten 17325, left 107675 (1076.75/ha);
    //   days ahead (107675 - 100000) / 717.5.
    // July (31 d): need 22242.5, supplement 4340, from pasture 17902.5;
    //   growth 3 x 100 x 31 = 9300; standing 116975, grazable 16975: eaten
    //   16975, deficit 17902.5 - 16975 = 927.5, left at the residual.
    // August (31 d), nothing grows: grazable 0, deficit 17902.5 (the need
    //   less the supplement, never more than the need).
    QTest::newRow("winter deficit with supplement")
        << cows(2026, 6, 100, 1100, 1000, {5, 3, 0}, 2)
        << std::vector<IntakeRow>{{21525, 4200, 17325, 0, 0, 1076.75, 7675 / 717.5},
                                  {22242.5, 4340, 16975, 927.5, 0, 1000, 0},
                                  {22242.5, 4340, 0, 17902.5, 0, 1000, 0}};

    // Opening below the residual: 50 ha at 600, residual 1000.
    // September (30 d): growth 5 x 50 x 30 = 7500; standing 30000 + 7500 =
    //   37500 < 50000: nothing grazable, the whole need 21525 is deficit and
    //   the growth stays (750/ha).
    // October (31 d): growth 30 x 50 x 31 = 46500; standing 84000, grazable
    //   34000 >= 22242.5: eaten, left 61757.5 (1235.15/ha); days ahead
    //   11757.5 / 717.5.
    QTest::newRow("opening below the residual")
        << cows(2026, 9, 50, 600, 1000, {5, 30}, 0)
        << std::vector<IntakeRow>{{21525, 0, 0, 21525, 0, 750, 0},
                                  {22242.5, 0, 22242.5, 0, 0, 1235.15, 11757.5 / 717.5}};
}

void TestFeedBudget::intakeCases()
{
    QFETCH(BudgetInputs, inputs);
    QFETCH(std::vector<IntakeRow>, rows);
    const BudgetResult r = computeBudget(inputs);
    QCOMPARE(r.dailyNeed, 717.5);
    QCOMPARE(r.months.size(), rows.size());
    double deficit = 0;
    double surplus = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const BudgetMonth &m = r.months[i];
        const IntakeRow &e = rows[i];
        const QByteArray at = "month " + QByteArray::number(int(i) + 1);
        QVERIFY2(qFuzzyCompare(m.need, e.need), at + " need " + QByteArray::number(m.need));
        QVERIFY2(qFuzzyCompare(1 + m.supplement, 1 + e.supplement), at + " supplement");
        QVERIFY2(qFuzzyCompare(1 + m.eaten, 1 + e.eaten),
                 at + " eaten " + QByteArray::number(m.eaten));
        QVERIFY2(qFuzzyCompare(1 + m.deficit, 1 + e.deficit),
                 at + " deficit " + QByteArray::number(m.deficit));
        QVERIFY2(qFuzzyCompare(1 + m.surplus, 1 + e.surplus),
                 at + " surplus " + QByteArray::number(m.surplus));
        QVERIFY2(qFuzzyCompare(m.pastureEnd, e.pastureEnd),
                 at + " pasture " + QByteArray::number(m.pastureEnd));
        QVERIFY2(qFuzzyCompare(1 + m.daysAhead, 1 + e.daysAhead),
                 at + " days ahead " + QByteArray::number(m.daysAhead));
        deficit += e.deficit;
        surplus += e.surplus;
    }
    QVERIFY(qFuzzyCompare(1 + r.deficitTotal, 1 + deficit));
    QVERIFY(qFuzzyCompare(1 + r.surplusTotal, 1 + surplus));
}

void TestFeedBudget::seasonInvariants()
{
    // 70 cows of 410 kg at 2.5 % on 108 ha, a year from July with a winter
    // shortfall and a spring flush: whatever the month, the herd is fed from
    // supplement, pasture and deficit exactly, the deficit never exceeds the
    // intake, the pasture never stands above the ceiling.
    BudgetInputs in =
        budget(2026, 7, 108, 1000, 900, {2, 3, 12, 25, 45, 50, 38, 30, 22, 15, 4, 2}, 70, 410, 2.5);
    in.herd[0].supplement = 1;
    const BudgetResult r = computeBudget(in);
    bool winterDeficit = false;
    bool springSurplus = false;
    for (const BudgetMonth &m : r.months) {
        const QByteArray at = monthKey(m.year, m.month).toUtf8();
        QVERIFY2(m.deficit >= 0 && m.deficit <= m.need, at);
        QVERIFY2(qFuzzyCompare(m.supplement + m.eaten + m.deficit, m.need), at);
        QVERIFY2(m.pastureEnd <= in.ceiling, at);
        QVERIFY2(m.surplus == 0 || m.pastureEnd == in.ceiling, at);
        winterDeficit |=
            m.deficit > 0 && (m.month == 7 || m.month == 8 || m.month == 5 || m.month == 6);
        springSurplus |= m.surplus > 0 && m.month >= 10 && m.month <= 12;
    }
    QVERIFY(winterDeficit);
    QVERIFY(springSurplus);
}

void TestFeedBudget::supplementBeyondNeed()
{
    // 10 head eating 10 kg each, given 15 kg: only the 100 kg a day they eat
    // count, and the pasture is not grazed.
    BudgetInputs in = budget(2026, 1, 10, 1500, 1000, {10}, 10, 400, 2.5);
    in.herd[0].supplement = 15;
    const BudgetResult r = computeBudget(in);
    QCOMPARE(r.months[0].supplement, 3100.0);
    QCOMPARE(r.months[0].eaten, 0.0);
    QCOMPARE(r.months[0].deficit, 0.0);
    QCOMPARE(r.months[0].pastureEnd, 1500.0 + 10 * 31);
}

void TestFeedBudget::summaryNamesSurplus()
{
    BudgetInputs in = budget(2026, 10, 100, 2800, 1000, {30, 30, 1}, 70, 410, 2.5);
    const BudgetResult r = computeBudget(in);
    QCOMPARE(
        budgetSummary(r),
        QStringLiteral("Ningún mes queda en déficit: el pasto alcanza para el rodeo en todo el "
                       "período. Meses con excedente (2): Octubre 2026, Noviembre 2026. "
                       "Excedente sobre la cobertura máxima, para reservar como heno o silo: "
                       "119232.50 kg MS."));
    // With a supplement planned, the deficit is what is still missing.
    in = budget(2026, 6, 100, 1100, 1000, {5, 3}, 70, 410, 2.5);
    in.herd[0].supplement = 2;
    QCOMPARE(budgetSummary(computeBudget(in)),
             QStringLiteral("Mes en déficit: Julio 2026. Total a suplementar además del "
                            "suplemento previsto: 927.50 kg MS."));
}

QTEST_GUILESS_MAIN(TestFeedBudget)
#include "test_feedbudget.moc"
