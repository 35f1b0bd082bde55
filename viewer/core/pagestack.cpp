#include "viewer/core/pagestack.h"

#include <algorithm>

namespace tovel {

QList<QRect> stackPages(const QList<QSizeF> &pagePoints, double pixelsPerPoint, double zoom,
                        int viewportWidth, const QMargins &margins, int spacing)
{
    QList<QRect> pages;
    pages.reserve(pagePoints.size());
    int widest = 0;
    for (const QSizeF &points : pagePoints) {
        const QSize size = (points * pixelsPerPoint * zoom).toSize();
        widest = std::max(widest, size.width());
        pages.append(QRect(QPoint(0, 0), size));
    }
    const int contentWidth = widest + margins.left() + margins.right();
    int y = margins.top();
    for (QRect &page : pages) {
        page.moveTopLeft(QPoint((std::max(contentWidth, viewportWidth) - page.width()) / 2, y));
        y += page.height() + spacing;
    }
    return pages;
}

QRectF pointsToPlacedPage(const QRectF &points, const QSizeF &pagePoints, const QRect &page)
{
    if (pagePoints.isEmpty())
        return {};
    const double sx = page.width() / pagePoints.width();
    const double sy = page.height() / pagePoints.height();
    return QRectF(page.left() + points.left() * sx, page.top() + points.top() * sy,
                  points.width() * sx, points.height() * sy);
}

} // namespace tovel
