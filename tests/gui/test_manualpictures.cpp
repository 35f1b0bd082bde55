// The manual's pictures are the windows at the size the program gives them:
// on a screen too small for a window, drawing the pictures is refused rather
// than showing a window cut down.

#include "shell/gui/manualpictures.h"

#include <QApplication>
#include <QScreen>
#include <QTest>

using namespace tovel;

class ManualPicturesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void aScreenTooSmallIsRefused();
};

void ManualPicturesTest::initTestCase()
{
    prepareManualApplication(*qApp);
}

void ManualPicturesTest::aScreenTooSmallIsRefused()
{
    // The offscreen platform's screen (800 × 600) cuts the feed budget's
    // window, which the program opens wider.
    QVERIFY(QGuiApplication::primaryScreen()->availableGeometry().width() < 1000);
    QString error;
    const QMap<QString, QImage> pictures = manualPictures(QString(), &error);
    QVERIFY(pictures.isEmpty());
    QVERIFY2(error.contains(QStringLiteral("el programa la abre de")), qPrintable(error));
}

QTEST_MAIN(ManualPicturesTest)
#include "test_manualpictures.moc"
