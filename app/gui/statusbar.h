#pragma once

#include <QStatusBar>

class QLabel;

namespace tovel {

// A status bar of fixed-width items that tile it from the left edge, each
// beginning where the one before it ends. QStatusBar's own layout puts its
// spacing between items and squeezes them when their widths add up to more
// than it has, so that neighbours overlapped and left gaps; these items are
// placed by hand instead.
class StatusBar : public QStatusBar
{
    Q_OBJECT
public:
    explicit StatusBar(QWidget *parent = nullptr);

    // Adds a sunken item of the given width after the existing ones.
    QLabel *addItem(const QString &name, const QString &text, int width);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeItems();
    int itemHeight() const;

    QList<QLabel *> m_items;
};

} // namespace tovel
