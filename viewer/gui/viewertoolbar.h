#pragma once

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QToolButton;

namespace tovel {

// The controls along the top of a document view: outline, zoom, page,
// search and printing. It only shows what it is told and passes on what
// the user asks for; the view does the work.
class ViewerToolbar : public QWidget
{
    Q_OBJECT
public:
    // The zoom box's first entries, in this order; percentages follow.
    enum class FitChoice { Automatic, Width, Page };

    explicit ViewerToolbar(QWidget *parent);

    void setPageCount(int pages);
    void setCurrentPage(int page); // counted from 1
    // The zoom box shows the fit chosen, or the percentage when none is.
    void showFit(FitChoice fit);
    // The zoom in force; shown when no fit is.
    void showZoom(double zoom);
    // A zoom chosen outright: the box shows its percentage.
    void showChosenZoom(double zoom);
    void setOutlineAvailable(bool available);
    void setOutlineShown(bool shown);
    // "3 de 12", "Sin resultados", or nothing without a search.
    void showHits(int current, int count, bool searching);
    void focusSearch();

    QToolButton *outlineButton() const { return m_outline; }
    QComboBox *zoomBox() const { return m_zoomBox; }
    QSpinBox *pageBox() const { return m_page; }
    QLineEdit *searchField() const { return m_search; }

signals:
    void outlineToggled(bool shown);
    void zoomInRequested();
    void zoomOutRequested();
    void fitRequested(tovel::ViewerToolbar::FitChoice fit);
    void zoomRequested(double zoom);
    void pageRequested(int page); // counted from 1
    void searchRequested(const QString &text);
    void nextHitRequested();
    void previousHitRequested();
    void printRequested();

private:
    void zoomChosen(int index);
    void zoomTyped();

    QToolButton *m_outline;
    QToolButton *m_zoomOut;
    QComboBox *m_zoomBox;
    QToolButton *m_zoomIn;
    QSpinBox *m_page;
    QLabel *m_pageCount;
    QLineEdit *m_search;
    QToolButton *m_previousHit;
    QToolButton *m_nextHit;
    QLabel *m_hits;
    QToolButton *m_print;
    double m_zoom = 1.0;
    int m_fitIndex = 0; // the entry shown, -1 for a percentage
};

} // namespace tovel
