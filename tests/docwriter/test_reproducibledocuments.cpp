// The three documents as files: the same sources and SOURCE_DATE_EPOCH give
// the same bytes, each is in Spanish with one author and set in the families
// of its text only, and the articles' outline and contents lead to the
// headings themselves.

#include "docwriter/core/articlesdocument.h"
#include "pdf/pdfoutline.h"

#include <QDateTime>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPdfDocument>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

using namespace tovel;

namespace {

const QStringList documents = {QStringLiteral("TOVEL_Articulos.pdf"),
                               QStringLiteral("TOVEL_Ejemplos.pdf"),
                               QStringLiteral("TOVEL_Manual.pdf")};

// The three documents written by tovel-calc into `folder` in one run.
bool writeDocuments(const QString &folder, const QString &epoch)
{
    QProcess calc;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("SOURCE_DATE_EPOCH"), epoch);
    calc.setProcessEnvironment(environment);
    calc.setWorkingDirectory(folder);
    calc.start(QStringLiteral(TOVEL_CALC), {QStringLiteral("--guide-document"), documents[0],
                                            QStringLiteral("--examples-document"), documents[1],
                                            QStringLiteral("--manual-document"), documents[2]});
    return calc.waitForFinished(180000) && calc.exitStatus() == QProcess::NormalExit
           && calc.exitCode() == 0;
}

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The font families pdffonts lists, without subset tags and styles.
QStringList fontFamilies(const QString &path)
{
    QProcess pdffonts;
    pdffonts.start(QStringLiteral("pdffonts"), {path});
    if (!pdffonts.waitForFinished(60000) || pdffonts.exitCode() != 0)
        return {};
    QStringList families;
    const QStringList lines = QString::fromUtf8(pdffonts.readAllStandardOutput()).split(u'\n');
    for (const QString &line : lines.mid(2)) {
        QString name = line.section(u' ', 0, 0);
        if (name.isEmpty())
            continue;
        name = name.section(u'+', -1).section(u'-', 0, 0);
        if (!families.contains(name))
            families << name;
    }
    return families;
}

// An outline line as qpdf reads it: the page (from 1) and the height it
// lands at, in points from the page's top.
struct OutlineLine
{
    QString title;
    int page = 0;
    double top = 0;
};

QList<OutlineLine> outlineOf(const QString &path)
{
    QProcess qpdf;
    qpdf.start(QStringLiteral("qpdf"),
               {QStringLiteral("--json"), QStringLiteral("--json-key=outlines"), path});
    if (!qpdf.waitForFinished(60000))
        return {};
    QList<OutlineLine> lines;
    std::function<void(const QJsonArray &)> walk = [&](const QJsonArray &entries) {
        for (const QJsonValue &value : entries) {
            const QJsonObject entry = value.toObject();
            const QJsonArray dest = entry.value(QStringLiteral("dest")).toArray();
            lines.append({entry.value(QStringLiteral("title")).toString(),
                          entry.value(QStringLiteral("destpageposfrom1")).toInt(),
                          842 - dest.at(3).toDouble()});
            walk(entry.value(QStringLiteral("kids")).toArray());
        }
    };
    walk(QJsonDocument::fromJson(qpdf.readAllStandardOutput())
             .object()
             .value(QStringLiteral("outlines"))
             .toArray());
    return lines;
}

// The top, in points from the page's top, of the first line of `page` that
// starts with the words of `title`; -1 when there is none.
double headingTop(const QString &path, int page, const QString &title)
{
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-bbox"), QStringLiteral("-f"), QString::number(page),
                     QStringLiteral("-l"), QString::number(page), path, QStringLiteral("-")});
    if (!pdftotext.waitForFinished(60000))
        return -1;
    static const QRegularExpression word(
        QStringLiteral("<word xMin=\"[0-9.]+\" yMin=\"([0-9.]+)\"[^>]*>([^<]*)</word>"));
    QList<QPair<double, QString>> words;
    for (auto it = word.globalMatch(QString::fromUtf8(pdftotext.readAllStandardOutput()));
         it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        words.append({m.captured(1).toDouble(), m.captured(2)});
    }
    const QStringList wanted = title.split(u' ', Qt::SkipEmptyParts);
    for (int i = 0; i + wanted.size() <= words.size(); ++i) {
        bool same = true;
        for (int k = 0; k < wanted.size() && same; ++k)
            same = words[i + k].second == wanted[k].toHtmlEscaped();
        if (same)
            return words[i].first;
    }
    return -1;
}

} // namespace

class ReproducibleDocumentsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void sameSourcesSameBytes_data();
    void sameSourcesSameBytes();
    void creationDateIsTheEpoch();
    void spanishWithOneAuthor_data();
    void spanishWithOneAuthor();
    void onlyTheTextFamilies_data();
    void onlyTheTextFamilies();
    void articlesOutlineLandsOnItsHeadings();
    void articlesContentsLinkToTheHeadings();

private:
    QTemporaryDir m_first;
    QTemporaryDir m_second;
    QTemporaryDir m_later;
};

void ReproducibleDocumentsTest::initTestCase()
{
    QVERIFY(m_first.isValid() && m_second.isValid() && m_later.isValid());
    QVERIFY(writeDocuments(m_first.path(), QStringLiteral("1782894600")));
    QVERIFY(writeDocuments(m_second.path(), QStringLiteral("1782894600")));
    QVERIFY(writeDocuments(m_later.path(), QStringLiteral("1790000000")));
}

void ReproducibleDocumentsTest::sameSourcesSameBytes_data()
{
    QTest::addColumn<QString>("name");
    for (const QString &name : documents)
        QTest::newRow(qPrintable(name)) << name;
}

void ReproducibleDocumentsTest::sameSourcesSameBytes()
{
    QFETCH(QString, name);
    const QByteArray first = bytesOf(m_first.filePath(name));
    QVERIFY(first.startsWith("%PDF-"));
    QVERIFY(first == bytesOf(m_second.filePath(name)));
    // Another moment is another file: the bytes do depend on the epoch.
    QVERIFY(first != bytesOf(m_later.filePath(name)));
}

void ReproducibleDocumentsTest::creationDateIsTheEpoch()
{
    for (const QString &name : documents) {
        const QByteArray bytes = bytesOf(m_first.filePath(name));
        QVERIFY2(bytes.contains("/CreationDate (D:20260701083000Z)"), qPrintable(name));
        QVERIFY2(bytesOf(m_later.filePath(name)).contains("/CreationDate (D:20260921"),
                 qPrintable(name));
    }
}

void ReproducibleDocumentsTest::spanishWithOneAuthor_data()
{
    sameSourcesSameBytes_data();
}

void ReproducibleDocumentsTest::spanishWithOneAuthor()
{
    QFETCH(QString, name);
    QVERIFY(bytesOf(m_first.filePath(name)).contains("/Lang (es)"));
    QPdfDocument document;
    QCOMPARE(document.load(m_first.filePath(name)), QPdfDocument::Error::None);
    QCOMPARE(document.metaData(QPdfDocument::MetaDataField::Author).toString(), articlesAuthors());
}

void ReproducibleDocumentsTest::onlyTheTextFamilies_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("allowed");
    // Body and headings in one serif; the manual quotes program text in the
    // fixed-width font and the program's messages in their sans serif.
    QTest::newRow("articles") << documents[0] << QStringList{QStringLiteral("LiberationSerif")};
    QTest::newRow("examples") << documents[1] << QStringList{QStringLiteral("LiberationSerif")};
    QTest::newRow("manual") << documents[2]
                            << QStringList{QStringLiteral("LiberationSerif"),
                                           QStringLiteral("LiberationMono"),
                                           QStringLiteral("LiberationSans")};
}

void ReproducibleDocumentsTest::onlyTheTextFamilies()
{
    QFETCH(QString, name);
    QFETCH(QStringList, allowed);
    const QStringList families = fontFamilies(m_first.filePath(name));
    QVERIFY(families.contains(QStringLiteral("LiberationSerif")));
    for (const QString &family : families)
        QVERIFY2(allowed.contains(family), qPrintable(family));
}

void ReproducibleDocumentsTest::articlesOutlineLandsOnItsHeadings()
{
    const QString path = m_first.filePath(documents[0]);
    const QList<OutlineLine> outline = outlineOf(path);
    QVERIFY(outline.size() > 20);
    int belowTheTop = 0;
    for (const OutlineLine &line : outline) {
        if (line.title == QStringLiteral("Índice"))
            continue;
        // The words of the heading on its page, as poppler reads them.
        // A part's line is "Parte I. Title"; its page opens with "Parte I".
        const QString title = line.title.startsWith(QStringLiteral("Parte "))
                                  ? line.title.section(QStringLiteral(". "), 0, 0)
                                  : line.title;
        const double top = headingTop(path, line.page, title);
        QVERIFY2(top >= 0, qPrintable(line.title));
        // The reader lands on the heading's line, not at the page's top.
        QVERIFY2(
            qAbs(top - line.top) < 12,
            qPrintable(QStringLiteral("%1: %2 pt, %3 pt").arg(line.title).arg(top).arg(line.top)));
        if (line.top > 100)
            ++belowTheTop;
    }
    QVERIFY(belowTheTop > 5);
}

void ReproducibleDocumentsTest::articlesContentsLinkToTheHeadings()
{
    const QString path = m_first.filePath(documents[0]);
    const QList<OutlineLine> outline = outlineOf(path);
    QString error;
    const QList<PdfPageLink> links = readPdfLinks(bytesOf(path), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QPdfDocument document;
    QCOMPARE(document.load(path), QPdfDocument::Error::None);
    // One link per line of the contents, on the last page, to the place the
    // outline gives.
    QCOMPARE(links.size(), outline.size() - 1);
    for (int i = 0; i < links.size(); ++i) {
        QCOMPARE(links[i].page, document.pageCount());
        QCOMPARE(links[i].targetPage, outline[i].page);
        QVERIFY(qAbs(links[i].targetTop - outline[i].top) < 1);
    }
    QCOMPARE(outline.last().title, QStringLiteral("Índice"));
    QCOMPARE(outline.last().page, document.pageCount());
}

QTEST_MAIN(ReproducibleDocumentsTest)
#include "test_reproducibledocuments.moc"
