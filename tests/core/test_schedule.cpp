// The grazing calendar: the rotation's stays turned into dated visits, the
// moves at a fixed hour, the rests checked against the minimum, its settings
// in a plan file and its output forms (text, csv, JSON, iCalendar).

#include "app/core/exampledata.h"
#include "app/core/grazingmodel.h"
#include "calc/core/calculation.h"
#include "calc/core/calculationmodes.h"
#include "app/core/paddocktable.h"
#include "plan/core/plansections.h"
#include "schedule/core/grazingschedule.h"
#include "schedule/core/icalendar.h"
#include "schedule/core/scheduleformat.h"
#include "schedule/core/schedulerun.h"
#include "schedule/core/schedulesettings.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <set>

using namespace tovel;

namespace {

const CalculationMode &different()
{
    return calculationMode(8);
}

CalculationResult computed(const std::vector<double> &inputs, const PaddockTable &table)
{
    GrazingModel model;
    return computeMode(different(), model, inputs, table);
}

CalculationResult example8()
{
    return computed(example(8).values, examplePaddockTable(example(8)));
}

ScheduleSettings settingsFrom(const QDateTime &start, int days)
{
    ScheduleSettings s = defaultScheduleSettings(start.date());
    s.start = start;
    s.days = days;
    // The exact instants of the stays, not the moves at a fixed hour.
    s.fixedHour.reset();
    return s;
}

const QDateTime exampleStart = scheduleDateTime(QDate(2026, 12, 16), QTime(8, 0));

// The rotation of a computed mode, asked to grow back `needed` kg DM/ha
// between visits.
RotationStays withRegrowth(const CalculationResult &result, double needed)
{
    RotationStays rotation = rotationStays(different(), &result).rotation;
    rotation.regrowthNeeded = needed;
    return rotation;
}

// Example 8 grows 714 / 108 kg DM/ha/day on average; its paddocks must grow
// back what its own 60 days of DESCANSO grow.
const double example8Growth = 714.0 / 108;
const double example8Needed = example8Growth * 60;

GrazingSchedule example8Schedule(int days = 365)
{
    const CalculationResult result = example8();
    return buildSchedule(withRegrowth(result, example8Needed), settingsFrom(exampleStart, days));
}

// A table whose third paddock holds four times the forage of the others:
// stays 5, 5 and 20 days in a 30-day rotation (DESCANSO 20), so its rest is
// 10 days while the others rest 25.
CalculationResult oneShortRestTable()
{
    PaddockTable table = {{paddockName(1), 1, 1000, 10},
                          {paddockName(2), 1, 1000, 10},
                          {paddockName(3), 4, 1000, 10}};
    return computed({400, 3, 3, 20}, table);
}

// Debian's interpreter, where python3-icalendar installs, rather than
// another one earlier on PATH.
QString python()
{
    const QString debian = QStringLiteral("/usr/bin/python3");
    return QFileInfo::exists(debian) ? debian
                                     : QStandardPaths::findExecutable(QStringLiteral("python3"));
}

} // namespace

class TestSchedule : public QObject
{
    Q_OBJECT

private slots:
    void example8Instants_data();
    void example8Instants();
    void example8Totals();
    void fixedHourKeepsToTheExactSchedule();
    void oneShortRest();
    void regrowthTolerance_data();
    void regrowthTolerance();
    void staysFollowTheMonths();
    void stayZeroPaddockIsPassedOver();
    void noCalendar_data();
    void noCalendar();
    void visitsOfOnePaddock();
    void tooManyVisitsRefused();
    void settingsOutOfRangeRefused();
    void scheduleStopsAtTheLastYear_data();
    void scheduleStopsAtTheLastYear();
    void settingsRoundTrip();
    void settingsDefaults();
    void settingsRefused_data();
    void settingsRefused();
    void commandArguments_data();
    void commandArguments();
    void commandForms_data();
    void commandForms();
    void jsonForm();
    void csvForm();
    void textForm();
    void icalFolding_data();
    void icalFolding();
    void icalEscaping();
    void icalParsedByARealParser();
    void icalUidsSurviveAChangedPlan();
    void icalImportedTwiceIntoACalendar();
};

void TestSchedule::example8Instants_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("paddock");
    QTest::addColumn<int>("visit");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("exit");
    QTest::addColumn<double>("restBefore"); // NaN on a first visit
    QTest::addColumn<bool>("isShort");

    // Stays 10.8489, 14.8832, 9.3713, 14.2861, 11.7530, 10.8575 days in a
    // 72-day rotation; each exit is the running sum rounded to the minute
    // (10.8489 days = 10 d 20 h 22.5 min, shown 04:22 on the 27th). A rest of
    // 57.1168 days grows 57.1168 x 6.6111 = 377.6 kg DM/ha of the 396.7 that
    // 60 days grow: short by 4.8 %; 60.2470 days grow 398.3, enough.
    const double none = std::nan("");
    struct Row
    {
        int p, v;
        const char *entry, *exit;
        double rest;
        bool isShort;
    };
    const Row rows[] = {
        {1, 1, "2026-12-16T08:00:00", "2026-12-27T04:22:00", none, false},
        {2, 1, "2026-12-27T04:22:00", "2027-01-11T01:34:00", none, false},
        {3, 1, "2027-01-11T01:34:00", "2027-01-20T10:29:00", none, false},
        {4, 1, "2027-01-20T10:29:00", "2027-02-03T17:21:00", none, false},
        {5, 1, "2027-02-03T17:21:00", "2027-02-15T11:25:00", none, false},
        {6, 1, "2027-02-15T11:25:00", "2027-02-26T08:00:00", none, false},
        {1, 2, "2027-02-26T08:00:00", "2027-03-09T04:22:00", 61.1511, false},
        {2, 2, "2027-03-09T04:22:00", "2027-03-24T01:34:00", 57.1168, true},
        {3, 2, "2027-03-24T01:34:00", "2027-04-02T10:29:00", 62.6287, false},
        {4, 2, "2027-04-02T10:29:00", "2027-04-16T17:21:00", 57.7139, true},
        {5, 2, "2027-04-16T17:21:00", "2027-04-28T11:25:00", 60.2470, false},
        {6, 2, "2027-04-28T11:25:00", "2027-05-09T08:00:00", 61.1425, false},
    };
    int index = 0;
    for (const Row &r : rows) {
        QTest::addRow("paddock %d visit %d", r.p, r.v)
            << index++ << r.p << r.v << QString::fromLatin1(r.entry) << QString::fromLatin1(r.exit)
            << r.rest << r.isShort;
    }
}

void TestSchedule::example8Instants()
{
    QFETCH(int, index);
    QFETCH(int, paddock);
    QFETCH(int, visit);
    QFETCH(QString, entry);
    QFETCH(QString, exit);
    QFETCH(double, restBefore);
    QFETCH(bool, isShort);

    const GrazingSchedule s = example8Schedule();
    QVERIFY2(s.ok(), qPrintable(s.error));
    const ScheduleVisit &v = s.visits.at(std::size_t(index));
    QCOMPARE(v.paddock, paddock);
    QCOMPARE(v.number, visit);
    QCOMPARE(scheduleIsoTime(s, v.entryMinute), entry);
    QCOMPARE(scheduleIsoTime(s, v.exitMinute), exit);
    if (std::isnan(restBefore))
        QVERIFY(std::isnan(v.restBefore));
    else
        QVERIFY2(std::abs(v.restBefore - restBefore) < 1e-4,
                 qPrintable(QString::number(v.restBefore)));
    QCOMPARE(v.shortRest, isShort);
}

void TestSchedule::example8Totals()
{
    const GrazingSchedule s = example8Schedule();
    QCOMPARE(s.modeKey, QStringLiteral("ROTATIVO_DIFERENTE"));
    QVERIFY(std::abs(s.rotationLength - 72) < 1e-9);
    QVERIFY(qFuzzyCompare(s.regrowthNeeded, example8Needed));
    QCOMPARE(s.visits.front().days, 10.848935351082417);
    // 365 days from 16/12/2026 08:00: five whole rotations (360 days) and
    // paddocks 1 (day 360) and the entry of 2 (day 370.85) out of reach.
    QCOMPARE(int(s.visits.size()), 31);
    QCOMPARE(s.visits.back().paddock, 1);
    QCOMPARE(s.visits.back().number, 6);
    QCOMPARE(scheduleIsoTime(s, s.visits.back().entryMinute),
             QStringLiteral("2027-12-11T08:00:00"));
    // Paddocks 2 and 4 rest 57.12 and 57.71 days on each of their 4 revisits.
    QCOMPARE(s.shortRests, 8);
    QVERIFY(s.passedOver.empty());
    // The visits follow one another without a gap.
    for (std::size_t i = 1; i < s.visits.size(); ++i)
        QCOMPARE(s.visits[i].entryMinute, s.visits[i - 1].exitMinute);
}

void TestSchedule::fixedHourKeepsToTheExactSchedule()
{
    const CalculationResult result = example8();
    ScheduleSettings settings = settingsFrom(exampleStart, 365);
    const GrazingSchedule exact = buildSchedule(different(), &result, settings);
    settings.fixedHour = QTime(8, 0);
    const GrazingSchedule fixed = buildSchedule(different(), &result, settings);
    QVERIFY(fixed.ok());
    QCOMPARE(fixed.visits.size(), exact.visits.size());
    constexpr qint64 day = 24 * 60;
    for (std::size_t i = 0; i < fixed.visits.size(); ++i) {
        const ScheduleVisit &f = fixed.visits[i];
        QCOMPARE(f.paddock, exact.visits[i].paddock);
        // Every move at 08:00, within half a day of the exact one.
        QCOMPARE(scheduleIsoTime(fixed, f.exitMinute).mid(10), QStringLiteral("T08:00:00"));
        QVERIFY(std::abs(f.exitMinute - exact.visits[i].exitMinute) <= day / 2);
        QCOMPARE(f.days, double(f.exitMinute - f.entryMinute) / day);
    }
    // The rotation does not drift: after a year the total is within a day.
    QVERIFY(std::abs(fixed.visits.back().exitMinute - exact.visits.back().exitMinute) <= day);
    // First stay 10.85 days from 08:00: out at 08:00 eleven days later.
    QCOMPARE(scheduleIsoTime(fixed, fixed.visits[0].exitMinute),
             QStringLiteral("2026-12-27T08:00:00"));
    // Second: exact exit 11/01 01:34 goes to the 11th at 08:00 (nearer than the 10th).
    QCOMPARE(scheduleIsoTime(fixed, fixed.visits[1].exitMinute),
             QStringLiteral("2027-01-11T08:00:00"));
    QCOMPARE(fixed.visits[1].days, 15.0);
}

void TestSchedule::oneShortRest()
{
    // Every paddock grows 10 kg DM/ha/day and must grow back 200 (20 days'
    // growth): the third, resting 10 days, grows 100.
    const CalculationResult result = oneShortRestTable();
    const GrazingSchedule s =
        buildSchedule(withRegrowth(result, 200), settingsFrom(exampleStart, 60));
    QVERIFY2(s.ok(), qPrintable(s.error));
    QVERIFY(std::abs(s.rotationLength - 30) < 1e-9);
    // Two rotations: entries at 0, 5, 10, 30, 35, 40 days.
    QCOMPARE(int(s.visits.size()), 6);
    QCOMPARE(s.shortRests, 1);
    int flagged = 0;
    for (const ScheduleVisit &v : s.visits) {
        if (v.shortRest) {
            ++flagged;
            QCOMPARE(v.paddock, 3);
            QCOMPARE(v.number, 2);
            QVERIFY(std::abs(v.restBefore - 10) < 1e-9);
            QVERIFY(std::abs(v.regrowth - 100) < 1e-9);
            QCOMPARE(scheduleIsoTime(s, v.entryMinute), QStringLiteral("2027-01-25T08:00:00"));
        }
    }
    QCOMPARE(flagged, 1);
}

void TestSchedule::regrowthTolerance_data()
{
    QTest::addColumn<std::vector<double>>("stays");
    QTest::addColumn<double>("growth"); // kg DM/ha/day
    QTest::addColumn<double>("needed");
    QTest::addColumn<int>("days");
    QTest::addColumn<int>("shortRests");

    // Stays 0.7, 0.2 and 0.1 days: the first paddock rests 0.3 days, exactly
    // what it needs to regrow. At 6.61 a day what it grows comes out of the
    // minutes a hair under 0.3 days' growth (1.9829999... against 1.983),
    // which alone must not flag a visit.
    QTest::newRow("rest of exactly what must regrow")
        << std::vector<double>{0.7, 0.2, 0.1} << 10.0 << 3.0 << 9 << 0;
    QTest::newRow("rest of exactly what must regrow, rounding below")
        << std::vector<double>{0.7, 0.2, 0.1} << 6.61 << 6.61 * 0.3 << 9 << 0;
    // A move rounded up to the minute and the next one down: the rest is 431
    // minutes where 431.8 were planned, 0.19 % short.
    QTest::newRow("rest a rounded minute short")
        << std::vector<double>{1008.6 / 1440, 0.2, 431.8 / 1440 - 0.2} << 10.0 << 10 * 431.8 / 1440
        << 3 << 0;
    // Stays 5, 5 and 20 days: the third paddock rests 10 days (100 grown),
    // the others 25 (250 grown). Short by 0.99 % of 101 it has regrown; by
    // 1.01 % of 101.02 it has not.
    const std::vector<double> unequal = {5, 5, 20};
    QTest::newRow("as needed") << unequal << 10.0 << 100.0 << 60 << 0;
    QTest::newRow("0.99 % short") << unequal << 10.0 << 101.0 << 60 << 0;
    QTest::newRow("1.01 % short") << unequal << 10.0 << 101.02 << 60 << 1;
    QTest::newRow("all 1.03 % short") << unequal << 10.0 << 252.6 << 60 << 3;
    // Nothing asked, nothing flagged: a rotation without a season.
    QTest::newRow("nothing to regrow") << unequal << 10.0 << 0.0 << 60 << 0;
}

void TestSchedule::regrowthTolerance()
{
    QFETCH(std::vector<double>, stays);
    QFETCH(double, growth);
    QFETCH(double, needed);
    QFETCH(int, days);
    QFETCH(int, shortRests);
    RotationStays rotation;
    rotation.modeKey = QStringLiteral("ROTATIVO_DIFERENTE");
    rotation.stays = stays;
    rotation.growth = growth;
    rotation.regrowthNeeded = needed;
    const GrazingSchedule s = buildSchedule(rotation, settingsFrom(exampleStart, days));
    QVERIFY2(s.ok(), qPrintable(s.error));
    QVERIFY(s.visits.size() > stays.size());
    QCOMPARE(s.shortRests, shortRests);
}

void TestSchedule::staysFollowTheMonths()
{
    // Two paddocks: in January 10 days each at 10 kg DM/ha/day, in February
    // 2 days each at 30. From 15/01/2027 08:00, exact moves:
    //   paddock 1: 15/01 08:00 to 25/01 08:00 (January's 10 days)
    //   paddock 2: 25/01 08:00 to 04/02 08:00 (begins in January: 10 days)
    //   paddock 1: 04/02 08:00 to 06/02 08:00 (February's 2 days); it rested
    //     10 days, 6 d 16 h of January (66.67 kg DM/ha) and 3 d 8 h of
    //     February (100): 166.67 of the 200 it must regrow.
    //   paddock 2: 06/02 08:00 to 08/02 08:00; rested 2 days of February: 60.
    RotationStays rotation;
    rotation.modeKey = QStringLiteral("ROTATIVO_DIFERENTE");
    rotation.stays = {5, 5};
    rotation.growth = 20;
    rotation.regrowthNeeded = 200;
    rotation.months = {{2027, 1, {10, 10}, 10}, {2027, 2, {2, 2}, 30}};
    ScheduleSettings settings = settingsFrom(scheduleDateTime(QDate(2027, 1, 15), QTime(8, 0)), 24);
    const GrazingSchedule s = buildSchedule(rotation, settings);
    QVERIFY2(s.ok(), qPrintable(s.error));
    QVERIFY(s.seasonal);
    QCOMPARE(int(s.visits.size()), 4);
    const QStringList exits = {"2027-01-25T08:00:00", "2027-02-04T08:00:00", "2027-02-06T08:00:00",
                               "2027-02-08T08:00:00"};
    const std::vector<double> days = {10, 10, 2, 2};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(scheduleIsoTime(s, s.visits[i].exitMinute), exits[i]);
        QCOMPARE(s.visits[i].days, days[i]);
    }
    QVERIFY(std::abs(s.visits[2].restBefore - 10) < 1e-9);
    QVERIFY(std::abs(s.visits[2].regrowth - (20.0 / 3 * 10 + 10.0 / 3 * 30)) < 1e-9);
    QVERIFY(std::abs(s.visits[3].regrowth - 60) < 1e-9);
    QVERIFY(s.visits[2].shortRest);
    QVERIFY(s.visits[3].shortRest);
    QCOMPARE(s.shortRests, 2);

    // A month the season does not hold takes the same calendar month of
    // another year; one of neither takes the typed stays (5 days).
    settings = settingsFrom(scheduleDateTime(QDate(2028, 2, 1), QTime(8, 0)), 3);
    QCOMPARE(buildSchedule(rotation, settings).visits.at(0).days, 2.0);
    settings = settingsFrom(scheduleDateTime(QDate(2028, 3, 1), QTime(8, 0)), 3);
    QCOMPARE(buildSchedule(rotation, settings).visits.at(0).days, 5.0);
}

void TestSchedule::stayZeroPaddockIsPassedOver()
{
    PaddockTable table = examplePaddockTable(example(8));
    table[2].area = 0; // paddock 3: no area, stay 0
    const CalculationResult result = computed(example(8).values, table);
    const GrazingSchedule s = buildSchedule(different(), &result, settingsFrom(exampleStart, 365));
    QVERIFY2(s.ok(), qPrintable(s.error));
    QCOMPARE(s.passedOver, std::vector<int>{3});
    QCOMPARE(s.visitCount(3), 0);
    QCOMPARE(s.visitIndex(3, 0), qint64(-1));
    for (const ScheduleVisit &v : s.visits)
        QVERIFY(v.paddock != 3);
    // Paddock 2 hands the herd straight to paddock 4.
    QCOMPARE(s.visits[1].paddock, 2);
    QCOMPARE(s.visits[2].paddock, 4);
    QCOMPARE(s.visits[2].entryMinute, s.visits[1].exitMinute);
    QVERIFY(std::abs(s.rotationLength - 72) < 1e-9);
    QVERIFY(scheduleText(s).contains("Parcelas con permanencia 0, salteadas: 3"));
    QVERIFY(scheduleJson(s).contains("\"passedOver\": [3]"));
}

void TestSchedule::noCalendar_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("compute");
    QTest::addColumn<QString>("expected");

    QTest::newRow("not computed")
        << 8 << false << "El modo \"Pastoreo rotativo, parcelas diferentes\" no está calculado";
    QTest::newRow("equal, not computed")
        << 7 << false << "El modo \"Pastoreo rotativo, parcelas iguales\" no está calculado";
    QTest::newRow("stays all 0")
        << 8 << true
        << "Todas las permanencias del modo \"Pastoreo rotativo, parcelas diferentes\" son 0";
    QTest::newRow("not rotational") << 1 << true << "El modo NOF_CARGA no es de pastoreo rotativo";
}

void TestSchedule::noCalendar()
{
    QFETCH(int, mode);
    QFETCH(bool, compute);
    QFETCH(QString, expected);

    const CalculationMode &m = calculationMode(mode);
    CalculationResult result;
    if (compute) {
        GrazingModel model;
        // Example data with DESCANSO 0: the rotation length and every stay are 0.
        std::vector<double> inputs = example(mode).values;
        if (m.usesPaddocks())
            inputs.back() = 0;
        result = computeMode(m, model, inputs, examplePaddockTable(example(mode)));
    }
    const GrazingSchedule s =
        buildSchedule(m, compute ? &result : nullptr, settingsFrom(exampleStart, 365));
    QVERIFY(!s.ok());
    QVERIFY2(s.error.startsWith(expected), qPrintable(s.error));
    QVERIFY(s.visits.empty());
    // An empty result (a mode reset) is not computed either.
    if (!compute) {
        const CalculationResult empty;
        QVERIFY(!buildSchedule(m, &empty, settingsFrom(exampleStart, 365)).ok());
    }
    const ScheduleRun run =
        runSchedule(m, compute ? &result : nullptr, settingsFrom(exampleStart, 365),
                    OutputFormat::Json, QString(), QDateTime());
    QCOMPARE(run.error, s.error);
    QVERIFY(run.output.isEmpty());
}

void TestSchedule::visitsOfOnePaddock()
{
    const GrazingSchedule s = example8Schedule();
    // 31 visits over 6 paddocks: paddock 1 six times, the others five.
    QCOMPARE(s.visitCount(1), 6);
    for (int p = 2; p <= 6; ++p)
        QCOMPARE(s.visitCount(p), 5);
    for (int p = 1; p <= 6; ++p) {
        for (int k = 0; k < s.visitCount(p); ++k) {
            const ScheduleVisit &v = s.visits.at(std::size_t(s.visitIndex(p, k)));
            QCOMPARE(v.paddock, p);
            QCOMPARE(v.number, k + 1);
        }
    }
}

void TestSchedule::tooManyVisitsRefused()
{
    RotationStays rotation;
    rotation.modeKey = QStringLiteral("ROTATIVO_DIFERENTE");
    rotation.stays.assign(1000, 1e-5); // a rotation of 0.01 days, 1000 paddocks
    const GrazingSchedule s =
        buildSchedule(rotation, settingsFrom(exampleStart, MAX_SCHEDULE_DAYS));
    QVERIFY(!s.ok());
    QVERIFY2(s.error.contains(QStringLiteral("acorte el horizonte")), qPrintable(s.error));
}

void TestSchedule::settingsOutOfRangeRefused()
{
    const CalculationResult result = example8();
    for (const ScheduleSettings &bad :
         {ScheduleSettings{}, settingsFrom(exampleStart, 0), settingsFrom(exampleStart, 1097),
          settingsFrom(scheduleDateTime(QDate(9999, 12, 31), QTime(23, 59)), 30),
          settingsFrom(scheduleDateTime(QDate(1899, 12, 31), QTime(8, 0)), 30)}) {
        const GrazingSchedule s = buildSchedule(different(), &result, bad);
        QVERIFY(!s.ok());
        QVERIFY2(s.error.startsWith(QStringLiteral("El calendario necesita una fecha de inicio")),
                 qPrintable(s.error));
        QVERIFY(s.visits.empty());
    }
    QVERIFY(buildSchedule(different(), &result, settingsFrom(exampleStart, 1096)).ok());
}

// A calendar that would run past 2200 stops at its last minute: no visit
// is written in a year no ISO or iCalendar date holds, and the output forms
// take what is left.
void TestSchedule::scheduleStopsAtTheLastYear_data()
{
    QTest::addColumn<bool>("fixedHour");
    QTest::newRow("exact moves") << false;
    QTest::newRow("moves at a fixed hour") << true;
}

void TestSchedule::scheduleStopsAtTheLastYear()
{
    QFETCH(bool, fixedHour);
    const CalculationResult result = example8();
    ScheduleSettings settings =
        settingsFrom(scheduleDateTime(QDate(2200, 12, 1), QTime(8, 0)), MAX_SCHEDULE_DAYS);
    if (fixedHour)
        settings.fixedHour = QTime(7, 30);
    const GrazingSchedule s = buildSchedule(different(), &result, settings);
    QVERIFY2(s.ok(), qPrintable(s.error));
    QVERIFY(!s.visits.empty());
    const QDateTime last = scheduleDateTime(QDate(2200, 12, 31), QTime(23, 59));
    for (const ScheduleVisit &v : s.visits) {
        QVERIFY(s.instant(v.entryMinute) < last);
        QVERIFY(s.instant(v.exitMinute) <= last);
    }
    // Grazing goes on to the end: the last visit is the one cut there, its
    // days as long as it lasts.
    const ScheduleVisit &cut = s.visits.back();
    QCOMPARE(s.instant(cut.exitMinute), last);
    QCOMPARE(cut.days, double(cut.exitMinute - cut.entryMinute) / (24 * 60));
    const QByteArray json = scheduleJson(s);
    QVERIFY(!json.contains("\"2201-"));
    QVERIFY(json.contains("\"2200-12-31T23:59"));
}

void TestSchedule::settingsRoundTrip()
{
    ScheduleSettings s = settingsFrom(scheduleDateTime(QDate(2027, 3, 1), QTime(6, 30)), 1096);
    s.fixedHour = QTime(7, 15);
    s.minimumRest = 45.5;
    s.calendarId = QStringLiteral("0f8e-Ab12");
    CalendarRecord record;
    record.moves = {{1, 1, 0, false, 29'000'000, 29'015'000, 0xDEADBEEF},
                    {2, 1, 3, true, 29'015'000, 29'015'000, 7},
                    {1, 2, 1, false, 28'000'000, 28'000'017, 0}};
    s.exported = std::make_shared<const CalendarRecord>(record);
    const QJsonObject json = scheduleSettingsToJson(s);
    QCOMPARE(json.value("start").toString(), QStringLiteral("2027-03-01T06:30:00"));
    QCOMPARE(json.value("fixedHour").toString(), QStringLiteral("07:15"));
    const ScheduleSettingsReading back = readScheduleSettings(json, QDate(2030, 1, 1));
    QVERIFY2(back.ok(), qPrintable(back.field + ": " + back.reason));
    QVERIFY(back.settings == s);
    QVERIFY(back.settings.exported != s.exported);
    QCOMPARE(back.settings.exported->moves.size(), std::size_t(3));
    // Another record is another plan's state.
    record.moves[1].sequence = 4;
    ScheduleSettings other = s;
    other.exported = std::make_shared<const CalendarRecord>(record);
    QVERIFY(!(other == s));

    // Exact moves and DESCANSO as the minimum are written as null.
    ScheduleSettings plain = defaultScheduleSettings(QDate(2026, 12, 16));
    plain.fixedHour.reset();
    const QJsonObject plainJson = scheduleSettingsToJson(plain);
    QVERIFY(plainJson.value("fixedHour").isNull());
    QVERIFY(plainJson.value("minimumRest").isNull());
    QVERIFY(!plainJson.contains("calendarId"));
    QVERIFY(!plainJson.contains("exported"));
    QVERIFY(readScheduleSettings(plainJson, QDate(2000, 1, 1)).settings == plain);
}

void TestSchedule::settingsDefaults()
{
    const QDate today(2026, 12, 16);
    const ScheduleSettings d = defaultScheduleSettings(today);
    QCOMPARE(d.start, scheduleDateTime(today, QTime(8, 0)));
    QCOMPARE(d.days, 365);
    // Moves at 08:00 unless the adviser asks for the exact instants.
    QCOMPARE(d.fixedHour, std::optional<QTime>(QTime(8, 0)));
    QVERIFY(!d.minimumRest);
    // No object at all, or an empty one: the defaults.
    QVERIFY(readScheduleSettings(QJsonValue(QJsonValue::Undefined), today).settings == d);
    QVERIFY(readScheduleSettings(QJsonObject(), today).settings == d);
    // Seconds and minutes of the hour are dropped from a start.
    QCOMPARE(scheduleDateTime(today, QTime(8, 0, 59)).time(), QTime(8, 0));
}

void TestSchedule::settingsRefused_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("field");

    QTest::newRow("not an object") << QByteArray("[1]") << "schedule";
    QTest::newRow("start a number") << QByteArray(R"({"s": {"start": 5}})") << "schedule.start";
    QTest::newRow("start no time")
        << QByteArray(R"({"s": {"start": "2026-12-16"}})") << "schedule.start";
    QTest::newRow("start 30 February")
        << QByteArray(R"({"s": {"start": "2027-02-30T08:00:00"}})") << "schedule.start";
    QTest::newRow("start 25 h") << QByteArray(R"({"s": {"start": "2027-02-03T25:00"}})")
                                << "schedule.start";
    QTest::newRow("start seconds")
        << QByteArray(R"({"s": {"start": "2027-02-03T08:00:30"}})") << "schedule.start";
    QTest::newRow("start with zone")
        << QByteArray(R"({"s": {"start": "2027-02-03T08:00:00Z"}})") << "schedule.start";
    QTest::newRow("start in 9999")
        << QByteArray(R"({"s": {"start": "9999-12-31T23:59:00"}})") << "schedule.start";
    QTest::newRow("start in 1899")
        << QByteArray(R"({"s": {"start": "1899-12-31T08:00:00"}})") << "schedule.start";
    QTest::newRow("days 0") << QByteArray(R"({"s": {"days": 0}})") << "schedule.days";
    QTest::newRow("days 1097") << QByteArray(R"({"s": {"days": 1097}})") << "schedule.days";
    QTest::newRow("days fraction") << QByteArray(R"({"s": {"days": 30.5}})") << "schedule.days";
    QTest::newRow("days text") << QByteArray(R"({"s": {"days": "30"}})") << "schedule.days";
    QTest::newRow("hour 24:00") << QByteArray(R"({"s": {"fixedHour": "24:00"}})")
                                << "schedule.fixedHour";
    QTest::newRow("hour 8") << QByteArray(R"({"s": {"fixedHour": 8}})") << "schedule.fixedHour";
    QTest::newRow("hour true") << QByteArray(R"({"s": {"fixedHour": true}})")
                               << "schedule.fixedHour";
    QTest::newRow("rest negative")
        << QByteArray(R"({"s": {"minimumRest": -1}})") << "schedule.minimumRest";
    QTest::newRow("rest three decimals")
        << QByteArray(R"({"s": {"minimumRest": 60.125}})") << "schedule.minimumRest";
    QTest::newRow("rest too big") << QByteArray(R"({"s": {"minimumRest": 100000}})")
                                  << "schedule.minimumRest";
    QTest::newRow("rest text") << QByteArray(R"({"s": {"minimumRest": "60"}})")
                               << "schedule.minimumRest";
    QTest::newRow("id with blank")
        << QByteArray(R"({"s": {"calendarId": "a b"}})") << "schedule.calendarId";
    QTest::newRow("id with @") << QByteArray(R"({"s": {"calendarId": "a@b"}})")
                               << "schedule.calendarId";
    QTest::newRow("id empty") << QByteArray(R"({"s": {"calendarId": ""}})")
                              << "schedule.calendarId";
    QTest::newRow("record a number")
        << QByteArray(R"({"s": {"exported": 5}})") << "schedule.exported";
    QTest::newRow("record not base64")
        << QByteArray(R"({"s": {"exported": "%%%%"}})") << "schedule.exported";
    QTest::newRow("record not compressed")
        << QByteArray(R"({"s": {"exported": "AAAAAQE="}})") << "schedule.exported";
    // A record cut short (its compressed data ends early).
    QTest::newRow("record cut")
        << (R"({"s": {"exported": ")"
            + encodeCalendarRecord({{{1, 1, 0, false, 5, 9, 1}}}).left(16).toLatin1() + R"("}})")
        << "schedule.exported";
}

void TestSchedule::settingsRefused()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, field);
    const QJsonDocument doc = QJsonDocument::fromJson(json);
    const QJsonValue value = doc.isObject() ? doc.object().value("s") : QJsonValue(doc.array());
    const ScheduleSettingsReading r = readScheduleSettings(value, QDate(2026, 12, 16));
    QVERIFY(!r.ok());
    QCOMPARE(r.field, field);
    QVERIFY(!r.reason.isEmpty());
}

void TestSchedule::commandArguments_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("days");
    QTest::addColumn<QString>("start"); // or the error's beginning
    QTest::addColumn<int>("horizon");

    QTest::newRow("none") << ""
                          << ""
                          << "2026-12-16T08:00:00" << 365;
    QTest::newRow("date keeps the hour") << "2027-05-01"
                                         << ""
                                         << "2027-05-01T08:00:00" << 365;
    QTest::newRow("date and time") << "2027-05-01T17:45"
                                   << "90"
                                   << "2027-05-01T17:45:00" << 90;
    QTest::newRow("three years") << ""
                                 << "1096"
                                 << "2026-12-16T08:00:00" << 1096;
    QTest::newRow("bad date") << "2027-02-29"
                              << ""
                              << "--from:" << 0;
    QTest::newRow("bad form") << "1/5/2027"
                              << ""
                              << "--from:" << 0;
    QTest::newRow("days 0") << ""
                            << "0"
                            << "--days:" << 0;
    QTest::newRow("days too many") << ""
                                   << "1097"
                                   << "--days:" << 0;
    QTest::newRow("days negative") << ""
                                   << "-5"
                                   << "--days:" << 0;
    QTest::newRow("days text") << ""
                               << "diez"
                               << "--days:" << 0;
}

void TestSchedule::commandArguments()
{
    QFETCH(QString, from);
    QFETCH(QString, days);
    QFETCH(QString, start);
    QFETCH(int, horizon);
    ScheduleSettings s = defaultScheduleSettings(QDate(2026, 12, 16));
    const QString error = applyScheduleArguments(s, from, days);
    if (horizon == 0) {
        QVERIFY2(error.startsWith(start), qPrintable(error));
        QVERIFY(s == defaultScheduleSettings(QDate(2026, 12, 16)) || start == "--days:");
    } else {
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(s.start.toString(Qt::ISODate).left(19), start);
        QCOMPARE(s.days, horizon);
    }
}

void TestSchedule::commandForms_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("calendarId");
    QTest::addColumn<QByteArray>("begins");
    QTest::addColumn<QByteArray>("holds");

    // Without a season the run knows no residual and checks no regrowth.
    QTest::newRow("text") << "text"
                          << "" << QByteArray("Calendario de pastoreo: ROTATIVO_DIFERENTE\n")
                          << QByteArray("Visitas que no rebrotan a tiempo: 0\n");
    QTest::newRow("csv") << "csv"
                         << "" << QByteArray("Parcela,Visita,Entrada,Salida,")
                         << QByteArray("\n6,5,");
    QTest::newRow("json") << "json"
                          << "" << QByteArray("{\n  \"mode\": \"ROTATIVO_DIFERENTE\"")
                          << QByteArray("\"shortRests\": 0\n}\n");
    // Without an id of its own the plan's identity names the events.
    QTest::newRow("ics, derived id")
        << "ics"
        << "" << QByteArray("BEGIN:VCALENDAR\r\n")
        << QByteArray("UID:")
               + derivedCalendarId(QStringLiteral("La Esperanza\n2026-12-16")).toLatin1()
               + "-p1-v1@tovel\r\n";
    QTest::newRow("ics, own id") << "ics"
                                 << "plan-7" << QByteArray("BEGIN:VCALENDAR\r\n")
                                 << QByteArray("UID:plan-7-p6-v5@tovel\r\n");
}

void TestSchedule::commandForms()
{
    QFETCH(QString, format);
    QFETCH(QString, calendarId);
    QFETCH(QByteArray, begins);
    QFETCH(QByteArray, holds);
    const std::optional<OutputFormat> form = outputFormatNamed(format, true);
    QVERIFY(form);
    ScheduleSettings settings = settingsFrom(exampleStart, 365);
    settings.calendarId = calendarId;
    const CalculationResult result = example8();
    PlanIdentity identity;
    identity.establishment = QStringLiteral("La Esperanza");
    identity.date = QStringLiteral("2026-12-16");
    const ScheduleRun run =
        runSchedule(different(), &result, settings, *form, planCalendarId(settings, identity),
                    QDateTime(QDate(2026, 12, 16), QTime(9, 0), Qt::UTC));
    QVERIFY2(run.error.isEmpty(), qPrintable(run.error));
    QVERIFY2(run.output.startsWith(begins), run.output.left(200).constData());
    QVERIFY(run.output.contains(holds));
    QVERIFY(!outputFormatNamed(QStringLiteral("pdf"), true));
    QVERIFY(!outputFormatNamed(QStringLiteral("ICS"), true));
    // Only a calendar comes as an iCalendar file.
    QVERIFY(!outputFormatNamed(QStringLiteral("ics")));
}

void TestSchedule::jsonForm()
{
    const GrazingSchedule s = example8Schedule();
    const QByteArray text = scheduleJson(s);
    QVERIFY(text.startsWith(
        "{\n  \"mode\": \"ROTATIVO_DIFERENTE\",\n  \"start\": \"2026-12-16T08:00:00\",\n"
        "  \"visits\": [\n    {\"paddock\": 1, \"visit\": 1, \"entry\": "
        "\"2026-12-16T08:00:00\", \"exit\": \"2026-12-27T04:22:00\", \"days\": "
        "10.848935351082417, \"restBefore\": null, \"short\": false},\n"));
    QJsonParseError error;
    const QJsonObject doc = QJsonDocument::fromJson(text, &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);
    QCOMPARE(doc.keys(), (QStringList{"mode", "passedOver", "shortRests", "start", "visits"}));
    const QJsonArray visits = doc.value("visits").toArray();
    QCOMPARE(visits.size(), 31);
    const QJsonObject second = visits.at(7).toObject(); // paddock 2, visit 2
    QCOMPARE(second.value("paddock").toInt(), 2);
    QCOMPARE(second.value("visit").toInt(), 2);
    QVERIFY(std::abs(second.value("restBefore").toDouble() - 57.11683004116445) < 1e-9);
    QCOMPARE(second.value("short").toBool(), true);
    QCOMPARE(doc.value("shortRests").toInt(), 8);
    QCOMPARE(doc.value("passedOver").toArray().size(), 0);

    // Whatever a name holds, the file stays JSON and reads back the same.
    GrazingSchedule named = s;
    named.modeKey = QStringLiteral("Potrero \"Sur\" C:\\campo\n\t\x01 ñandú");
    const QByteArray escaped = scheduleJson(named);
    const QJsonObject back = QJsonDocument::fromJson(escaped, &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);
    QCOMPARE(back.value("mode").toString(), named.modeKey);
    QCOMPARE(back.value("visits").toArray().size(), 31);
}

void TestSchedule::csvForm()
{
    const GrazingSchedule s = example8Schedule();
    const QList<QByteArray> lines = scheduleCsv(s).split('\n');
    QCOMPARE(lines.size(), 31 + 2); // header, visits, the empty piece after the last line end
    QCOMPARE(
        QString::fromUtf8(lines[0]),
        QStringLiteral("Parcela,Visita,Entrada,Salida,Días,Descanso previo,No rebrota a tiempo"));
    QCOMPARE(lines[1], QByteArray("1,1,2026-12-16T08:00:00,2026-12-27T04:22:00,10.8489,,no"));
    QCOMPARE(QString::fromUtf8(lines[8]),
             QStringLiteral("2,2,2027-03-09T04:22:00,2027-03-24T01:34:00,14.8832,57.1168,sí"));
}

void TestSchedule::textForm()
{
    const GrazingSchedule s = example8Schedule();
    const QString text = QString::fromUtf8(scheduleText(s));
    QVERIFY(text.startsWith(QStringLiteral("Calendario de pastoreo: ROTATIVO_DIFERENTE\n"
                                           "Inicio: 16/12/2026 08:00   Horizonte: 365 días\n")));
    QVERIFY(text.contains(
        QStringLiteral("Largo de la rotación: 72.00 días   Rebrote necesario: 396.67 kg MS/ha")));
    QVERIFY(text.contains(
        QStringLiteral("      1       1  16/12/2026 08:00  27/12/2026 04:22     10.85\n")));
    QVERIFY(text.contains(QStringLiteral("      2       2  09/03/2027 04:22  24/03/2027 01:34     "
                                         "14.88            57.12  NO REBROTA A TIEMPO\n")));
    QVERIFY(text.endsWith(QStringLiteral("Visitas que no rebrotan a tiempo: 8\n")));
}

void TestSchedule::icalFolding_data()
{
    QTest::addColumn<QString>("line");
    QTest::newRow("short") << QStringLiteral("SUMMARY:Parcela 3");
    QTest::newRow("exactly 75") << QStringLiteral("X:") + QString(73, QLatin1Char('a'));
    QTest::newRow("76") << QStringLiteral("X:") + QString(74, QLatin1Char('a'));
    QTest::newRow("long ascii") << QStringLiteral("DESCRIPTION:") + QString(300, QLatin1Char('b'));
    QTest::newRow("accents across the cut")
        << QStringLiteral("DESCRIPTION:") + QString(100, QChar(0x00ED)) + QStringLiteral("días");
}

void TestSchedule::icalFolding()
{
    QFETCH(QString, line);
    const QByteArray folded = foldICalendarLine(line.toUtf8());
    QVERIFY(folded.endsWith("\r\n"));
    QList<QByteArray> pieces = folded.left(folded.size() - 2).split('\n');
    QByteArray unfolded;
    for (int i = 0; i < pieces.size(); ++i) {
        QByteArray piece = pieces[i];
        if (i + 1 < pieces.size()) {
            QVERIFY(piece.endsWith('\r'));
            piece.chop(1);
        }
        QVERIFY2(piece.size() <= 75, piece.constData());
        if (i > 0) {
            QVERIFY(piece.startsWith(' '));
            piece.remove(0, 1);
        }
        // Every piece is valid UTF-8 by itself.
        QCOMPARE(QString::fromUtf8(piece).toUtf8(), piece);
        unfolded += piece;
    }
    QCOMPARE(QString::fromUtf8(unfolded), line);
    QCOMPARE(pieces.size() > 1, line.toUtf8().size() > 75);
}

void TestSchedule::icalEscaping()
{
    QCOMPARE(escapeICalendarText(QStringLiteral("a,b;c\\d\ne\r\nf")),
             QStringLiteral("a\\,b\\;c\\\\d\\ne\\nf"));
}

void TestSchedule::icalParsedByARealParser()
{
    const GrazingSchedule s = example8Schedule();
    const QByteArray ics = scheduleICalendar(s, QStringLiteral("plan-1"),
                                             QDateTime(QDate(2026, 12, 16), QTime(9, 30), Qt::UTC));
    // Every line ends with CRLF and none is longer than 75 octets.
    for (const QByteArray &line : ics.split('\n').mid(0, ics.count('\n'))) {
        QVERIFY(line.endsWith('\r'));
        QVERIFY(line.size() - 1 <= 75);
    }
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("calendario.ics");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(ics);
    file.close();

    const QString py = python();
    QVERIFY2(!py.isEmpty(), "python3 is needed (scripts/setup.sh installs python3-icalendar)");
    const char *script = R"(
import sys, icalendar
cal = icalendar.Calendar.from_ical(open(sys.argv[1], 'rb').read())
for e in cal.walk('VEVENT'):
    end = e.get('DTEND')
    print('|'.join([str(e['UID']), str(e['SUMMARY']), e['DTSTART'].dt.isoformat(),
                    end.dt.isoformat() if end else '', str(e['DESCRIPTION']).replace('\n', '/')]))
)";
    QProcess process;
    process.start(py, {QStringLiteral("-c"), QString::fromLatin1(script), path});
    QVERIFY(process.waitForFinished(60000));
    QVERIFY2(process.exitCode() == 0, process.readAllStandardError().constData());
    const QStringList events =
        QString::fromUtf8(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(events.size(), int(s.visits.size()));
    std::set<QString> uids;
    for (const QString &event : events)
        uids.insert(event.section('|', 0, 0));
    QCOMPARE(uids.size(), s.visits.size());
    // Floating local times: no zone in what the parser read.
    QCOMPARE(events[0], QStringLiteral("plan-1-p1-v1@tovel|Parcela 1|2026-12-16T08:00:00|"
                                       "2026-12-27T04:22:00|Visita 1 a la parcela 1. "
                                       "Permanencia: 10.85 días."));
    QCOMPARE(events[7], QStringLiteral("plan-1-p2-v2@tovel|Parcela 2|2027-03-09T04:22:00|"
                                       "2027-03-24T01:34:00|Visita 2 a la parcela 2. "
                                       "Permanencia: 14.88 días./Descanso previo: 57.12 días; "
                                       "rebrote 377.60 de 396.67 kg MS/ha: NO REBROTA A TIEMPO."));
}

void TestSchedule::icalUidsSurviveAChangedPlan()
{
    const GrazingSchedule before = example8Schedule();
    PaddockTable table = examplePaddockTable(example(8));
    table[1].availability = 1500; // paddock 2 richer: every stay changes
    const CalculationResult changed = computed(example(8).values, table);
    const GrazingSchedule after =
        buildSchedule(different(), &changed, settingsFrom(exampleStart, 365));
    QVERIFY(after.ok());
    const QString id = QStringLiteral("3b2f8c1e-0000-4000-8000-000000000001");
    const auto uids = [&](const GrazingSchedule &s, const QDateTime &at) {
        std::map<std::pair<int, int>, QString> map;
        for (const QByteArray &line : scheduleICalendar(s, id, at).split('\n')) {
            if (line.startsWith("UID:")) {
                const QString uid = QString::fromUtf8(line.mid(4)).trimmed();
                const QRegularExpressionMatch m =
                    QRegularExpression(QStringLiteral("-p(\\d+)-v(\\d+)@")).match(uid);
                map[{m.captured(1).toInt(), m.captured(2).toInt()}] = uid;
            }
        }
        return map;
    };
    const auto first = uids(before, QDateTime(QDate(2026, 12, 16), QTime(9, 0), Qt::UTC));
    const auto second = uids(after, QDateTime(QDate(2027, 1, 5), QTime(9, 0), Qt::UTC));
    QCOMPARE(first.size(), before.visits.size());
    int kept = 0;
    for (const auto &[visit, uid] : second) {
        const auto old = first.find(visit);
        if (old != first.end()) {
            QCOMPARE(uid, old->second);
            ++kept;
        }
    }
    QVERIFY(kept >= 25);
    // Exported over the record of the first, a visit that changed carries a
    // higher SEQUENCE and one that did not keeps its own.
    CalendarRecord record;
    scheduleICalendar(before, id, QDateTime(QDate(2026, 12, 16), QTime(9, 0), Qt::UTC), nullptr,
                      &record);
    const QByteArray b =
        scheduleICalendar(after, id, QDateTime(QDate(2027, 1, 5), QTime(9, 0), Qt::UTC), &record);
    int raised = 0, keptSequence = 0;
    const QStringList events = QString::fromUtf8(b).split(QStringLiteral("BEGIN:VEVENT")).mid(1);
    QCOMPARE(events.size(), qsizetype(after.visits.size()));
    for (const QString &event : events) {
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("-p(\\d+)-v(\\d+)@.*SEQUENCE:(\\d+).*DTSTART:(\\w+)"),
                               QRegularExpression::DotMatchesEverythingOption)
                .match(event);
        QVERIFY(m.hasMatch());
        const int paddock = m.captured(1).toInt(), visit = m.captured(2).toInt();
        const int sequence = m.captured(3).toInt();
        const qint64 k = before.visitIndex(paddock, visit - 1);
        if (k < 0 || k >= qint64(before.visits.size())) {
            QCOMPARE(sequence, 0); // a visit the first export did not send
            continue;
        }
        const QString oldStart = before.instant(before.visits[std::size_t(k)].entryMinute)
                                     .toString(QStringLiteral("yyyyMMddTHHmmss"));
        if (oldStart != m.captured(4))
            QCOMPARE(sequence, 1);
        QVERIFY(sequence == 0 || sequence == 1);
        ++(sequence == 1 ? raised : keptSequence);
    }
    // Every stay changed: every event the first export sent is raised.
    QVERIFY(raised > 0);
    QCOMPARE(keptSequence, 0);
    // Another plan's calendar never takes this one's events.
    QVERIFY(derivedCalendarId("La Esperanza|2026-12-16")
            != derivedCalendarId("La Esperanza|2027-12-16"));
    QCOMPARE(derivedCalendarId("x"), derivedCalendarId("x"));
    QVERIFY(newCalendarId() != newCalendarId());
}

void TestSchedule::icalImportedTwiceIntoACalendar()
{
    // khal, a calendar program of Debian's, keeps one file per event in a
    // folder: importing the updated calendar of the same plan must replace
    // its events, not add them again.
    const QString khal = QStandardPaths::findExecutable(QStringLiteral("khal"));
    QVERIFY2(!khal.isEmpty(), "khal is needed (scripts/setup.sh installs it)");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("cal")));
    QFile config(dir.filePath(QStringLiteral("config")));
    QVERIFY(config.open(QIODevice::WriteOnly));
    config.write("[calendars]\n[[pastoreo]]\npath = " + dir.filePath(QStringLiteral("cal")).toUtf8()
                 + "\ntype = calendar\n[locale]\nlocal_timezone = UTC\ndefault_timezone = UTC\n"
                   "timeformat = %H:%M\ndateformat = %d/%m/%Y\nlongdateformat = %d/%m/%Y\n"
                   "datetimeformat = %d/%m/%Y %H:%M\nlongdatetimeformat = %d/%m/%Y %H:%M\n"
                   "[sqlite]\npath = "
                 + dir.filePath(QStringLiteral("khal.db")).toUtf8() + "\n");
    config.close();

    const QString id = QStringLiteral("3b2f8c1e-1111-4000-8000-000000000001");
    const auto import = [&](const GrazingSchedule &s, const QDateTime &at) {
        const QString path = dir.filePath(QStringLiteral("calendario.ics"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return QStringLiteral("cannot write");
        file.write(scheduleICalendar(s, id, at));
        file.close();
        QProcess process;
        process.start(khal, {QStringLiteral("-c"), config.fileName(), QStringLiteral("import"),
                             QStringLiteral("--batch"), QStringLiteral("-a"),
                             QStringLiteral("pastoreo"), path});
        if (!process.waitForFinished(120000) || process.exitCode() != 0)
            return QString::fromUtf8(process.readAllStandardError());
        return QString();
    };
    const auto events = [&] {
        return QDir(dir.filePath(QStringLiteral("cal"))).entryList(QDir::Files).size();
    };

    const GrazingSchedule before = example8Schedule(120);
    QCOMPARE(import(before, QDateTime(QDate(2026, 12, 16), QTime(9, 0), Qt::UTC)), QString());
    QCOMPARE(events(), qsizetype(before.visits.size()));

    PaddockTable table = examplePaddockTable(example(8));
    table[1].availability = 1500;
    const CalculationResult changed = computed(example(8).values, table);
    const GrazingSchedule after =
        buildSchedule(different(), &changed, settingsFrom(exampleStart, 120));
    QCOMPARE(after.visits.size(), before.visits.size());
    QCOMPARE(import(after, QDateTime(QDate(2026, 12, 17), QTime(9, 0), Qt::UTC)), QString());
    QCOMPARE(events(), qsizetype(before.visits.size()));

    // What the calendar shows now is the updated plan: paddock 2's new stay.
    QProcess list;
    list.start(khal, {QStringLiteral("-c"), config.fileName(), QStringLiteral("list"),
                      QStringLiteral("28/12/2026"), QStringLiteral("1d")});
    QVERIFY(list.waitForFinished(120000));
    const QString shown = QString::fromUtf8(list.readAllStandardOutput());
    QVERIFY2(shown.contains(QStringLiteral("Parcela 2")), qPrintable(shown));
    QVERIFY2(
        shown.contains(
            QStringLiteral("Permanencia: %1 días").arg(scheduleShownDays(after.visits[1].days))),
        qPrintable(shown));
    QVERIFY(!shown.contains(QStringLiteral("14.88")));
}

QTEST_GUILESS_MAIN(TestSchedule)
#include "test_schedule.moc"
