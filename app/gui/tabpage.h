#pragma once

#include <QWidget>

class QTabWidget;

namespace tovel {

// A page of the main tab control whose controls are placed from the tab
// control's top-left corner, not from the page's: they sit on a canvas that
// the page keeps aligned with that corner whatever the tab strip's height.
class TabPage : public QWidget
{
    Q_OBJECT
public:
    TabPage(QTabWidget *tabs, const QString &caption);
    QWidget *canvas() const { return m_canvas; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void placeCanvas();

    QTabWidget *m_tabs;
    QWidget *m_canvas;
};

} // namespace tovel
