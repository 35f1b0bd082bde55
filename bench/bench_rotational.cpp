// Scale benchmark of the sheets and the rotational page: how long a user
// waits when a sheet or a paddock table holds tens of thousands of rows.
//
//   sheet fill / read / clear   a 99 999-row sheet given its rows, read back
//                               and zeroed, each up to the view repainted;
//   CALCULAR                    the rotational DIFERENTE computation on the
//                               real page with 100, 10 000 and 99 999
//                               paddocks, up to the result sheet repainted;
//
// and the resident memory after each size. It prints figures only.
//
//   QT_QPA_PLATFORM=offscreen build/bench/bench_rotational

#include "shell/gui/mainwindow.h"
#include "app/gui/programvalues.h"
#include "app/gui/sheetview.h"
#include "shell/gui/startup.h"
#include "app/gui/toolkit.h"
#include "app/gui/tovelapplication.h"
#include "app/core/paddocktable.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QTabWidget>

#include <cstdio>
#include <functional>

using namespace tovel;

namespace {

// Resident and peak resident memory in MiB, from the kernel's own account.
QString memory()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return QStringLiteral("n/a");
    QString rss, hwm;
    for (const QByteArray &line : status.readAll().split('\n')) {
        const auto mib = [&line] {
            return QString::number(line.simplified().split(' ').value(1).toDouble() / 1024, 'f', 1);
        };
        if (line.startsWith("VmRSS:"))
            rss = mib();
        else if (line.startsWith("VmHWM:"))
            hwm = mib();
    }
    return QStringLiteral("%1 MiB resident, %2 MiB peak").arg(rss, hwm);
}

double timed(const std::function<void()> &action, QWidget *repainted)
{
    QElapsedTimer timer;
    timer.start();
    action();
    repainted->repaint();
    QApplication::processEvents();
    return timer.nsecsElapsed() / 1e6;
}

void benchSheet(QWidget *parent)
{
    constexpr int rows = 99999;
    auto *view = new SheetView(SheetModel::Kind::Result, 1, {280, 120, 120}, parent);
    view->show();
    std::vector<SheetModel::Row> content;
    content.reserve(rows);
    for (int i = 0; i < rows; ++i)
        content.push_back({QStringLiteral("Fila %1").arg(i), i * 1.25, QStringLiteral("Días")});
    const double fill = timed([&] { view->sheet()->setRows(content); }, view);
    double sum = 0;
    const double read = timed(
        [&] {
            for (double v : view->sheet()->quantities())
                sum += v;
        },
        view);
    const double clear = timed([&] { view->sheet()->zeroQuantities(); }, view);
    std::printf("sheet of %d rows: fill %.1f ms, read back %.1f ms (sum %.0f), clear %.1f ms\n",
                rows, fill, read, sum, clear);
    delete view;
}

void benchCalcular(MainWindow *window, int paddocks)
{
    auto *tabs = window->tabs();
    tabs->setCurrentIndex(4);
    auto *diferente = qobject_cast<QPushButton *>(
        findControl(QStringLiteral("Ventana_1"), QStringLiteral("Boton_ROTATIVO_DIFERENTE")));
    if (diferente->isEnabled())
        diferente->click();
    const QString sheet = QStringLiteral("Grid_ROTATIVO_DIFERENTE");
    const double inputs[] = {410, 6.5, static_cast<double>(paddocks), 60};
    for (int row = 1; row <= 4; ++row)
        SETPROPERTY(QStringLiteral("Ventana_1"), sheet, QStringLiteral("Cell"), row, 2,
                    inputs[row - 1]);
    PaddockTable &table = programValues().ADATOS_PARCELA_ROTATIVO_DIFERENTE;
    table.clear();
    for (int i = 1; i <= paddocks; ++i)
        table.push_back({paddockName(i), 10.0 + i % 7, 1000.0 + i % 300, 5.0 + i % 4});
    auto *calculate = qobject_cast<QPushButton *>(
        findControl(QStringLiteral("Ventana_1"), QStringLiteral("Boton_ROTATIVO_CALCULAR")));
    QWidget *result = findControl(QStringLiteral("Ventana_1"),
                                  QStringLiteral("Grid_ROTATIVO_DIFERENTE_RESULTADO"));
    double best = 1e9;
    for (int repetition = 0; repetition < 5; ++repetition)
        best = std::min(best, timed([&] { calculate->click(); }, result));
    std::printf("CALCULAR with %6d paddocks: %8.1f ms (best of 5), %d result rows; %s\n", paddocks,
                best,
                GETPROPERTY(QStringLiteral("Ventana_1"),
                            QStringLiteral("Grid_ROTATIVO_DIFERENTE_RESULTADO"),
                            QStringLiteral("ItemCount"))
                    .toInt(),
                qPrintable(memory()));
}

} // namespace

int main(int argc, char **argv)
{
    TovelApplication app(argc, argv);
    prepareApplication(app, 0);
    MainWindow *window = buildMainWindow();
    window->show();
    QApplication::processEvents();
    std::printf("after start-up: %s\n", qPrintable(memory()));
    benchSheet(window);
    for (int paddocks : {100, 10000, 99999})
        benchCalcular(window, paddocks);
    delete window;
    return 0;
}
