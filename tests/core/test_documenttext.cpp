// The documents' text files: each block of the markup becomes the HTML the
// pages set, placeholders are filled or refused by name, and every file the
// program ships renders with the figures its code gives.

#include "app/core/runtimeerror.h"
#include "docwriter/core/articlesdocument.h"
#include "docwriter/core/documenttext.h"
#include "docwriter/core/examplestory.h"
#include "docwriter/core/htmlblocks.h"
#include "docwriter/core/manualdocument.h"
#include "docwriter/core/workedexample.h"
#include "viewer/core/viewertexts.h"

#include <QDir>
#include <QTest>

using namespace tovel;

namespace {

QString render(const QString &body, const TextValues &values = {}, bool keepUnits = false)
{
    const DocumentText text =
        DocumentText::fromText(QStringLiteral("prueba.md"), QStringLiteral("@@ s\n") + body);
    TextStyle style;
    style.keepUnits = keepUnits;
    return text.html(QStringLiteral("s"), values, style);
}

QString failureOf(const QString &body, const TextValues &values = {})
{
    try {
        render(body, values);
    } catch (const RunTimeError &e) {
        return e.message();
    }
    return QString();
}

} // namespace

class DocumentTextTest : public QObject
{
    Q_OBJECT

private slots:
    void blocks_data();
    void blocks();
    void unitsKeptAsTheArticlesKeepThem();
    void refusals_data();
    void refusals();
    void notesBeforeTheFirstSection();
    void everyShippedTextRenders();
    void citationsPairWithTheBibliography_data();
    void citationsPairWithTheBibliography();
};

void DocumentTextTest::blocks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("html");
    QTest::newRow("paragraph joined, escaped") << "Uno & dos\n  <tres>"
                                               << "<p>Uno &amp; dos &lt;tres&gt;</p>";
    QTest::newRow("two paragraphs") << "Uno.\n\nDos."
                                    << "<p>Uno.</p><p>Dos.</p>";
    QTest::newRow("headings") << "## 1. Título\n\n### Sub"
                              << "<h2>1. Título</h2><h3>Sub</h3>";
    QTest::newRow("list with a continued item") << "- Uno\n  sigue\n- Dos"
                                                << "<ul><li>Uno sigue</li><li>Dos</li></ul>";
    QTest::newRow("numbered list") << "1. Uno\n2. Dos"
                                   << "<ol><li>Uno</li><li>Dos</li></ol>";
    QTest::newRow("bold and program text")
        << "Pulse **Intro** y `tovel-calc 1`"
        << "<p>Pulse <b>Intro</b> y <code>tovel-calc 1</code></p>";
    QTest::newRow("program text kept as written") << "```\na  b\n\nc <d>\n```"
                                                  << "<pre>a  b\n\nc &lt;d&gt;</pre>";
    QTest::newRow("figure in a sentence") << "Pesa {{pv}} kg."
                                          << "<p>Pesa 450 kg.</p>";
    QTest::newRow("figure escaped") << "De {{nombre}}."
                                    << "<p>De A &amp; B.</p>";
    QTest::newRow("figure never read as markup") << "Se ve «{{estrellas}}» y **así**"
                                                 << "<p>Se ve «********» y <b>así</b></p>";
    QTest::newRow("table alone") << "{{cuadro}}"
                                 << "<table>x</table>";
    QTest::newRow("table from rows")
        << "Cuadro 1: C\n| A | B |\n|---|--:|\n| a | {{pv}} |"
        << table(QStringLiteral("Cuadro 1: C"), {QStringLiteral("A"), QStringLiteral("B")},
                 {{QStringLiteral("a"), QStringLiteral("450")}}, {1}, 3);
}

void DocumentTextTest::blocks()
{
    QFETCH(QString, text);
    QFETCH(QString, html);
    const TextValues values =
        TextValues()
            .text(QStringLiteral("pv"), QStringLiteral("450"))
            .text(QStringLiteral("nombre"), QStringLiteral("A & B"))
            .text(QStringLiteral("estrellas"), QStringLiteral("********"))
            .html(QStringLiteral("cuadro"), QStringLiteral("<table>x</table>"));
    QCOMPARE(render(text, values), html);
}

void DocumentTextTest::unitsKeptAsTheArticlesKeepThem()
{
    // The same treatment the running text of the articles always had, with
    // the figure filled in before it, so that the figure stays with its unit.
    const QString sentence =
        QStringLiteral("Crece 12 kg MS/ha/día (Allen et al., 2011) en 6 días & más");
    QCOMPARE(render(QStringLiteral("Crece {{c}} kg MS/ha/día (Allen et al., 2011) en 6 días & más"),
                    TextValues().text(QStringLiteral("c"), QStringLiteral("12")), true),
             QStringLiteral("<p>") + proseHtml(sentence) + QStringLiteral("</p>"));
}

void DocumentTextTest::refusals_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("named");
    QTest::newRow("unknown figure") << "Pesa {{peso}} kg."
                                    << "{{peso}}";
    QTest::newRow("unknown table") << "{{cuadro9}}"
                                   << "{{cuadro9}}";
    QTest::newRow("table used in a sentence") << "Ver {{cuadro}} aquí."
                                              << "{{cuadro}}";
    QTest::newRow("unclosed placeholder") << "Pesa {{pv kg."
                                          << "marcador sin cerrar";
    QTest::newRow("unclosed program text") << "```\nx"
                                           << "sin cerrar";
    QTest::newRow("heading of two lines") << "## Uno\ndos"
                                          << "una línea";
    QTest::newRow("picture where there are none") << "![Una ventana](principal 400)"
                                                  << "figuras";
}

void DocumentTextTest::refusals()
{
    QFETCH(QString, text);
    QFETCH(QString, named);
    const QString message =
        failureOf(text, TextValues().html(QStringLiteral("cuadro"), QStringLiteral("<table/>")));
    QVERIFY2(message.contains(named), qPrintable(message));
    QVERIFY2(message.contains(QStringLiteral("prueba.md"))
                 && message.contains(QStringLiteral("«s»")),
             qPrintable(message));
}

void DocumentTextTest::notesBeforeTheFirstSection()
{
    const DocumentText text = DocumentText::fromText(
        QStringLiteral("n.md"), QStringLiteral("Notas {{nada}}\n@@ a\nUno.\n@@ b\nDos.\n"));
    QCOMPARE(text.sections(), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    QCOMPARE(text.html(QStringLiteral("b")), QStringLiteral("<p>Dos.</p>"));
    QVERIFY_THROWS_EXCEPTION(RunTimeError, text.html(QStringLiteral("c")));
    QVERIFY_THROWS_EXCEPTION(
        RunTimeError,
        DocumentText::fromText(QStringLiteral("d.md"), QStringLiteral("@@ a\nx\n@@ a\ny\n")));
}

void DocumentTextTest::everyShippedTextRenders()
{
    // Each builder fills every placeholder of its file, or throws.
    QVERIFY(articlesDocumentPages().size() > PAGE_PART_THREE);
    for (int mode = 1; mode <= 8; ++mode) {
        const ExampleStory story = exampleStory(WorkedExample(mode));
        for (const QString &part : {story.problem, story.meaning, story.next}) {
            QVERIFY(!part.isEmpty());
            QVERIFY2(!part.contains(QLatin1String("{{")), qPrintable(part));
        }
    }
    const QList<ManualChapter> chapters = manualChapters();
    QVERIFY(!chapters.isEmpty());
    for (const ManualChapter &chapter : chapters) {
        QVERIFY(!chapter.title.isEmpty());
        for (const QString &block : chapter.blocks)
            QVERIFY2(!block.contains(QLatin1String("{{")), qPrintable(chapter.title));
    }
    // Every file shipped is compiled in.
    const QStringList shipped = QDir(QStringLiteral(":/documents")).entryList();
    QVERIFY(shipped.contains(QStringLiteral("ejemplos.md")));
    QVERIFY(shipped.contains(QStringLiteral("bibliografia.md")));
}

void DocumentTextTest::citationsPairWithTheBibliography_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("refused");
    QTest::newRow("all paired") << "Como dice Voisin (1959) y (Mott, 1960)." << QString();
    QTest::newRow("cited with another year") << "Voisin (1962) y (Mott, 1960)."
                                             << "Voisin (1962";
    QTest::newRow("a work never cited") << "Solo Voisin (1959)."
                                        << "Mott";
}

void DocumentTextTest::citationsPairWithTheBibliography()
{
    QFETCH(QString, body);
    QFETCH(QString, refused);
    const QList<ArticleReference> works = {
        {QStringLiteral("Mott, G. O. (1960). Grazing pressure.")},
        {QStringLiteral("Voisin, A. (1959). Grass Productivity.")}};
    QString message;
    try {
        checkCitations(body, works);
    } catch (const RunTimeError &e) {
        message = e.message();
    }
    if (refused.isEmpty())
        QVERIFY2(message.isEmpty(), qPrintable(message));
    else
        QVERIFY2(message.contains(refused), qPrintable(message));
}

QTEST_GUILESS_MAIN(DocumentTextTest)
#include "test_documenttext.moc"
