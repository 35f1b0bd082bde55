// The text forms of the command-line calculator that the executable's own
// test cannot reach: numbers JSON cannot hold, and the reading of quantities
// and csv fields.

#include "cli/core/csvlines.h"
#include "cli/core/quantityargument.h"
#include "cli/core/resultformat.h"

#include <QtTest>

#include <limits>

using namespace tovel;

class TestCliText : public QObject
{
    Q_OBJECT

private slots:
    void jsonNumbers_data();
    void jsonNumbers();
    void jsonStrings();
    void quantities_data();
    void quantities();
    void csvFieldsSplit_data();
    void csvFieldsSplit();
};

void TestCliText::jsonNumbers_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("real");
    QTest::addColumn<QByteArray>("text");

    const double infinity = std::numeric_limits<double>::infinity();
    QTest::newRow("whole input") << 550.0 << false << QByteArray("550");
    QTest::newRow("whole result") << 42.0 << true << QByteArray("42.0");
    QTest::newRow("full precision") << 2.145262145262145 << true << QByteArray("2.145262145262145");
    QTest::newRow("negative") << -781.25 << true << QByteArray("-781.25");
    QTest::newRow("large") << 1e300 << true << QByteArray("1e+300");
    // JSON has no infinities or NaN.
    QTest::newRow("infinity") << infinity << true << QByteArray("null");
    QTest::newRow("minus infinity") << -infinity << false << QByteArray("null");
    QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << true << QByteArray("null");
}

void TestCliText::jsonNumbers()
{
    QFETCH(double, value);
    QFETCH(bool, real);
    QFETCH(QByteArray, text);
    QCOMPARE(jsonNumber(value, real), text);
}

void TestCliText::jsonStrings()
{
    QCOMPARE(jsonString(QStringLiteral("Días \"x\"\\\n\t\x01")),
             QByteArray("\"D\xC3\xAD"
                        "as \\\"x\\\"\\\\\\n\\t\\u0001\""));
}

void TestCliText::quantities_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("comma");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("problem");

    QTest::newRow("whole") << "550" << true << 550.0 << "";
    QTest::newRow("blanks") << " 4.5 " << true << 4.5 << "";
    QTest::newRow("largest") << "99999.99" << true << 99999.99 << "";
    QTest::newRow("leading point") << ".5" << true << 0.5 << "";
    QTest::newRow("comma accepted") << "4,5" << true << 4.5 << "";
    QTest::newRow("comma refused")
        << "4,5" << false << 0.0 << "\"4,5\" no es un número (el separador decimal es \".\")";
    QTest::newRow("empty") << "" << true << 0.0 << "\"\" no es un número";
    QTest::newRow("minus alone") << "-" << true << 0.0 << "\"-\" no es un número";
    QTest::newRow("point alone") << "." << true << 0.0 << "\".\" no es un número";
    QTest::newRow("plus") << "+5" << true << 0.0 << "\"+5\" no es un número";
    QTest::newRow("inf") << "inf" << true << 0.0 << "\"inf\" no es un número";
    QTest::newRow("two points") << "1.2.3" << true << 0.0 << "\"1.2.3\" no es un número";
    QTest::newRow("negative") << "-0.01" << true << 0.0 << "\"-0.01\" es negativo";
    QTest::newRow("negative and long") << "-123456" << true << 0.0 << "\"-123456\" es negativo";
    QTest::newRow("six digits") << "100000" << true << 0.0 << "\"100000\" es mayor que 99999.99";
    QTest::newRow("three decimals")
        << "1.005" << true << 0.0 << "\"1.005\" tiene más de dos decimales";
}

void TestCliText::quantities()
{
    QFETCH(QString, text);
    QFETCH(bool, comma);
    QFETCH(double, value);
    QFETCH(QString, problem);

    const QuantityReading reading =
        readQuantity(text, comma ? DecimalComma::Accepted : DecimalComma::Refused);
    QCOMPARE(reading.problem, problem);
    QCOMPARE(reading.value, value);
}

void TestCliText::csvFieldsSplit_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("fields");

    QTest::newRow("plain") << "a, b ,c" << QStringList{"a", "b", "c"};
    QTest::newRow("empty fields") << ",," << QStringList{"", "", ""};
    QTest::newRow("quoted separator") << "\"x, y\",2" << QStringList{"x, y", "2"};
    QTest::newRow("doubled quote") << "\"say \"\"hi\"\"\",1" << QStringList{"say \"hi\"", "1"};
}

void TestCliText::csvFieldsSplit()
{
    QFETCH(QString, line);
    QFETCH(QStringList, fields);
    QCOMPARE(csvFields(line, QLatin1Char(',')), fields);
    // And a field written back reads the same.
    QStringList written;
    for (const QString &field : fields)
        written << csvField(field);
    QCOMPARE(csvFields(written.join(QLatin1Char(',')), QLatin1Char(',')), fields);
}

QTEST_GUILESS_MAIN(TestCliText)
#include "test_clitext.moc"
