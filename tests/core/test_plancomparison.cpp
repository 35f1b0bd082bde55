// Two plans side by side: which figures differ, the results each shows, the csv.

#include "calc/core/calculationmodes.h"
#include "app/core/csvlines.h"
#include "plan/core/plancomparison.h"

#include <QtTest>

using namespace tovel;

namespace {

Plan computedPlan()
{
    Plan plan;
    for (const CalculationMode &mode : calculationModes()) {
        std::vector<double> &inputs = plan.inputsOf(mode);
        for (std::size_t row = 0; row < inputs.size(); ++row)
            inputs[row] = 10 + row;
        if (mode.usesPaddocks())
            inputs[2] = 2;
    }
    plan.equalPaddocks = freshTable(2, 13, 14);
    plan.equalPaddocks[0].area = 3;
    plan.equalPaddocks[1].area = 4;
    plan.differentPaddocks = {{paddockName(1), 5, 1200, 8}, {paddockName(2), 6, 1300, 9}};
    return plan;
}

const ComparisonRow *findRow(const std::vector<ComparisonRow> &rows, const QString &mode,
                             const QString &variable, bool result)
{
    for (const ComparisonRow &row : rows) {
        if (row.modeKey == mode && row.variable == variable && row.result == result)
            return &row;
    }
    return nullptr;
}

} // namespace

class TestPlanComparison : public QObject
{
    Q_OBJECT

private slots:
    void samePlansDifferNowhere()
    {
        const std::vector<ComparisonRow> rows = comparePlans(computedPlan(), computedPlan());
        std::size_t expected = 3;
        for (const CalculationMode &mode : calculationModes())
            expected +=
                mode.inputRows.size() + mode.resultRows.size() + (mode.usesPaddocks() ? 1 : 0);
        QCOMPARE(rows.size(), expected);
        for (const ComparisonRow &row : rows) {
            QVERIFY2(!row.differs, qPrintable(row.modeKey + QLatin1Char(' ') + row.description));
            if (row.result)
                QVERIFY2(!row.first.isEmpty(), qPrintable(row.modeKey + row.variable));
        }
    }

    void changedInputMarksItsResults()
    {
        Plan other = computedPlan();
        other.inputsOf(calculationMode(1))[0] = 500; // PV of NOF_CARGA
        other.identity.adviser = QStringLiteral("Otro");
        const std::vector<ComparisonRow> rows = comparePlans(computedPlan(), other);
        const ComparisonRow *pv =
            findRow(rows, QStringLiteral("NOF_CARGA"), QStringLiteral("PV"), false);
        QVERIFY(pv);
        QVERIFY(pv->differs);
        QCOMPARE(pv->first, QStringLiteral("10.00"));
        QCOMPARE(pv->second, QStringLiteral("500.00"));
        const ComparisonRow *load =
            findRow(rows, QStringLiteral("NOF_CARGA"), QStringLiteral("CARGA_INST"), true);
        QVERIFY(load);
        QVERIFY(load->differs);
        // Another mode's PV is its own.
        const ComparisonRow *stripPv =
            findRow(rows, QStringLiteral("FRANJA_CARGA"), QStringLiteral("PV"), false);
        QVERIFY(stripPv && !stripPv->differs);
        QVERIFY(std::any_of(rows.begin(), rows.end(), [](const ComparisonRow &r) {
            return r.description == QLatin1String("Asesor") && r.differs;
        }));
    }

    void modeWithZeroShowsNoResults()
    {
        Plan other = computedPlan();
        other.differentPaddocks[1].growth = 0;
        const std::vector<ComparisonRow> rows = comparePlans(computedPlan(), other);
        const ComparisonRow *table =
            findRow(rows, QStringLiteral("ROTATIVO_DIFERENTE"), QString(), false);
        QVERIFY(table);
        QVERIFY(table->differs);
        const ComparisonRow *rotation =
            findRow(rows, QStringLiteral("ROTATIVO_DIFERENTE"), QStringLiteral("LR"), true);
        QVERIFY(rotation);
        QVERIFY(!rotation->first.isEmpty());
        QCOMPARE(rotation->second, QString());
        QVERIFY(rotation->differs);
    }

    void csv()
    {
        Plan other = computedPlan();
        other.inputsOf(calculationMode(1))[0] = 500;
        const std::vector<ComparisonRow> rows = comparePlans(computedPlan(), other);
        const QByteArray text =
            comparisonCsv(rows, QStringLiteral("2025, otoño.tovel"), QStringLiteral("2026.tovel"));
        const QStringList lines =
            QString::fromUtf8(text).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), static_cast<qsizetype>(rows.size()) + 1);
        const QStringList header = csvFields(lines.first(), QLatin1Char(','));
        QCOMPARE(header.size(), 8);
        QCOMPARE(header.at(5), QStringLiteral("2025, otoño.tovel"));
        bool found = false;
        for (const QString &line : lines) {
            const QStringList fields = csvFields(line, QLatin1Char(','));
            QCOMPARE(fields.size(), 8);
            if (fields.at(0) == QLatin1String("NOF_CARGA") && fields.at(3) == QLatin1String("PV")) {
                QCOMPARE(fields.mid(5),
                         (QStringList{QStringLiteral("10.00"), QStringLiteral("500.00"),
                                      QStringLiteral("sí")}));
                found = true;
            }
        }
        QVERIFY(found);
    }
};

QTEST_GUILESS_MAIN(TestPlanComparison)
#include "test_plancomparison.moc"
