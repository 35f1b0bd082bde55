// Time to write each reference document, building its pages from the core
// and rendering them to PDF, on a warm and a cold first run.

#include "docwriter/pdf/documentfiles.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

void measure(const char *name, bool (*writer)(const QString &, QString *), const QString &path)
{
    std::vector<double> times;
    for (int run = 0; run < 6; ++run) {
        QElapsedTimer timer;
        timer.start();
        QString error;
        if (!writer(path, &error)) {
            std::printf("%s: failed: %s\n", name, qPrintable(error));
            return;
        }
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    const double first = times.front();
    std::sort(times.begin() + 1, times.end());
    std::printf("%-22s first %7.1f ms   median of next 5 %7.1f ms\n", name, first, times[3]);
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QTemporaryDir dir;
    measure("TOVEL_Ejemplos.pdf", &tovel::writeExamplesDocument,
            dir.filePath(QStringLiteral("TOVEL_Ejemplos.pdf")));
    measure("TOVEL_Articulos.pdf", &tovel::writeGuideDocument,
            dir.filePath(QStringLiteral("TOVEL_Articulos.pdf")));
    return 0;
}
