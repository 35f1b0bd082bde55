#include "tovelfixture.h"

#include "app/gui/sheetview.h"
#include "app/gui/startup.h"

#include <QApplication>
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
