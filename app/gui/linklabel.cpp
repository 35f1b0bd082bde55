#include "app/gui/linklabel.h"

#include <QDesktopServices>
#include <QMouseEvent>
#include <QUrl>

namespace tovel {

LinkLabel::LinkLabel(const QString &address, QWidget *parent) : QLabel(address, parent)
{
    setCursor(Qt::PointingHandCursor);
    setTextFormat(Qt::PlainText);
}

QUrl LinkLabel::urlFor(const QString &address)
{
    if (address.startsWith(QLatin1String("http://"), Qt::CaseInsensitive))
        return QUrl(address);
    return QUrl(QStringLiteral("mailto:") + address);
}

QUrl LinkLabel::url() const
{
    return urlFor(text());
}

void LinkLabel::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        QDesktopServices::openUrl(url());
}

} // namespace tovel
