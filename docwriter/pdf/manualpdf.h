#pragma once

#include "docwriter/core/manualdocument.h"
#include "pdf/pagedpdf.h"

namespace tovel {

// The manual set on pages: a contents page (or more) first, then the
// chapters, their blocks packed in order onto as few pages as they fit, and
// the navigation that goes with them: the outline of chapters and sections,
// and a link over every line of the contents to the page it names. A chapter
// opens a new page unless the page where the last one ends would be left
// more than 40 % empty; then it follows on there.
struct ManualLayout
{
    QStringList pages;
    PdfNavigation navigation;
    int contentsPages = 0;
    // The page where each chapter ends, counted from 1.
    QList<int> chapterEnds;
};

// Empty pages and `error` set when a block does not fit on a page of its own
// or names a picture `pictures` lacks. Needs a QGuiApplication (fonts).
ManualLayout layOutManual(const QList<ManualChapter> &chapters, const DocumentPictures &pictures,
                          QString *error = nullptr);

// "TOVEL_Manual.pdf": the manual with `pictures` (the program's windows,
// drawn by the program), written whole or not at all.
bool writeManualDocument(const QString &path, const DocumentPictures &pictures,
                         QString *error = nullptr);

} // namespace tovel
