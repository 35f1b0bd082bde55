// The core calculation every front end runs: inputs through the display
// form, the zero-input rule, the typing rules of a quantity, and the
// rotational computation over a paddock table.

#include "app/core/exampledata.h"
#include "app/core/grazingmodel.h"
#include "app/core/quantityinput.h"
#include "calc/core/calculation.h"
#include "calc/core/calculationmodes.h"
#include "app/core/paddocktable.h"

#include <QtTest>

#include <numeric>

using namespace tovel;

namespace {

using Values = std::vector<double>;

PaddockTable exampleTable(int number)
{
    return examplePaddockTable(example(number));
}

QStringList shown(const CalculationResult &r)
{
    QStringList list;
    for (const ResultLine &line : r.results)
        list << line.shown;
    return list;
}

QStringList warningTitles(const CalculationResult &r)
{
    QStringList list;
    for (const CalculationWarning &w : r.warnings)
        list << w.title;
    return list;
}

const QString zeroInput = QStringLiteral("TOVEL - Ingreso de datos");
const QString zeroPaddocks = QStringLiteral("TOVEL - Editar Parcelas");

} // namespace

class TestCalculation : public QObject
{
    Q_OBJECT

private slots:
    void zeroInputAtAnyRow_data();
    void zeroInputAtAnyRow();
    void inputsGoThroughTheDisplayForm();
    void typedQuantities_data();
    void typedQuantities();
    void negativesAreRefused_data();
    void negativesAreRefused();
    void rotationalExamples_data();
    void rotationalExamples();
    void rotationalEdgeCases_data();
    void rotationalEdgeCases();
    void staysAddUpToTheRotation();
    void paddockNames_data();
    void paddockNames();
    void paddockCount_data();
    void paddockCount();
    void sizingTables();
    void sizingKeepsWhatIsSetAside();
};

void TestCalculation::zeroInputAtAnyRow_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("row");
    for (const CalculationMode &m : calculationModes()) {
        for (int row = 0; row < static_cast<int>(m.inputRows.size()); ++row)
            QTest::addRow("%s row %d", qPrintable(m.key), row + 1) << m.number << row;
    }
}

// A single 0 anywhere, the first row included, raises the warning once; the
// calculation still gives every result.
void TestCalculation::zeroInputAtAnyRow()
{
    QFETCH(int, mode);
    QFETCH(int, row);
    const CalculationMode &m = calculationMode(mode);
    Values inputs = example(mode).values;
    const PaddockTable table = exampleTable(mode);

    GrazingModel model;
    const CalculationResult clean = computeMode(m, model, inputs, table);
    QVERIFY(clean.warnings.empty());

    inputs[static_cast<std::size_t>(row)] = 0;
    const CalculationResult r = computeMode(m, model, inputs, table);
    QVERIFY(!r.warnings.empty());
    QCOMPARE(r.warnings.front().title, zeroInput);
    QCOMPARE(r.warnings.front().text,
             QStringLiteral("ADVERTENCIA!\r\nExisten datos en la planilla de entrada con VALORES "
                            "igual a CERO"));
    QCOMPARE(warningTitles(r).count(zeroInput), 1);
    QCOMPARE(r.results.size(), clean.results.size());

    // 0.01 is no zero.
    inputs[static_cast<std::size_t>(row)] = 0.01;
    QVERIFY(computeMode(m, model, inputs, table).warnings.empty());
}

void TestCalculation::inputsGoThroughTheDisplayForm()
{
    // A sheet shows 2.345 as 2.35 and 123456 as asterisks, which read as 0:
    // the calculation uses what the sheet reads back.
    const CalculationMode &m = calculationMode(1);
    Values inputs = example(1).values;
    inputs[0] = 419.995; // shows 420.00
    GrazingModel model;
    const CalculationResult r = computeMode(m, model, inputs);
    QCOMPARE(r.inputs[0], 420.0);
    QCOMPARE(model.PV, 420.0);
    QCOMPARE(shown(r), (QStringList{"5.31", "26.57"}));

    inputs[0] = 123456;
    const CalculationResult big = computeMode(m, model, inputs);
    QCOMPARE(big.inputs[0], 0.0);
    QCOMPARE(warningTitles(big), QStringList{zeroInput});
}

void TestCalculation::typedQuantities_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<double>("value");
    QTest::newRow("point") << "4.5" << true << 4.5;
    QTest::newRow("comma") << "4,5" << true << 4.5;
    QTest::newRow("comma two decimals") << "0,25" << true << 0.25;
    QTest::newRow("trailing comma") << "12," << true << 12.0;
    QTest::newRow("leading comma") << ",5" << true << 0.5;
    QTest::newRow("largest") << "99999.99" << true << 99999.99;
    QTest::newRow("empty") << "" << true << 0.0;
    QTest::newRow("minus alone") << "-" << true << 0.0;
    QTest::newRow("negative") << "-0.01" << true << -0.01;
    QTest::newRow("six digits") << "123456" << false << 0.0;
    QTest::newRow("three decimals") << "1.234" << false << 0.0;
    QTest::newRow("two marks") << "1,2.3" << false << 0.0;
    QTest::newRow("minus inside") << "5-3" << false << 0.0;
    QTest::newRow("letters") << "4a" << false << 0.0;
    QTest::newRow("blank") << " 4" << false << 0.0;
    QTest::newRow("exponent") << "1e3" << false << 0.0;
}

void TestCalculation::typedQuantities()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(double, value);
    QCOMPARE(checkTypedQuantity(text) == TypedQuantity::Acceptable, valid);
    const std::optional<double> typed = typedQuantity(text);
    QCOMPARE(typed.has_value(), valid);
    if (valid)
        QCOMPARE(*typed, value);
}

void TestCalculation::negativesAreRefused_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("-0.01") << -0.01 << false;
    QTest::newRow("-1") << -1.0 << false;
    QTest::newRow("-99999.99") << -99999.99 << false;
    QTest::newRow("0") << 0.0 << true;
    QTest::newRow("0.01") << 0.01 << true;
    QTest::newRow("99999.99") << 99999.99 << true;
}

void TestCalculation::negativesAreRefused()
{
    QFETCH(double, value);
    QFETCH(bool, accepted);
    QCOMPARE(acceptableQuantity(value), accepted);
}

void TestCalculation::rotationalExamples_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("results");
    QTest::newRow("IGUAL") << 7
                           << QStringList{"108.00", "1200.00", "8.00",  "135.47", "1.25", "72.00",
                                          "10.67",  "13.33",   "10.00", "16.67",  "8.67", "12.67"};
    QTest::newRow("DIFERENTE") << 8 << QStringList{"108.00", "1171.30", "6.61",  "70.39",
                                                   "0.65",   "72.00",   "10.85", "14.88",
                                                   "9.37",   "14.29",   "11.75", "10.86"};
}

void TestCalculation::rotationalExamples()
{
    QFETCH(int, mode);
    QFETCH(QStringList, results);
    GrazingModel model;
    const CalculationResult r =
        computeMode(calculationMode(mode), model, example(mode).values, exampleTable(mode));
    QCOMPARE(shown(r), results);
    QVERIFY(r.warnings.empty());
    QCOMPARE(model.PERMANENCIA, 12.0);
    QCOMPARE(model.SUP_PARCELA, 18.0);
    // The stay rows carry their paddock's position and no variable.
    QCOMPARE(r.results[6].description, QStringLiteral("Permanencia PARCELA   1"));
    QVERIFY(r.results[6].variable.isEmpty());
    QCOMPARE(r.results[6].unit, QStringLiteral("Días"));
    if (mode == 7)
        QVERIFY(qAbs(model.CARGA_INST - 7.5261) < 1e-4);
}

void TestCalculation::rotationalEdgeCases_data()
{
    // Inputs of the DIFERENTE mode: PV, NOF, paddocks, rest.
    QTest::addColumn<Values>("inputs");
    QTest::addColumn<PaddockTable>("table");
    QTest::addColumn<QStringList>("results");
    QTest::addColumn<QStringList>("warnings");

    const PaddockTable two = {{paddockName(1), 10, 1000, 10}, {paddockName(2), 30, 2000, 20}};
    // One paddock: no stay per paddock to divide by, so the stay is the rest.
    QTest::newRow("one paddock") << Values{400, 3, 1, 30}
                                 << PaddockTable{{paddockName(1), 10, 1000, 10}}
                                 << QStringList{"10.00", "1000.00", "10.00", "0.00",
                                                "2.78",  "30.00",   "30.00"}
                                 << QStringList{};
    // Rest 0: no stay and no rotation, but the means are still computed.
    QTest::newRow("rest 0") << Values{400, 3, 2, 0} << two
                            << QStringList{"40.00", "1750.00", "17.50", "0.00",
                                           "0.00",  "0.00",    "0.00",  "0.00"}
                            << QStringList{zeroInput};
    // No area at all: everything but the rotation is 0.
    QTest::newRow("total area 0") << Values{400, 3, 2, 30}
                                  << PaddockTable{{paddockName(1), 0, 1000, 10},
                                                  {paddockName(2), 0, 2000, 20}}
                                  << QStringList{"0.00", "0.00",  "0.00", "0.00",
                                                 "0.00", "60.00", "0.00", "0.00"}
                                  << QStringList{zeroPaddocks};
    // PV 0: no stocking, the rest unaffected.
    QTest::newRow("PV 0") << Values{0, 3, 2, 30} << two
                          << QStringList{"40.00", "1750.00", "17.50", "0.00",
                                         "0.00",  "60.00",   "8.57",  "51.43"}
                          << QStringList{zeroInput};
    // A paddock of area 0 takes no part in the means and gets no stay.
    QTest::newRow("one paddock without area")
        << Values{400, 3, 2, 30}
        << PaddockTable{{paddockName(1), 0, 1000, 10}, {paddockName(2), 30, 2000, 20}}
        << QStringList{"30.00", "2000.00", "20.00", "108.33", "3.61", "60.00", "0.00", "60.00"}
        << QStringList{zeroPaddocks};
    // Growth 0 raises the warning although the values are well defined.
    QTest::newRow("growth 0") << Values{400, 3, 1, 30}
                              << PaddockTable{{paddockName(1), 10, 1000, 0}}
                              << QStringList{"10.00", "1000.00", "0.00", "0.00",
                                             "2.78",  "30.00",   "30.00"}
                              << QStringList{zeroPaddocks};
    // Both warnings: the sheet's first, the paddocks' second.
    QTest::newRow("both warnings")
        << Values{400, 0, 1, 30} << PaddockTable{{paddockName(1), 10, 0, 10}}
        << QStringList{"10.00", "0.00", "10.00", "0.00", "0.00", "30.00", "0.00"}
        << QStringList{zeroInput, zeroPaddocks};
}

void TestCalculation::rotationalEdgeCases()
{
    QFETCH(Values, inputs);
    QFETCH(PaddockTable, table);
    QFETCH(QStringList, results);
    QFETCH(QStringList, warnings);
    GrazingModel model;
    const PaddockTable before = table;
    const CalculationResult r = computeMode(calculationMode(8), model, inputs, table);
    QCOMPARE(shown(r), results);
    QCOMPARE(warningTitles(r), warnings);
    QCOMPARE(table, before); // the table is only read
}

void TestCalculation::staysAddUpToTheRotation()
{
    GrazingModel model;
    PaddockTable table;
    for (int i = 1; i <= 37; ++i)
        table.push_back({paddockName(i), 1.5 * i, 900 + 10.0 * i, 3 + 0.25 * i});
    const CalculationResult r = computeMode(calculationMode(8), model, {450, 3, 37, 44}, table);
    double sum = 0;
    for (std::size_t i = 6; i < r.results.size(); ++i)
        sum += r.results[i].value;
    QCOMPARE(r.results.size(), std::size_t(6 + 37));
    QVERIFY(qAbs(sum - model.LR) < 1e-9);
}

void TestCalculation::paddockNames_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("name");
    QTest::newRow("1") << 1 << "Parcela    1";
    QTest::newRow("12") << 12 << "Parcela   12";
    QTest::newRow("9999") << 9999 << "Parcela 9999";
    QTest::newRow("10000") << 10000 << "Parcela ****";
}

void TestCalculation::paddockNames()
{
    QFETCH(int, position);
    QFETCH(QString, name);
    QCOMPARE(paddockName(position), name);
    QCOMPARE(stayDescription(position), QStringLiteral("Permanencia PARCELA") + name.mid(8));
}

void TestCalculation::paddockCount_data()
{
    QTest::addColumn<double>("typed");
    QTest::addColumn<double>("whole");
    QTest::newRow("0") << 0.0 << 1.0;
    QTest::newRow("0.5") << 0.5 << 1.0;
    QTest::newRow("1") << 1.0 << 1.0;
    QTest::newRow("4.99") << 4.99 << 4.0;
    QTest::newRow("99999.99") << 99999.99 << 99999.0;
}

void TestCalculation::paddockCount()
{
    QFETCH(double, typed);
    QFETCH(double, whole);
    QCOMPARE(wholePaddockCount(typed), whole);
}

void TestCalculation::sizingTables()
{
    // DIFERENTE: lowering the count drops paddocks with their data; raising
    // it again brings them back empty.
    PaddockTable different = exampleTable(8);
    sizeDifferentTable(different, 4);
    QCOMPARE(different.size(), std::size_t(4));
    QCOMPARE(different[3], exampleTable(8)[3]);
    sizeDifferentTable(different, 6);
    QCOMPARE(different[4], (Paddock{paddockName(5), 0, 0, 0}));
    QCOMPARE(different[5], (Paddock{paddockName(6), 0, 0, 0}));
    QCOMPARE(different[0], exampleTable(8)[0]);

    // IGUAL: areas stay, availability and growth follow the sheet.
    PaddockTable equal = exampleTable(7);
    sizeEqualTable(equal, 4, 900, 5);
    sizeEqualTable(equal, 6, 950, 6);
    QCOMPARE(equal.size(), std::size_t(6));
    QCOMPARE(equal[0], (Paddock{paddockName(1), 16, 950, 6}));
    QCOMPARE(equal[5], (Paddock{paddockName(6), 0, 950, 6}));

    QCOMPARE(freshTable(2, 1200, 8),
             (PaddockTable{{paddockName(1), 0, 1200, 8}, {paddockName(2), 0, 1200, 8}}));
}

void TestCalculation::sizingKeepsWhatIsSetAside()
{
    // 6 -> 2 -> 4 -> 1 -> 6 -> 7: every paddock comes back where it was,
    // and only the seventh is new.
    const PaddockTable example = exampleTable(8);
    QCOMPARE(example.size(), std::size_t(6));
    PaddockTable different = example;
    PaddockTable aside;
    sizeDifferentTable(different, 2, &aside);
    QCOMPARE(different, PaddockTable(example.begin(), example.begin() + 2));
    QCOMPARE(aside, PaddockTable(example.begin() + 2, example.end()));
    sizeDifferentTable(different, 4, &aside);
    QCOMPARE(different, PaddockTable(example.begin(), example.begin() + 4));
    QCOMPARE(aside, PaddockTable(example.begin() + 4, example.end()));
    sizeDifferentTable(different, 1, &aside);
    sizeDifferentTable(different, 6, &aside);
    QCOMPARE(different, example);
    QVERIFY(aside.empty());
    sizeDifferentTable(different, 7, &aside);
    QCOMPARE(different.back(), (Paddock{paddockName(7), 0, 0, 0}));

    // IGUAL: the areas come back; availability and growth follow the sheet.
    const PaddockTable equalExample = exampleTable(7);
    PaddockTable equal = equalExample;
    aside.clear();
    sizeEqualTable(equal, 1, 900, 5, &aside);
    sizeEqualTable(equal, int(equalExample.size()), 950, 6, &aside);
    QVERIFY(aside.empty());
    for (std::size_t i = 0; i < equal.size(); ++i)
        QCOMPARE(equal[i], (Paddock{paddockName(int(i) + 1), equalExample[i].area, 950, 6}));
}

QTEST_GUILESS_MAIN(TestCalculation)
#include "test_calculation.moc"
