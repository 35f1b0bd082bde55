// tovel-calc --budget and --schedule: the real executable over plan files.

#include "app/core/exampledata.h"
#include "app/core/grazingmodel.h"
#include "budget/core/budgetformat.h"
#include "budget/core/seasonformat.h"
#include "calc/core/calculation.h"
#include "calc/core/calculationmodes.h"
#include "app/core/paddocktable.h"
#include "cli/core/commandline.h"
#include "plan/core/planfile.h"
#include "plan/core/plansections.h"
#include "schedule/core/schedulerun.h"
#include "tovelcalcprocess.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

using namespace tovel;

namespace {

// The worked example of ROTATIVO_DIFERENTE, shown on the rotational page.
Plan examplePlan()
{
    Plan plan;
    const CalculationMode &mode = calculationMode(8);
    plan.inputsOf(mode) = example(8).values;
    plan.differentPaddocks = examplePaddockTable(example(8));
    plan.selected.insert(mode.pageKey, mode.key);
    plan.identity.establishment = QStringLiteral("La Esperanza");
    plan.identity.date = QStringLiteral("2026-12-16");
    return plan;
}

PlanSections typedSections()
{
    PlanSections s = defaultPlanSections(examplePlan(), QDate(2026, 7, 1));
    s.budget.growth = {6, 8, 12, 25, 35, 40, 38, 30, 22, 15, 10, 6};
    s.budget.herd.at(0).unitsPerHead = 0.8;
    s.schedule.start = scheduleDateTime(QDate(2026, 12, 16), QTime(8, 0));
    s.schedule.days = 120;
    s.schedule.calendarId = QStringLiteral("esperanza-1");
    // The exact instants of the stays, to the minute.
    s.schedule.fixedHour.reset();
    return s;
}

SeasonTable typedSeason()
{
    const Plan plan = examplePlan();
    const CalculationMode &mode = calculationMode(8);
    const PlanSections sections = typedSections();
    return computeSeason(mode, plan.inputsOf(mode), plan.paddocksOf(mode), sections.budget,
                         sections.season);
}

CalculationResult exampleResult()
{
    GrazingModel model;
    model.RESTABLECER_VALORES_ORIGINALES_MODELO();
    return computeMode(calculationMode(8), model, example(8).values,
                       examplePaddockTable(example(8)));
}

} // namespace

class TestTovelCalcSections : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    QString write(const QString &name, const QByteArray &data)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size())
            qWarning("cannot write %s", qPrintable(path));
        return path;
    }

    QString typedPlan()
    {
        return write(QStringLiteral("esperanza.tovel"),
                     planData(examplePlan(), planSectionsJson(typedSections())));
    }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void budgetForms_data()
    {
        QTest::addColumn<QStringList>("extra");
        QTest::addColumn<int>("format");
        QTest::newRow("default") << QStringList() << int(OutputFormat::Text);
        QTest::newRow("text") << QStringList{QStringLiteral("--format=text")}
                              << int(OutputFormat::Text);
        QTest::newRow("csv") << QStringList{QStringLiteral("--format"), QStringLiteral("csv")}
                             << int(OutputFormat::Csv);
        QTest::newRow("json") << QStringList{QStringLiteral("--format"), QStringLiteral("JSON")}
                              << int(OutputFormat::Json);
    }

    void budgetForms()
    {
        QFETCH(QStringList, extra);
        QFETCH(int, format);
        const CalcRun run = runCalc(QStringList{QStringLiteral("--budget"), typedPlan()} + extra);
        QCOMPARE(run.code, 0);
        QCOMPARE(run.err, QByteArray());
        // The figures of the window, to the last digit.
        QCOMPARE(run.out, budgetOutput(typedSections().budget, OutputFormat(format)));
    }

    void budgetOfAnOlderPlan()
    {
        // A version-1 plan holds no budget: the one its rotational mode suggests.
        QJsonObject root = QJsonDocument::fromJson(planData(examplePlan())).object();
        root.insert(QStringLiteral("formatVersion"), 1);
        const QString path = write(QStringLiteral("antiguo.tovel"), QJsonDocument(root).toJson());
        const QDate today = QDate::currentDate();
        const CalcRun run = runCalc(
            {QStringLiteral("--budget"), path, QStringLiteral("--format"), QStringLiteral("json")});
        QCOMPARE(run.code, 0);
        if (QDate::currentDate() != today)
            QSKIP("the day changed during the run");
        QCOMPARE(run.out, budgetOutput(defaultPlanSections(examplePlan(), today).budget,
                                       OutputFormat::Json));
        const QJsonObject json = QJsonDocument::fromJson(run.out).object();
        QCOMPARE(json.value(QLatin1String("months"))
                     .toArray()
                     .first()[QLatin1String("month")]
                     .toString(),
                 today.toString(QStringLiteral("yyyy-MM")));
    }

    void seasonForms_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("text") << QStringLiteral("text");
        QTest::newRow("csv") << QStringLiteral("csv");
        QTest::newRow("json") << QStringLiteral("json");
    }

    // The season of the plan on the command line is the one computed in the
    // program, to the last digit.
    void seasonForms()
    {
        QFETCH(QString, name);
        const CalcRun run =
            runCalc({QStringLiteral("--season"), typedPlan(), QStringLiteral("--format"), name});
        QCOMPARE(run.code, 0);
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.out, seasonOutput(typedSeason(), formatArgument(name)));
        if (name == QLatin1String("json")) {
            const QJsonObject json = QJsonDocument::fromJson(run.out).object();
            QCOMPARE(json.value(QLatin1String("months")).toArray().size(), 12);
            QCOMPARE(json[QLatin1String("months")][0][QLatin1String("month")].toString(),
                     QStringLiteral("2026-12"));
        }
    }

    void scheduleForms_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("text") << QStringLiteral("text");
        QTest::newRow("csv") << QStringLiteral("csv");
        QTest::newRow("json") << QStringLiteral("json");
    }

    void scheduleForms()
    {
        QFETCH(QString, name);
        const CalcRun run = runCalc(
            {QStringLiteral("--schedule"), typedPlan(), QStringLiteral("--format=") + name});
        QCOMPARE(run.code, 0);
        QCOMPARE(run.err, QByteArray());
        const CalculationResult result = exampleResult();
        // The stays follow the season of the plan's budget.
        const SeasonTable season = typedSeason();
        const ScheduleRun expected = runSchedule(
            calculationMode(8), &result, typedSections().schedule, *outputFormatNamed(name, true),
            QString(), QDateTime::currentDateTimeUtc(), &season);
        QVERIFY(expected.error.isEmpty());
        QCOMPARE(run.out, expected.output);
    }

    void scheduleFromAndDays()
    {
        const CalcRun run =
            runCalc({QStringLiteral("--schedule"), typedPlan(), QStringLiteral("--days"),
                     QStringLiteral("30"), QStringLiteral("--from=2027-01-02"),
                     QStringLiteral("--format"), QStringLiteral("json")});
        QCOMPARE(run.code, 0);
        const QJsonObject json = QJsonDocument::fromJson(run.out).object();
        QCOMPARE(json.value(QLatin1String("mode")).toString(),
                 QStringLiteral("ROTATIVO_DIFERENTE"));
        // The date moves, the plan's hour stays.
        QCOMPARE(json.value(QLatin1String("start")).toString(),
                 QStringLiteral("2027-01-02T08:00:00"));
        const QJsonArray visits = json.value(QLatin1String("visits")).toArray();
        QVERIFY(!visits.isEmpty());
        const QJsonObject first = visits.first().toObject();
        QCOMPARE(first.value(QLatin1String("entry")).toString(),
                 QStringLiteral("2027-01-02T08:00:00"));
        // The first stay is January's for paddock 1 (the budget's second
        // month, growth 8 kg DM/ha/day: 1171.30 / 8 = 146 days of regrowth,
        // so the maximum rest of 73 days), to the minute.
        const SeasonTable season = typedSeason();
        const SeasonMonth &january = season.months.at(1);
        QCOMPARE(january.month, 1);
        QCOMPARE(january.rest, 73.0);
        QVERIFY(january.noRegrowth);
        const QDateTime exit = scheduleDateTime(QDate(2027, 1, 2), QTime(8, 0))
                                   .addSecs(std::llround(january.stays.at(0) * 24 * 60) * 60);
        QCOMPARE(first.value(QLatin1String("exit")).toString(),
                 exit.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")));
        QCOMPARE(first.value(QLatin1String("days")).toDouble(), january.stays.at(0));
        for (const QJsonValue &visit : visits) {
            QVERIFY(visit[QLatin1String("entry")].toString()
                    < QStringLiteral("2027-02-01T08:00:00"));
        }

        const CalcRun timed = runCalc({QStringLiteral("--schedule"), typedPlan(),
                                       QStringLiteral("--from"), QStringLiteral("2027-01-02T06:30"),
                                       QStringLiteral("--format"), QStringLiteral("json")});
        QCOMPARE(timed.code, 0);
        QCOMPARE(QJsonDocument::fromJson(timed.out)[QLatin1String("start")].toString(),
                 QStringLiteral("2027-01-02T06:30:00"));
    }

    void scheduleAsICalendar()
    {
        const CalcRun run = runCalc({QStringLiteral("--schedule"), typedPlan(),
                                     QStringLiteral("--format"), QStringLiteral("ics")});
        QCOMPARE(run.code, 0);
        QVERIFY(run.out.startsWith("BEGIN:VCALENDAR\r\n"));
        // The plan's own calendar id names the events.
        QVERIFY(run.out.contains("UID:esperanza-1-p1-v1@tovel\r\n"));
        QVERIFY(run.out.contains("DTSTART:20261216T080000\r\n"));
        // The first stay is December's, the budget's first month.
        const SeasonTable season = typedSeason();
        const SeasonMonth &december = season.months.at(0);
        QCOMPARE(december.month, 12);
        const QDateTime exit = scheduleDateTime(QDate(2026, 12, 16), QTime(8, 0))
                                   .addSecs(std::llround(december.stays.at(0) * 24 * 60) * 60);
        QVERIFY(run.out.contains(
            "DTEND:" + exit.toString(QStringLiteral("yyyyMMddTHHmmss")).toLatin1() + "\r\n"));
        QVERIFY(run.out.endsWith("END:VCALENDAR\r\n"));
    }

    void mistakes_data()
    {
        QTest::addColumn<QByteArray>("content");    // empty: no file written
        QTest::addColumn<QStringList>("arguments"); // FILE stands for the plan's path
        QTest::addColumn<QString>("message");
        const QByteArray good = planData(examplePlan(), planSectionsJson(typedSections()));
        QByteArray badBudget = good;
        badBudget.replace("\"months\": 12", "\"months\": 0");
        QByteArray badSchedule = good;
        badSchedule.replace("\"days\": 120", "\"days\": 5000");
        const QByteArray bare = planData(Plan()); // nothing typed: every stay 0
        const QString file = QStringLiteral("FILE");
        const QStringList budget{QStringLiteral("--budget"), file};
        const QStringList schedule{QStringLiteral("--schedule"), file};

        QTest::newRow("bad budget, --budget")
            << badBudget << budget << QStringLiteral(": budget.months: debe estar entre 1 y 24");
        QTest::newRow("bad budget, --schedule")
            << badBudget << schedule << QStringLiteral(": budget.months: debe estar entre 1 y 24");
        QTest::newRow("bad schedule, --budget")
            << badSchedule << budget
            << QStringLiteral(": schedule.days: debe ser un número entero");
        // Every command checks the whole file, --plan included.
        const QStringList plan{QStringLiteral("--plan"), file};
        QTest::newRow("bad schedule, --plan")
            << badSchedule << plan << QStringLiteral(": schedule.days: debe ser un número entero");
        QTest::newRow("bad budget, --plan")
            << badBudget << plan << QStringLiteral(": budget.months: debe estar entre 1 y 24");
        QTest::newRow("bad plan") << QByteArray("{\"format\": \"tovel-plan\"}") << schedule
                                  << QStringLiteral(": formatVersion: falta");
        QTest::newRow("missing") << QByteArray() << budget
                                 << QStringLiteral(": el archivo no existe");
        QTest::newRow("budget format")
            << good << budget + QStringList{QStringLiteral("--format"), QStringLiteral("ics")}
            << QStringLiteral("formato desconocido \"ics\": indique text, csv o json");
        QTest::newRow("schedule format")
            << good << schedule + QStringList{QStringLiteral("--format=pdf")}
            << QStringLiteral("formato desconocido \"pdf\": indique text, csv, json o ics");
        QTest::newRow("days") << good << schedule + QStringList{QStringLiteral("--days=0")}
                              << QStringLiteral("--days: \"0\" no es un número entero de días");
        QTest::newRow("from") << good
                              << schedule
                                     + QStringList{QStringLiteral("--from"),
                                                   QStringLiteral("16/12/2026")}
                              << QStringLiteral("--from: \"16/12/2026\" no es una fecha");
        QTest::newRow("from in 9999")
            << good
            << schedule + QStringList{QStringLiteral("--from"), QStringLiteral("9999-12-31T23:59")}
            << QStringLiteral(
                   "--from: \"9999-12-31T23:59\" no es una fecha de los años 1900 a 2200");
        QTest::newRow("from with --budget")
            << good << budget + QStringList{QStringLiteral("--from=2026-12-16")}
            << QStringLiteral("\"--from=2026-12-16\": con --budget solo se indican --format");
        QTest::newRow("mode") << good << schedule + QStringList{QStringLiteral("8")}
                              << QStringLiteral("\"8\": con --schedule solo se indican");
        QTest::newRow("twice") << good
                               << schedule
                                      + QStringList{QStringLiteral("--days=3"),
                                                    QStringLiteral("--days=4")}
                               << QStringLiteral("--days se indica dos veces");
        QTest::newRow("no file") << good << QStringList{QStringLiteral("--budget")}
                                 << QStringLiteral("--budget necesita un valor");
        QTest::newRow("both") << good << budget + QStringList{QStringLiteral("--schedule"), file}
                              << QStringLiteral("\"--schedule\": con --budget solo se indican");
        QTest::newRow("every stay 0")
            << bare << schedule
            << QStringLiteral(
                   "Todas las permanencias del modo \"Pastoreo rotativo, parcelas iguales\" son 0");
    }

    void mistakes()
    {
        QFETCH(QByteArray, content);
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        const QString path =
            m_dir.filePath(QStringLiteral("mal-%1.tovel")
                               .arg(QString::fromLatin1(QTest::currentDataTag())
                                        .replace(QLatin1Char(' '), QLatin1Char('-'))
                                        .remove(QLatin1Char(','))));
        if (!content.isEmpty())
            write(QFileInfo(path).fileName(), content);
        arguments.replaceInStrings(QStringLiteral("FILE"), path);
        const CalcRun run = runCalc(arguments);
        QCOMPARE(run.code, 2);
        QCOMPARE(run.out, QByteArray());
        const QString err = QString::fromUtf8(run.err);
        QVERIFY2(err.startsWith(QStringLiteral("tovel-calc: ")), qPrintable(err));
        QVERIFY2(err.contains(message), qPrintable(err));
        QCOMPARE(err.count(QLatin1Char('\n')), 1);
        QVERIFY(err.endsWith(QLatin1Char('\n')));
    }

    // A plan that never ends, or never starts, is given up within the
    // reader's bounds (32 MB, 5 s of silence), not read for ever.
    void endlessPlans_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message");
        for (const char *command : {"--plan", "--budget", "--schedule"}) {
            QTest::addRow("%s, link to /dev/zero", command)
                << QString::fromLatin1(command) << QStringLiteral("zero")
                << QStringLiteral(": es demasiado grande (más de 32 MB)");
            QTest::addRow("%s, FIFO without a writer", command)
                << QString::fromLatin1(command) << QStringLiteral("fifo")
                << QStringLiteral(": no llegó nada durante 5 segundos");
        }
    }

    void endlessPlans()
    {
        QFETCH(QString, command);
        QFETCH(QString, kind);
        QFETCH(QString, message);
        const QString path = m_dir.filePath(
            QStringLiteral("sin-fin%1.tovel").arg(QString(command).remove(QLatin1Char('-')))
            + kind);
        QFile::remove(path);
        if (kind == QLatin1String("zero"))
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
        else
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        QElapsedTimer clock;
        clock.start();
        const CalcRun run = runCalc({command, path});
        // runCalc gives up after 30 s; the bound is 5 s of silence.
        QVERIFY2(clock.elapsed() < 25000, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(run.code, 2);
        QCOMPARE(run.out, QByteArray());
        const QString err = QString::fromUtf8(run.err);
        QVERIFY2(err.contains(path + message), qPrintable(err));
        QCOMPARE(err.count(QLatin1Char('\n')), 1);
    }

    void helpNamesBoth()
    {
        const CalcRun run = runCalc(
            {QStringLiteral("--budget"), QStringLiteral("x.tovel"), QStringLiteral("--help")});
        QCOMPARE(run.code, 0);
        QVERIFY(run.out.contains("tovel-calc --budget ARCHIVO.tovel [--format text|csv|json]\n"));
        QVERIFY(run.out.contains("tovel-calc --schedule ARCHIVO.tovel [--from FECHA] [--days N]"));
        QVERIFY(run.out.contains("[--format text|csv|json|ics]"));
    }
};

QTEST_GUILESS_MAIN(TestTovelCalcSections)
#include "test_tovelcalcsections.moc"
