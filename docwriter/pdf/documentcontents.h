#pragma once

#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

class QPaintDevice;

namespace tovel {

// One line of a document's contents page: a chapter or part (level 1) or a
// section under it (level 2), the page it starts on and how far down, in
// device pixels from the top of the text body.
struct ContentsEntry
{
    QString title;
    int level = 1;
    int page = 0;
    double top = 0;
};

// A contents line as a table row: the title, indented for a section, and its
// page number plus `pageOffset`.
QString contentsRow(const ContentsEntry &entry, int pageOffset);
// The rows as the contents table.
QString contentsTable(const QStringList &rows);

// Where each row of the contents table of a page's HTML was laid out on
// `device`, in points from the page's top-left corner, across the whole text
// body: the areas that link to the entries.
QList<QRectF> contentsLineRects(QPaintDevice *device, const QString &html);

} // namespace tovel
