// The plan file's feed budget and calendar settings: the files of each
// version, the defaults of the older ones, refused sections, round trips.

#include "app/core/textlimits.h"
#include "budget/core/budgetinputs.h"
#include "calc/core/paddocklist.h"
#include "calc/core/calculationmodes.h"
#include "plan/core/planfile.h"
#include "plan/core/plansections.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

using namespace tovel;

namespace {

const QDate today(2026, 3, 9);

// A plan whose rotational page shows ROTATIVO_DIFERENTE with three paddocks.
Plan rotationalPlan()
{
    Plan plan;
    const CalculationMode &different = calculationMode(8);
    plan.inputsOf(different) = {410, 6.5, 3, 60};
    plan.differentPaddocks = {{paddockName(1), 16, 1500, 6},
                              {paddockName(2), 20, 1300, 8},
                              {paddockName(3), 12, 1100, 10}};
    // The other rotational mode holds other figures, which must not be taken.
    const CalculationMode &equal = calculationMode(7);
    plan.inputsOf(equal) = {500, 3, 2, 900, 7, 60};
    plan.equalPaddocks = freshTable(2, 900, 7);
    plan.equalPaddocks[0].area = 3;
    plan.equalPaddocks[1].area = 4;
    plan.selected.insert(different.pageKey, different.key);
    plan.identity.establishment = QStringLiteral("La Esperanza");
    return plan;
}

PlanSections typedSections()
{
    PlanSections s;
    BudgetInputs &b = s.budget;
    b.firstYear = 2026;
    b.firstMonth = 7;
    b.months = 12;
    b.area = 108;
    b.unit = AnimalUnit::UG;
    b.openingAvailability = 1171.3;
    b.residual = 450.25;
    b.growth = {6, 8, 12, 25, 35, 40, 38, 30, 22, 15, 10, 6.05};
    HerdCategory cows;
    cows.name = QStringLiteral("Vacas \"de cría\"");
    cows.head = 70;
    cows.liveWeight = 410;
    cows.intake = 2.5;
    HerdCategory calves;
    calves.name = QStringLiteral("Terneros");
    calves.head = 35;
    calves.liveWeight = 180.5;
    calves.intake = 3;
    calves.unitsPerHead = 0.45;
    b.herd = {cows, calves};
    s.schedule.start = scheduleDateTime(QDate(2026, 12, 16), QTime(6, 30));
    s.schedule.days = 200;
    s.schedule.fixedHour = QTime(7, 15);
    s.schedule.minimumRest = 45.5;
    s.schedule.calendarId = QStringLiteral("a1b2-c3");
    b.ceiling = 2800.5;
    b.curve = QStringLiteral("Pradera de prueba");
    b.herd[0].supplement = 1.25;
    s.season.minimumRest = 20;
    s.season.maximumRest = 90.5;
    return s;
}

// A file of the given version: the plan with the sections that version
// knows; `junk` puts a wrong value where a section the version does not know
// would go.
QByteArray fileOfVersion(int version, bool withBudget, bool withSchedule, bool junk)
{
    QJsonObject root =
        QJsonDocument::fromJson(planData(rotationalPlan(), planSectionsJson(typedSections())))
            .object();
    root.insert(QStringLiteral("formatVersion"), version);
    const auto keep = [&](const char *name, bool known, bool wanted) {
        if (known && wanted)
            return;
        if (!known && junk)
            root.insert(QLatin1String(name), QStringLiteral("no soy un objeto"));
        else
            root.remove(QLatin1String(name));
    };
    keep("budget", version >= 2, withBudget);
    keep("schedule", version >= 3, withSchedule);
    keep("season", version >= 4, withSchedule);
    if (version < 4 && root.value(QLatin1String("budget")).isObject()) {
        // Before version 4 a category held its forage allowance; the budget
        // knew no supplement, ceiling or curve.
        QJsonObject budget = root.value(QLatin1String("budget")).toObject();
        budget.remove(QLatin1String("ceiling"));
        budget.remove(QLatin1String("curve"));
        QJsonArray herd = budget.value(QLatin1String("herd")).toArray();
        for (qsizetype i = 0; i < herd.size(); ++i) {
            QJsonObject category = herd.at(i).toObject();
            category.remove(QLatin1String("intake"));
            category.remove(QLatin1String("supplement"));
            category.insert(QLatin1String("allowance"), 6.5);
            herd.replace(i, category);
        }
        budget.insert(QLatin1String("herd"), herd);
        root.insert(QLatin1String("budget"), budget);
    }
    return QJsonDocument(root).toJson();
}

PlanSectionsReading readSections(const QByteArray &data, PlanReading *plan = nullptr)
{
    const PlanReading reading = readPlanData(data, QStringLiteral("campo.tovel"));
    if (plan)
        *plan = reading;
    return readPlanSections(reading, QStringLiteral("campo.tovel"), today);
}

} // namespace

class TestPlanSections : public QObject
{
    Q_OBJECT

private slots:
    void versions_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<bool>("withBudget");
        QTest::addColumn<bool>("withSchedule");
        QTest::addColumn<bool>("junk");
        QTest::newRow("1") << 1 << false << false << false;
        QTest::newRow("1, later sections as unknown fields") << 1 << false << false << true;
        QTest::newRow("2") << 2 << true << false << false;
        QTest::newRow("2, a schedule as an unknown field") << 2 << true << false << true;
        QTest::newRow("2 without its budget") << 2 << false << false << false;
        QTest::newRow("3") << 3 << true << true << false;
        QTest::newRow("3 without its schedule") << 3 << true << false << false;
        QTest::newRow("3 with neither") << 3 << false << false << false;
        QTest::newRow("4") << 4 << true << true << false;
        QTest::newRow("4 without budget and settings") << 4 << false << false << false;
    }

    void versions()
    {
        QFETCH(int, version);
        QFETCH(bool, withBudget);
        QFETCH(bool, withSchedule);
        QFETCH(bool, junk);
        PlanReading plan;
        const PlanSectionsReading reading =
            readSections(fileOfVersion(version, withBudget, withSchedule, junk), &plan);
        QVERIFY2(reading.ok(), qPrintable(reading.error.message()));
        QVERIFY(*plan.plan == rotationalPlan());
        const PlanSections typed = typedSections();
        const PlanSections &read = *reading.sections;

        // A budget of before version 4 was charged with the allowance: its
        // categories now eat the default intake, and the window says so.
        QCOMPARE(read.budgetNowIntake, version < 4);
        if (withBudget) {
            BudgetInputs expected = typed.budget;
            if (version < 4) {
                for (HerdCategory &c : expected.herd) {
                    c.intake = HerdCategory::DEFAULT_INTAKE;
                    c.supplement = 0;
                }
                expected.ceiling = BudgetInputs::DEFAULT_CEILING;
                expected.curve.clear();
            }
            QVERIFY(read.budget == expected);
        } else {
            // What the selected rotational mode suggests, from today's month.
            const CalculationMode &different = calculationMode(8);
            QVERIFY(read.budget
                    == rotationalBudget(different, rotationalPlan().inputsOf(different),
                                        rotationalPlan().differentPaddocks, today));
            QCOMPARE(read.budget.firstYear, 2026);
            QCOMPARE(read.budget.firstMonth, 3);
            QCOMPARE(read.budget.months, 12);
            QCOMPARE(read.budget.area, 48.0);
            QCOMPARE(read.budget.herd.size(), std::size_t(1));
            QCOMPARE(read.budget.herd[0].liveWeight, 410.0);
            QCOMPARE(read.budget.herd[0].intake, 2.5);
        }
        if (withSchedule) {
            QVERIFY(read.schedule == typed.schedule);
        } else {
            QVERIFY(read.schedule == defaultScheduleSettings(today));
            QCOMPARE(read.schedule.start, scheduleDateTime(today, QTime(8, 0)));
            QCOMPARE(read.schedule.days, 365);
            QCOMPARE(read.schedule.fixedHour, std::optional<QTime>(QTime(8, 0)));
            QVERIFY(!read.schedule.minimumRest);
        }
        if (withSchedule && version >= 4)
            QVERIFY(read.season == typed.season);
        else
            QVERIFY(read.season == SeasonSettings());
    }

    void planDateStartsTheSeason()
    {
        // The budget begins in the plan's month and the calendar on its date,
        // whatever today is; a plan without a date begins today.
        Plan plan = rotationalPlan();
        plan.identity.date = QStringLiteral("2027-03-10");
        PlanSections sections = defaultPlanSections(plan, today);
        QCOMPARE(sections.budget.firstYear, 2027);
        QCOMPARE(sections.budget.firstMonth, 3);
        QCOMPARE(sections.schedule.start, scheduleDateTime(QDate(2027, 3, 10), QTime(8, 0)));
        QCOMPARE(sections.schedule.fixedHour, std::optional<QTime>(QTime(8, 0)));
        plan.identity.date.clear();
        sections = defaultPlanSections(plan, today);
        QCOMPARE(sections.budget.firstMonth, today.month());
        QCOMPARE(sections.schedule.start.date(), today);
    }

    void defaultsFollowTheSelectedMode()
    {
        Plan plan = rotationalPlan();
        const CalculationMode &equal = calculationMode(7);
        plan.selected.insert(equal.pageKey, equal.key);
        const PlanSections sections = defaultPlanSections(plan, today);
        QCOMPARE(sections.budget.area, 7.0);
        QCOMPARE(sections.budget.herd.at(0).liveWeight, 500.0);
        QVERIFY(sections.budget
                == rotationalBudget(equal, plan.inputsOf(equal), plan.equalPaddocks, today));
    }

    void largeRotationStaysHoldable()
    {
        // 150 000 ha in three paddocks, carrying millions of head: more
        // than a budget holds.
        Plan plan = rotationalPlan();
        for (Paddock &paddock : plan.differentPaddocks) {
            paddock.area = 50000;
            paddock.availability = 90000;
        }
        const PlanSections defaults = defaultPlanSections(plan, today);
        QCOMPARE(defaults.budget.area, 99999.99);
        QCOMPARE(defaults.budget.herd.at(0).head, 99999.0);
        const PlanSectionsReading reading =
            readSections(planData(plan, planSectionsJson(defaults)));
        QVERIFY2(reading.ok(), qPrintable(reading.error.message()));
        QVERIFY(*reading.sections == defaults);
    }

    void badSections_data()
    {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("member");
        QTest::addColumn<QJsonValue>("value"); // undefined: the member is left out
        QTest::addColumn<int>("version");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("reason");
        const QJsonValue none(QJsonValue::Undefined);
        QTest::newRow("budget not an object")
            << QString() << QStringLiteral("budget") << QJsonValue(12) << 3
            << QStringLiteral("budget") << QStringLiteral("no es un objeto");
        QTest::newRow("budget in a version 2 file")
            << QStringLiteral("budget") << QStringLiteral("months") << QJsonValue(25) << 2
            << QStringLiteral("budget.months") << QStringLiteral("entre 1 y 24");
        QTest::newRow("months missing")
            << QStringLiteral("budget") << QStringLiteral("months") << none << 3
            << QStringLiteral("budget.months") << QStringLiteral("falta");
        QTest::newRow("first month")
            << QStringLiteral("budget") << QStringLiteral("firstMonth")
            << QJsonValue(QStringLiteral("2026-13")) << 3 << QStringLiteral("budget.firstMonth")
            << QStringLiteral("AAAA-MM");
        QTest::newRow("unit") << QStringLiteral("budget") << QStringLiteral("unit")
                              << QJsonValue(QStringLiteral("LSU")) << 3
                              << QStringLiteral("budget.unit") << QStringLiteral("\"EV\"");
        QTest::newRow("area three decimals")
            << QStringLiteral("budget") << QStringLiteral("area") << QJsonValue(108.125) << 3
            << QStringLiteral("budget.area") << QStringLiteral("más de dos decimales");
        QTest::newRow("growth count")
            << QStringLiteral("budget") << QStringLiteral("growth") << QJsonValue(QJsonArray{1, 2})
            << 3 << QStringLiteral("budget.growth") << QStringLiteral("tiene 2 valores");
        QTest::newRow("schedule not an object")
            << QString() << QStringLiteral("schedule") << QJsonValue(QJsonArray{}) << 3
            << QStringLiteral("schedule") << QStringLiteral("debe ser un objeto");
        QTest::newRow("days") << QStringLiteral("schedule") << QStringLiteral("days")
                              << QJsonValue(0) << 3 << QStringLiteral("schedule.days")
                              << QStringLiteral("entre 1 y 1096");
        QTest::newRow("start") << QStringLiteral("schedule") << QStringLiteral("start")
                               << QJsonValue(QStringLiteral("2026-02-30T08:00:00")) << 3
                               << QStringLiteral("schedule.start")
                               << QStringLiteral("fecha y hora válida");
        QTest::newRow("fixed hour")
            << QStringLiteral("schedule") << QStringLiteral("fixedHour")
            << QJsonValue(QStringLiteral("24:00")) << 3 << QStringLiteral("schedule.fixedHour")
            << QStringLiteral("\"HH:MM\"");
        QTest::newRow("minimum rest")
            << QStringLiteral("schedule") << QStringLiteral("minimumRest") << QJsonValue(-1) << 3
            << QStringLiteral("schedule.minimumRest") << QStringLiteral("de 0 a 99999.99");
    }

    void badSections()
    {
        QFETCH(QString, section);
        QFETCH(QString, member);
        QFETCH(QJsonValue, value);
        QFETCH(int, version);
        QFETCH(QString, field);
        QFETCH(QString, reason);
        QJsonObject root =
            QJsonDocument::fromJson(fileOfVersion(version, true, true, false)).object();
        if (section.isEmpty()) {
            root.insert(member, value);
        } else {
            QJsonObject inner = root.value(section).toObject();
            if (value.isUndefined())
                inner.remove(member);
            else
                inner.insert(member, value);
            root.insert(section, inner);
        }
        PlanReading plan;
        const PlanSectionsReading reading = readSections(QJsonDocument(root).toJson(), &plan);
        // The rest of the file is sound: the section alone refuses it.
        QVERIFY(plan.ok());
        QVERIFY(!reading.ok());
        QCOMPARE(reading.error.file, QStringLiteral("campo.tovel"));
        QCOMPARE(reading.error.field, field);
        QVERIFY2(reading.error.reason.contains(reason), qPrintable(reading.error.reason));
        QVERIFY2(reading.error.message().startsWith(QStringLiteral("campo.tovel: ") + field
                                                    + QStringLiteral(": ")),
                 qPrintable(reading.error.message()));
    }

    // The largest plan the program writes (two tables of 99 999 paddocks,
    // every figure five digits and two decimals, names and notes at their
    // limits in characters that take the most bytes, a full herd) is read
    // back within the reader's bound, with room to spare.
    void largestPlanFitsTheReadersBound()
    {
        Plan plan;
        const QString name(MAX_NAME_CHARACTERS, QChar(0x1F)); // written as \u001f
        plan.identity = {name, name, QStringLiteral("2200-12-31"),
                         QString(MAX_NOTES_CHARACTERS, QChar(0x1F))};
        for (const CalculationMode &mode : calculationModes()) {
            if (!mode.usesPaddocks())
                continue;
            std::vector<double> &inputs = plan.inputsOf(mode);
            for (std::size_t row = 0; row < inputs.size(); ++row)
                inputs[row] = mode.inputRows[row].variable.compare(QLatin1String("NRO_POTREROS"),
                                                                   Qt::CaseInsensitive)
                                      == 0
                                  ? MAX_PADDOCK_LINES
                                  : 99999.99;
            PaddockTable &table = plan.paddocksOf(mode);
            table.clear();
            for (int i = 1; i <= MAX_PADDOCK_LINES; ++i)
                table.push_back({paddockName(i), 99999.99, 99999.99, 99999.99});
        }
        PlanSections sections = typedSections();
        sections.budget.herd.clear();
        for (int i = 0; i < BudgetInputs::MAX_CATEGORIES; ++i) {
            HerdCategory c;
            c.name = name;
            c.head = c.liveWeight = c.intake = c.supplement = 99999.99;
            c.unitsPerHead = 99999.99;
            sections.budget.herd.push_back(c);
        }
        const QByteArray data = planData(plan, planSectionsJson(sections));
        QVERIFY2(data.size() * 2 < PLAN_FILE_LIMITS.maxBytes,
                 qPrintable(QString::number(data.size())));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("mayor.tovel"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(data), data.size());
        file.close();
        const WholePlanReading reading = readWholePlanFile(path, today);
        QVERIFY2(reading.ok(), qPrintable(reading.error.message()));
        QVERIFY(*reading.plan == plan);
    }

    void refusedPlanStaysRefused()
    {
        const PlanSectionsReading reading = readSections("{\"format\": \"tovel-plan\"}");
        QVERIFY(!reading.ok());
        QCOMPARE(reading.error.field, QStringLiteral("formatVersion"));
    }

    void roundTripIsByteIdentical()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("campo.tovel"));
        const PlanSections typed = typedSections();
        QString error;
        QVERIFY2(writePlanFile(path, rotationalPlan(), &error, planSectionsJson(typed)),
                 qPrintable(error));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray first = file.readAll();

        const PlanReading plan = readPlanFile(path);
        const PlanSectionsReading sections = readPlanSections(plan, path, QDate(2030, 1, 1));
        QVERIFY2(sections.ok(), qPrintable(sections.error.message()));
        QVERIFY(*sections.sections == typed);
        QCOMPARE(planData(*plan.plan, planSectionsJson(*sections.sections)), first);

        // The shape scripts rely on.
        const QJsonObject root = QJsonDocument::fromJson(first).object();
        QCOMPARE(root.value(QLatin1String("formatVersion")).toInt(), 4);
        const QJsonObject budget = root.value(QLatin1String("budget")).toObject();
        QCOMPARE(budget.value(QLatin1String("firstMonth")).toString(), QStringLiteral("2026-07"));
        QCOMPARE(budget.value(QLatin1String("unit")).toString(), QStringLiteral("UG"));
        QCOMPARE(budget.value(QLatin1String("openingAvailability")).toDouble(), 1171.3);
        const QJsonArray herd = budget.value(QLatin1String("herd")).toArray();
        QVERIFY(herd.at(0).toObject().value(QLatin1String("unitsPerHead")).isNull());
        QCOMPARE(herd.at(1).toObject().value(QLatin1String("unitsPerHead")).toDouble(), 0.45);
        const QJsonObject schedule = root.value(QLatin1String("schedule")).toObject();
        QCOMPARE(schedule.value(QLatin1String("start")).toString(),
                 QStringLiteral("2026-12-16T06:30:00"));
        QCOMPARE(schedule.value(QLatin1String("fixedHour")).toString(), QStringLiteral("07:15"));
        QCOMPARE(schedule.value(QLatin1String("minimumRest")).toDouble(), 45.5);
        QCOMPARE(schedule.value(QLatin1String("days")).toInt(), 200);
    }

    void defaultsRoundTrip()
    {
        // The sections an older plan opens with are saved and read back as they are.
        const PlanSections defaults = defaultPlanSections(rotationalPlan(), today);
        const QByteArray data = planData(rotationalPlan(), planSectionsJson(defaults));
        const PlanSectionsReading reading = readSections(data);
        QVERIFY2(reading.ok(), qPrintable(reading.error.message()));
        QVERIFY(*reading.sections == defaults);
        QCOMPARE(planData(rotationalPlan(), planSectionsJson(*reading.sections)), data);
    }
};

QTEST_GUILESS_MAIN(TestPlanSections)
#include "test_plansections.moc"
