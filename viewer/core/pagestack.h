#pragma once

#include <QList>
#include <QMargins>
#include <QRect>
#include <QSizeF>

namespace tovel {

// Where a scrolling view that shows every page one under the other puts
// each page, in the coordinates of the whole scrolled content: pages sized
// by points x pixelsPerPoint x zoom (rounded as the view rounds them),
// centred across the wider of the content and the viewport, the first
// `margins.top()` below the top and `spacing` pixels apart. The viewers draw
// their search hits over the pages with it, so it must agree with the PDF
// view's own layout at a fixed zoom.
QList<QRect> stackPages(const QList<QSizeF> &pagePoints, double pixelsPerPoint, double zoom,
                        int viewportWidth, const QMargins &margins, int spacing);

// A rectangle in page points (from the page's top-left corner) on a page
// placed at `page` whose printed size is `pagePoints`.
QRectF pointsToPlacedPage(const QRectF &points, const QSizeF &pagePoints, const QRect &page);

} // namespace tovel
