#include "app/gui/buttons.h"

#include "app/gui/labels.h"
#include "app/gui/pictures.h"

#include <QPushButton>

namespace tovel {

QPushButton *pictureButton(QWidget *parent, const QString &name, const QString &caption,
                           const QString &pictureName, const QRect &geometry)
{
    QString text = caption;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    auto *button = new QPushButton(pictureIcon(pictureName), text, parent);
    button->setObjectName(name);
    button->setFont(toolkitFont(9, true));
    const QPixmap pixmap = picture(pictureName);
    if (!pixmap.isNull())
        button->setIconSize(pixmap.deviceIndependentSize().toSize());
    button->setGeometry(geometry);
    return button;
}

} // namespace tovel
