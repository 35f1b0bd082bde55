// The viewers' zoom ladder, fitting, the zoom box's text, and where the
// stacked pages stand.

#include "viewer/core/pagestack.h"
#include "viewer/core/zoomsteps.h"

#include <QTest>

#include <limits>

using namespace tovel;

class ViewerZoomTest : public QObject
{
    Q_OBJECT

private slots:
    void steps_data();
    void steps();
    void fit_data();
    void fit();
    void percentText_data();
    void percentText();
    void stackedPages();
    void pointsOnAPlacedPage();
};

void ViewerZoomTest::steps_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<double>("in");
    QTest::addColumn<double>("out");

    QTest::newRow("on a step") << 1.0 << 1.1 << 0.9;
    QTest::newRow("a fitted zoom just off a step") << 1.003 << 1.1 << 0.9;
    QTest::newRow("between steps") << 1.2 << 1.25 << 1.1;
    QTest::newRow("lowest") << 0.25 << 0.33 << 0.25;
    QTest::newRow("below the lowest") << 0.1 << 0.25 << 0.25;
    QTest::newRow("highest") << 4.0 << 4.0 << 3.0;
    QTest::newRow("above the highest") << 9.0 << 4.0 << 4.0;
}

void ViewerZoomTest::steps()
{
    QFETCH(double, zoom);
    QFETCH(double, in);
    QFETCH(double, out);
    QCOMPARE(zoomInStep(zoom), in);
    QCOMPARE(zoomOutStep(zoom), out);
}

void ViewerZoomTest::fit_data()
{
    QTest::addColumn<double>("available");
    QTest::addColumn<double>("content");
    QTest::addColumn<double>("perPoint");
    QTest::addColumn<double>("zoom");

    // 170 mm of text (482 pt) at 96 dpi in a 560-pixel viewport.
    QTest::newRow("text in a small window")
        << 560.0 << 482.0 << 96.0 / 72 << 560.0 / (482 * 96.0 / 72);
    QTest::newRow("exact") << 400.0 << 300.0 << 4.0 / 3 << 1.0;
    QTest::newRow("too small, clamped") << 10.0 << 595.0 << 4.0 / 3 << MIN_ZOOM;
    QTest::newRow("too large, clamped") << 9000.0 << 100.0 << 4.0 / 3 << MAX_ZOOM;
    QTest::newRow("no room") << 0.0 << 595.0 << 4.0 / 3 << 1.0;
    QTest::newRow("nothing to fit") << 500.0 << 0.0 << 4.0 / 3 << 1.0;
}

void ViewerZoomTest::fit()
{
    QFETCH(double, available);
    QFETCH(double, content);
    QFETCH(double, perPoint);
    QFETCH(double, zoom);
    QCOMPARE(fitZoom(available, content, perPoint), zoom);
}

void ViewerZoomTest::percentText_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("zoom"); // 0: refused

    QTest::newRow("number") << "150" << 1.5;
    QTest::newRow("with sign") << "80 %" << 0.8;
    QTest::newRow("sign, no blank") << "125%" << 1.25;
    QTest::newRow("blanks") << "  75 %  " << 0.75;
    QTest::newRow("too large") << "1000" << MAX_ZOOM;
    QTest::newRow("too small") << "5" << MIN_ZOOM;
    QTest::newRow("zero") << "0" << MIN_ZOOM;
    QTest::newRow("decimal comma") << "12,5" << 0.0;
    QTest::newRow("word") << "grande" << 0.0;
    QTest::newRow("negative") << "-50" << 0.0;
    QTest::newRow("empty") << "" << 0.0;
}

void ViewerZoomTest::percentText()
{
    QFETCH(QString, typed);
    QFETCH(double, zoom);
    const std::optional<double> parsed = parseZoomPercent(typed);
    QCOMPARE(parsed.has_value(), zoom > 0);
    if (parsed)
        QCOMPARE(*parsed, zoom);
    QCOMPARE(zoomPercentText(1.254), QStringLiteral("125 %"));
    QCOMPARE(zoomPercentText(0.5), QStringLiteral("50 %"));
    QCOMPARE(clampZoom(std::numeric_limits<double>::quiet_NaN()), 1.0);
}

void ViewerZoomTest::stackedPages()
{
    const QList<QSizeF> pages{QSizeF(595, 842), QSizeF(842, 595), QSizeF(595, 842)};
    const QMargins margins(6, 6, 6, 6);

    // Narrower than the viewport: every page centred in the viewport.
    QList<QRect> placed = stackPages(pages, 1.0, 0.5, 1000, margins, 3);
    QCOMPARE(placed.size(), 3);
    QCOMPARE(placed[0], QRect((1000 - 298) / 2, 6, 298, 421));
    QCOMPARE(placed[1], QRect((1000 - 421) / 2, 6 + 421 + 3, 421, 298));
    QCOMPARE(placed[2].top(), 6 + 421 + 3 + 298 + 3);

    // Wider than the viewport: centred across the widest page and margins.
    placed = stackPages(pages, 4.0 / 3, 1.0, 300, margins, 3);
    QCOMPARE(placed[1].left(), 6);
    QCOMPARE(placed[1].width(), 1123);
    QCOMPARE(placed[0].left(), (1123 + 12 - 793) / 2);
    QCOMPARE(placed[0].size(), QSize(793, 1123));

    QVERIFY(stackPages({}, 1.0, 1.0, 500, margins, 3).isEmpty());
}

void ViewerZoomTest::pointsOnAPlacedPage()
{
    const QRect page(100, 50, 298, 421); // A4 at half size
    const QRectF hit = pointsToPlacedPage(QRectF(100, 200, 50, 10), QSizeF(595, 842), page);
    QVERIFY(qAbs(hit.left() - (100 + 100 * 298 / 595.0)) < 1e-9);
    QVERIFY(qAbs(hit.top() - (50 + 200 * 421 / 842.0)) < 1e-9);
    QVERIFY(qAbs(hit.width() - 50 * 298 / 595.0) < 1e-9);
    QVERIFY(pointsToPlacedPage(QRectF(0, 0, 1, 1), QSizeF(), page).isNull());
}

QTEST_GUILESS_MAIN(ViewerZoomTest)
#include "test_viewerzoom.moc"
