// tovel-calc --plan: the real executable over plan files.

#include "app/core/grazingmodel.h"
#include "calc/core/calculationmodes.h"
#include "plan/core/planfile.h"
#include "tovelcalcprocess.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace tovel;

namespace {

// A plan with figures in every mode; FRANJA_CARGA keeps a 0 to raise its warning.
Plan samplePlan()
{
    Plan plan;
    for (const CalculationMode &mode : calculationModes()) {
        std::vector<double> &inputs = plan.inputsOf(mode);
        for (std::size_t row = 0; row < inputs.size(); ++row)
            inputs[row] = mode.number == 5 && row == 0 ? 0 : 10 + mode.number + row * 2.5;
        if (mode.usesPaddocks())
            inputs[2] = 3;
    }
    plan.equalPaddocks = freshTable(3, 0, 0);
    plan.differentPaddocks = {{paddockName(1), 4.5, 1500, 6},
                              {paddockName(2), 7.25, 1300, 8},
                              {paddockName(3), 3, 1100.5, 12}};
    for (std::size_t i = 0; i < 3; ++i)
        plan.equalPaddocks[i].area = 2 + i;
    return plan;
}

// The same calculation as NAME=VALUE arguments of a single run.
QStringList assignments(const Plan &plan, const CalculationMode &mode)
{
    QStringList arguments;
    const std::vector<double> &inputs = plan.inputsOf(mode);
    for (std::size_t row = 0; row < inputs.size(); ++row) {
        arguments << QStringLiteral("%1=%2")
                         .arg(GrazingModel::canonicalName(mode.inputRows[row].variable))
                         .arg(inputs[row]);
    }
    return arguments;
}

} // namespace

class TestTovelCalcPlan : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_plan;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_plan = m_dir.filePath(QStringLiteral("campo.tovel"));
        QString error;
        QVERIFY2(writePlanFile(m_plan, samplePlan(), &error), qPrintable(error));
    }

    // One mode of a plan gives exactly what a single run with the same inputs gives.
    void oneModeAsASingleRun_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("format");
        for (const CalculationMode &mode : calculationModes()) {
            for (const char *format : {"text", "csv", "json"})
                QTest::addRow("%s %s", qPrintable(mode.key), format) << mode.number << format;
        }
    }

    void oneModeAsASingleRun()
    {
        QFETCH(int, number);
        QFETCH(QString, format);
        const CalculationMode &mode = calculationMode(number);
        const Plan plan = samplePlan();
        QStringList single = QStringList{mode.key} + assignments(plan, mode);
        if (mode.usesPaddocks()) {
            const QString csv = m_dir.filePath(mode.key + QStringLiteral(".csv"));
            QFile file(csv);
            QVERIFY(file.open(QIODevice::WriteOnly));
            for (const Paddock &p : plan.paddocksOf(mode))
                file.write(QStringLiteral("%1,%2,%3\n")
                               .arg(p.area)
                               .arg(p.availability)
                               .arg(p.growth)
                               .toUtf8());
            file.close();
            single << QStringLiteral("--paddocks") << csv;
        }
        single << QStringLiteral("--format") << format;
        const CalcRun expected = runCalc(single);
        QCOMPARE(expected.code, 0);

        const CalcRun run = runCalc({QStringLiteral("--plan"), m_plan, QString::number(number),
                                     QStringLiteral("--format=") + format});
        QCOMPARE(run.code, 0);
        QCOMPARE(run.out, expected.out);
        QCOMPARE(run.err, expected.err);
        QVERIFY(!run.out.isEmpty());
    }

    void everyMode()
    {
        CalcRun run = runCalc(
            {QStringLiteral("--plan"), m_plan, QStringLiteral("--format"), QStringLiteral("json")});
        QCOMPARE(run.code, 0);
        QJsonParseError error;
        const QJsonArray modes = QJsonDocument::fromJson(run.out, &error).array();
        QCOMPARE(error.error, QJsonParseError::NoError);
        QCOMPARE(modes.size(), 8);
        for (int i = 0; i < 8; ++i)
            QCOMPARE(modes[i][QLatin1String("key")].toString(), calculationMode(i + 1).key);
        // The zero warning of FRANJA_CARGA, after its key.
        QVERIFY2(run.err.startsWith("FRANJA_CARGA: ADVERTENCIA!"), run.err.constData());

        run = runCalc({QStringLiteral("--plan=") + m_plan, QStringLiteral("--format=csv")});
        QCOMPARE(run.code, 0);
        const QList<QByteArray> lines = run.out.trimmed().split('\n');
        QVERIFY(lines.size() > 16);
        for (const QByteArray &line : lines) {
            const QByteArray key = line.left(line.indexOf(','));
            QVERIFY2(findCalculationMode(QString::fromUtf8(key)), line.constData());
        }

        run = runCalc({QStringLiteral("--plan"), m_plan});
        QCOMPARE(run.code, 0);
        for (const CalculationMode &mode : calculationModes()) {
            QVERIFY(run.out.contains(QStringLiteral("%1 %2: %3\n")
                                         .arg(mode.number)
                                         .arg(mode.key, mode.activeTitle)
                                         .toUtf8()));
        }
    }

    void mistakes_data()
    {
        QTest::addColumn<QByteArray>("content"); // empty: no file written
        QTest::addColumn<QStringList>("extra");
        QTest::addColumn<QString>("message");
        const QByteArray good = planData(samplePlan());
        QByteArray negative = good;
        negative.replace("\"PV\": 11,", "\"PV\": -11,");
        QByteArray newer = good;
        newer.replace("\"formatVersion\": " + QByteArray::number(PLAN_FORMAT_VERSION),
                      "\"formatVersion\": " + QByteArray::number(PLAN_FORMAT_VERSION + 1));
        QTest::newRow("negative") << negative << QStringList()
                                  << QStringLiteral(": modes.NOF_CARGA.PV: es negativo (-11)");
        QTest::newRow("newer")
            << newer << QStringList()
            << QStringLiteral(": formatVersion: fue guardado con una versión más nueva de TOVEL");
        QTest::newRow("missing") << QByteArray() << QStringList()
                                 << QStringLiteral(": el archivo no existe");
        QTest::newRow("assignment") << good << QStringList{QStringLiteral("PV=3")}
                                    << QStringLiteral("\"PV=3\": con --plan solo se indican");
        QTest::newRow("paddocks") << good
                                  << QStringList{QStringLiteral("--paddocks"),
                                                 QStringLiteral("a.csv")}
                                  << QStringLiteral("\"--paddocks\": con --plan solo se indican");
        QTest::newRow("unknown mode")
            << good << QStringList{QStringLiteral("9")} << QStringLiteral("modo desconocido \"9\"");
        QTest::newRow("bad format") << good << QStringList{QStringLiteral("--format=xml")}
                                    << QStringLiteral("formato desconocido \"xml\"");
    }

    void mistakes()
    {
        QFETCH(QByteArray, content);
        QFETCH(QStringList, extra);
        QFETCH(QString, message);
        QVERIFY(!content.contains("(pattern"));
        const QString path =
            m_dir.filePath(QStringLiteral("damaged-%1.tovel").arg(QTest::currentDataTag()));
        if (!content.isEmpty()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        const CalcRun run = runCalc(QStringList{QStringLiteral("--plan"), path} + extra);
        QCOMPARE(run.code, 2);
        QVERIFY(run.out.isEmpty());
        QVERIFY2(run.err.startsWith("tovel-calc: "), run.err.constData());
        QVERIFY2(run.err.contains(message.toUtf8()), run.err.constData());
        QCOMPARE(run.err.count('\n'), 1);
        QVERIFY(run.err.endsWith('\n'));
    }
};

QTEST_GUILESS_MAIN(TestTovelCalcPlan)
#include "test_tovelcalcplan.moc"
