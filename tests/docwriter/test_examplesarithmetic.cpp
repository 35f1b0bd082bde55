// The worked-examples document read back as its reader reads it (pdftotext),
// every written-out line "... = a × b = c" worked again from the numbers
// printed on it, with an evaluator of its own: a figure that cannot be
// reproduced by hand from what the page shows is a fault. Each mode's
// example also has to open on its page, where the viewers jump to.

#include "calc/core/calculationmodes.h"
#include "docwriter/core/workedexample.h"
#include "docwriter/pdf/documentfiles.h"

#include <QGuiApplication>
#include <QPdfBookmarkModel>
#include <QPdfDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <optional>

using namespace tovel;

namespace {

// Shunting-yard over the written symbols; std::nullopt for anything else.
std::optional<double> byHand(const QString &expression)
{
    static const QRegularExpression token(QStringLiteral("\\s*(\\d+(?:\\.\\d+)?|[-+×/()−])"));
    QList<double> values;
    QList<QChar> operators;
    const auto precedence = [](QChar op) {
        return op == QChar(0x00D7) || op == QLatin1Char('/') ? 2 : op == QLatin1Char('(') ? 0 : 1;
    };
    const auto apply = [&]() {
        if (values.size() < 2 || operators.isEmpty())
            return false;
        const QChar op = operators.takeLast();
        const double b = values.takeLast();
        const double a = values.takeLast();
        if (op == QLatin1Char('+'))
            values << a + b;
        else if (op == QLatin1Char('-') || op == QChar(0x2212))
            values << a - b;
        else if (op == QChar(0x00D7))
            values << a * b;
        else if (op == QLatin1Char('/') && b != 0)
            values << a / b;
        else
            return false;
        return true;
    };
    qsizetype at = 0;
    const QString text = expression.trimmed();
    while (at < text.size()) {
        const QRegularExpressionMatch m =
            token.match(text, at, QRegularExpression::NormalMatch,
                        QRegularExpression::AnchorAtOffsetMatchOption);
        if (!m.hasMatch())
            return std::nullopt;
        at = m.capturedEnd();
        const QString t = m.captured(1);
        if (t[0].isDigit()) {
            values << t.toDouble();
        } else if (t == QLatin1String("(")) {
            operators << t[0];
        } else if (t == QLatin1String(")")) {
            while (!operators.isEmpty() && operators.last() != QLatin1Char('('))
                if (!apply())
                    return std::nullopt;
            if (operators.isEmpty())
                return std::nullopt;
            operators.removeLast();
        } else {
            while (!operators.isEmpty() && precedence(operators.last()) >= precedence(t[0]))
                if (!apply())
                    return std::nullopt;
            operators << t[0];
        }
    }
    while (!operators.isEmpty())
        if (!apply())
            return std::nullopt;
    if (values.size() != 1)
        return std::nullopt;
    return values.first();
}

// The documents write values to four decimals, trailing zeros dropped, or
// with more where a later line needs them: a result agrees when it is within
// half a unit of its last decimal, and never coarser than the fourth.
bool agrees(double computed, const QString &shown)
{
    const qsizetype point = shown.indexOf(QLatin1Char('.'));
    const int decimals = point < 0 ? 0 : int(shown.size() - point - 1);
    const double half = 0.5 * std::pow(10.0, -std::max(decimals, 4));
    return std::abs(computed - shown.toDouble()) <= half + 1e-9 * std::max(1.0, std::abs(computed));
}

struct WrittenStep
{
    QStringList expressions; // "60 / (6 − 1)", then any worked form of it
    QString result;
};

// Every "= <numbers and operators> [= <worked form>] = <number>" of a page;
// names never occur in a written-out step, so a formula's symbolic part is
// passed over.
QList<WrittenStep> writtenSteps(const QString &pageText)
{
    static const QRegularExpression step(
        QStringLiteral("=\\s*((?:[0-9.()\\s+×/−-]*[+×/−-][0-9.()\\s+×/−-]*?\\s*=\\s*)+)"
                       "(\\d+(?:\\.\\d+)?)(?![\\d.])"));
    QString text = pageText;
    text.replace(QChar(0x00A0), QLatin1Char(' '));
    text = text.simplified();
    QList<WrittenStep> steps;
    auto it = step.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        QStringList expressions;
        for (const QString &part : m.captured(1).split(QLatin1Char('=')))
            if (!part.trimmed().isEmpty())
                expressions << part.trimmed();
        steps.append({expressions, m.captured(2)});
    }
    return steps;
}

} // namespace

class ExamplesArithmeticTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void checkerCatchesWhatCannotBeWorked_data();
    void checkerCatchesWhatCannotBeWorked();
    void everyWrittenStepWorksByHand_data();
    void everyWrittenStepWorksByHand();
    void modeIsOnItsPage_data();
    void modeIsOnItsPage();

private:
    QString pageText(int page) const;
    QString exampleText(int mode) const;

    QTemporaryDir m_dir;
    QString m_path;
};

void ExamplesArithmeticTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_path = m_dir.filePath(QStringLiteral("TOVEL_Ejemplos.pdf"));
    QString error;
    QVERIFY2(writeExamplesDocument(m_path, &error), qPrintable(error));
}

QString ExamplesArithmeticTest::pageText(int page) const
{
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-enc"), QStringLiteral("UTF-8"), QStringLiteral("-f"),
                     QString::number(page), QStringLiteral("-l"), QString::number(page), m_path,
                     QStringLiteral("-")});
    if (!pdftotext.waitForFinished(30000) || pdftotext.exitCode() != 0)
        return QString();
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

// The example's opening page and the pages that carry it on.
QString ExamplesArithmeticTest::exampleText(int mode) const
{
    QPdfDocument document;
    if (document.load(m_path) != QPdfDocument::Error::None)
        return QString();
    QString text = pageText(mode);
    const QString continued = QStringLiteral("TOVEL - Ejemplos de aplicación — Ejemplo %1 de %2 "
                                             "(continuación)")
                                  .arg(mode)
                                  .arg(calculationModes().size());
    for (int page = int(calculationModes().size()) + 1; page <= document.pageCount(); ++page) {
        const QString more = pageText(page);
        if (more.simplified().startsWith(continued))
            text += more;
    }
    return text;
}

void ExamplesArithmeticTest::checkerCatchesWhatCannotBeWorked_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("agreesByHand");
    // A rounded factor times a large one drifts.
    QTest::newRow("0.0909 × 110 = 10") << "AREA = x = 0.0909 × 110 = 10" << false;
    QTest::newRow("0.0909091 × 110 = 10") << "AREA = x = 0.0909091 × 110 = 10" << true;
    QTest::newRow("3.9107 × 18 = 70.3919") << "= 3.9107 × 18 = 70.3919" << false;
    QTest::newRow("precedence") << "= 40 / 2 + 1 = 21" << true;
    QTest::newRow("parentheses") << "= 60 / (6 − 1) = 12" << true;
    QTest::newRow("wrong parentheses") << "= 60 / 6 − 1 = 12" << false;
    QTest::newRow("last decimal") << "= 18.82 / 21 = 0.8961" << false;
    QTest::newRow("worked form") << "= (1200 + 12 × 6) / 23940 = 1272 / 23940 = 0.0531" << true;
    QTest::newRow("three forms")
        << "= ((1.2 × 2 × 95) / (4180 × 60)) × 100 = (228 / 250800) × 100 = 0.0909 × 1 = 0.0909"
        << true;
    QTest::newRow("worked form that drifts") << "= 1 / 11 × 110 = 0.0909 × 110 = 10" << false;
}

void ExamplesArithmeticTest::checkerCatchesWhatCannotBeWorked()
{
    QFETCH(QString, line);
    QFETCH(bool, agreesByHand);
    const QList<WrittenStep> steps = writtenSteps(line);
    QCOMPARE(steps.size(), 1);
    bool all = true;
    for (const QString &expression : steps.first().expressions) {
        const std::optional<double> value = byHand(expression);
        QVERIFY(value);
        all = all && agrees(*value, steps.first().result);
    }
    QCOMPARE(all, agreesByHand);
}

void ExamplesArithmeticTest::everyWrittenStepWorksByHand_data()
{
    QTest::addColumn<int>("mode");
    for (const CalculationMode &mode : calculationModes())
        QTest::addRow("%d %s", mode.number, qPrintable(mode.key)) << mode.number;
}

void ExamplesArithmeticTest::everyWrittenStepWorksByHand()
{
    QFETCH(int, mode);
    const QString text = exampleText(mode);
    QVERIFY2(!text.isEmpty(), "pdftotext read nothing");
    const QList<WrittenStep> steps = writtenSteps(text);
    // One written-out step per formula of the mode, none lost to a break.
    QCOMPARE(steps.size(), qsizetype(WorkedExample(mode).lines().size()));
    for (const WrittenStep &step : steps) {
        for (const QString &expression : step.expressions) {
            const std::optional<double> value = byHand(expression);
            QVERIFY2(value, qPrintable(expression));
            QVERIFY2(agrees(*value, step.result), qPrintable(QStringLiteral("%1 = %2, by hand %3")
                                                                 .arg(expression, step.result)
                                                                 .arg(*value, 0, 'f', 8)));
        }
    }
}

void ExamplesArithmeticTest::modeIsOnItsPage_data()
{
    everyWrittenStepWorksByHand_data();
}

void ExamplesArithmeticTest::modeIsOnItsPage()
{
    QFETCH(int, mode);
    QPdfDocument document;
    QCOMPARE(document.load(m_path), QPdfDocument::Error::None);
    // An opening page for each mode and a continuation of each rotational
    // example after them.
    QCOMPARE(document.pageCount(), 10);
    const QString title = calculationMode(mode).reportTitle.simplified();

    // The page opens with its running line and its mode's title.
    const QString text = pageText(mode).simplified();
    const QString running =
        QStringLiteral("Ejemplo %1 de %2").arg(mode).arg(calculationModes().size());
    QVERIFY2(text.startsWith(QStringLiteral("TOVEL - Ejemplos de aplicación — ") + running),
             qPrintable(text.left(80)));
    QVERIFY2(text.mid(0, 200).contains(title), qPrintable(text.left(200)));

    // The outline line of the mode leads to that page.
    QPdfBookmarkModel outline;
    outline.setDocument(&document);
    bool found = false;
    for (int row = 0; row < outline.rowCount(); ++row) {
        const QModelIndex index = outline.index(row, 0);
        if (index.data(int(QPdfBookmarkModel::Role::Title)).toString().simplified() != title)
            continue;
        QVERIFY(!found);
        found = true;
        QCOMPARE(index.data(int(QPdfBookmarkModel::Role::Page)).toInt(), mode - 1);
    }
    QVERIFY2(found, qPrintable(title));
}

QTEST_MAIN(ExamplesArithmeticTest)
#include "test_examplesarithmetic.moc"
