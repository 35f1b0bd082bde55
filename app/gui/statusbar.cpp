#include "app/gui/statusbar.h"

#include <QLabel>

namespace tovel {

namespace {

// Room above the items, as between a window's inside and its status panes.
constexpr int topGap = 2;

} // namespace

StatusBar::StatusBar(QWidget *parent) : QStatusBar(parent)
{
    setSizeGripEnabled(false);
    setContentsMargins(0, 0, 0, 0);
}

QLabel *StatusBar::addItem(const QString &name, const QString &text, int width)
{
    auto *item = new QLabel(text, this);
    item->setObjectName(name);
    item->setFixedWidth(width);
    item->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_items << item;
    item->show();
    updateGeometry();
    placeItems();
    return item;
}

int StatusBar::itemHeight() const
{
    int height = fontMetrics().height() + 4;
    for (const QLabel *item : m_items)
        height = qMax(height, item->sizeHint().height());
    return height;
}

QSize StatusBar::sizeHint() const
{
    int width = 0;
    for (const QLabel *item : m_items)
        width += item->width();
    return {width, topGap + itemHeight()};
}

QSize StatusBar::minimumSizeHint() const
{
    return {0, topGap + itemHeight()};
}

void StatusBar::resizeEvent(QResizeEvent *event)
{
    QStatusBar::resizeEvent(event);
    placeItems();
}

void StatusBar::placeItems()
{
    int left = 0;
    const int height = qMax(0, this->height() - topGap);
    for (QLabel *item : m_items) {
        item->setGeometry(left, topGap, item->width(), height);
        left += item->width();
    }
}

} // namespace tovel
