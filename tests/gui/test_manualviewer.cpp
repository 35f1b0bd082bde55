// The user's manual from the program: F1 on any page and the "Manual" button
// of the planning page open it in a viewer window; a missing manual is
// reported as the other documents are.

#include "modalanswers.h"
#include "tovelfixture.h"

#include "app/gui/programvalues.h"
#include "app/gui/toolkit.h"
#include "plan/gui/planningpage.h"
#include "viewer/core/viewertexts.h"
#include "viewer/gui/viewerwindow.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfWriter>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using namespace tovel;

namespace {

ViewerWindow *manualWindow()
{
    return qobject_cast<ViewerWindow *>(findWindow(QStringLiteral("Ventana_MANUAL")));
}

// A two-page stand-in for the manual, written where the program looks first.
bool writeStandIn(const QString &path)
{
    QPdfWriter writer(path);
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    painter.drawText(QPointF(200, 200), QStringLiteral("Manual de prueba"));
    writer.newPage();
    painter.drawText(QPointF(200, 200), QStringLiteral("Segunda página"));
    return painter.end();
}

} // namespace

class ManualViewerTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void helpKeyOpensTheManual_data();
    void helpKeyOpensTheManual();
    void buttonOpensTheManual();
    void helpKeyInTheBudgetWindow();
    void missingManualIsReported();
};

void ManualViewerTest::initTestCase()
{
    QVERIFY(writeStandIn(QDir::current().filePath(QString::fromLatin1(MANUAL_FILE))));
    QVERIFY(startTovel());
    // The folder current at start-up comes first.
    QCOMPARE(QFileInfo(programValues().ARCHIVO_MANUAL).canonicalFilePath(),
             QFileInfo(QString::fromLatin1(MANUAL_FILE)).canonicalFilePath());
    // Prepared hidden while the main window initialised, as the other viewers are.
    QTRY_VERIFY(manualWindow());
    QVERIFY(!manualWindow()->isVisible());
}

void ManualViewerTest::cleanup()
{
    if (ViewerWindow *window = manualWindow())
        window->close();
    putAwayLeftovers();
}

void ManualViewerTest::helpKeyOpensTheManual_data()
{
    QTest::addColumn<int>("tab");
    auto *tabs = control<QTabWidget>(QStringLiteral("Tab_1"));
    QVERIFY(tabs);
    for (int i = 0; i < tabs->count(); ++i)
        QTest::newRow(qPrintable(tabs->tabText(i))) << i;
}

void ManualViewerTest::helpKeyOpensTheManual()
{
    QFETCH(int, tab);
    MainWindow *main = startTovel();
    auto *tabs = control<QTabWidget>(QStringLiteral("Tab_1"));
    tabs->setCurrentIndex(tab);
    tabs->currentWidget()->setFocus();
    QTest::keyClick(main, Qt::Key_F1);
    QTRY_VERIFY(manualWindow() && manualWindow()->isVisible());
    ViewerWindow *window = manualWindow();
    QCOMPARE(window->windowTitle(), QString::fromUtf8(MANUAL_WINDOW_TITLE));
    QTRY_COMPARE(window->document()->status(), QPdfDocument::Status::Ready);
    QCOMPARE(window->document()->pageCount(), 2);
}

void ManualViewerTest::buttonOpensTheManual()
{
    auto *button = control<QPushButton>(QStringLiteral("Boton_MANUAL"));
    QVERIFY(button);
    QCOMPARE(button->geometry(), PlanningPage::laterButtonPlace(2));
    showPageOf(button);
    QVERIFY(!manualWindow()->isVisible());
    QTest::mouseClick(button, Qt::LeftButton);
    QTRY_VERIFY(manualWindow()->isVisible());
    // The same window each time: its page and size stay for the run.
    ViewerWindow *first = manualWindow();
    first->close();
    QTest::mouseClick(button, Qt::LeftButton);
    QTRY_VERIFY(first->isVisible());
    QCOMPARE(manualWindow(), first);
}

void ManualViewerTest::helpKeyInTheBudgetWindow()
{
    auto *button = control<QPushButton>(QStringLiteral("Boton_BALANCE"));
    QVERIFY(button);
    button->click();
    QWidget *budget = findWindow(QStringLiteral("Ventana_BALANCE"));
    QVERIFY(budget);
    QTRY_VERIFY(budget->isVisible());
    budget->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(budget));
    QVERIFY(!manualWindow()->isVisible());
    QTest::keyClick(budget, Qt::Key_F1);
    QTRY_VERIFY(manualWindow()->isVisible());
    budget->close();
}

void ManualViewerTest::missingManualIsReported()
{
    const QString path = programValues().ARCHIVO_MANUAL;
    const QString aside = path + QStringLiteral(".aparte");
    QVERIFY(QFile::rename(path, aside));
    {
        ModalAnswers answers;
        QTest::keyClick(startTovel(), Qt::Key_F1);
        QTRY_COMPARE(answers.boxes().size(), 1);
        QCOMPARE(answers.boxes().first().title, QString::fromUtf8(MANUAL_MISSING_TITLE));
        QCOMPARE(answers.boxes().first().text, QString::fromUtf8(MISSING_DOCUMENT_TEXT) + path);
    }
    QVERIFY(!manualWindow()->isVisible());
    QVERIFY(QFile::rename(aside, path));
}

QTEST_MAIN(ManualViewerTest)
#include "test_manualviewer.moc"
