// The arithmetic the document writer uses to decide how many decimals a
// reused value needs: a written line evaluated as a reader works it, and
// whether the value written after it is what the reader gets.

#include "docwriter/core/writtenarithmetic.h"

#include <QtTest>

using namespace tovel;

class TestWrittenArithmetic : public QObject
{
    Q_OBJECT
private slots:
    void evaluates_data();
    void evaluates();
    void refusesWhatIsNoArithmetic_data();
    void refusesWhatIsNoArithmetic();
    void agrees_data();
    void agrees();
};

void TestWrittenArithmetic::evaluates_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<double>("value");
    QTest::newRow("precedence") << "40 / 2 + 1" << 21.0;
    QTest::newRow("typographic minus") << "60 / (6 − 1)" << 12.0;
    QTest::newRow("left to right") << "60 - 6 - 1" << 53.0;
    QTest::newRow("division chain") << "100 / 5 / 2" << 10.0;
    QTest::newRow("nested") << "((1200 + 12 × 6) / (420 × 9.5 × 6)) × 100" << 1272.0 / 23940 * 100;
    QTest::newRow("sum of shares") << "1200 × (16 / 108) + 1300 × (20 / 108)" << 45200.0 / 108;
}

void TestWrittenArithmetic::evaluates()
{
    QFETCH(QString, expression);
    QFETCH(double, value);
    const std::optional<double> result = evaluateWritten(expression);
    QVERIFY(result);
    QCOMPARE(*result, value);
}

void TestWrittenArithmetic::refusesWhatIsNoArithmetic_data()
{
    QTest::addColumn<QString>("expression");
    QTest::newRow("a name") << "PV × 2";
    QTest::newRow("unbalanced") << "(1 + 2";
    QTest::newRow("dangling operator") << "1 +";
    QTest::newRow("division by zero") << "1 / (2 − 2)";
    QTest::newRow("empty") << "";
}

void TestWrittenArithmetic::refusesWhatIsNoArithmetic()
{
    QFETCH(QString, expression);
    QVERIFY(!evaluateWritten(expression));
}

void TestWrittenArithmetic::agrees_data()
{
    QTest::addColumn<double>("computed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("agrees");
    // "10" stands for 10.0000: 0.0909 × 110 is not it.
    QTest::newRow("trailing zeros dropped") << 0.0909 * 110 << "10" << false;
    QTest::newRow("enough decimals") << 0.0909091 * 110 << "10" << true;
    QTest::newRow("fourth decimal") << 70.39188 << "70.3919" << true;
    QTest::newRow("off in the fourth") << 70.3926 << "70.3919" << false;
    QTest::newRow("finer than four") << 0.0909091 << "0.090909" << true;
    QTest::newRow("off in the sixth") << 0.090911 << "0.090909" << false;
    QTest::newRow("not a number") << 1.0 << "uno" << false;
}

void TestWrittenArithmetic::agrees()
{
    QFETCH(double, computed);
    QFETCH(QString, shown);
    QFETCH(bool, agrees);
    QCOMPARE(agreesWithWritten(computed, shown), agrees);
}

QTEST_GUILESS_MAIN(TestWrittenArithmetic)
#include "test_writtenarithmetic.moc"
