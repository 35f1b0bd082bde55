#pragma once

#include <QString>
#include <QStringList>

namespace tovel {

inline constexpr const char *EXAMPLES_DOCUMENT_TITLE = "TOVEL - Ejemplos de aplicación";

// The worked example of mode 1 to 8 as the pieces of HTML its pages are made
// of, in reading order, computed by the program's own calculation when they
// are built: its title, then each section under its heading. A piece is
// kept whole on one page; the first opens page n of the document, the
// example of mode n, and what does not fit there goes on a continuation page.
QStringList exampleBlocks(int mode);

// The opening of a continuation page of mode's example, carried on from
// page `fromPage`.
QString exampleContinuation(int mode, int fromPage);
// The last line of a page whose example goes on at page `toPage`.
QString exampleCarriedOver(int toPage);

} // namespace tovel
