// The user's manual as tovel-calc writes it: opened with Qt's PDF reader and
// read back with qpdf and poppler's tools, as a reader and a printer see it.

#include "app/core/credits.h"
#include "docwriter/core/articlesdocument.h"
#include "docwriter/core/examplesdocument.h"
#include "docwriter/core/manualdocument.h"
#include "viewer/core/viewertexts.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QPdfBookmarkModel>
#include <QPdfDocument>
#include <QPdfSelection>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace tovel;

namespace {

constexpr double pageHeightPt = 841.89;
constexpr double mmPt = 72 / 25.4;

QString run(const QString &program, const QStringList &arguments, int *code = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(120000))
        return {};
    if (code)
        *code = process.exitCode();
    return QString::fromUtf8(process.readAllStandardOutput());
}

QJsonValue qpdfJson(const QString &path, const QString &key)
{
    const QString out = run(QStringLiteral("qpdf"), {QStringLiteral("--json=2"),
                                                     QStringLiteral("--json-key=") + key, path});
    return QJsonDocument::fromJson(out.toUtf8()).object().value(key);
}

QJsonObject object(const QJsonObject &objects, const QString &reference)
{
    return objects.value(QStringLiteral("obj:") + reference)
        .toObject()
        .value(QStringLiteral("value"))
        .toObject();
}

struct Link
{
    int page;
    QRectF rect; // points from the page's top-left corner
    int target;
};

QList<Link> linksOf(const QString &path)
{
    const QJsonArray pages = qpdfJson(path, QStringLiteral("pages")).toArray();
    const QJsonObject objects = qpdfJson(path, QStringLiteral("qpdf")).toArray().at(1).toObject();
    QStringList pageObjects;
    for (const QJsonValue &page : pages)
        pageObjects << page.toObject().value(QStringLiteral("object")).toString();
    QList<Link> links;
    for (int p = 0; p < pageObjects.size(); ++p) {
        QJsonValue annotations = object(objects, pageObjects[p]).value(QStringLiteral("/Annots"));
        if (annotations.isString()) {
            annotations = objects.value(QStringLiteral("obj:") + annotations.toString())
                              .toObject()
                              .value(QStringLiteral("value"));
        }
        for (const QJsonValue &annotation : annotations.toArray()) {
            const QJsonObject dict = object(objects, annotation.toString());
            if (dict.value(QStringLiteral("/Subtype")).toString() != QLatin1String("/Link"))
                continue;
            const QJsonArray r = dict.value(QStringLiteral("/Rect")).toArray();
            const QRectF rect(QPointF(r[0].toDouble(), pageHeightPt - r[3].toDouble()),
                              QPointF(r[2].toDouble(), pageHeightPt - r[1].toDouble()));
            const QString target = dict.value(QStringLiteral("/Dest")).toArray().at(0).toString();
            links.append({p, rect, int(pageObjects.indexOf(target))});
        }
    }
    return links;
}

QString pageText(QPdfDocument &document, int page)
{
    return document.getAllText(page).text().simplified();
}

} // namespace

class ManualDocumentTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void threeDocumentsInOneRun();
    void opensWithItsInformation();
    void outlineHasEveryChapterAndSection();
    void contentsLinksLandOnTheirPages();
    void everyPictureIsInAndSharp();
    void fontsAreEmbedded();
    void pagesAreAtLeastThreeFifthsFull();
    void refusesWhatItCannotDo_data();
    void refusesWhatItCannotDo();

private:
    QTemporaryDir m_dir;
    QString m_path;
    std::unique_ptr<QPdfDocument> m_document;
};

void ManualDocumentTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_path = m_dir.filePath(QStringLiteral("TOVEL_Manual.pdf"));
    int code = -1;
    // The three documents in one run, as the build writes them.
    run(QStringLiteral(TOVEL_CALC),
        {QStringLiteral("--examples-document"),
         m_dir.filePath(QStringLiteral("TOVEL_Ejemplos.pdf")), QStringLiteral("--manual-document"),
         m_path, QStringLiteral("--guide-document"),
         m_dir.filePath(QStringLiteral("TOVEL_Articulos.pdf"))},
        &code);
    QCOMPARE(code, 0);
    m_document = std::make_unique<QPdfDocument>();
    QCOMPARE(m_document->load(m_path), QPdfDocument::Error::None);
}

void ManualDocumentTest::threeDocumentsInOneRun()
{
    QPdfDocument examples;
    QCOMPARE(examples.load(m_dir.filePath(QStringLiteral("TOVEL_Ejemplos.pdf"))),
             QPdfDocument::Error::None);
    // A page opening each mode's example and a continuation of each rotational one.
    QCOMPARE(examples.pageCount(), 10);
    QCOMPARE(examples.metaData(QPdfDocument::MetaDataField::Title).toString(),
             QString::fromUtf8(EXAMPLES_DOCUMENT_TITLE));
    QPdfDocument articles;
    QCOMPARE(articles.load(m_dir.filePath(QStringLiteral("TOVEL_Articulos.pdf"))),
             QPdfDocument::Error::None);
    QVERIFY(articles.pageCount() > PAGE_PART_THREE);
    QCOMPARE(articles.metaData(QPdfDocument::MetaDataField::Title).toString(),
             QString::fromUtf8(ARTICLES_TITLE));
}

void ManualDocumentTest::opensWithItsInformation()
{
    QVERIFY(m_document->pageCount() >= 20);
    QCOMPARE(m_document->metaData(QPdfDocument::MetaDataField::Title).toString(),
             QString::fromUtf8(MANUAL_TITLE));
    const QString author = m_document->metaData(QPdfDocument::MetaDataField::Author).toString();
    // The same author as the articles and the examples.
    QCOMPARE(author, articlesAuthors());
    QVERIFY(!m_document->metaData(QPdfDocument::MetaDataField::Subject).toString().isEmpty());
    QVERIFY(m_document->metaData(QPdfDocument::MetaDataField::Keywords)
                .toString()
                .contains(QLatin1String("tovel-calc")));
}

void ManualDocumentTest::outlineHasEveryChapterAndSection()
{
    QPdfBookmarkModel outline;
    outline.setDocument(m_document.get());
    QTRY_VERIFY(outline.rowCount() > 0);
    const QList<ManualChapter> chapters = manualChapters();
    QCOMPARE(outline.rowCount(), int(chapters.size()) + 1);
    QCOMPARE(outline.index(0, 0).data().toString(), QStringLiteral("Índice"));
    int previousPage = 0;
    double previousTop = 0;
    for (int c = 0; c < chapters.size(); ++c) {
        const QModelIndex chapter = outline.index(c + 1, 0);
        const QString title = QStringLiteral("%1. %2").arg(c + 1).arg(chapters[c].title);
        QCOMPARE(chapter.data().toString(), title);
        const int page = chapter.data(int(QPdfBookmarkModel::Role::Page)).toInt();
        // In order; a short chapter may share its page with the one before.
        QVERIFY(page >= previousPage);
        // The chapter's heading is on its page, opening it or after the end
        // of the chapter before, and the outline lands on its line.
        const QString text = m_document->getAllText(page).text();
        const qsizetype at = text.indexOf(chapters[c].title);
        QVERIFY2(at >= 0, qPrintable(title));
        const QRectF line =
            m_document->getSelectionAtIndex(page, int(at), int(chapters[c].title.size()))
                .boundingRectangle();
        const QPointF landing = chapter.data(int(QPdfBookmarkModel::Role::Location)).toPointF();
        QVERIFY2(landing.y() <= line.top() && landing.y() > line.top() - 12,
                 qPrintable(QStringLiteral("%1: %2 for a line at %3")
                                .arg(title)
                                .arg(landing.y())
                                .arg(line.top())));
        QVERIFY(page > previousPage || line.top() > previousTop);
        previousPage = page;
        previousTop = line.top();
        int sections = 0;
        for (const QString &block : chapters[c].blocks)
            sections += block.startsWith(QLatin1String("<h2")) ? 1 : 0;
        QCOMPARE(outline.rowCount(chapter), sections);
        for (int s = 0; s < sections; ++s) {
            const QModelIndex section = outline.index(s, 0, chapter);
            const int at = section.data(int(QPdfBookmarkModel::Role::Page)).toInt();
            QVERIFY2(pageText(*m_document, at).contains(section.data().toString()),
                     qPrintable(section.data().toString()));
        }
    }
}

void ManualDocumentTest::contentsLinksLandOnTheirPages()
{
    if (QStandardPaths::findExecutable(QStringLiteral("qpdf")).isEmpty()
        || QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("qpdf or pdftotext is not installed");
    const QList<Link> links = linksOf(m_path);
    QPdfBookmarkModel outline;
    outline.setDocument(m_document.get());
    QTRY_VERIFY(outline.rowCount() > 0);
    int entries = 0;
    for (int r = 1; r < outline.rowCount(); ++r)
        entries += 1 + outline.rowCount(outline.index(r, 0));
    QCOMPARE(links.size(), entries);

    static const QRegularExpression line(QStringLiteral("^(.*\\S)\\s+(\\d+)$"));
    for (const Link &link : links) {
        // The words under the link are one line of the contents: a title and
        // the page number it shows, which is where the link goes.
        const QString under =
            run(QStringLiteral("pdftotext"),
                {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-f"),
                 QString::number(link.page + 1), QStringLiteral("-l"),
                 QString::number(link.page + 1), QStringLiteral("-x"),
                 QString::number(qRound(link.rect.left())), QStringLiteral("-y"),
                 QString::number(qRound(link.rect.top())), QStringLiteral("-W"),
                 QString::number(qRound(link.rect.width())), QStringLiteral("-H"),
                 QString::number(qRound(link.rect.height())), m_path, QStringLiteral("-")})
                .simplified();
        const QRegularExpressionMatch match = line.match(under);
        QVERIFY2(match.hasMatch(), qPrintable(under));
        const QString title = match.captured(1);
        QCOMPARE(match.captured(2).toInt(), link.target + 1);
        QVERIFY2(pageText(*m_document, link.target).contains(title), qPrintable(title));
        // Links are on the contents pages, which come before every chapter.
        QVERIFY(link.page < link.target);
    }
}

void ManualDocumentTest::everyPictureIsInAndSharp()
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdfimages")).isEmpty())
        QSKIP("pdfimages is not installed");
    const QStringList rows = run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), m_path})
                                 .split(u'\n', Qt::SkipEmptyParts);
    QVERIFY(rows.size() > 2);
    const QStringList images = rows.mid(2);
    QCOMPARE(images.size(), manualPictureNames().size());
    for (const QString &row : images) {
        const QStringList f = row.simplified().split(u' ');
        // page num type width height color comp bpc enc interp object ID x-ppi y-ppi ...
        QVERIFY2(f.size() >= 14, qPrintable(row));
        QCOMPARE(f[2], QStringLiteral("image"));
        // Drawn at twice the screen's size: sharp when printed or zoomed.
        QVERIFY2(f[12].toInt() >= 180, qPrintable(row));
        // Kept lossless: a picture of text must not blur into JPEG noise.
        QVERIFY2(f[8] != QLatin1String("jpeg"), qPrintable(row));
    }
}

void ManualDocumentTest::fontsAreEmbedded()
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdffonts")).isEmpty())
        QSKIP("pdffonts is not installed");
    const QStringList rows =
        run(QStringLiteral("pdffonts"), {m_path}).split(u'\n', Qt::SkipEmptyParts);
    QVERIFY(rows.size() > 2);
    for (const QString &row : rows.mid(2)) {
        // name type [type] encoding emb sub uni object ID: "emb" is the 5th from the end.
        const QStringList f = row.simplified().split(u' ');
        QVERIFY2(f.size() >= 7, qPrintable(row));
        QCOMPARE(f[f.size() - 5], QStringLiteral("yes"));
    }
}

void ManualDocumentTest::pagesAreAtLeastThreeFifthsFull()
{
    QPdfBookmarkModel outline;
    outline.setDocument(m_document.get());
    QTRY_VERIFY(outline.rowCount() > 1);
    // A page may be left more than 40 % empty only at the end, and where a
    // chapter (or the contents) ends and the next chapter opens the
    // following page: a short chapter's end is followed by the next one.
    QList<int> endings{m_document->pageCount() - 1};
    for (int r = 1; r < outline.rowCount(); ++r) {
        const QModelIndex chapter = outline.index(r, 0);
        const int page = chapter.data(int(QPdfBookmarkModel::Role::Page)).toInt();
        const QString title =
            chapter.data(int(QPdfBookmarkModel::Role::Title)).toString().simplified();
        if (pageText(*m_document, page).startsWith(title))
            endings << page - 1;
    }

    const double scale = 0.5; // pixels per point
    const double top = 18 * mmPt;
    const double bottom = 270 * mmPt;
    int checked = 0;
    for (int page = 0; page < m_document->pageCount(); ++page) {
        if (endings.contains(page))
            continue;
        const QSize size(qRound(595.28 * scale), qRound(pageHeightPt * scale));
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            painter.drawImage(0, 0, m_document->render(page, size));
        }
        int lowest = 0;
        for (int y = qRound(top * scale); y < qRound(bottom * scale); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (qGray(image.pixel(x, y)) < 200) {
                    lowest = y;
                    break;
                }
            }
        }
        const double filled = (lowest / scale - top) / (bottom - top);
        QVERIFY2(
            filled >= 0.6,
            qPrintable(QStringLiteral("página %1: %2 %").arg(page + 1).arg(qRound(filled * 100))));
        ++checked;
    }
    QVERIFY(checked >= 5);
}

void ManualDocumentTest::refusesWhatItCannotDo_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("code");
    QTest::newRow("no file") << QStringList{QStringLiteral("--manual-document")} << 2;
    QTest::newRow("one file for the manual and the guide")
        << QStringList{QStringLiteral("--manual-document"), QStringLiteral("m.pdf"),
                       QStringLiteral("--guide-document"), QStringLiteral("./m.pdf")}
        << 2;
    QTest::newRow("with a calculation")
        << QStringList{QStringLiteral("--manual-document"), QStringLiteral("m.pdf"),
                       QStringLiteral("1"), QStringLiteral("--example")}
        << 2;
    QTest::newRow("twice") << QStringList{QStringLiteral("--manual-document=m.pdf"),
                                          QStringLiteral("--manual-document=n.pdf")}
                           << 2;
    QTest::newRow("an input for a name")
        << QStringList{QStringLiteral("--manual-document"), QStringLiteral("PV=450")} << 2;
    QTest::newRow("a missing folder")
        << QStringList{QStringLiteral("--manual-document"), QStringLiteral("nada/m.pdf")} << 1;
}

void ManualDocumentTest::refusesWhatItCannotDo()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, code);
    QTemporaryDir dir;
    QProcess process;
    process.setWorkingDirectory(dir.path());
    process.start(QStringLiteral(TOVEL_CALC), arguments);
    QVERIFY(process.waitForFinished(120000));
    QCOMPARE(process.exitCode(), code);
    QVERIFY(process.readAllStandardError().startsWith("tovel-calc: "));
    QVERIFY(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

QTEST_MAIN(ManualDocumentTest)
#include "test_manualdocument.moc"
