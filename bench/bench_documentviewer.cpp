// The document viewer on the program's own guide: opening it (the text's
// width is measured on every page for the automatic zoom), a search through
// all its pages, and printing it to a PDF file as pictures over white.
//
//   bench_documentviewer

#include "docwriter/pdf/documentfiles.h"
#include "viewer/gui/documentprint.h"
#include "viewer/gui/documentview.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPageRanges>
#include <QPdfDocument>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString guide = dir.filePath(QStringLiteral("TOVEL_Articulos.pdf"));
    QString error;
    if (!tovel::writeGuideDocument(guide, &error)) {
        std::printf("the guide could not be written: %s\n", qPrintable(error));
        return 1;
    }

    QPdfDocument document;
    document.load(guide);
    const int pages = document.pageCount();

    tovel::DocumentView view(nullptr);
    view.resize(600, 400);
    view.show();
    QElapsedTimer timer;
    timer.start();
    view.setDocument(&document);
    std::printf("open %d pages at the automatic zoom   %8.1f ms\n", pages,
                timer.nsecsElapsed() / 1e6);

    // The search runs a few pages at a time: done when no hit has come for
    // half a second.
    timer.restart();
    view.search(QStringLiteral("parcela"));
    int hits = 0;
    double lastHit = 0;
    while (timer.elapsed() - lastHit < 500 && timer.elapsed() < 60000) {
        QTest::qWait(10);
        if (view.hitCount() != hits) {
            hits = view.hitCount();
            lastHit = timer.nsecsElapsed() / 1e6;
        }
    }
    std::printf("search \"parcela\" through all pages   %8.1f ms (%d hits)\n", lastHit, hits);

    QPrinter printer(QPrinter::HighResolution);
    printer.setFullPage(true);
    printer.setOutputFileName(dir.filePath(QStringLiteral("impreso.pdf")));
    timer.restart();
    const bool printed = tovel::paintPdfPages(&document, printer, {});
    const double ms = timer.nsecsElapsed() / 1e6;
    std::printf("print %d pages to a PDF file           %8.1f ms (%.0f ms a page, %.1f MB)%s\n",
                pages, ms, ms / pages, QFileInfo(printer.outputFileName()).size() / 1e6,
                printed ? "" : " FAILED");
    return printed ? 0 : 1;
}
