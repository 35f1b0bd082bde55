// Start-up child for bench_startup: the baseline, an empty Qt Widgets window
// of the main window's size, reporting its first paint (see firstpaint.h).

#include "firstpaint.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    bench::FirstPaintProbe probe([&window](const QWidget *w) { return w == &window; });
    app.installEventFilter(&probe);

    window.setFixedSize(795, 595);
    window.show();
    return app.exec();
}
