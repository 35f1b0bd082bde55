#pragma once

#include <QString>
#include <QStringList>

namespace tovel {

inline constexpr const char *EXAMPLES_DOCUMENT_TITLE = "TOVEL - Ejemplos de aplicación";

// The pages of the worked-examples document, as HTML: page n holds the
// worked example of mode n, computed by the program's own calculation when
// the pages are built.
QStringList examplesDocumentPages();

// The page of one mode, 1 to 8.
QString examplePage(int mode);

} // namespace tovel
