#pragma once

#include <QRect>
#include <QString>

class QPushButton;
class QWidget;

namespace tovel {

// A button with a picture to the left of its bold caption ("\r\n" in the
// caption breaks it in two lines), in the toolkit's default font.
QPushButton *pictureButton(QWidget *parent, const QString &name, const QString &caption,
                           const QString &pictureName, const QRect &geometry);

} // namespace tovel
