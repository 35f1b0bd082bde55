// The part of the document viewers that reads a document's links between
// pages. It needs qpdf, whose libraries take longer to load than the program
// takes to show its window, so the viewers load it only with the first
// document they show.

#include "pdf/pdfoutline.h"
#include "viewer/gui/documentlinks.h"

extern "C" Q_DECL_EXPORT QList<tovel::PdfPageLink> tovelReadPdfLinks(const QByteArray &pdf)
{
    return tovel::readPdfLinks(pdf);
}
