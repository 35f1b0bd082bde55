#include "report/pdf/reportpdf.h"

#include "app/core/outputfile.h"
#include "pdf/a4paper.h"
#include "report/core/reportlayout.h"
#include "report/pdf/reportpainter.h"

#include <QPdfWriter>

namespace tovel {

bool writePagesPdf(const QString &path, const QString &title, const std::vector<ReportPage> &pages,
                   QString *error, QPageLayout::Orientation orientation)
{
    OutputFile out(path);
    bool painted = false;
    if (out.open()) {
        // The writer reports no failure of its own: the file's device does.
        QPdfWriter writer(out.device());
        writer.setCreator(QStringLiteral("TOVEL"));
        writer.setTitle(title);
        writer.setResolution(1200);
        // No margins: the origin is the paper's corner, as on a full-page printer.
        setA4Paper(writer, orientation);
        painted = paintReportPages(writer, pages);
    }
    if (painted && out.commit())
        return true;
    if (error) {
        *error = !out.errorString().isEmpty() ? out.errorString()
                                              : QStringLiteral("no se pudo dibujar el informe");
    }
    return false;
}

bool writeReportPdf(const QString &path, const ReportContent &content, const QDateTime &when,
                    QString *error)
{
    return writePagesPdf(path, content.title, layoutReport(content, when), error);
}

} // namespace tovel
