// Report benchmark: the largest report a user can ask for, the rotational
// DIFERENTE mode with 10 000 paddocks (about 300 pages), laid out and written
// to a PDF file the way it is printed. It times
//
//   layout      the pages and their drawing operations from the report content;
//   PDF         painting every page into an A4 PDF file;
//
// and reports the process's peak memory. It prints figures only and never
// fails because a machine is slow.
//
// Runs on any Qt platform, for example:
//
//   QT_QPA_PLATFORM=offscreen build/bench/bench_report
//
// Usage: bench_report [paddocks]   (default 10000)

#include "app/core/grazingmodel.h"
#include "calc/core/calculation.h"
#include "calc/core/calculationmodes.h"
#include "pdf/a4paper.h"
#include "report/core/reportlayout.h"
#include "report/pdf/reportpainter.h"
#include "report/pdf/reportpdf.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>

using namespace tovel;

namespace {

double peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0; // kilobytes on Linux
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const int paddockCount = argc > 1 ? std::atoi(argv[1]) : 10000;
    const double startMb = peakMegabytes();

    QElapsedTimer total;
    total.start();

    // The content as the program gathers it after CALCULAR.
    PaddockTable table;
    table.reserve(paddockCount);
    for (int i = 1; i <= paddockCount; ++i)
        table.push_back({paddockName(i), 10.0 + i % 17, 1000.0 + i % 600, 5.0 + i % 4});
    GrazingModel model;
    const CalculationMode &mode = calculationMode(8);
    const CalculationResult result =
        computeMode(mode, model, {410, 6.5, double(paddockCount), 60}, table);
    const ReportContent content = reportContentOf(mode, result, table);
    const qint64 gatherMs = total.elapsed();

    QElapsedTimer timer;
    timer.start();
    const std::vector<ReportPage> pages = layoutReport(content, QDateTime::currentDateTime());
    const qint64 layoutMs = timer.elapsed();
    std::size_t ops = 0;
    for (const ReportPage &page : pages)
        ops += page.ops.size();

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.pdf"));
    timer.restart();
    bool ok = false;
    {
        QPdfWriter writer(path);
        writer.setResolution(1200);
        setA4Paper(writer);
        ok = paintReportPages(writer, pages);
    }
    const qint64 pdfMs = timer.elapsed();
    const qint64 totalMs = total.elapsed();

    // The one-call form the command-line tool uses, for comparison.
    timer.restart();
    const bool okAgain = writeReportPdf(dir.filePath(QStringLiteral("again.pdf")), content);
    const qint64 oneCallMs = timer.elapsed();

    std::printf("report of %d paddocks: %zu pages, %zu drawing operations\n", paddockCount,
                pages.size(), ops);
    std::printf("  gather content (computation)  %6lld ms\n", static_cast<long long>(gatherMs));
    std::printf("  layout                        %6lld ms\n", static_cast<long long>(layoutMs));
    std::printf("  write PDF                     %6lld ms%s\n", static_cast<long long>(pdfMs),
                ok ? "" : "  (FAILED)");
    std::printf("  total                         %6lld ms   (target under 3000 ms)\n",
                static_cast<long long>(totalMs));
    std::printf("  writeReportPdf in one call    %6lld ms%s\n", static_cast<long long>(oneCallMs),
                okAgain ? "" : "  (FAILED)");
    std::printf("  PDF size                      %6.1f MB\n", QFileInfo(path).size() / 1048576.0);
    std::printf("  peak memory                   %6.1f MB   (%.1f MB at start; target under "
                "150 MB)\n",
                peakMegabytes(), startMb);
    return ok && okAgain ? 0 : 1;
}
