// The rotation month by month: each month's regrowth and rest, and the
// rotational computation run on that month's growth and rest; the plan's
// "season" object.

#include "app/core/exampledata.h"
#include "app/core/grazingmodel.h"
#include "app/core/quantityformat.h"
#include "budget/core/budgetinputs.h"
#include "calc/core/calculation.h"
#include "calc/core/calculationmodes.h"
#include "app/core/paddocktable.h"
#include "plan/core/plansections.h"
#include "plan/core/sampleplan.h"
#include "schedule/core/grazingschedule.h"
#include "budget/core/seasonformat.h"
#include "budget/core/seasontable.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include <cmath>

using namespace tovel;

namespace {

const std::vector<double> curve = {6, 8, 12, 25, 35, 40, 38, 30, 22, 15, 10, 6};

// The sample season: example 8's rotation, a year from July, residual 900.
BudgetInputs seasonBudget(std::vector<double> growth = curve, double herd = 70)
{
    BudgetInputs b;
    b.firstYear = 2026;
    b.firstMonth = 7;
    b.months = static_cast<int>(growth.size());
    b.growth = std::move(growth);
    b.area = 108;
    b.residual = 900;
    HerdCategory cows;
    cows.name = QStringLiteral("Vacas");
    cows.head = herd;
    cows.liveWeight = 410;
    b.herd.push_back(cows);
    return b;
}

SeasonTable example8Season(const BudgetInputs &budget, const SeasonSettings &settings = {})
{
    return computeSeason(calculationMode(8), example(8).values, examplePaddockTable(example(8)),
                         budget, settings);
}

} // namespace

class TestSeasonTable : public QObject
{
    Q_OBJECT

private slots:
    void example8ByHand_data();
    void example8ByHand();
    void restBounds_data();
    void restBounds();
    void equalAvailabilityTakesTheMonthsGrowth();
    void overstockedMonths();
    void winterRotationsLonger();
    void settingsRoundTrip();
    void settingsRefusals_data();
    void settingsRefusals();
    void jsonShape();
    void samplePlanCalendar();
};

void TestSeasonTable::example8ByHand_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < 12; ++i)
        QTest::newRow(qPrintable(QStringLiteral("month %1, growth %2").arg(i + 1).arg(curve[i])))
            << i;
}

void TestSeasonTable::example8ByHand()
{
    QFETCH(int, index);
    const SeasonTable table = example8Season(seasonBudget());
    QVERIFY(table.ok());
    QCOMPARE(table.months.size(), std::size_t(12));
    const SeasonMonth &m = table.months[static_cast<std::size_t>(index)];

    // Example 8: six paddocks of 16, 20, 15, 25, 13 and 19 ha (108 ha) at
    // 1200, 1300, 1100, 1000, 1600 and 1000 kg DM/ha growing 6, 8, 6, 6, 8
    // and 6 kg DM/ha/day. Entry cover, weighted by area:
    // (16x1200 + 20x1300 + 15x1100 + 25x1000 + 13x1600 + 19x1000) / 108 =
    // 126500 / 108; mean growth (96 + 160 + 90 + 150 + 104 + 114) / 108 =
    // 714 / 108.
    const double entry = 126500.0 / 108;
    const double meanGrowth = 714.0 / 108;
    QVERIFY(qFuzzyCompare(table.entryCover, entry));
    QVERIFY(qFuzzyCompare(table.meanGrowth, meanGrowth));

    // The month's regrowth: (entry - 900) / growth days, kept between 25 and
    // 73 and typed into DESCANSO with two decimals.
    const double growth = curve[static_cast<std::size_t>(index)];
    const double regrowth = (entry - 900) / growth;
    const double rest = shownQuantity(std::clamp(regrowth, 25.0, 73.0));
    QCOMPARE(m.growth, growth);
    QVERIFY(m.regrowthDays.has_value());
    QVERIFY(qFuzzyCompare(*m.regrowthDays, regrowth));
    QCOMPARE(m.rest, rest);
    QCOMPARE(m.noRegrowth, false);

    // The rotational page's own computation, run by hand: DESCANSO is the
    // rest, every paddock grows its own rate scaled by growth / mean growth.
    std::vector<double> inputs = example(8).values; // PV, NOF, NRO_POTREROS, DESCANSO
    inputs[3] = rest;
    PaddockTable paddocks = examplePaddockTable(example(8));
    for (Paddock &p : paddocks)
        p.growth = p.growth * growth / meanGrowth;
    GrazingModel model;
    const CalculationResult byHand = computeMode(calculationMode(8), model, inputs, paddocks);
    QCOMPARE(m.rotation, model.LR);
    QCOMPARE(m.animals, model.NRO_ANIM);
    std::vector<double> stays;
    for (const ResultLine &line : byHand.results) {
        if (line.variable.isEmpty())
            stays.push_back(line.value);
    }
    QCOMPARE(m.stays, stays);
    QCOMPARE(m.herd, 70.0);
    QCOMPARE(m.overstocked, 70 > model.NRO_ANIM);
    // The rotation is the rest and one mean stay: rest x 6 / 5.
    QVERIFY(qFuzzyCompare(m.rotation, rest * 6 / 5));
}

void TestSeasonTable::restBounds_data()
{
    QTest::addColumn<double>("growth");
    QTest::addColumn<bool>("regrows");
    QTest::addColumn<double>("rest");
    QTest::addColumn<bool>("noRegrowth");
    // Entry 1200, residual 900: 300 kg DM/ha to grow back; rests 25 to 73.
    QTest::newRow("nothing grows") << 0.0 << false << 73.0 << true;
    QTest::newRow("needs 75 days") << 4.0 << true << 73.0 << true;
    QTest::newRow("needs just under the maximum") << 4.11 << true << 72.99 << false;
    QTest::newRow("needs 37.5 days") << 8.0 << true << 37.5 << false;
    QTest::newRow("needs exactly the minimum") << 12.0 << true << 25.0 << false;
    QTest::newRow("needs 7.5 days, rests the minimum") << 40.0 << true << 25.0 << false;
}

void TestSeasonTable::restBounds()
{
    QFETCH(double, growth);
    QFETCH(bool, regrows);
    QFETCH(double, rest);
    QFETCH(bool, noRegrowth);
    // Example 7: equal paddocks at 1200 kg DM/ha.
    BudgetInputs budget = seasonBudget({growth});
    const SeasonTable table = computeSeason(calculationMode(7), example(7).values,
                                            examplePaddockTable(example(7)), budget, {});
    QVERIFY(table.ok());
    QCOMPARE(table.entryCover, 1200.0);
    const SeasonMonth &m = table.months.at(0);
    QCOMPARE(m.regrowthDays.has_value(), regrows);
    if (regrows)
        QVERIFY(qFuzzyCompare(*m.regrowthDays, 300 / growth));
    QCOMPARE(m.rest, rest);
    QCOMPARE(m.noRegrowth, noRegrowth);
    QCOMPARE(shownQuantity(seasonRest(m.regrowthDays, SeasonSettings())), rest);
}

void TestSeasonTable::equalAvailabilityTakesTheMonthsGrowth()
{
    // Example 7 in a month of 20 kg DM/ha/day: CRECIMIENTO is 20, DESCANSO
    // the minimum 25 (300 / 20 = 15 days of regrowth).
    const SeasonTable table =
        computeSeason(calculationMode(7), example(7).values, examplePaddockTable(example(7)),
                      seasonBudget({20}), {});
    std::vector<double> inputs =
        example(7).values; // PV, NOF, NRO_POTREROS, MSI, CRECIMIENTO, DESCANSO
    inputs[4] = 20;
    inputs[5] = 25;
    const int count = static_cast<int>(inputs[2]);
    PaddockTable paddocks = examplePaddockTable(example(7));
    sizeEqualTable(paddocks, count, inputs[3], 20);
    GrazingModel model;
    const CalculationResult byHand = computeMode(calculationMode(7), model, inputs, paddocks);
    const SeasonMonth &m = table.months.at(0);
    QCOMPARE(m.rest, 25.0);
    QCOMPARE(m.animals, model.NRO_ANIM);
    QCOMPARE(m.rotation, model.LR);
    QCOMPARE(m.stays.size(), std::size_t(count));
    std::size_t stay = 0;
    for (const ResultLine &line : byHand.results) {
        if (line.variable.isEmpty())
            QCOMPARE(m.stays.at(stay++), line.value);
    }
    QCOMPARE(stay, m.stays.size());
}

void TestSeasonTable::overstockedMonths()
{
    // 120 head: more than the winter rotation carries, fewer than spring's.
    const SeasonTable table = example8Season(seasonBudget(curve, 120));
    int over = 0;
    for (const SeasonMonth &m : table.months) {
        QCOMPARE(m.overstocked, 120 > m.animals);
        over += m.overstocked;
    }
    QVERIFY(over > 0);
    QVERIFY(over < 12);
}

void TestSeasonTable::winterRotationsLonger()
{
    const SeasonTable table = example8Season(seasonBudget());
    // July (growth 6) against November (growth 35).
    QVERIFY(table.months.at(0).rotation > table.months.at(4).rotation);
    QVERIFY(table.months.at(0).stays.at(0) > table.months.at(4).stays.at(0));
}

void TestSeasonTable::settingsRoundTrip()
{
    SeasonSettings s;
    s.minimumRest = 20.5;
    s.maximumRest = 120;
    const QJsonObject o = seasonSettingsToJson(s);
    QCOMPARE(o.keys(), (QStringList{"maximumRest", "minimumRest"}));
    const SeasonSettingsReading back = readSeasonSettings(o);
    QVERIFY2(back.ok(), qPrintable(back.field + ": " + back.reason));
    QVERIFY(back.settings == s);
    // Left out: the defaults.
    QVERIFY(readSeasonSettings(QJsonValue(QJsonValue::Undefined)).settings == SeasonSettings());
    QVERIFY(readSeasonSettings(QJsonObject()).settings == SeasonSettings());
}

void TestSeasonTable::settingsRefusals_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("field");
    QTest::newRow("not an object") << QByteArray(R"({"s": 3})") << "season";
    QTest::newRow("negative") << QByteArray(R"({"s": {"minimumRest": -1}})")
                              << "season.minimumRest";
    QTest::newRow("three decimals")
        << QByteArray(R"({"s": {"maximumRest": 60.001}})") << "season.maximumRest";
    QTest::newRow("text") << QByteArray(R"({"s": {"maximumRest": "60"}})") << "season.maximumRest";
    QTest::newRow("minimum above maximum")
        << QByteArray(R"({"s": {"minimumRest": 80}})") << "season.maximumRest";
}

void TestSeasonTable::settingsRefusals()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, field);
    const SeasonSettingsReading reading =
        readSeasonSettings(QJsonDocument::fromJson(json).object().value(QStringLiteral("s")));
    QVERIFY(!reading.ok());
    QCOMPARE(reading.field, field);
    QVERIFY(!reading.reason.isEmpty());
}

void TestSeasonTable::jsonShape()
{
    std::vector<double> growth = curve;
    growth[1] = 0;
    const SeasonTable table = example8Season(seasonBudget(growth));
    QJsonParseError error;
    const QJsonObject o = QJsonDocument::fromJson(seasonJson(table), &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);
    QCOMPARE(o.value(QStringLiteral("mode")).toString(), QStringLiteral("ROTATIVO_DIFERENTE"));
    const QJsonArray months = o.value(QStringLiteral("months")).toArray();
    QCOMPARE(months.size(), 12);
    const QJsonObject august = months.at(1).toObject();
    QCOMPARE(august.keys(),
             (QStringList{"animals", "growth", "herd", "month", "noRegrowth", "overstocked",
                          "regrowthDays", "rest", "rotation", "stays"}));
    QCOMPARE(august.value(QStringLiteral("month")).toString(), QStringLiteral("2026-08"));
    // Nothing grows: no regrowth, the maximum rest, marked.
    QVERIFY(august.value(QStringLiteral("regrowthDays")).isNull());
    QCOMPARE(august.value(QStringLiteral("rest")).toDouble(), 73.0);
    QCOMPARE(august.value(QStringLiteral("noRegrowth")).toBool(), true);
    QCOMPARE(august.value(QStringLiteral("stays")).toArray().size(), 6);
    // Full precision: the figures read back as computed.
    const QJsonObject july = months.at(0).toObject();
    QCOMPARE(july.value(QStringLiteral("regrowthDays")).toDouble(), *table.months[0].regrowthDays);
    QCOMPARE(july.value(QStringLiteral("animals")).toDouble(), table.months[0].animals);
    // The text form says "sin rebrote" for August.
    QVERIFY(seasonText(table).contains("sin rebrote"));
    QVERIFY(seasonText(table).contains("NO REBROTA"));
}

void TestSeasonTable::samplePlanCalendar()
{
    // The manual's sample plan: a year from July, growth from 6 in winter to
    // 40 in December, residual 900, moves at 08:00.
    const Plan plan = samplePlan();
    const PlanSections sections = samplePlanSections();
    const CalculationMode &mode = selectedRotationalMode(plan);
    const SeasonTable season = computeSeason(mode, plan.inputsOf(mode), plan.paddocksOf(mode),
                                             sections.budget, sections.season);
    QVERIFY(season.ok());
    GrazingModel model;
    const CalculationResult typed =
        computeMode(mode, model, plan.inputsOf(mode), plan.paddocksOf(mode));
    RotationStays rotation = rotationStays(mode, &typed).rotation;
    followSeason(rotation, season);
    ScheduleSettings settings = sections.schedule;
    settings.days = 365;
    const GrazingSchedule s = buildSchedule(rotation, settings);
    QVERIFY2(s.ok(), qPrintable(s.error));
    QCOMPARE(s.start.date(), QDate(2026, 7, 1));

    // A round that begins in winter lasts longer than one that begins in
    // spring.
    const int paddocks = s.grazedCount();
    double winter = 0;
    double spring = 0;
    for (std::size_t first = 0; first + paddocks <= s.visits.size(); first += paddocks) {
        const QDate begins = s.instant(s.visits[first].entryMinute).date();
        const double length =
            double(s.visits[first + paddocks - 1].exitMinute - s.visits[first].entryMinute)
            / (24 * 60);
        if (begins.month() == 7 && winter == 0)
            winter = length;
        if ((begins.month() == 10 || begins.month() == 11) && spring == 0)
            spring = length;
    }
    QVERIFY2(winter > 0 && spring > 0, "a round in July and one in October or November");
    QVERIFY2(winter > spring, qPrintable(QStringLiteral("%1 against %2").arg(winter).arg(spring)));

    // No visit is flagged unless what grew over its rest, worked out here
    // day by day from the months' growth, falls short by more than 1 %.
    const double needed = season.entryCover - season.residual;
    for (const ScheduleVisit &v : s.visits) {
        if (std::isnan(v.restBefore))
            continue;
        const QDateTime from = s.instant(v.entryMinute).addSecs(qint64(-v.restBefore * 24 * 3600));
        double grown = 0;
        for (QDateTime t = from; t < s.instant(v.entryMinute); t = t.addSecs(3600)) {
            double growth = 0;
            for (const SeasonMonth &m : season.months) {
                if (m.month == t.date().month())
                    growth = m.growth;
            }
            grown += growth / 24;
        }
        const QByteArray at = QByteArray::number(v.paddock) + "/" + QByteArray::number(v.number);
        QVERIFY2(std::abs(grown - v.regrowth) < 0.5, at);
        if (std::abs(grown - needed * 0.99) > 0.5)
            QVERIFY2(v.shortRest == (grown < needed * 0.99), at);
    }
}

QTEST_GUILESS_MAIN(TestSeasonTable)
#include "test_seasontable.moc"
