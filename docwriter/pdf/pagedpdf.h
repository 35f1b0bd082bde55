#pragma once

#include "docwriter/pdf/pdfoutline.h"

#include <QString>
#include <QStringList>

namespace tovel {

// Writes one A4 page per HTML page, in the fonts of the printed reports, with
// the document's title and "Página n de N" in every footer. A page whose
// content does not fit is an error, never clipped or carried over, so the
// pages stay where the document's readers (and its viewers' buttons) expect
// them.
//
// The file is written under a temporary name in the same directory and only
// renamed to `path` once complete; on any failure `path` is left as it was
// and `error` (when given) says why.
// `navigation` (outline, links, document information) is added to the
// written document.
bool writePagedPdf(const QString &path, const QString &title, const QStringList &pages,
                   QString *error, const PdfNavigation &navigation = {});

} // namespace tovel
