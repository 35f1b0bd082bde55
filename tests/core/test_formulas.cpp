#include "app/core/exampledata.h"
#include "app/core/grazingmodel.h"
#include "app/core/quantityformat.h"
#include "calc/core/calculation.h"
#include "calc/core/calculationmodes.h"

#include <QtTest>

#include <cmath>
#include <iterator>
#include <vector>

using namespace tovel;

namespace {

using Values = std::vector<double>;

// The shown results of a mode's compute on the given inputs.
QStringList calculate(GrazingModel &m, const CalculationMode &mode, const Values &inputs)
{
    QStringList shown;
    for (const ResultLine &line : computeMode(mode, m, inputs).results) {
        // A zero divisor must give 0, not an infinity or NaN that might
        // display as something harmless.
        shown << (std::isfinite(line.value) ? line.shown : QStringLiteral("not finite"));
    }
    return shown;
}

// A model in which every variable holds a figure no calculation of these
// modes would produce, as if other modes had run with odd data.
void pollute(GrazingModel &m)
{
    const char *names[] = {"PV",           "NOF",
                           "MS_HORA",      "NRO_HORAS",
                           "UTILIZACION",  "DIAS_PERIODO",
                           "MSI",          "CRECIMIENTO",
                           "DESCANSO",     "PERMANENCIA",
                           "SUP_POTRERO",  "NRO_POTREROS",
                           "NRO_ANIM",     "CARGA_INST",
                           "CARGA_GLOBAL", "ANIM_PARCELA",
                           "MSI_PROM",     "CRECIM_PROM",
                           "SUP_PARCELA",  "LR",
                           "AREA_DIA",     "ANIM_HA_PERIODO",
                           "NRO_PARCELA"};
    double v = 3333.33;
    for (const char *name : names) {
        m.setValue(QLatin1String(name), v);
        v += 111.11;
    }
}

Values withRow(Values values, int row, double value)
{
    values.at(static_cast<std::size_t>(row - 1)) = value;
    return values;
}

const QStringList exampleResults[6] = {
    {"5.31", "26.57"},
    {"1.80", "59.81"},
    {"9.50", "95.00"},
    {"0.09", "10.00"},
    {"42.00", "21.00", "0.90", "40.37", "45.05", "2.15"},
    {"64.00", "16.00", "1.82", "29.17", "250.00", "137.12", "8.57"},
};

} // namespace

class TestFormulas : public QObject
{
    Q_OBJECT

private slots:
    void examples_data();
    void examples();
    void edgeCases_data();
    void edgeCases();
    void examplesFitTheirModes_data();
    void examplesFitTheirModes();
};

void TestFormulas::examples_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("afterOtherModes");
    QTest::addColumn<QStringList>("results");

    for (int mode = 1; mode <= 6; ++mode) {
        const QByteArray key = calculationMode(mode).key.toLatin1();
        QTest::newRow(key.constData()) << mode << false << exampleResults[mode - 1];
        QTest::newRow((key + " after other modes").constData())
            << mode << true << exampleResults[mode - 1];
    }
}

// The worked examples give the figures shown in the examples document; a
// mode's results depend on its own inputs only, never on what the other
// modes left in the shared model.
void TestFormulas::examples()
{
    QFETCH(int, mode);
    QFETCH(bool, afterOtherModes);
    QFETCH(QStringList, results);

    const CalculationMode &m = calculationMode(mode);
    QVERIFY(!m.usesPaddocks());

    GrazingModel model;
    model.RESTABLECER_VALORES_ORIGINALES_MODELO();
    if (afterOtherModes) {
        for (int other = 1; other <= 6; ++other) {
            if (other != mode)
                calculate(model, calculationMode(other), example(other).values);
        }
        pollute(model);
    }

    QCOMPARE(calculate(model, m, example(mode).values), results);
}

void TestFormulas::edgeCases_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<Values>("inputs");
    QTest::addColumn<QStringList>("results");

    const auto zeros = [](int mode) { return Values(calculationMode(mode).inputRows.size(), 0.0); };

    // All inputs 0: every division by zero gives 0; only the strip count
    // keeps its "+ 1".
    QTest::newRow("NOF_CARGA all 0") << 1 << zeros(1) << QStringList{"0.00", "0.00"};
    QTest::newRow("NOF_PERMANENCIA all 0") << 2 << zeros(2) << QStringList{"0.00", "0.00"};
    QTest::newRow("HORAS_CARGA all 0") << 3 << zeros(3) << QStringList{"0.00", "0.00"};
    QTest::newRow("HORAS_SUPERFICIE all 0") << 4 << zeros(4) << QStringList{"0.00", "0.00"};
    QTest::newRow("FRANJA_CARGA all 0")
        << 5 << zeros(5) << QStringList{"0.00", "1.00", "0.00", "0.00", "0.00", "0.00"};
    QTest::newRow("FRANJA_SUPERFICIE all 0")
        << 6 << zeros(6) << QStringList{"0.00", "1.00", "0.00", "0.00", "0.00", "0.00", "0.00"};

    // Growth above the herd's daily demand: a negative stay, shown as it is.
    QTest::newRow("NOF_PERMANENCIA growth 30")
        << 2 << withRow(example(2).values, 6, 30) << QStringList{"1.80", "-781.25"};
    // Demand equal to growth: the divisor is 0, so the stay is 0.
    QTest::newRow("NOF_PERMANENCIA demand equals growth")
        << 2 << Values{100, 400, 5, 50, 1500, 40} << QStringList{"2.00", "0.00"};
    // No area: the stocking is 0 and the stay is computed from it.
    QTest::newRow("NOF_PERMANENCIA area 0")
        << 2 << withRow(example(2).values, 4, 0) << QStringList{"0.00", "-500.00"};

    // A zero divisor under a forage figure that is not 0.
    QTest::newRow("NOF_CARGA stay 0")
        << 1 << withRow(example(1).values, 6, 0) << QStringList{"0.00", "0.00"};
    QTest::newRow("HORAS_CARGA hours 0")
        << 3 << withRow(example(3).values, 2, 0) << QStringList{"0.00", "0.00"};
    QTest::newRow("HORAS_SUPERFICIE utilisation 0")
        << 4 << withRow(example(4).values, 6, 0) << QStringList{"0.00", "0.00"};

    // Stay 0 in a strip: one strip, no instantaneous stocking, global
    // stocking over the rest alone.
    QTest::newRow("FRANJA_CARGA stay 0")
        << 5 << withRow(example(5).values, 7, 0)
        << QStringList{"40.00", "1.00", "18.82", "0.00", "0.00", "2.22"};
    QTest::newRow("FRANJA_SUPERFICIE stay 0")
        << 6 << withRow(example(6).values, 7, 0)
        << QStringList{"60.00", "1.00", "0.00", "0.00", "250.00", "0.00", "8.84"};
    // The number of strips is not rounded, and what follows uses it as is.
    QTest::newRow("FRANJA_CARGA fractional strips")
        << 5 << withRow(example(5).values, 7, 3)
        << QStringList{"43.00", "14.33", "1.31", "39.70", "30.24", "2.11"};
}

void TestFormulas::edgeCases()
{
    QFETCH(int, mode);
    QFETCH(Values, inputs);
    QFETCH(QStringList, results);

    GrazingModel model;
    model.RESTABLECER_VALORES_ORIGINALES_MODELO();
    QCOMPARE(calculate(model, calculationMode(mode), inputs), results);
}

void TestFormulas::examplesFitTheirModes_data()
{
    QTest::addColumn<int>("number");
    for (int number = 1; number <= 8; ++number)
        QTest::addRow("example %d", number) << number;
}

void TestFormulas::examplesFitTheirModes()
{
    QFETCH(int, number);

    const Example &e = example(number);
    const CalculationMode &mode = calculationMode(number);
    QCOMPARE(e.number, number);
    QCOMPARE(e.key, mode.key);
    // One value per input row, in sheet order.
    QCOMPARE(e.values.size(), mode.inputRows.size());
    // Loaded through a sheet, every value shows as it is written.
    for (double v : e.values)
        QCOMPARE(shownQuantity(v), v);

    if (mode.usesPaddocks()) {
        // The rotational examples carry as many paddocks as their paddock
        // count. In the equal-availability one every paddock takes the
        // sheet's availability and growth; in the other each has its own.
        GrazingModel model;
        for (std::size_t i = 0; i < mode.inputRows.size(); ++i)
            model.setValue(mode.inputRows[i].variable, e.values[i]);
        QCOMPARE(static_cast<double>(e.paddocks.size()), model.NRO_POTREROS);

        const double areas[] = {16, 20, 15, 25, 13, 19};
        const double availability[] = {1200, 1300, 1100, 1000, 1600, 1000};
        const double growth[] = {6, 8, 6, 6, 8, 6};
        QCOMPARE(e.paddocks.size(), std::size(areas));
        for (std::size_t i = 0; i < e.paddocks.size(); ++i) {
            QCOMPARE(e.paddocks[i].area, areas[i]);
            QCOMPARE(e.paddocks[i].availability, number == 7 ? model.MSI : availability[i]);
            QCOMPARE(e.paddocks[i].growth, number == 7 ? model.CRECIMIENTO : growth[i]);
        }
    } else {
        QVERIFY(e.paddocks.empty());
    }
}

QTEST_GUILESS_MAIN(TestFormulas)
#include "test_formulas.moc"
