#include "app/gui/tabpage.h"

#include <QTabWidget>

namespace tovel {

TabPage::TabPage(QTabWidget *tabs, const QString &caption)
    : QWidget(tabs), m_tabs(tabs), m_canvas(new QWidget(this))
{
    m_canvas->setObjectName(QStringLiteral("canvas"));
    tabs->addTab(this, caption);
    placeCanvas();
}

void TabPage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeCanvas();
}

void TabPage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    placeCanvas();
}

void TabPage::placeCanvas()
{
    const QPoint offset = mapTo(m_tabs, QPoint(0, 0));
    m_canvas->setGeometry(QRect(-offset, m_tabs->size()));
}

} // namespace tovel
