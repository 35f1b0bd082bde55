// The two reference documents, written and read back as a reader's viewer
// reads them: pages, part openings, the figures of each worked example.

#include "app/core/quantityformat.h"
#include "calc/core/calculationmodes.h"
#include "docwriter/core/articlesdocument.h"
#include "docwriter/core/workedexample.h"
#include "docwriter/pdf/documentfiles.h"
#include "pdf/pagedpdf.h"
#include "viewer/core/viewertexts.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPdfDocument>
#include <QPdfSelection>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

using namespace tovel;

namespace {

// A page for each mode's example, where its button opens it, and a
// continuation of each rotational example after them.
constexpr int examplesPageCount = 10;

QString pageText(QPdfDocument &document, int page)
{
    return document.getAllText(page - 1).text();
}

// A word as poppler reads it off the page, its box in points: the box's
// height follows the size the word is set in.
struct PrintedWord
{
    QString text;
    QRectF box;
};

// The words of each page, by pdftotext -bbox.
QList<QList<PrintedWord>> printedWords(const QString &path)
{
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    if (!pdftotext.waitForFinished(60000) || pdftotext.exitCode() != 0)
        return {};
    QList<QList<PrintedWord>> pages;
    QXmlStreamReader xml(pdftotext.readAllStandardOutput());
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("page")) {
            pages.append(QList<PrintedWord>());
        } else if (xml.name() == QLatin1String("word") && !pages.isEmpty()) {
            const QXmlStreamAttributes a = xml.attributes();
            const QRectF box(QPointF(a.value(QLatin1String("xMin")).toDouble(),
                                     a.value(QLatin1String("yMin")).toDouble()),
                             QPointF(a.value(QLatin1String("xMax")).toDouble(),
                                     a.value(QLatin1String("yMax")).toDouble()));
            pages.last().append({xml.readElementText(), box});
        }
    }
    return pages;
}

// The height most of a page's words have: its body type's, in tenths of a
// point.
int bodyHeight(const QList<PrintedWord> &words)
{
    QMap<int, int> counts;
    for (const PrintedWord &word : words)
        ++counts[qRound(word.box.height() * 10)];
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > counts.value(most))
            most = it.key();
    }
    return most;
}

// The lines of a page, each the words that share its top, left to right.
QList<QList<PrintedWord>> printedLines(const QList<PrintedWord> &words)
{
    QList<QList<PrintedWord>> lines;
    for (const PrintedWord &word : words) {
        if (lines.isEmpty() || qAbs(lines.last().first().box.top() - word.box.top()) > 0.5)
            lines.append(QList<PrintedWord>());
        lines.last().append(word);
    }
    return lines;
}

} // namespace

class DocumentsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void examplesHoldOneModePerPage_data();
    void examplesHoldOneModePerPage();
    void examplesBodyIsOneSize();
    void examplesEndWithWhatToTryNext_data();
    void examplesEndWithWhatToTryNext();
    void articlesPartsStartOnTheirPages_data();
    void articlesPartsStartOnTheirPages();
    void articlesErrataTableOnItsPage();
    void noPageIsBlank_data();
    void noPageIsBlank();
    void textIsEscaped();
    void pageThatDoesNotFitIsRefused();
    void unwritableDestinationLeavesNothing();
    void rewritingReplacesTheWholeFile();
    void tovelCalcWritesBoth();
    void tovelCalcRefusesMixedArguments_data();
    void tovelCalcRefusesMixedArguments();

private:
    QTemporaryDir m_dir;
    QString m_examples;
    QString m_guide;
};

void DocumentsTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_examples = m_dir.filePath(QStringLiteral("TOVEL_Ejemplos.pdf"));
    m_guide = m_dir.filePath(QStringLiteral("TOVEL_Articulos.pdf"));
    QString error;
    QVERIFY2(writeExamplesDocument(m_examples, &error), qPrintable(error));
    QVERIFY2(writeGuideDocument(m_guide, &error), qPrintable(error));
    // Only the two documents: no temporary file is left beside them.
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files).size(), 2);
}

void DocumentsTest::examplesHoldOneModePerPage_data()
{
    QTest::addColumn<int>("mode");
    for (const CalculationMode &mode : calculationModes())
        QTest::addRow("%d %s", mode.number, qPrintable(mode.key)) << mode.number;
}

void DocumentsTest::examplesHoldOneModePerPage()
{
    QFETCH(int, mode);
    QPdfDocument document;
    QCOMPARE(document.load(m_examples), QPdfDocument::Error::None);
    QCOMPARE(document.pageCount(), examplesPageCount);

    const QString text = pageText(document, mode).simplified();
    QVERIFY2(text.contains(calculationMode(mode).reportTitle.simplified()), qPrintable(text));
    // The figures the result sheet shows after CALCULAR on the example.
    const WorkedExample worked(mode);
    QVERIFY(!worked.result.results.empty());
    for (const ResultLine &line : worked.result.results)
        QVERIFY2(text.contains(line.shown), qPrintable(line.description + ": " + line.shown));
    // No other mode's title on this page.
    for (const CalculationMode &other : calculationModes()) {
        if (other.number != mode && other.reportTitle != calculationMode(mode).reportTitle)
            QVERIFY(!text.contains(other.reportTitle.simplified()));
    }
}

void DocumentsTest::examplesBodyIsOneSize()
{
    const QList<QList<PrintedWord>> pages = printedWords(m_examples);
    QCOMPARE(pages.size(), examplesPageCount);
    const int body = bodyHeight(pages.first());
    // Set in the 11 pt of the reports' body (Times' box is 1.11 times its
    // size), never squeezed smaller to make an example fit its page.
    QVERIFY2(body >= 115, qPrintable(QString::number(body)));
    for (int page = 2; page <= pages.size(); ++page) {
        QVERIFY2(bodyHeight(pages[page - 1]) == body,
                 qPrintable(QStringLiteral("página %1: %2 décimas de punto, no %3")
                                .arg(page)
                                .arg(bodyHeight(pages[page - 1]))
                                .arg(body)));
    }
}

void DocumentsTest::examplesEndWithWhatToTryNext_data()
{
    examplesHoldOneModePerPage_data();
}

void DocumentsTest::examplesEndWithWhatToTryNext()
{
    QFETCH(int, mode);
    const QList<QList<PrintedWord>> pages = printedWords(m_examples);
    QCOMPARE(pages.size(), examplesPageCount);
    // The example's pages: its own, and those that carry it on, by their
    // running line.
    const QString continued = QStringLiteral("TOVEL - Ejemplos de aplicación — Ejemplo %1 de %2 "
                                             "(continuación)")
                                  .arg(mode)
                                  .arg(calculationModes().size());
    QList<int> ownPages{mode};
    for (int page = int(calculationModes().size()) + 1; page <= pages.size(); ++page) {
        const QList<QList<PrintedWord>> lines = printedLines(pages[page - 1]);
        QStringList first;
        for (const PrintedWord &word : lines.value(0))
            first << word.text;
        if (first.join(QLatin1Char(' ')) == continued)
            ownPages << page;
    }
    // "Qué probar después" once, as a line of its own in a heading's larger
    // type, with the example's last paragraph below it.
    int headings = 0;
    for (int page : ownPages) {
        const QList<PrintedWord> &words = pages[page - 1];
        const int body = bodyHeight(words);
        const QList<QList<PrintedWord>> lines = printedLines(words);
        for (int l = 0; l < lines.size(); ++l) {
            QStringList text;
            for (const PrintedWord &word : lines[l])
                text << word.text;
            if (!text.join(QLatin1Char(' ')).contains(QStringLiteral("probar después")))
                continue;
            QCOMPARE(text.join(QLatin1Char(' ')), QStringLiteral("Qué probar después"));
            for (const PrintedWord &word : lines[l])
                QVERIFY2(qRound(word.box.height() * 10) > body, qPrintable(word.text));
            QVERIFY(l + 1 < lines.size());
            QCOMPARE(qRound(lines[l + 1].first().box.height() * 10), body);
            ++headings;
        }
    }
    QCOMPARE(headings, 1);
}

void DocumentsTest::articlesPartsStartOnTheirPages_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("part");
    QTest::addColumn<QString>("next");

    QTest::newRow("Parte I") << PAGE_PART_ONE << "Parte I"
                             << QString::fromUtf8(ARTICLES_PART_ONE_TITLE);
    QTest::newRow("Parte II") << PAGE_PART_TWO << "Parte II"
                              << QString::fromUtf8(ARTICLES_PART_TWO_TITLE);
    QTest::newRow("Parte III") << PAGE_PART_THREE << "Parte III"
                               << QString::fromUtf8(ARTICLES_PART_THREE_TITLE);
}

void DocumentsTest::articlesPartsStartOnTheirPages()
{
    QFETCH(int, page);
    QFETCH(QString, part);
    QFETCH(QString, next);

    QPdfDocument document;
    QCOMPARE(document.load(m_guide), QPdfDocument::Error::None);
    QVERIFY(document.pageCount() > PAGE_PART_THREE);
    const QString text = pageText(document, page).simplified();
    QVERIFY2(text.startsWith(part + QLatin1Char(' ') + next), qPrintable(text.left(80)));
    // The part opens there and nowhere else.
    for (int other = 1; other <= document.pageCount(); ++other) {
        if (other != page)
            QVERIFY(!pageText(document, other).simplified().startsWith(part + QLatin1Char(' ')));
    }
}

void DocumentsTest::articlesErrataTableOnItsPage()
{
    QPdfDocument document;
    QCOMPARE(document.load(m_guide), QPdfDocument::Error::None);
    const QString text = pageText(document, PAGE_ERRATA).simplified();
    QVERIFY(text.contains(QStringLiteral("Cuadro 7: Parcelas")));
    // The first paddock, "Parcela A", with its 16 ha.
    QVERIFY2(text.contains(QStringLiteral("Parcela A 16.00")), qPrintable(text));
    for (int page = 1; page <= document.pageCount(); ++page) {
        if (page != PAGE_ERRATA)
            QVERIFY(!pageText(document, page).contains(QStringLiteral("Cuadro 7: Parcelas")));
    }
}

void DocumentsTest::noPageIsBlank_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("examples") << "TOVEL_Ejemplos.pdf";
    QTest::newRow("articles") << "TOVEL_Articulos.pdf";
}

void DocumentsTest::noPageIsBlank()
{
    QFETCH(QString, file);
    QPdfDocument document;
    QCOMPARE(document.load(m_dir.filePath(file)), QPdfDocument::Error::None);
    for (int page = 1; page <= document.pageCount(); ++page) {
        const QString text = pageText(document, page);
        // More than the footer: a page of content.
        QVERIFY2(text.simplified().size() > 300, qPrintable(QString::number(page)));
        QVERIFY(
            text.contains(QStringLiteral("Página %1 de %2").arg(page).arg(document.pageCount())));
        // A4 portrait, in points.
        QCOMPARE(document.pagePointSize(page - 1).toSize(), QSize(595, 842));
    }
}

void DocumentsTest::textIsEscaped()
{
    const QString path = m_dir.filePath(QStringLiteral("escapes.pdf"));
    QString error;
    QVERIFY2(writePagedPdf(
                 path, QStringLiteral("<b>título</b>"),
                 {QStringLiteral("<p>%1</p>").arg(QStringLiteral("a < b & c > d").toHtmlEscaped())},
                 &error),
             qPrintable(error));
    QPdfDocument document;
    QCOMPARE(document.load(path), QPdfDocument::Error::None);
    const QString text = pageText(document, 1);
    QVERIFY(text.contains(QStringLiteral("a < b & c > d")));
    QVERIFY(text.contains(QStringLiteral("<b>título</b>")));
}

void DocumentsTest::pageThatDoesNotFitIsRefused()
{
    const QString path = m_dir.filePath(QStringLiteral("long.pdf"));
    QString lines;
    for (int i = 0; i < 200; ++i)
        lines += QStringLiteral("<p>Línea %1</p>").arg(i);
    QString error;
    QVERIFY(!writePagedPdf(path, QStringLiteral("Largo"), {QStringLiteral("<p>Una</p>"), lines},
                           &error));
    QVERIFY2(error.contains(QStringLiteral("página 2")), qPrintable(error));
    QVERIFY(!QFile::exists(path));
    QCOMPARE(QDir(m_dir.path()).entryList({QStringLiteral("long*")}, QDir::Files).size(), 0);
}

void DocumentsTest::unwritableDestinationLeavesNothing()
{
    QString error;
    const QString path = m_dir.filePath(QStringLiteral("no-such-folder/TOVEL_Ejemplos.pdf"));
    QVERIFY(!writeExamplesDocument(path, &error));
    QVERIFY(error.contains(QStringLiteral("no-such-folder")));
    QVERIFY(!QFile::exists(path));
}

void DocumentsTest::rewritingReplacesTheWholeFile()
{
    const QString path = m_dir.filePath(QStringLiteral("again.pdf"));
    {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(4 << 20, 'x'));
    }
    QString error;
    QVERIFY2(writeExamplesDocument(path, &error), qPrintable(error));
    QPdfDocument document;
    QCOMPARE(document.load(path), QPdfDocument::Error::None);
    QCOMPARE(document.pageCount(), examplesPageCount);
    QVERIFY(QFileInfo(path).size() < (4 << 20));
}

void DocumentsTest::tovelCalcWritesBoth()
{
    QTemporaryDir dir;
    QProcess calc;
    calc.setWorkingDirectory(dir.path());
    calc.start(QStringLiteral(TOVEL_CALC),
               {QStringLiteral("--examples-document"), QStringLiteral("TOVEL_Ejemplos.pdf"),
                QStringLiteral("--guide-document=TOVEL_Articulos.pdf")});
    QVERIFY(calc.waitForFinished(60000));
    QCOMPARE(calc.exitStatus(), QProcess::NormalExit);
    QCOMPARE(calc.exitCode(), 0);

    QPdfDocument examples;
    QCOMPARE(examples.load(dir.filePath(QStringLiteral("TOVEL_Ejemplos.pdf"))),
             QPdfDocument::Error::None);
    QCOMPARE(examples.pageCount(), examplesPageCount);
    const QString last = pageText(examples, 8);
    QVERIFY(last.contains(QStringLiteral("1171.30")));
    for (const char *stay : {"10.85", "14.88", "9.37", "14.29", "11.75", "10.86"})
        QVERIFY2(last.contains(QLatin1String(stay)), stay);

    QPdfDocument guide;
    QCOMPARE(guide.load(dir.filePath(QStringLiteral("TOVEL_Articulos.pdf"))),
             QPdfDocument::Error::None);
    QVERIFY(pageText(guide, PAGE_PART_THREE).startsWith(QStringLiteral("Parte III")));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 2);
}

void DocumentsTest::tovelCalcRefusesMixedArguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("with a mode") << QStringList{"1", "--examples-document", "x.pdf"};
    QTest::newRow("without a file") << QStringList{"--guide-document"};
    QTest::newRow("twice") << QStringList{"--guide-document", "a.pdf", "--guide-document=b.pdf"};
    // A forgotten name: the next option would become the file's name.
    QTest::newRow("an option as the name")
        << QStringList{"--examples-document", "--guide-document", "g.pdf"};
    QTest::newRow("an assignment as the name") << QStringList{"--guide-document", "PV=550"};
    QTest::newRow("one file for both")
        << QStringList{"--examples-document", "d.pdf", "--guide-document=./d.pdf"};
}

void DocumentsTest::tovelCalcRefusesMixedArguments()
{
    QFETCH(QStringList, arguments);
    QTemporaryDir dir;
    QProcess calc;
    calc.setWorkingDirectory(dir.path());
    calc.start(QStringLiteral(TOVEL_CALC), arguments);
    QVERIFY(calc.waitForFinished(60000));
    QCOMPARE(calc.exitCode(), 2);
    const QByteArray err = calc.readAllStandardError();
    QVERIFY(err.startsWith("tovel-calc: "));
    QCOMPARE(err.count('\n'), 1);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 0);
}

QTEST_MAIN(DocumentsTest)
#include "test_documents.moc"
