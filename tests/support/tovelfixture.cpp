#include "tovelfixture.h"

#include "printdialoganswer.h"

#include "app/gui/sheetview.h"
#include "shell/gui/startup.h"
#include "viewer/gui/viewerwindow.h"

#include <QApplication>
#include <QDialog>
#include <QPdfDocument>
#include <QPrintDialog>
#include <QTabWidget>
#include <QTest>

tovel::MainWindow *startTovel()
{
    static tovel::MainWindow *window = [] {
        tovel::prepareApplication(*qApp, 0);
        tovel::MainWindow *w = tovel::buildMainWindow();
        w->show();
        if (!QTest::qWaitForWindowExposed(w))
            qWarning("main window not exposed");
        return w;
    }();
    return window;
}

void putAwayLeftovers()
{
    // A box left open by a failed test would answer for the next one.
    for (int guard = 0; guard < 20 && QApplication::activeModalWidget(); ++guard) {
        QWidget *modal = QApplication::activeModalWidget();
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->reject();
        else
            modal->close();
        QApplication::processEvents();
    }
    // The printer dialog is modal to no window.
    while (QPrintDialog *dialog = openPrintDialog()) {
        dialog->reject();
        QApplication::processEvents();
    }
    for (QWidget *widget : QApplication::allWidgets()) {
        if (widget->objectName() == QLatin1String("QuantityEditor") && widget->isVisible())
            QTest::keyClick(widget, Qt::Key_Escape);
    }
    if (tovel::MainWindow *main = startTovel()) {
        main->activateWindow();
        if (!QTest::qWaitForWindowActive(main))
            qWarning("the main window could not be activated again");
    }
}

QVariant cellOf(const QString &sheet, int row)
{
    return tovel::GETPROPERTY(QStringLiteral("Ventana_1"), sheet, QStringLiteral("Cell"), row, 2);
}

QString shownCell(const QString &sheet, int row)
{
    auto *view = control<tovel::SheetView>(sheet);
    if (!view)
        return QStringLiteral("<no sheet %1>").arg(sheet);
    return view->sheet()->index(row - 1, 1).data(Qt::DisplayRole).toString();
}

void showPageOf(QWidget *widget)
{
    auto *tabs = control<QTabWidget>(QStringLiteral("Tab_1"));
    for (int i = 0; tabs && i < tabs->count(); ++i) {
        if (tabs->widget(i)->isAncestorOf(widget))
            tabs->setCurrentIndex(i);
    }
}

QString shownPageText(tovel::ViewerWindow *window)
{
    const int page = window->currentPage();
    return page > 0 ? window->document()->getAllText(page - 1).text().simplified() : QString();
}
