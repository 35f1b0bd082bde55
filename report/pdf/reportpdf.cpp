#include "report/pdf/reportpdf.h"

#include "report/core/reportlayout.h"
#include "report/pdf/reportpainter.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

namespace tovel {

bool writeReportPdf(const QString &path, const ReportContent &content, const QDateTime &when)
{
    QPdfWriter writer(path);
    writer.setCreator(QStringLiteral("TOVEL"));
    writer.setTitle(content.title);
    writer.setResolution(1200);
    // No margins: the origin is the paper's corner, as on a full-page printer.
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(),
                                     QPageLayout::Millimeter));
    return paintReportPages(writer, layoutReport(content, when));
}

} // namespace tovel
