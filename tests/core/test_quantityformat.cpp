#include "app/core/quantityformat.h"

#include <QLocale>
#include <QtTest>

#include <random>
#include <vector>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

using namespace tovel;

namespace {

const QString stars = QStringLiteral("*****.**");
const double infinity = std::numeric_limits<double>::infinity();
const double notANumber = std::numeric_limits<double>::quiet_NaN();
const double dblMax = std::numeric_limits<double>::max();

// Puts the default locale back however a test ends.
struct DefaultLocaleGuard
{
    QLocale saved;
    ~DefaultLocaleGuard() { QLocale::setDefault(saved); }
};

} // namespace

class TestQuantityFormat : public QObject
{
    Q_OBJECT

private slots:
    void display_data();
    void display();
    void displayOfNotANumber();
    void parse_data();
    void parse();
    void roundTrip_data();
    void roundTrip();
    void readBackAgreesWithTheText();
    void roundTripIsTheShownText();
    void independentOfLocale();
    void fixedWidth_data();
    void fixedWidth();
};

void TestQuantityFormat::display_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("shown");

    QTest::newRow("zero") << 0.0 << QStringLiteral("0.00");
    QTest::newRow("negative zero") << -0.0 << QStringLiteral("0.00");
    QTest::newRow("whole number") << 1200.0 << QStringLiteral("1200.00");
    QTest::newRow("one decimal") << 9.5 << QStringLiteral("9.50");
    QTest::newRow("negative") << -12.5 << QStringLiteral("-12.50");
    QTest::newRow("rounds down") << 2.344 << QStringLiteral("2.34");
    QTest::newRow("rounds up") << 2.345678 << QStringLiteral("2.35");
    QTest::newRow("third") << 1.0 / 3.0 << QStringLiteral("0.33");
    QTest::newRow("two thirds") << 2.0 / 3.0 << QStringLiteral("0.67");

    // Halves go away from zero as written, even when the binary value lies
    // just below the half.
    QTest::newRow("half 2.125") << 2.125 << QStringLiteral("2.13");
    QTest::newRow("half 2.345") << 2.345 << QStringLiteral("2.35");
    QTest::newRow("half 1.005") << 1.005 << QStringLiteral("1.01");
    QTest::newRow("half 2.675") << 2.675 << QStringLiteral("2.68");
    QTest::newRow("half 0.285") << 0.285 << QStringLiteral("0.29");
    QTest::newRow("half -2.125") << -2.125 << QStringLiteral("-2.13");
    QTest::newRow("half -2.345") << -2.345 << QStringLiteral("-2.35");
    QTest::newRow("just below a half") << 2.1249999999 << QStringLiteral("2.12");
    QTest::newRow("sum with binary noise") << 0.1 + 0.2 << QStringLiteral("0.30");
    QTest::newRow("carry into the units") << 9.995 << QStringLiteral("10.00");
    QTest::newRow("carry into a new digit") << 999.995 << QStringLiteral("1000.00");

    // Tiny values: no "-0.00".
    QTest::newRow("below half a hundredth") << 0.004 << QStringLiteral("0.00");
    QTest::newRow("half a hundredth") << 0.005 << QStringLiteral("0.01");
    QTest::newRow("tiny negative") << -0.004 << QStringLiteral("0.00");
    QTest::newRow("negative half a hundredth") << -0.005 << QStringLiteral("-0.01");
    QTest::newRow("1e-300") << 1e-300 << QStringLiteral("0.00");
    QTest::newRow("-1e-300") << -1e-300 << QStringLiteral("0.00");
    QTest::newRow("smallest subnormal")
        << std::numeric_limits<double>::denorm_min() << QStringLiteral("0.00");

    // Five integer digits, or four after a minus sign.
    QTest::newRow("largest that fits") << 99999.99 << QStringLiteral("99999.99");
    QTest::newRow("rounds to largest") << 99999.994 << QStringLiteral("99999.99");
    QTest::newRow("rounds to 100000") << 99999.995 << stars;
    QTest::newRow("100000") << 100000.0 << stars;
    QTest::newRow("123456.78") << 123456.78 << stars;
    QTest::newRow("lowest that fits") << -9999.99 << QStringLiteral("-9999.99");
    QTest::newRow("rounds to lowest") << -9999.994 << QStringLiteral("-9999.99");
    QTest::newRow("rounds to -10000") << -9999.995 << stars;
    QTest::newRow("-10000") << -10000.0 << stars;
    QTest::newRow("-781.25") << -781.25 << QStringLiteral("-781.25");

    // Far out of range: still the asterisks, never a crash.
    QTest::newRow("1e15") << 1e15 << stars;
    QTest::newRow("1e20") << 1e20 << stars;
    QTest::newRow("-1e20") << -1e20 << stars;
    QTest::newRow("1e300") << 1e300 << stars;
    QTest::newRow("largest double") << dblMax << stars;
    QTest::newRow("lowest double") << -dblMax << stars;
    QTest::newRow("infinity") << infinity << stars;
    QTest::newRow("minus infinity") << -infinity << stars;
}

void TestQuantityFormat::display()
{
    QFETCH(double, value);
    QFETCH(QString, shown);

    QCOMPARE(formatQuantity(value), shown);
}

void TestQuantityFormat::displayOfNotANumber()
{
    // No formula produces it, but a cell must still show a readable quantity.
    const QString shown = formatQuantity(notANumber);
    QVERIFY(shown == QLatin1String("0.00") || shown == stars);
    QCOMPARE(parseQuantity(shown), 0.0);
}

void TestQuantityFormat::parse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");

    QTest::newRow("plain") << QStringLiteral("12.50") << 12.5;
    QTest::newRow("right-aligned") << QStringLiteral("   12.50") << 12.5;
    QTest::newRow("negative") << QStringLiteral("-12.50") << -12.5;
    QTest::newRow("negative right-aligned") << QStringLiteral("   -0.01") << -0.01;
    QTest::newRow("largest shown") << QStringLiteral("99999.99") << 99999.99;
    QTest::newRow("zero") << QStringLiteral("0.00") << 0.0;
    QTest::newRow("integer") << QStringLiteral("410") << 410.0;

    // Everything but digits, point and minus sign is dropped.
    QTest::newRow("asterisks") << stars << 0.0;
    QTest::newRow("asterisks right-aligned") << QStringLiteral("  *****.**") << 0.0;
    QTest::newRow("empty") << QString() << 0.0;
    QTest::newRow("blanks") << QStringLiteral("    ") << 0.0;
    QTest::newRow("letters") << QStringLiteral("abc") << 0.0;
    QTest::newRow("minus alone") << QStringLiteral("-") << 0.0;
    QTest::newRow("point alone") << QStringLiteral(".") << 0.0;
    QTest::newRow("unit after") << QStringLiteral("12.5 Kg") << 12.5;
    QTest::newRow("thousands comma") << QStringLiteral("1,234.50") << 1234.5;
    QTest::newRow("letters between digits") << QStringLiteral("1x2.y5") << 12.5;
    QTest::newRow("exponent letter dropped") << QStringLiteral("1e3") << 13.0;

    // Accounting forms are negated.
    QTest::newRow("opening parenthesis") << QStringLiteral("(5.00") << -5.0;
    QTest::newRow("parentheses") << QStringLiteral("(5.00)") << -5.0;
    QTest::newRow("opening parenthesis after blanks") << QStringLiteral("  (5.00") << -5.0;
    QTest::newRow("DB after") << QStringLiteral("5.00DB") << -5.0;
    QTest::newRow("DB after a blank") << QStringLiteral("5.00 DB") << -5.0;
    QTest::newRow("parenthesis later is dropped") << QStringLiteral("5.00(") << 5.0;
}

void TestQuantityFormat::parse()
{
    QFETCH(QString, text);
    QFETCH(double, value);

    QCOMPARE(parseQuantity(text), value);
}

void TestQuantityFormat::roundTrip_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("readBack");

    QTest::newRow("kept to two decimals") << 2.345678 << 2.35;
    QTest::newRow("half up") << 2.125 << 2.13;
    QTest::newRow("negative") << -12.5 << -12.5;
    QTest::newRow("negative half") << -2.125 << -2.13;
    QTest::newRow("largest") << 99999.99 << 99999.99;
    QTest::newRow("too large reads 0") << 150000.0 << 0.0;
    QTest::newRow("rounds to too large") << 99999.995 << 0.0;
    QTest::newRow("too low reads 0") << -10000.0 << 0.0;
    QTest::newRow("tiny") << 0.001 << 0.0;
}

void TestQuantityFormat::roundTrip()
{
    QFETCH(double, value);
    QFETCH(double, readBack);

    QCOMPARE(shownQuantity(value), readBack);
}

// The fast read-back must give exactly what the shown text reads back as:
// many values of every magnitude, the halves of every cent among them.
void TestQuantityFormat::readBackAgreesWithTheText()
{
    std::mt19937_64 random(20261216);
    std::vector<double> values;
    for (int cents = -1000050; cents <= -999950; ++cents)
        values.push_back(cents / 100.0 + 0.005);
    for (int thousandths = 0; thousandths < 200000; thousandths += 1)
        values.push_back(thousandths / 1000.0);
    for (double scale : {1e-3, 1.0, 1e2, 1e4, 1e5, 1e6}) {
        std::uniform_real_distribution<double> d(-scale, scale);
        for (int i = 0; i < 20000; ++i)
            values.push_back(d(random));
    }
    for (double v : {99999.994999, 99999.995, -9999.995, -9999.994999, 0.005, -0.005, 1e300})
        values.push_back(v);
    for (double v : values) {
        const double expected = parseQuantity(formatQuantity(v));
        if (shownQuantity(v) != expected)
            QFAIL(qPrintable(QStringLiteral("%1 reads back as %2, the text as %3")
                                 .arg(v, 0, 'g', 17)
                                 .arg(shownQuantity(v), 0, 'g', 17)
                                 .arg(expected, 0, 'g', 17)));
    }
}

void TestQuantityFormat::roundTripIsTheShownText()
{
    // The shortcut for values of two decimals must give exactly, bit for bit,
    // what the text gives, across the range and at its edges.
    std::vector<double> values = {0.0,      -0.0,      0.1 + 0.2, 99999.99,  99999.994, 99999.995,
                                  -9999.99, -9999.995, -10000.0,  100000.0,  1e-300,    -1e-300,
                                  2.345,    1.005,     infinity,  -infinity, notANumber};
    for (int k = -1000000; k <= 10000000; k += 997)
        values.push_back(k / 100.0);
    for (int k = 0; k < 20000; ++k)
        values.push_back(k * 0.013 - 50.0);
    for (double value : values) {
        const double slow = parseQuantity(formatQuantity(value));
        const double fast = shownQuantity(value);
        QVERIFY2(std::memcmp(&slow, &fast, sizeof slow) == 0,
                 qPrintable(QStringLiteral("%1: %2 against %3")
                                .arg(value, 0, 'g', 17)
                                .arg(fast, 0, 'g', 17)
                                .arg(slow, 0, 'g', 17)));
    }
}

void TestQuantityFormat::independentOfLocale()
{
    DefaultLocaleGuard guard;
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));

    QCOMPARE(parseQuantity(QStringLiteral("99.5")), 99.5);
    QCOMPARE(parseQuantity(QStringLiteral("  1200.75")), 1200.75);
    QCOMPARE(formatQuantity(99.5), QStringLiteral("99.50"));
    QCOMPARE(formatQuantity(-1234.5), QStringLiteral("-1234.50"));
    QCOMPARE(formatFixed(1234.5, 10), QStringLiteral("   1234.50"));
}

void TestQuantityFormat::fixedWidth_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("text");

    QTest::newRow("quantity column") << 5.31334 << 8 << QStringLiteral("    5.31");
    QTest::newRow("zero") << 0.0 << 8 << QStringLiteral("    0.00");
    QTest::newRow("tiny negative") << -0.004 << 8 << QStringLiteral("    0.00");
    QTest::newRow("half away from zero") << 2.125 << 8 << QStringLiteral("    2.13");
    QTest::newRow("negative half") << -2.345 << 8 << QStringLiteral("   -2.35");
    QTest::newRow("fills the field") << 99999.99 << 8 << QStringLiteral("99999.99");
    QTest::newRow("negative fills the field") << -9999.99 << 8 << QStringLiteral("-9999.99");
    QTest::newRow("paddock area") << 16.0 << 15 << QStringLiteral("          16.00");
    QTest::newRow("paddock availability") << 1200.0 << 17 << QStringLiteral("          1200.00");
    QTest::newRow("paddock growth") << 8.0 << 23 << QStringLiteral("                   8.00");
    QTest::newRow("wider field takes 100000") << 100000.0 << 9 << QStringLiteral("100000.00");

    // Too wide for the field: asterisks fill it.
    QTest::newRow("100000 in 8") << 100000.0 << 8 << QStringLiteral("********");
    QTest::newRow("rounds to 100000 in 8") << 99999.995 << 8 << QStringLiteral("********");
    QTest::newRow("-10000 in 8") << -10000.0 << 8 << QStringLiteral("********");
    QTest::newRow("1e300 in 8") << 1e300 << 8 << QStringLiteral("********");
    QTest::newRow("infinity in 8") << infinity << 8 << QStringLiteral("********");
    QTest::newRow("minus infinity in 10") << -infinity << 10 << QStringLiteral("**********");
}

void TestQuantityFormat::fixedWidth()
{
    QFETCH(double, value);
    QFETCH(int, width);
    QFETCH(QString, text);

    QCOMPARE(formatFixed(value, width), text);
}

QTEST_GUILESS_MAIN(TestQuantityFormat)
#include "test_quantityformat.moc"
