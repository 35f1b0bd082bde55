// Paddock editor benchmark: how long the editor takes to open and to close
// over paddock tables of 100, 10 000 and 99 999 paddocks, and the memory the
// process holds meanwhile. For each size it times
//
//   open     from the call that opens the editor to its first frame painted
//            (every widget of that frame painted and flushed);
//   close    from the click on ACEPTAR to the call's return: the grid written
//            back into the table and the window destroyed;
//
// and reads VmRSS (resident now) and VmHWM (resident peak) from
// /proc/self/status before opening, while open and after closing. It prints
// figures only and never fails because a machine is slow.
//
// Runs on any Qt platform, for example:
//
//   QT_QPA_PLATFORM=offscreen build/bench/bench_paddockeditor
//   xvfb-run -a build/bench/bench_paddockeditor
//
// Usage: bench_paddockeditor [repetitions]   (default 5)

#include "app/core/paddocktable.h"
#include "calc/gui/paddockeditor.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QPushButton>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <time.h>

namespace {

double nowMs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// A figure of /proc/self/status in kB ("VmRSS", "VmHWM"); -1 if unreadable.
long statusKb(const char *field)
{
    QFile file(QStringLiteral("/proc/self/status"));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray prefix = QByteArray(field) + ':';
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

tovel::PaddockTable differentTable(int count)
{
    tovel::PaddockTable table;
    table.reserve(static_cast<std::size_t>(count));
    for (int i = 1; i <= count; ++i) {
        table.push_back(
            {tovel::paddockName(i), 10 + (i % 50) * 0.25, 1000.0 + (i % 700), (i % 20) * 0.5});
    }
    return table;
}

// Notices the editor's first paint and, once that frame is done, takes the
// readings and presses ACEPTAR.
class Probe : public QObject
{
public:
    double framed = 0;
    double clicked = 0;
    long rssOpen = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!m_seen && event->type() == QEvent::Paint && watched->isWidgetType()) {
            auto *editor =
                qobject_cast<tovel::PaddockEditor *>(static_cast<QWidget *>(watched)->window());
            if (editor) {
                m_seen = true;
                QMetaObject::invokeMethod(
                    this,
                    [this, editor] {
                        framed = nowMs();
                        rssOpen = statusKb("VmRSS");
                        clicked = nowMs();
                        editor->acceptButton()->click();
                    },
                    Qt::QueuedConnection);
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_seen = false;
};

struct Run
{
    double open;
    double close;
    long rssBefore;
    long rssOpen;
    long rssAfter;
};

Run runOnce(int count)
{
    tovel::PaddockTable table = differentTable(count);
    double valorCambios = 0;
    Probe probe;
    qApp->installEventFilter(&probe);
    Run run{};
    run.rssBefore = statusKb("VmRSS");
    const double start = nowMs();
    tovel::editPaddocks(tovel::PaddockEditorKind::Diferente, table, valorCambios, nullptr);
    const double end = nowMs();
    qApp->removeEventFilter(&probe);
    run.open = probe.framed - start;
    run.close = end - probe.clicked;
    run.rssOpen = probe.rssOpen;
    run.rssAfter = statusKb("VmRSS");
    if (table.size() != static_cast<std::size_t>(count))
        std::fprintf(stderr, "table of %d came back with %zu paddocks\n", count, table.size());
    return run;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int repetitions = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;

    std::printf("platform %s, %d repetitions, DIFERENTE editor\n",
                qPrintable(QGuiApplication::platformName()), repetitions);
    // The first window of the process loads fonts and styles: time it apart.
    const Run first = runOnce(1);
    std::printf("first opening (1 paddock, fonts loaded): open %.1f ms, close %.1f ms\n\n",
                first.open, first.close);

    std::printf("%9s %12s %12s %12s %12s %12s %12s %12s\n", "paddocks", "open med", "open max",
                "close med", "close max", "RSS before", "RSS open", "RSS after");
    for (int count : {100, 10000, 99999}) {
        std::vector<double> opens, closes;
        // Memory as the first opening of this size finds and leaves it.
        Run firstOfSize{};
        for (int i = 0; i < repetitions; ++i) {
            const Run run = runOnce(count);
            if (i == 0)
                firstOfSize = run;
            opens.push_back(run.open);
            closes.push_back(run.close);
        }
        std::printf("%9d %9.1f ms %9.1f ms %9.1f ms %9.1f ms %9ld kB %9ld kB %9ld kB\n", count,
                    median(opens), *std::max_element(opens.begin(), opens.end()), median(closes),
                    *std::max_element(closes.begin(), closes.end()), firstOfSize.rssBefore,
                    firstOfSize.rssOpen, firstOfSize.rssAfter);
    }
    std::printf("\npeak resident (VmHWM): %ld kB\n", statusKb("VmHWM"));
    return 0;
}
