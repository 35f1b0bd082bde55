#pragma once

#include "pdf/pdfoutline.h"

#include <QList>
#include <QPdfView>
#include <QRect>

class QPdfBookmarkModel;
class QPdfSearchModel;
class QTreeView;

namespace tovel {

class ViewerToolbar;

// The viewer control of a document window: the pages of one PDF document
// one under the other, with its own toolbar along the top (zoom, page,
// search, printing) and the document's outline at its left when it has one
// and there is room, all inside the control's own rectangle.
//
// Qt's view knows no zoom to the text's width and shows no search hits, so
// the view keeps a fixed zoom of its own choosing and draws the hits over
// the pages. Nor does it follow links between pages: a click on one (a
// press and release without a drag) shows its target here, and the pointer
// becomes a hand over it.
class DocumentView : public QPdfView
{
    Q_OBJECT
public:
    // Automatic: the printed text (not the paper) fills the width, up to
    // MAX_AUTOMATIC_ZOOM. Width: the paper's width. Page: a whole page in
    // view. None: the zoom set last.
    enum class Fit { Automatic, Width, Page, None };

    explicit DocumentView(QWidget *parent);

    ViewerToolbar *toolbar() const { return m_toolbar; }
    QTreeView *outlineTree() const { return m_outlineTree; }

    Fit fit() const { return m_fit; }
    void setFit(Fit fit);
    // Sets a zoom (clamped) and leaves any fit.
    void setZoom(double zoom);
    void zoomIn();
    void zoomOut();

    // Shows a page counted from 1, `top` points below its upper edge.
    void goToPage(int page, double top = 0);
    // Shows the heading of the outline line with this title (a leading
    // chapter number such as "7. " aside); false when there is none.
    bool goToOutlineEntry(const QString &title);

    void search(const QString &text);
    int hitCount() const;
    int currentHit() const { return m_currentHit; } // from 0; -1 for none
    void nextHit();
    void previousHit();

    bool outlineShown() const;
    // The user's choice; until made, the outline shows when there is room.
    void setOutlineShown(bool shown);

    void printDocument();

    // Where a page (from 0) stands in the viewport now.
    QRect pageRect(int page) const;
    // The hits of the search as drawn, in viewport coordinates.
    QList<QRectF> hitRects(int page) const;

    // Qt's document does not give its links back: whoever loads it hands over
    // the same bytes, read once here. A document loaded without them has no
    // links; another document loaded drops them.
    void readLinks(const QByteArray &pdf);
    // The link under a point of the viewport, as an index into the links
    // read; -1 for none.
    int linkAt(const QPoint &point) const;

    static constexpr int toolbarHeight = 28;
    static constexpr int outlineWidth = 190;
    // Below this width the outline stays hidden unless asked for.
    static constexpr int roomForOutline = 760;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void documentStatusChanged();
    void outlineChanged();
    void placePanels();
    void applyZoom(double zoom);
    double fittedZoom() const;
    double pixelsPerPoint() const;
    void alignToText();
    void measureText();
    void hitsChanged();
    void showHit(int index);
    void outlineActivated(const QModelIndex &index);
    QList<QRect> contentPages() const;
    int pageAtContentY(int y) const;
    void followLink(int index);
    void showLinkCursor(const QPoint &point);

    ViewerToolbar *m_toolbar;
    QTreeView *m_outlineTree;
    QPdfBookmarkModel *m_outline;
    QPdfSearchModel *m_search;
    Fit m_fit = Fit::Automatic;
    int m_currentHit = -1;
    bool m_jumpToFirstHit = false;
    enum class OutlineChoice { Room, Shown, Hidden } m_outlineChoice = OutlineChoice::Room;
    // Left and right ends of the printed text over all pages, in points.
    double m_textLeft = 0;
    double m_textRight = 0;
    bool m_textMeasured = false;
    QList<PdfPageLink> m_links;
    int m_pressedLink = -1;
    QPoint m_pressPoint;
};

} // namespace tovel
