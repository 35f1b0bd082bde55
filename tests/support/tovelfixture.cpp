#include "tovelfixture.h"

#include "printdialoganswer.h"

#include "app/gui/sheetview.h"
#include "shell/gui/startup.h"

#include <QApplication>
#include <QDialog>
#include <QPrintDialog>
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
