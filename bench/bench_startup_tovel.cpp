// Start-up child for bench_startup: starts the program as its main() does and
// reports the moment the main window is first painted (see firstpaint.h).

#include "firstpaint.h"

#include "shell/gui/mainwindow.h"
#include "shell/gui/startup.h"
#include "app/gui/terminationsignal.h"
#include "app/gui/tovelapplication.h"

int main(int argc, char **argv)
{
    tovel::TovelApplication app(argc, argv);
    bench::FirstPaintProbe probe(
        [](const QWidget *window) { return window->objectName() == QLatin1String("Ventana_1"); });
    app.installEventFilter(&probe);

    tovel::prepareApplication(app, argc - 1);
    tovel::MainWindow *window = tovel::buildMainWindow();
    tovel::closeOnTerminationSignal(window);
    window->show();
    window->activateWindow();
    const int code = app.exec();
    delete window;
    return code;
}
