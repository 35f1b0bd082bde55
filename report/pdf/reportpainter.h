#pragma once

#include "report/core/reportpage.h"

#include <QImage>
#include <QString>

#include <functional>
#include <vector>

class QPainter;
class QPagedPaintDevice;

namespace tovel {

// Draws recorded pages with QPainter. Millimetres become device units through
// the device's resolution, counted from the device's origin: on a printer set
// to full page, and on a PDF writer without margins, that is the paper's
// top-left corner.

// The program's picture of that name (letter case ignored), at the largest
// size compiled in and without an alpha channel (flattened on white, as on
// paper); a null image when there is none.
QImage reportPicture(const QString &name);

// Draws one page; `dotsPerMm` is the device's resolution per millimetre.
void paintReportPage(QPainter &painter, const ReportPage &page, double dotsPerMm);

// Draws every page on a paged device (printer or PDF writer), starting a new
// sheet between pages. False when the device cannot be painted on, or when
// `goOn`, asked with the number of pages drawn after each page, says stop.
bool paintReportPages(QPagedPaintDevice &device, const std::vector<ReportPage> &pages,
                      const std::function<bool(std::size_t drawn)> &goOn = {});

} // namespace tovel
