// Links between pages read back from a PDF: exactly what was written, and
// nothing from a file that gives a link no sound target.

#include "pdf/pdfoutline.h"
#include "numberedpdf.h"

#include <QTest>

using namespace tovel;

Q_DECLARE_METATYPE(tovel::PdfPageLink)

namespace {

// A two-page document of 600 x 800 points made by hand, so that a link can
// be anything a file may hold. `annotations` goes into the first page's
// /Annots, `catalog` into the catalogue; objects 3 and 4 are the pages.
QByteArray handMadePdf(const QByteArray &annotations, const QByteArray &catalog = {},
                       const QByteArray &firstPage = {})
{
    const QList<QByteArray> objects = {
        "<< /Type /Catalog /Pages 2 0 R " + catalog + " >>",
        "<< /Type /Pages /Kids [3 0 R 4 0 R] /Count 2 /MediaBox [0 0 600 800] >>",
        "<< /Type /Page /Parent 2 0 R /Annots " + annotations + " " + firstPage + " >>",
        "<< /Type /Page /Parent 2 0 R >>",
    };
    QByteArray pdf = "%PDF-1.7\n";
    QList<qsizetype> offsets;
    for (int i = 0; i < objects.size(); ++i) {
        offsets << pdf.size();
        pdf += QByteArray::number(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const qsizetype xref = pdf.size();
    pdf += "xref\n0 " + QByteArray::number(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (qsizetype offset : offsets)
        pdf += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<< /Size " + QByteArray::number(objects.size() + 1)
           + " /Root 1 0 R >>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
    return pdf;
}

PdfPageLink link(int page, QRectF rect, int targetPage, double targetTop)
{
    return {page, rect, targetPage, targetTop};
}

QString describe(const QList<PdfPageLink> &links)
{
    QStringList lines;
    for (const PdfPageLink &l : links) {
        lines << QStringLiteral("p%1 (%2,%3 %4x%5) -> p%6 at %7")
                     .arg(l.page)
                     .arg(l.rect.x())
                     .arg(l.rect.y())
                     .arg(l.rect.width())
                     .arg(l.rect.height())
                     .arg(l.targetPage)
                     .arg(l.targetTop);
    }
    return lines.join(QStringLiteral("; "));
}

// Written with two decimals: equal to a hundredth of a point.
bool same(const QList<PdfPageLink> &a, const QList<PdfPageLink> &b)
{
    if (a.size() != b.size())
        return false;
    const auto near = [](double x, double y) { return qAbs(x - y) < 0.011; };
    for (int i = 0; i < a.size(); ++i) {
        if (a[i].page != b[i].page || a[i].targetPage != b[i].targetPage
            || !near(a[i].targetTop, b[i].targetTop) || !near(a[i].rect.left(), b[i].rect.left())
            || !near(a[i].rect.top(), b[i].rect.top())
            || !near(a[i].rect.right(), b[i].rect.right())
            || !near(a[i].rect.bottom(), b[i].rect.bottom()))
            return false;
    }
    return true;
}

} // namespace

class PdfLinksTest : public QObject
{
    Q_OBJECT

private slots:
    void readsWhatWasWritten_data();
    void readsWhatWasWritten();
    void keepsOnlySoundLinks_data();
    void keepsOnlySoundLinks();
    void refusesWhatIsNotAPdf_data();
    void refusesWhatIsNotAPdf();
};

void PdfLinksTest::readsWhatWasWritten_data()
{
    QTest::addColumn<int>("pages");
    QTest::addColumn<QList<PdfPageLink>>("links");

    QTest::newRow("no links") << 3 << QList<PdfPageLink>{};
    QTest::newRow("one link") << 2 << QList<PdfPageLink>{link(1, {72, 100, 300, 14}, 2, 0)};
    QTest::newRow("several pages")
        << 5
        << QList<PdfPageLink>{
               link(1, {72, 100, 300, 14}, 3, 0), link(1, {72, 114, 300, 14}, 4, 56.7),
               link(2, {90.5, 700.25, 120, 12.5}, 5, 120.25), link(2, {10, 10, 20, 20}, 1, 0)};
    QTest::newRow("on the last page")
        << 3 << QList<PdfPageLink>{link(3, {50, 780, 200, 20}, 1, 42)};
    QTest::newRow("to its own page") << 1 << QList<PdfPageLink>{link(1, {0, 0, 595, 20}, 1, 800)};
}

void PdfLinksTest::readsWhatWasWritten()
{
    QFETCH(int, pages);
    QFETCH(QList<PdfPageLink>, links);
    PdfNavigation navigation;
    // An outline is no link: it must not be read as one.
    navigation.outline = {{QStringLiteral("Primera"), 1, 1, 0},
                          {QStringLiteral("Última"), pages, 1, 10}};
    navigation.links = links;
    QString error;
    const QByteArray pdf = addPdfNavigation(numberedPagesPdf(pages), navigation, &error);
    QVERIFY2(!pdf.isEmpty(), qPrintable(error));

    error = QStringLiteral("sin tocar");
    const QList<PdfPageLink> read = readPdfLinks(pdf, &error);
    QVERIFY2(same(read, links), qPrintable(describe(read) + " | " + describe(links)));
    QVERIFY(error.isEmpty());
}

void PdfLinksTest::keepsOnlySoundLinks_data()
{
    QTest::addColumn<QByteArray>("annotations");
    QTest::addColumn<QByteArray>("catalog");
    QTest::addColumn<QByteArray>("firstPage");
    QTest::addColumn<QList<PdfPageLink>>("links");

    const QRectF rect(10, 80, 100, 20); // [10 700 110 720] on a page 800 high
    const QByteArray box = "/Type /Annot /Subtype /Link /Rect [10 700 110 720] ";

    QTest::newRow("destination") << "[<< " + box + "/Dest [4 0 R /XYZ 0 500 null] >>]"
                                 << QByteArray() << QByteArray()
                                 << QList<PdfPageLink>{link(1, rect, 2, 300)};
    QTest::newRow("go-to action") << "[<< " + box + "/A << /S /GoTo /D [4 0 R /FitH 600] >> >>]"
                                  << QByteArray() << QByteArray()
                                  << QList<PdfPageLink>{link(1, rect, 2, 200)};
    QTest::newRow("corners the other way round")
        << QByteArray("[<< /Subtype /Link /Rect [110 720 10 700] /Dest [3 0 R /Fit] >>]")
        << QByteArray() << QByteArray() << QList<PdfPageLink>{link(1, rect, 1, 0)};
    QTest::newRow("named destination") << "[<< " + box + "/Dest /dos >>]"
                                       << QByteArray("/Dests << /dos [4 0 R /FitR 0 0 600 650] >>")
                                       << QByteArray() << QList<PdfPageLink>{link(1, rect, 2, 150)};
    QTest::newRow("destination in the names tree")
        << "[<< " + box + "/Dest (dos) >>]"
        << QByteArray(
               "/Names << /Dests << /Names [(dos) << /D [4 0 R /XYZ null null null] >>] >> >>")
        << QByteArray() << QList<PdfPageLink>{link(1, rect, 2, 0)};
    QTest::newRow("page given by number")
        << "[<< " + box + "/Dest [1 /Fit] >>]" << QByteArray() << QByteArray()
        << QList<PdfPageLink>{link(1, rect, 2, 0)};
    QTest::newRow("height above the page")
        << "[<< " + box + "/Dest [4 0 R /XYZ 0 900 0] >>]" << QByteArray() << QByteArray()
        << QList<PdfPageLink>{link(1, rect, 2, 0)};
    QTest::newRow("height not a number")
        << "[<< " + box + "/Dest [4 0 R /XYZ 0 (alto) 0] >>]" << QByteArray() << QByteArray()
        << QList<PdfPageLink>{link(1, rect, 2, 0)};

    const QList<PdfPageLink> none;
    QTest::newRow("web address") << "[<< " + box
                                        + "/A << /S /URI /URI (https://example.org/) >> >>]"
                                 << QByteArray() << QByteArray() << none;
    QTest::newRow("other file") << "[<< " + box + "/A << /S /GoToR /F (otro.pdf) /D [0 /Fit] >> >>]"
                                << QByteArray() << QByteArray() << none;
    QTest::newRow("not a link") << QByteArray(
        "[<< /Subtype /Text /Rect [10 700 110 720] /Dest [4 0 R /Fit] >>]")
                                << QByteArray() << QByteArray() << none;
    QTest::newRow("page number past the end")
        << "[<< " + box + "/Dest [2 /Fit] >>]" << QByteArray() << QByteArray() << none;
    QTest::newRow("negative page number")
        << "[<< " + box + "/Dest [-1 /Fit] >>]" << QByteArray() << QByteArray() << none;
    QTest::newRow("missing object")
        << "[<< " + box + "/Dest [99 0 R /Fit] >>]" << QByteArray() << QByteArray() << none;
    QTest::newRow("object that is no page")
        << "[<< " + box + "/Dest [1 0 R /Fit] >>]" << QByteArray() << QByteArray() << none;
    QTest::newRow("unknown name") << "[<< " + box + "/Dest /tres >>]"
                                  << QByteArray("/Dests << /dos [4 0 R /Fit] >>") << QByteArray()
                                  << none;
    QTest::newRow("destination too short")
        << "[<< " + box + "/Dest [4 0 R] >>]" << QByteArray() << QByteArray() << none;
    QTest::newRow("no destination") << "[<< " + box + ">>]" << QByteArray() << QByteArray() << none;
    QTest::newRow("rectangle of three numbers")
        << QByteArray("[<< /Subtype /Link /Rect [10 700 110] /Dest [4 0 R /Fit] >>]")
        << QByteArray() << QByteArray() << none;
    QTest::newRow("rectangle of words")
        << QByteArray("[<< /Subtype /Link /Rect [/a /b /c /d] /Dest [4 0 R /Fit] >>]")
        << QByteArray() << QByteArray() << none;
    QTest::newRow("rectangle without area")
        << QByteArray("[<< /Subtype /Link /Rect [10 700 10 720] /Dest [4 0 R /Fit] >>]")
        << QByteArray() << QByteArray() << none;
    QTest::newRow("annotations not a list")
        << QByteArray("42") << QByteArray() << QByteArray() << none;
    QTest::newRow("annotation not a dictionary")
        << QByteArray("[(enlace) 4 0 R null]") << QByteArray() << QByteArray() << none;
    QTest::newRow("rotated page") << "[<< " + box + "/Dest [4 0 R /Fit] >>]" << QByteArray()
                                  << QByteArray("/Rotate 90") << none;

    QTest::newRow("sound links among broken ones")
        << "[<< " + box + "/Dest [99 0 R /Fit] >> << " + box
               + "/Dest [4 0 R /XYZ 0 500 0] >> (x) << /Subtype /Link /Rect [0 0 600 100] "
                 "/A << /S /GoTo /D [3 0 R /XYZ 0 800 0] >> >>]"
        << QByteArray() << QByteArray()
        << QList<PdfPageLink>{link(1, rect, 2, 300), link(1, {0, 700, 600, 100}, 1, 0)};
}

void PdfLinksTest::keepsOnlySoundLinks()
{
    QFETCH(QByteArray, annotations);
    QFETCH(QByteArray, catalog);
    QFETCH(QByteArray, firstPage);
    QFETCH(QList<PdfPageLink>, links);
    QString error;
    const QList<PdfPageLink> read =
        readPdfLinks(handMadePdf(annotations, catalog, firstPage), &error);
    QVERIFY2(same(read, links), qPrintable(describe(read) + " | " + describe(links)));
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

void PdfLinksTest::refusesWhatIsNotAPdf_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("nothing") << QByteArray();
    QTest::newRow("text") << QByteArray("Esto no es un documento PDF.\n");
    QTest::newRow("header only") << QByteArray("%PDF-1.7\n");
    QTest::newRow("cut in half") << numberedPagesPdf(2).left(300);
}

void PdfLinksTest::refusesWhatIsNotAPdf()
{
    QFETCH(QByteArray, bytes);
    QString error;
    const QList<PdfPageLink> read = readPdfLinks(bytes, &error);
    QVERIFY2(read.isEmpty(), qPrintable(describe(read)));
    QVERIFY(!error.isEmpty());
    // Asked without a place for the reason, it still answers.
    QVERIFY(readPdfLinks(bytes).isEmpty());
}

QTEST_MAIN(PdfLinksTest)
#include "test_pdflinks.moc"
