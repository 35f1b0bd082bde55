// The printer-setup dialog belongs to no window and is modal to none: while
// it is open the main window takes clicks, so another page can be chosen and
// another page's IMPRIMIR meets the report-in-progress message. Clicks go
// through the window system's path, where a modal window would block them.

#include "modalanswers.h"
#include "printdialoganswer.h"
#include "tovelfixture.h"

#include "app/gui/programvalues.h"
#include "calc/gui/calculatorpage.h"
#include "report/gui/printdoc.h"

#include <QApplication>
#include <QPrintDialog>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

using namespace tovel;

namespace {

// A click on `widget` of the main window, delivered to its platform window.
void clickOnMainWindow(QWidget *widget, QPoint at)
{
    MainWindow *window = startTovel();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, widget->mapTo(window, at));
}

void clickOnMainWindow(QWidget *widget)
{
    clickOnMainWindow(widget, widget->rect().center());
}

CalculatorPage *page(int index)
{
    return qobject_cast<CalculatorPage *>(startTovel()->tabs()->widget(index));
}

} // namespace

class TestPrintDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(startTovel());
        programValues().PARAM1 = 0;
        // Two pages with a report to print.
        ModalAnswers warnings;
        for (int index : {1, 2}) {
            QVERIFY(page(index));
            page(index)->calculate(1, true);
            QVERIFY(page(index)->printButton(1)->isEnabled());
        }
    }

    void init() { putAwayLeftovers(); }

    void mainWindowStaysUsable()
    {
        MainWindow *window = startTovel();
        QTabWidget *tabs = window->tabs();
        tabs->setCurrentIndex(1);

        bool dialogSeen = false;
        bool dialogStayedOpen = false;
        bool ownedByNone = false;
        bool inProgress = false;
        int tabAfterClick = -1;
        QList<ModalAnswers::Box> boxes;
        QTimer poll;
        poll.setInterval(10);
        connect(&poll, &QTimer::timeout, this, [&] {
            QPrintDialog *dialog = openPrintDialog();
            if (!dialog)
                return;
            poll.stop();
            dialogSeen = true;
            ownedByNone = !dialog->parentWidget() && dialog->windowModality() == Qt::NonModal;
            inProgress = reportInProgress();

            // The next page, by its tab.
            QTabBar *bar = tabs->tabBar();
            clickOnMainWindow(bar, bar->tabRect(2).center());
            tabAfterClick = tabs->currentIndex();

            // Its IMPRIMIR: the report in progress is not disturbed.
            {
                ModalAnswers answers;
                clickOnMainWindow(page(2)->printButton(1));
                boxes = answers.boxes();
            }
            dialogStayedOpen = dialog->isVisible() && openPrintDialog() == dialog;
            dialog->reject();
        });
        poll.start();
        clickOnMainWindow(page(1)->printButton(1));

        QVERIFY(dialogSeen);
        QVERIFY(inProgress);
        QCOMPARE(tabAfterClick, 2);
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.first().title, QStringLiteral("TOVEL - Impresión de Informes"));
        QCOMPARE(boxes.first().text,
                 QStringLiteral("ATENCION: Para imprimir un nuevo informe espere la "
                                "finalización o cancele la impresión del informe en curso"));
        QVERIFY(dialogStayedOpen);
        QVERIFY(ownedByNone);
        QVERIFY(!reportInProgress());
        QVERIFY(!openPrintDialog());
    }

    void nextReportAfterCancel()
    {
        // Cancelled, the dialog leaves the way free: the next IMPRIMIR shows
        // a dialog again, and no message.
        for (int round = 0; round < 2; ++round) {
            PrintDialogAnswer answer(PrintDialogAnswer::Action::Cancel);
            ModalAnswers boxes;
            startTovel()->tabs()->setCurrentIndex(2);
            clickOnMainWindow(page(2)->printButton(1));
            QVERIFY(answer.answered());
            QVERIFY(boxes.boxes().isEmpty());
            QVERIFY(!reportInProgress());
        }
    }
};

QTEST_MAIN(TestPrintDialog)
#include "test_printdialog.moc"
