// The formulas of a worked example as the documents write them out, held
// against text worked by hand from the example's paddocks, so that a term
// taken from the wrong column or the wrong variable shows.

#include "docwriter/core/workedexample.h"

#include <QtTest>

using namespace tovel;

class TestWorkedExample : public QObject
{
    Q_OBJECT
private slots:
    void differentAvailabilityLines_data();
    void differentAvailabilityLines();
    void differentAvailabilityOrder();
};

void TestWorkedExample::differentAvailabilityLines_data()
{
    // Mode 8: PV 410, NOF 6.5, 6 paddocks, rest 60; areas 16, 20, 15, 25, 13,
    // 19 (108 ha); availability 1200, 1300, 1100, 1000, 1600, 1000; growth 6,
    // 8, 6, 6, 8, 6.
    QTest::addColumn<QString>("variable");
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("withNumbers");
    QTest::addColumn<QString>("value");
    QTest::newRow("PERMANENCIA") << "PERMANENCIA"
                                 << "DESCANSO / (NRO_POTREROS − 1)"
                                 << "60 / (6 − 1)"
                                 << "12";
    QTest::newRow("LR") << "LR"
                        << "DESCANSO + PERMANENCIA"
                        << "60 + 12"
                        << "72";
    QTest::newRow("SUP_POTRERO") << "SUP_POTRERO"
                                 << "Σ SUPERFICIE(i)"
                                 << "16 + 20 + 15 + 25 + 13 + 19"
                                 << "108";
    QTest::newRow("SUP_PARCELA") << "SUP_PARCELA"
                                 << "SUP_POTRERO / NRO_POTREROS"
                                 << "108 / 6"
                                 << "18";
    // 126500 / 108: availability weighted by area.
    QTest::newRow("MSI_PROM") << "MSI_PROM"
                              << "Σ DISP(i) × (SUPERFICIE(i) / SUP_POTRERO)"
                              << "1200 × (16 / 108) + 1300 × (20 / 108) + 1100 × (15 / 108) + "
                                 "1000 × (25 / 108) + 1600 × (13 / 108) + 1000 × (19 / 108)"
                              << "1171.2963";
    // 714 / 108: growth weighted by area.
    QTest::newRow("CRECIM_PROM") << "CRECIM_PROM"
                                 << "Σ CRECIM(i) × (SUPERFICIE(i) / SUP_POTRERO)"
                                 << "6 × (16 / 108) + 8 × (20 / 108) + 6 × (15 / 108) + "
                                    "6 × (25 / 108) + 8 × (13 / 108) + 6 × (19 / 108)"
                                 << "6.6111";
    QTest::newRow("OFERTA(1)") << "OFERTA(1)"
                               << "SUPERFICIE(i) × (DISP(i) + CRECIM(i) × PERMANENCIA)"
                               << "16 × (1200 + 6 × 12)"
                               << "20352";
    QTest::newRow("OFERTA_TOTAL") << "OFERTA_TOTAL"
                                  << "Σ OFERTA(i)"
                                  << "20352 + 27920 + 17580 + 26800 + 22048 + 20368"
                                  << "135068";
    // Five decimals: NRO_ANIM below reuses it, and 3.9107 × 18 gives 70.3926,
    // not the 70.3919 the calculation reaches.
    QTest::newRow("CARGA_INST")
        << "CARGA_INST"
        << "((MSI_PROM + CRECIM_PROM × PERMANENCIA) / ((PV × NOF) × PERMANENCIA)) × 100"
        << "((1171.2963 + 6.6111 × 12) / ((410 × 6.5) × 12)) × 100"
        << "3.91066";
    QTest::newRow("CARGA_GLOBAL")
        << "CARGA_GLOBAL"
        << "((MSI_PROM + CRECIM_PROM × PERMANENCIA) / ((PV × NOF) × LR)) × 100"
        << "((1171.2963 + 6.6111 × 12) / ((410 × 6.5) × 72)) × 100"
        << "0.6518";
    QTest::newRow("NRO_ANIM") << "NRO_ANIM"
                              << "CARGA_INST × SUP_PARCELA"
                              << "3.91066 × 18"
                              << "70.3919";
    QTest::newRow("PERMANENCIA(1)") << "PERMANENCIA(1)"
                                    << "(LR × OFERTA(i)) / OFERTA_TOTAL"
                                    << "(72 × 20352) / 135068"
                                    << "10.8489";
}

void TestWorkedExample::differentAvailabilityLines()
{
    QFETCH(QString, variable);
    QFETCH(QString, expression);
    QFETCH(QString, withNumbers);
    QFETCH(QString, value);
    const WorkedExample worked(8);
    const auto lines = worked.lines();
    const auto it = std::find_if(lines.begin(), lines.end(), [&](const WorkedExample::Line &l) {
        return l.variable == variable;
    });
    QVERIFY2(it != lines.end(), qPrintable(variable));
    QCOMPARE(it->expression, expression);
    QCOMPARE(it->withNumbers, withNumbers);
    QCOMPARE(it->value, value);
    // The symbolic line keeps the index; only the line with numbers names paddock 1.
    QCOMPARE(it->symbol, QString(variable).replace(QLatin1String("(1)"), QLatin1String("(i)")));
}

void TestWorkedExample::differentAvailabilityOrder()
{
    // Written in the order the program evaluates them, each once.
    QStringList variables;
    for (const WorkedExample::Line &line : WorkedExample(8).lines())
        variables << line.variable;
    QCOMPARE(variables, QStringList({"PERMANENCIA", "LR", "SUP_POTRERO", "SUP_PARCELA", "MSI_PROM",
                                     "CRECIM_PROM", "OFERTA(1)", "OFERTA_TOTAL", "CARGA_INST",
                                     "CARGA_GLOBAL", "NRO_ANIM", "PERMANENCIA(1)"}));
}

QTEST_GUILESS_MAIN(TestWorkedExample)
#include "test_workedexample.moc"
