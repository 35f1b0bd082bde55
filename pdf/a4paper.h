#pragma once

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>

namespace tovel {

// Every printout and document is on A4. Inline, so that the print layer and
// the report's writer set their paper without linking the PDF files' library
// (and its qpdf).
inline QPageSize a4Paper()
{
    return QPageSize(QPageSize::A4);
}

// Sets a PDF writer or printer to A4 in `orientation`, without margins and in
// millimetres: the origin is the paper's corner, where every layout measures
// from.
inline void setA4Paper(QPagedPaintDevice &device,
                       QPageLayout::Orientation orientation = QPageLayout::Portrait)
{
    device.setPageLayout(QPageLayout(a4Paper(), orientation, QMarginsF(), QPageLayout::Millimeter));
}

} // namespace tovel
