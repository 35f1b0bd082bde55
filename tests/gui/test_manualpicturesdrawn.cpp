// The manual's pictures drawn on a desktop's screen, as tovel-calc draws
// them: every window at the size the program gives it, and the rotational
// page twice, its result sheet scrolled down to the stays the second time.

#include "shell/gui/manualpictures.h"

#include <QApplication>
#include <QScreen>
#include <QTest>

using namespace tovel;

class ManualPicturesDrawnTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void rotationalPageScrolledToItsStays();

private:
    QMap<QString, QImage> m_pictures;
};

void ManualPicturesDrawnTest::initTestCase()
{
    prepareManualApplication(*qApp);
    QVERIFY(QGuiApplication::primaryScreen()->availableGeometry().width() >= 1920);
    QString error;
    m_pictures = manualPictures(QString(), &error);
    QVERIFY2(!m_pictures.isEmpty(), qPrintable(error));
}

void ManualPicturesDrawnTest::rotationalPageScrolledToItsStays()
{
    const QImage top = m_pictures.value(QStringLiteral("pagina-rotativo"));
    const QImage scrolled = m_pictures.value(QStringLiteral("pagina-rotativo-permanencias"));
    QVERIFY(!top.isNull());
    QVERIFY(!scrolled.isNull());
    // The same main window, at the one size it has on every page: the
    // window does not grow with the paddocks.
    const QSize window = m_pictures.value(QStringLiteral("principal")).size();
    QCOMPARE(top.size(), window);
    QCOMPARE(scrolled.size(), window);

    // Only the result sheet moved: below the input sheet, left of the
    // page's buttons, above the status bar.
    QRect changed;
    for (int y = 0; y < top.height(); ++y) {
        for (int x = 0; x < top.width(); ++x) {
            if (top.pixel(x, y) != scrolled.pixel(x, y))
                changed |= QRect(x, y, 1, 1);
        }
    }
    QVERIFY(!changed.isEmpty());
    QVERIFY2(changed.top() > top.height() / 2, qPrintable(QString::number(changed.top())));
    QVERIFY2(changed.right() < top.width() * 4 / 5, qPrintable(QString::number(changed.right())));
    QVERIFY2(changed.bottom() < top.height() * 19 / 20,
             qPrintable(QString::number(changed.bottom())));
    // Most of the sheet's rows changed: it scrolled by more than a row.
    QVERIFY2(changed.height() > top.height() / 6, qPrintable(QString::number(changed.height())));
}

QTEST_MAIN(ManualPicturesDrawnTest)
#include "test_manualpicturesdrawn.moc"
