#pragma once

#include "pdf/pdfoutline.h"

#include <QByteArray>
#include <QList>

namespace tovel {

// The viewers' links module (see app/core/companionmodule.h).
inline constexpr const char *LINKS_MODULE_NAME = "libtovel-pdflinks.so";
inline constexpr const char *LINKS_READER_SYMBOL = "tovelReadPdfLinks";
using LinksReaderFunction = QList<PdfPageLink> (*)(const QByteArray &pdf);

// The links between pages of the document in `pdf`, read by the links
// module, which is loaded at the first call. Without the module (a broken
// installation) a document simply has no links to follow.
QList<PdfPageLink> documentLinks(const QByteArray &pdf);

} // namespace tovel
