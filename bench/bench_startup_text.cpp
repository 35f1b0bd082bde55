// Start-up child for bench_startup: a second baseline, the empty window with
// one line of text. Drawing any text makes Qt load the system's font
// configuration, a cost the empty window never pays; this window shows how
// much of TOVEL's start-up that is.

#include "firstpaint.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    bench::FirstPaintProbe probe([&window](const QWidget *w) { return w == &window; });
    app.installEventFilter(&probe);

    auto *label = new QLabel(QStringLiteral("TOVEL versión 2.0"), &window);
    label->setFont(QFont(QStringLiteral("Times New Roman"), 14));
    label->move(45, 80);
    window.setFixedSize(795, 595);
    window.show();
    return app.exec();
}
