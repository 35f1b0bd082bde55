// The articles as a reader gets them: every citation backed by the
// bibliography, the worked cases' figures as the calculation gives them, full
// pages, embedded fonts, and the errata box agreeing with the table it names.

#include "app/core/exampledata.h"
#include "app/core/grazingmodel.h"
#include "app/core/quantityformat.h"
#include "calc/core/calculation.h"
#include "calc/core/calculationmodes.h"
#include "app/core/paddocktable.h"
#include "docwriter/core/articlesdocument.h"
#include "docwriter/core/htmlblocks.h"
#include "docwriter/pdf/documentfiles.h"
#include "viewer/core/viewertexts.h"

#include <QFont>
#include <QFontMetrics>
#include <QPdfDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocumentFragment>

using namespace tovel;

namespace {

QString plain(const QString &html)
{
    return QTextDocumentFragment::fromHtml(html).toPlainText().simplified();
}

// A bibliography entry's first author ("Allen", "'t Mannetje", "NRC") and
// year, as the list prints them.
struct Work
{
    QString author;
    QString year;
};

Work workOf(const QString &entry)
{
    static const QRegularExpression lead(QStringLiteral("^('t \\w+|[^,( ]+).*?\\((\\d{4})\\)"),
                                         QRegularExpression::UseUnicodePropertiesOption);
    const QRegularExpressionMatch m = lead.match(entry);
    return m.hasMatch() ? Work{m.captured(1), m.captured(2)} : Work{};
}

// Citations as the articles write them: "(Voisin, 1959)", "Mott (1960)",
// "(Allen et al., 2011)", "(Earle y McGowan, 1979)", "(Hodgson, 1990; Mott,
// 1960)", "'t Mannetje y Jones (2000)".
const QRegularExpression &citation()
{
    static const QRegularExpression pattern(
        QStringLiteral("('t \\p{Lu}[\\p{L}-]+|\\p{Lu}[\\p{L}'-]+)"
                       "(?: et al\\.| y (?:'t )?\\p{Lu}[\\p{L}-]+)?(?:, | \\()((?:19|20)\\d\\d)"
                       "(?=[);])"),
        QRegularExpression::UseUnicodePropertiesOption);
    return pattern;
}

// The body text of the articles and the bibliography's entries, from the
// built pages.
void splitPages(QString *body, QStringList *entries)
{
    static const QRegularExpression reference(
        QStringLiteral("<p class=\"reference\"[^>]*>(.*?)</p>"),
        QRegularExpression::DotMatchesEverythingOption);
    for (const QString &page : articlesDocumentPages()) {
        QString rest = page;
        auto it = reference.globalMatch(page);
        while (it.hasNext()) {
            const QRegularExpressionMatch m = it.next();
            *entries << plain(m.captured(1));
            rest.replace(m.captured(0), QString());
        }
        *body += plain(rest) + QLatin1Char(' ');
    }
}

// The lowest line of text above the footer on each page, in points from the
// page's top, as poppler reads the written file.
QList<double> lowestLines(const QString &path)
{
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    if (!pdftotext.waitForFinished(60000) || pdftotext.exitCode() != 0)
        return {};
    const QString out = QString::fromUtf8(pdftotext.readAllStandardOutput());
    static const QRegularExpression page(QStringLiteral("<page [^>]*>(.*?)</page>"),
                                         QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression word(QStringLiteral("yMax=\"([0-9.]+)\""));
    // The footer rule is 275 mm down; the body ends 270 mm down.
    const double footerTop = 275 / 25.4 * 72;
    QList<double> lowest;
    auto pages = page.globalMatch(out);
    while (pages.hasNext()) {
        double low = 0;
        auto words = word.globalMatch(pages.next().captured(1));
        while (words.hasNext()) {
            const double y = words.next().captured(1).toDouble();
            if (y < footerTop)
                low = qMax(low, y);
        }
        lowest << low;
    }
    return lowest;
}

// The mode's example computed afresh through the calculation, as CALCULAR does
// after "Cargar Ejemplo".
CalculationResult computedExample(int mode)
{
    const Example &data = example(mode);
    GrazingModel model;
    return computeMode(calculationMode(mode), model, data.values, examplePaddockTable(data));
}

} // namespace

class ArticlesTextTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyWorkIsCited_data();
    void everyWorkIsCited();
    void everyCitationIsInTheBibliography();
    void workedCasesShowTheCalculation_data();
    void workedCasesShowTheCalculation();
    void pagesAreAtLeastHalfFull();
    void fontsAreEmbedded();
    void noProgramManualInTheArticles_data();
    void noProgramManualInTheArticles();
    void errataAgreesWithTheArticles();
    void referenceFitsTheAboutPage();

private:
    QString pageText(int page) { return m_document.getAllText(page - 1).text().simplified(); }

    QTemporaryDir m_dir;
    QString m_path;
    QPdfDocument m_document;
    QString m_text; // every page, blanks simplified
    QString m_body; // the built pages without the bibliography
    QStringList m_entries;
};

void ArticlesTextTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_path = m_dir.filePath(QStringLiteral("TOVEL_Articulos.pdf"));
    QString error;
    QVERIFY2(writeGuideDocument(m_path, &error), qPrintable(error));
    QCOMPARE(m_document.load(m_path), QPdfDocument::Error::None);
    for (int page = 1; page <= m_document.pageCount(); ++page)
        m_text += pageText(page) + QLatin1Char(' ');
    splitPages(&m_body, &m_entries);
    QVERIFY(!m_entries.isEmpty());
    QCOMPARE(m_entries.size(), articlesBibliography().size());
}

void ArticlesTextTest::everyWorkIsCited_data()
{
    QTest::addColumn<QString>("entry");
    for (const ArticleReference &work : articlesBibliography())
        QTest::newRow(qPrintable(work.entry.left(30))) << work.entry;
}

void ArticlesTextTest::everyWorkIsCited()
{
    QFETCH(QString, entry);
    const Work work = workOf(entry);
    QVERIFY2(!work.author.isEmpty(), qPrintable(entry));
    // Listed in the written bibliography, and cited in the text.
    QVERIFY(m_entries.contains(entry.simplified()));
    QVERIFY(m_text.contains(entry.left(40).simplified()));
    bool cited = false;
    auto it = citation().globalMatch(m_body);
    while (it.hasNext() && !cited) {
        const QRegularExpressionMatch m = it.next();
        cited = m.captured(1) == work.author && m.captured(2) == work.year;
    }
    QVERIFY2(cited, qPrintable(work.author + QLatin1Char(' ') + work.year));
}

void ArticlesTextTest::everyCitationIsInTheBibliography()
{
    QList<QPair<QString, QString>> listed;
    for (const QString &entry : m_entries)
        listed << qMakePair(workOf(entry).author, workOf(entry).year);
    int citations = 0;
    auto it = citation().globalMatch(m_body);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        ++citations;
        QVERIFY2(listed.contains(qMakePair(m.captured(1), m.captured(2))),
                 qPrintable(m.captured(0)));
    }
    QVERIFY(citations >= m_entries.size());
    // A year in brackets after a name that is no citation of the list would
    // have been caught above; so would an author cited with another year.
    QVERIFY(!m_body.contains(QStringLiteral("(Voisin, 1962)")));
}

void ArticlesTextTest::workedCasesShowTheCalculation_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("resultsPage");
    QTest::addColumn<int>("inputsPage");
    // Each system's cases on the page after its presentation; the results of
    // both rotational cases side by side on the page after Cuadro 7.
    const int results[] = {8, 8, 10, 10, 12, 12, PAGE_ERRATA + 1, PAGE_ERRATA + 1};
    const int inputs[] = {8, 8, 10, 10, 12, 12, PAGE_ERRATA, PAGE_ERRATA + 1};
    for (int mode = 1; mode <= 8; ++mode)
        QTest::addRow("mode %d", mode) << mode << results[mode - 1] << inputs[mode - 1];
}

void ArticlesTextTest::workedCasesShowTheCalculation()
{
    QFETCH(int, mode);
    QFETCH(int, resultsPage);
    QFETCH(int, inputsPage);
    const CalculationResult result = computedExample(mode);
    QVERIFY(!result.results.empty());
    const QString text = pageText(resultsPage);
    for (const ResultLine &line : result.results) {
        const QString shown = line.shown.trimmed();
        QVERIFY2(text.contains(shown), qPrintable(line.description + QStringLiteral(": ") + shown));
    }
    // The inputs of the case, in a table ("420.00") or in the text ("420 kg").
    const QString cases = pageText(inputsPage);
    for (double input : result.inputs)
        QVERIFY2(cases.contains(plainNumber(input)), qPrintable(plainNumber(input)));
}

void ArticlesTextTest::pagesAreAtLeastHalfFull()
{
    const QList<double> lowest = lowestLines(m_path);
    QCOMPARE(lowest.size(), m_document.pageCount());
    // A part's last page may end where its text ends.
    const QList<int> partEnds{PAGE_PART_TWO - 1, PAGE_PART_THREE - 1, m_document.pageCount()};
    const double bodyTop = 18 / 25.4 * 72;
    const double bodyBottom = 270 / 25.4 * 72;
    for (int page = 1; page <= lowest.size(); ++page) {
        if (partEnds.contains(page))
            continue;
        const double full = (lowest[page - 1] - bodyTop) / (bodyBottom - bodyTop);
        QVERIFY2(full > 0.5,
                 qPrintable(QStringLiteral("página %1: %2 %").arg(page).arg(qRound(full * 100))));
    }
}

void ArticlesTextTest::fontsAreEmbedded()
{
    QProcess pdffonts;
    pdffonts.start(QStringLiteral("pdffonts"), {m_path});
    QVERIFY(pdffonts.waitForFinished(60000));
    QCOMPARE(pdffonts.exitCode(), 0);
    const QStringList lines = QString::fromUtf8(pdffonts.readAllStandardOutput())
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // A header, a rule, then one line per font: name type encoding emb sub uni
    // object id.
    QVERIFY(lines.size() > 2);
    for (int i = 2; i < lines.size(); ++i) {
        const QStringList fields = lines[i].split(QLatin1Char(' '), Qt::SkipEmptyParts);
        QVERIFY2(fields.size() >= 7, qPrintable(lines[i]));
        QCOMPARE(fields[fields.size() - 5], QStringLiteral("yes"));
    }
}

void ArticlesTextTest::noProgramManualInTheArticles_data()
{
    QTest::addColumn<QString>("text");
    // How to work the program belongs to its manual.
    QTest::newRow("guide") << "Guía del usuario";
    QTest::newRow("load example") << "Cargar Ejemplo";
    QTest::newRow("print") << "IMPRIMIR";
    QTest::newRow("paddock editor") << "EDITAR Parcelas";
    QTest::newRow("invalid entry") << "Entrada no válida";
    QTest::newRow("command line") << "tovel-calc";
}

void ArticlesTextTest::noProgramManualInTheArticles()
{
    QFETCH(QString, text);
    QVERIFY2(!m_text.contains(text), qPrintable(text));
}

void ArticlesTextTest::errataAgreesWithTheArticles()
{
    // The box names a paddock of Cuadro 7 of Parte II and its area; the
    // articles' table already shows that area for it.
    const QString correction = QString::fromUtf8(ERRATA_SECOND_PARAGRAPH);
    static const QRegularExpression named(QStringLiteral(
        R"(Parte II - Cuadro 7: La superficie de la (Parcela \w+) debería decir (\d+) Ha)"));
    const QRegularExpressionMatch m = named.match(correction);
    QVERIFY2(m.hasMatch(), qPrintable(correction));
    const QString tableRow =
        m.captured(1) + QLatin1Char(' ') + formatQuantity(m.captured(2).toDouble()).trimmed();
    QVERIFY2(pageText(PAGE_ERRATA).contains(QStringLiteral("Cuadro 7: ")),
             qPrintable(pageText(PAGE_ERRATA)));
    QVERIFY2(pageText(PAGE_ERRATA).contains(tableRow), qPrintable(tableRow));
    // Cuadro 7 is the second part's: the page lies within Parte II.
    QVERIFY(PAGE_ERRATA >= PAGE_PART_TWO && PAGE_ERRATA < PAGE_PART_THREE);

    // So the box speaks of the articles and presents the figure as already
    // corrected there.
    const QString box = QString::fromUtf8(ERRATA_FIRST_PARAGRAPH);
    QVERIFY2(box.contains(QStringLiteral("artículos")), qPrintable(box));
    QVERIFY2(box.contains(QStringLiteral("ya traen el dato corregido en el Cuadro 7 de la "
                                         "Parte II")),
             qPrintable(box));
    QVERIFY(!box.contains(QStringLiteral("Guía")));
    QVERIFY(!QString::fromUtf8(ARTICLES_WINDOW_TITLE).contains(QStringLiteral("Guía")));
}

void ArticlesTextTest::referenceFitsTheAboutPage()
{
    // The about page draws the reference on one line in 10-point bold Times,
    // from column 45 of a tab page 775 pixels wide.
    QFont font(QStringLiteral("Times New Roman"), 10);
    font.setBold(true);
    const int width = QFontMetrics(font).horizontalAdvance(articlesShortReference());
    QVERIFY2(width < 775 - 10 - 45 - 20, qPrintable(QString::number(width)));
    // It names the articles, their authors and year, and the whole reference
    // adds the parts' titles.
    const QString shortReference = articlesShortReference();
    QVERIFY(shortReference.startsWith(articlesAuthors() + QStringLiteral(" (20")));
    QVERIFY(shortReference.contains(QString::fromUtf8(ARTICLES_TITLE)));
    QVERIFY(shortReference.contains(QStringLiteral("TOVEL 2.0")));
    for (const char *title :
         {ARTICLES_PART_ONE_TITLE, ARTICLES_PART_TWO_TITLE, ARTICLES_PART_THREE_TITLE})
        QVERIFY(articlesReference().contains(QString::fromUtf8(title)));
    QVERIFY(!articlesAuthors().startsWith(QStringLiteral("Autores")));
}

QTEST_MAIN(ArticlesTextTest)
#include "test_articlestext.moc"
