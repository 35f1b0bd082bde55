// Outlines, links and document information added to a PDF written by Qt,
// read back by Qt's PDF reader and by qpdf's own command.

#include "docwriter/core/articlesdocument.h"
#include "docwriter/pdf/documentfiles.h"
#include "docwriter/pdf/documentoutline.h"
#include "pdf/pdfoutline.h"
#include "numberedpdf.h"

#include <QBuffer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPdfBookmarkModel>
#include <QPdfDocument>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace tovel;

namespace {

// One outline line as read back: its depth, title and page (from 1).
struct Line
{
    int level;
    QString title;
    int page;
    bool operator==(const Line &o) const
    {
        return level == o.level && title == o.title && page == o.page;
    }
};

QString describe(const QList<Line> &lines)
{
    QStringList out;
    for (const Line &line : lines)
        out << QStringLiteral("%1:%2@%3").arg(line.level).arg(line.title).arg(line.page);
    return out.join(QStringLiteral(" | "));
}

void collect(const QPdfBookmarkModel &model, const QModelIndex &parent, int level,
             QList<Line> &lines)
{
    for (int row = 0; row < model.rowCount(parent); ++row) {
        const QModelIndex index = model.index(row, 0, parent);
        lines.append({level, model.data(index, int(QPdfBookmarkModel::Role::Title)).toString(),
                      model.data(index, int(QPdfBookmarkModel::Role::Page)).toInt() + 1});
        collect(model, index, level + 1, lines);
    }
}

QList<Line> readOutline(const QByteArray &pdf)
{
    QBuffer buffer;
    buffer.setData(pdf);
    buffer.open(QIODevice::ReadOnly);
    QPdfDocument document;
    document.load(&buffer);
    if (document.status() != QPdfDocument::Status::Ready)
        return {{0, QStringLiteral("unreadable"), 0}};
    QPdfBookmarkModel model;
    model.setDocument(&document);
    QList<Line> lines;
    collect(model, QModelIndex(), 1, lines);
    return lines;
}

// qpdf's JSON view of a file: the key asked for.
QJsonValue qpdfJson(const QByteArray &pdf, const QString &key)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("doc.pdf"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size())
        return {};
    file.close();
    QProcess qpdf;
    qpdf.start(QStringLiteral("qpdf"),
               {QStringLiteral("--json=2"), QStringLiteral("--json-key=") + key, path});
    if (!qpdf.waitForFinished(30000) || qpdf.exitCode() != 0)
        return {};
    return QJsonDocument::fromJson(qpdf.readAllStandardOutput()).object().value(key);
}

} // namespace

class PdfOutlineTest : public QObject
{
    Q_OBJECT

private slots:
    void outlineReadsBack_data();
    void outlineReadsBack();
    void documentOpensWithOutline();
    void linksLeadToTheirPages();
    void informationReplacesAndAdds();
    void refusesWhatCannotBe_data();
    void refusesWhatCannotBe();
    void sameInputSameBytes();
    void outlineReadFromPages_data();
    void outlineReadFromPages();
    void writtenDocumentsHaveOutlines();
};

void PdfOutlineTest::outlineReadsBack_data()
{
    QTest::addColumn<QList<PdfOutlineEntry>>("entries");
    QTest::addColumn<QList<Line>>("expected");

    QTest::newRow("flat") << QList<PdfOutlineEntry>{{QStringLiteral("Uno"), 1, 1, 0},
                                                    {QStringLiteral("Dos"), 2, 1, 0},
                                                    {QStringLiteral("Cuatro"), 4, 1, 0}}
                          << QList<Line>{{1, QStringLiteral("Uno"), 1},
                                         {1, QStringLiteral("Dos"), 2},
                                         {1, QStringLiteral("Cuatro"), 4}};
    QTest::newRow("nested, back up two levels")
        << QList<PdfOutlineEntry>{{QStringLiteral("Parte I"), 1, 1, 0},
                                  {QStringLiteral("Introducción"), 1, 2, 300},
                                  {QStringLiteral("Oferta forrajera"), 2, 2, 0},
                                  {QStringLiteral("Disponibilidad y crecimiento"), 2, 3, 200},
                                  {QStringLiteral("Parte II"), 3, 1, 0},
                                  {QStringLiteral("Año y señal: ñandú"), 4, 2, 0}}
        << QList<Line>{{1, QStringLiteral("Parte I"), 1},
                       {2, QStringLiteral("Introducción"), 1},
                       {2, QStringLiteral("Oferta forrajera"), 2},
                       {3, QStringLiteral("Disponibilidad y crecimiento"), 2},
                       {1, QStringLiteral("Parte II"), 3},
                       {2, QStringLiteral("Año y señal: ñandú"), 4}};
    // A level skipped or below 1 is taken as the nearest one that can be.
    QTest::newRow("levels out of step") << QList<PdfOutlineEntry>{{QStringLiteral("A"), 1, 3, 0},
                                                                  {QStringLiteral("B"), 2, 5, 0},
                                                                  {QStringLiteral("C"), 3, 0, 0}}
                                        << QList<Line>{{1, QStringLiteral("A"), 1},
                                                       {2, QStringLiteral("B"), 2},
                                                       {1, QStringLiteral("C"), 3}};
}

void PdfOutlineTest::outlineReadsBack()
{
    QFETCH(QList<PdfOutlineEntry>, entries);
    QFETCH(QList<Line>, expected);

    QString error;
    const QByteArray pdf =
        addPdfNavigation(numberedPagesPdf(4, QStringLiteral("Prueba")), {entries, {}, {}}, &error);
    QVERIFY2(!pdf.isEmpty(), qPrintable(error));
    const QList<Line> lines = readOutline(pdf);
    QVERIFY2(lines == expected, qPrintable(describe(lines)));
}

void PdfOutlineTest::documentOpensWithOutline()
{
    if (QStandardPaths::findExecutable(QStringLiteral("qpdf")).isEmpty())
        QSKIP("qpdf is not installed");
    const QByteArray pdf = addPdfNavigation(
        numberedPagesPdf(2, QStringLiteral("Prueba")),
        {{{QStringLiteral("Uno"), 1, 1, 0}, {QStringLiteral("Dos"), 2, 2, 0}}, {}, {}});
    const QJsonArray outlines = qpdfJson(pdf, QStringLiteral("outlines")).toArray();
    QCOMPARE(outlines.size(), 1);
    QCOMPARE(outlines[0].toObject().value(QStringLiteral("title")).toString(),
             QStringLiteral("Uno"));
    QCOMPARE(outlines[0].toObject().value(QStringLiteral("kids")).toArray().size(), 1);
    QCOMPARE(outlines[0].toObject().value(QStringLiteral("destpageposfrom1")).toInt(), 1);
    QVERIFY(outlines[0].toObject().value(QStringLiteral("open")).toBool());
    // The catalog asks readers to show the outline.
    QVERIFY(pdf.contains("/PageMode /UseOutlines"));

    // Without outline entries nothing is asked of the reader.
    const QByteArray plain = addPdfNavigation(numberedPagesPdf(2, QStringLiteral("Prueba")), {});
    QVERIFY(!plain.isEmpty());
    QVERIFY(!plain.contains("/UseOutlines"));
    QVERIFY(qpdfJson(plain, QStringLiteral("outlines")).toArray().isEmpty());
}

void PdfOutlineTest::linksLeadToTheirPages()
{
    if (QStandardPaths::findExecutable(QStringLiteral("qpdf")).isEmpty())
        QSKIP("qpdf is not installed");
    const QByteArray pdf = addPdfNavigation(numberedPagesPdf(3, QStringLiteral("Prueba")),
                                            {{},
                                             {{1, QRectF(72, 100, 200, 20), 3, 0},
                                              {1, QRectF(72, 130, 200, 20), 2, 0},
                                              {3, QRectF(10, 10, 50, 10), 1, 0}},
                                             {}});
    QVERIFY(!pdf.isEmpty());

    const QJsonArray pages = qpdfJson(pdf, QStringLiteral("pages")).toArray();
    QCOMPARE(pages.size(), 3);
    QStringList pageObjects;
    for (const QJsonValue &page : pages)
        pageObjects << page.toObject().value(QStringLiteral("object")).toString();

    const QJsonObject objects = qpdfJson(pdf, QStringLiteral("qpdf")).toArray().at(1).toObject();
    // For each page, the pages its links lead to, and the first link's box.
    QList<QList<int>> targets;
    QJsonArray firstRect;
    for (const QJsonValue &page : pages) {
        QList<int> onPage;
        const QJsonObject pageDict =
            objects
                .value(QStringLiteral("obj:")
                       + page.toObject().value(QStringLiteral("object")).toString())
                .toObject()
                .value(QStringLiteral("value"))
                .toObject();
        // Qt writes the list of annotations as an object of its own.
        QJsonValue annotations = pageDict.value(QStringLiteral("/Annots"));
        if (annotations.isString()) {
            annotations = objects.value(QStringLiteral("obj:") + annotations.toString())
                              .toObject()
                              .value(QStringLiteral("value"));
        }
        for (const QJsonValue &annotation : annotations.toArray()) {
            const QJsonObject dict = objects.value(QStringLiteral("obj:") + annotation.toString())
                                         .toObject()
                                         .value(QStringLiteral("value"))
                                         .toObject();
            QCOMPARE(dict.value(QStringLiteral("/Subtype")).toString(), QStringLiteral("/Link"));
            const QString target = dict.value(QStringLiteral("/Dest")).toArray().at(0).toString();
            onPage << int(pageObjects.indexOf(target)) + 1;
            if (firstRect.isEmpty())
                firstRect = dict.value(QStringLiteral("/Rect")).toArray();
        }
        targets << onPage;
    }
    const QList<QList<int>> expected{{3, 2}, {}, {1}};
    QCOMPARE(targets, expected);

    // Drawn 100 pt from the top of an A4 page (842 pt high), 20 pt tall.
    QCOMPARE(firstRect.size(), 4);
    QCOMPARE(firstRect[0].toDouble(), 72.0);
    QCOMPARE(qRound(firstRect[1].toDouble()), 842 - 120);
    QCOMPARE(firstRect[2].toDouble(), 272.0);
    QCOMPARE(qRound(firstRect[3].toDouble()), 842 - 100);
}

void PdfOutlineTest::informationReplacesAndAdds()
{
    const QByteArray pdf =
        addPdfNavigation(numberedPagesPdf(1, QStringLiteral("Prueba")),
                         {{},
                          {},
                          {{QStringLiteral("Author"), QStringLiteral("Equipo de Pastoreo — Peña")},
                           {QStringLiteral("Subject"), QStringLiteral("Planificación")},
                           {QStringLiteral("Title"), QStringLiteral("Título nuevo")}}});
    QBuffer buffer;
    buffer.setData(pdf);
    buffer.open(QIODevice::ReadOnly);
    QPdfDocument document;
    document.load(&buffer);
    QCOMPARE(document.status(), QPdfDocument::Status::Ready);
    QCOMPARE(document.metaData(QPdfDocument::MetaDataField::Author).toString(),
             QStringLiteral("Equipo de Pastoreo — Peña"));
    QCOMPARE(document.metaData(QPdfDocument::MetaDataField::Subject).toString(),
             QStringLiteral("Planificación"));
    QCOMPARE(document.metaData(QPdfDocument::MetaDataField::Title).toString(),
             QStringLiteral("Título nuevo"));
    // What was not named stays as Qt wrote it.
    QVERIFY(!document.metaData(QPdfDocument::MetaDataField::Producer).toString().isEmpty());
    QCOMPARE(document.pageCount(), 1);
}

void PdfOutlineTest::refusesWhatCannotBe_data()
{
    QTest::addColumn<QByteArray>("pdf");
    QTest::addColumn<PdfNavigation>("navigation");
    QTest::addColumn<QString>("errorPart");

    const QByteArray good = numberedPagesPdf(2, QStringLiteral("Prueba"));
    QTest::newRow("not a PDF") << QByteArray("plain text, no PDF here") << PdfNavigation{}
                               << QStringLiteral("no se pudo leer");
    QTest::newRow("cut short") << good.left(good.size() / 3) << PdfNavigation{}
                               << QStringLiteral("no se pudo leer");
    QTest::newRow("outline past the end")
        << good << PdfNavigation{{{QStringLiteral("Tres"), 3, 1, 0}}, {}, {}}
        << QStringLiteral("\"Tres\" remite a la página 3 y el documento tiene 2");
    QTest::newRow("outline before the start")
        << good << PdfNavigation{{{QStringLiteral("Cero"), 0, 1, 0}}, {}, {}}
        << QStringLiteral("página 0");
    QTest::newRow("link to a missing page")
        << good << PdfNavigation{{}, {{1, QRectF(0, 0, 10, 10), 5, 0}}, {}}
        << QStringLiteral("de la página 1 a la 5");
    QTest::newRow("link on a missing page")
        << good << PdfNavigation{{}, {{7, QRectF(0, 0, 10, 10), 1, 0}}, {}}
        << QStringLiteral("de la página 7 a la 1");
}

void PdfOutlineTest::refusesWhatCannotBe()
{
    QFETCH(QByteArray, pdf);
    QFETCH(PdfNavigation, navigation);
    QFETCH(QString, errorPart);

    QString error;
    QVERIFY(addPdfNavigation(pdf, navigation, &error).isEmpty());
    QVERIFY2(error.contains(errorPart, Qt::CaseInsensitive), qPrintable(error));
}

void PdfOutlineTest::sameInputSameBytes()
{
    const QByteArray written = numberedPagesPdf(3, QStringLiteral("Prueba"));
    const PdfNavigation navigation{{{QStringLiteral("Uno"), 1, 1, 0}}, {}, {}};
    const QByteArray first = addPdfNavigation(written, navigation);
    QVERIFY(!first.isEmpty());
    QCOMPARE(addPdfNavigation(written, navigation), first);
}

void PdfOutlineTest::outlineReadFromPages_data()
{
    QTest::addColumn<QStringList>("pages");
    QTest::addColumn<int>("deepest");
    QTest::addColumn<QList<Line>>("expected");

    const QStringList parts{
        QStringLiteral("<p class=\"part\">Parte I</p><p class=\"parttitle\">Uso del "
                       "programa</p><p>Texto.</p><h2>1. La ventana</h2><h3>Detalle</h3>"),
        QStringLiteral("<h2>2. Las planillas &amp; sus filas</h2><p>x</p><h2>3. Calcular</h2>"),
        QStringLiteral("<p class=\"part\">Parte II</p>\n<p class=\"parttitle\">Los "
                       "c&aacute;lculos</p><h2>1. Oferta</h2>")};
    QTest::newRow("parts and sections")
        << parts << 2 << QList<Line>{{1, QStringLiteral("Parte I. Uso del programa"), 1},
                                     {2, QStringLiteral("1. La ventana"), 1},
                                     {2, QStringLiteral("2. Las planillas & sus filas"), 2},
                                     {2, QStringLiteral("3. Calcular"), 2},
                                     {1, QStringLiteral("Parte II. Los cálculos"), 3},
                                     {2, QStringLiteral("1. Oferta"), 3}};
    QTest::newRow("parts only") << parts << 1
                                << QList<Line>{{1, QStringLiteral("Parte I. Uso del programa"), 1},
                                               {1, QStringLiteral("Parte II. Los cálculos"), 3}};
    QTest::newRow("headings without parts")
        << QStringList{QStringLiteral("<h1>Modo 1</h1><h2>Datos</h2>"),
                       QStringLiteral("<p>sin títulos</p>"),
                       QStringLiteral("<h2>Suelto</h2><h1 style=\"x\">Modo 3</h1><h2>Datos</h2>")}
        << 2
        << QList<Line>{{1, QStringLiteral("Modo 1"), 1},
                       {2, QStringLiteral("Datos"), 1},
                       {2, QStringLiteral("Suelto"), 3},
                       {1, QStringLiteral("Modo 3"), 3},
                       {2, QStringLiteral("Datos"), 3}};
    QTest::newRow("nothing") << QStringList{QStringLiteral("<p>a</p>"), QString()} << 2
                             << QList<Line>{};
}

void PdfOutlineTest::outlineReadFromPages()
{
    QFETCH(QStringList, pages);
    QFETCH(int, deepest);
    QFETCH(QList<Line>, expected);

    QList<Line> lines;
    for (const PdfOutlineEntry &entry : outlineOfPages(pages, deepest))
        lines.append({entry.level, entry.title, entry.page});
    QVERIFY2(lines == expected, qPrintable(describe(lines)));
}

void PdfOutlineTest::writtenDocumentsHaveOutlines()
{
    QTemporaryDir dir;
    const QString examples = dir.filePath(QStringLiteral("TOVEL_Ejemplos.pdf"));
    const QString guide = dir.filePath(QStringLiteral("TOVEL_Articulos.pdf"));
    QString error;
    QVERIFY2(writeExamplesDocument(examples, &error), qPrintable(error));
    QVERIFY2(writeGuideDocument(guide, &error), qPrintable(error));

    const auto read = [](const QString &path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    // The examples: mode n on page n, one line each; a page that carries an
    // example on after the eighth is a line under it.
    const QList<Line> examplesLines = readOutline(read(examples));
    QList<Line> modes;
    int lastPage = 8;
    for (const Line &line : examplesLines) {
        if (line.level == 1) {
            modes.append(line);
            continue;
        }
        QCOMPARE(line.level, 2);
        QVERIFY(!modes.isEmpty());
        QCOMPARE(line.page, lastPage + 1);
        lastPage = line.page;
        QCOMPARE(line.title, QStringLiteral("Continuación (página %1)").arg(line.page));
    }
    QCOMPARE(modes.size(), 8);
    QCOMPARE(lastPage, 10);
    for (int mode = 1; mode <= 8; ++mode) {
        QCOMPARE(modes[mode - 1].level, 1);
        QCOMPARE(modes[mode - 1].page, mode);
        QVERIFY(!modes[mode - 1].title.isEmpty());
    }

    // The articles: their three parts on pages 1, 7 and 17, their sections
    // under them, and the contents last.
    QList<Line> lines = readOutline(read(guide));
    QVERIFY(!lines.isEmpty());
    QCOMPARE(lines.last().title, QStringLiteral("Índice"));
    QCOMPARE(lines.last().level, 1);
    lines.removeLast();
    QList<Line> parts;
    int sections = 0;
    for (const Line &line : lines) {
        if (line.level == 1)
            parts.append(line);
        else
            ++sections;
    }
    QCOMPARE(parts.size(), 3);
    const QStringList names{QStringLiteral("Parte I."), QStringLiteral("Parte II."),
                            QStringLiteral("Parte III.")};
    const QList<int> pages{1, 7, 17};
    for (int i = 0; i < 3; ++i) {
        QVERIFY2(parts[i].title.startsWith(names[i]), qPrintable(parts[i].title));
        QCOMPARE(parts[i].page, pages[i]);
    }
    QVERIFY(sections >= 3);

    // Document information beside Qt's title.
    QPdfDocument document;
    document.load(guide);
    QCOMPARE(document.status(), QPdfDocument::Status::Ready);
    QCOMPARE(document.metaData(QPdfDocument::MetaDataField::Author).toString(), articlesAuthors());
    QCOMPARE(document.metaData(QPdfDocument::MetaDataField::Title).toString(),
             QString::fromUtf8(ARTICLES_TITLE));
    QVERIFY(!document.metaData(QPdfDocument::MetaDataField::Keywords).toString().isEmpty());
    QVERIFY(!document.metaData(QPdfDocument::MetaDataField::Subject).toString().isEmpty());
    QVERIFY(!document.metaData(QPdfDocument::MetaDataField::Title).toString().isEmpty());
}

QTEST_MAIN(PdfOutlineTest)
#include "test_pdfoutline.moc"
