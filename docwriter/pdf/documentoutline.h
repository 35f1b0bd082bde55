#pragma once

#include "pdf/pdfoutline.h"

#include <QList>
#include <QStringList>

namespace tovel {

// The outline of a document written from HTML pages, read from the pages
// themselves so that it follows their text: each part opening ("Parte I"
// and its title) and each heading down to `deepest` (1: h1 only, 2: h1 and
// h2) becomes a line leading to its own line on its page, as the page is laid
// out. Headings sit under the part or h1 heading before them.
QList<PdfOutlineEntry> outlineOfPages(const QStringList &pages, int deepest);

// The height of each page's HTML in device pixels, laid out as it is written
// on the same device the outline is found on; compared with pageBody(), it
// tells whether the page fits.
QList<double> pageHeights(const QStringList &pages);

} // namespace tovel
