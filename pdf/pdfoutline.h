#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QRectF>
#include <QString>

namespace tovel {

// One line of a PDF outline (the bookmarks a reader shows beside the page).
// Entries come in reading order; `level` 1 is a top line, 2 a line under the
// last level-1 line, and so on. A level deeper than one below the previous
// line is taken as one below it.
struct PdfOutlineEntry
{
    QString title;
    int page = 1; // counted from 1
    int level = 1;
    double top = 0; // points from the top of the page where the reader lands
};

// A clickable area on one page that takes the reader to another page.
// Rectangles are in points from the page's top-left corner, as drawn.
struct PdfPageLink
{
    int page = 1; // counted from 1
    QRectF rect;
    int targetPage = 1; // counted from 1
    double targetTop = 0;
};

// What is added to a written document. `info` entries ("Title", "Author",
// "Subject", "Keywords", "Creator" ...) replace those of the document
// information dictionary of the same name; the others stay.
struct PdfNavigation
{
    QList<PdfOutlineEntry> outline;
    QList<PdfPageLink> links;
    QList<QPair<QString, QString>> info;
};

// Qt's PDF writer makes neither an outline nor links between pages: this
// takes the bytes of a complete PDF and returns them with `navigation`
// added. A document with an outline opens with the outline shown. Returns
// an empty array when the bytes are not a readable PDF or an entry names a
// page the document does not have; `error` (when given) then says why.
QByteArray addPdfNavigation(const QByteArray &pdf, const PdfNavigation &navigation,
                            QString *error = nullptr);

// The links between pages of a PDF, as addPdfNavigation writes them: link
// annotations whose destination (direct, named or through a go-to action) is
// a page of the same document. Links to the web, to other files, on rotated
// pages or with anything malformed are left out: the bytes may come from
// anywhere. The target's `targetTop` is 0 when the destination gives no
// height or one outside the page. Returns an empty list when there are no
// such links; when the bytes are not a readable PDF, `error` (when given)
// also says why.
QList<PdfPageLink> readPdfLinks(const QByteArray &pdf, QString *error = nullptr);

} // namespace tovel
