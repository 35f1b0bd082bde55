#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace tovel {

// The program's compiled-in pictures, looked up by name without regard to
// case ("Ejemplo1" finds ejemplo1.png). A missing name gives a null picture.
QPixmap picture(const QString &name);
QIcon pictureIcon(const QString &name);
// The window icons, with every size drawn for them.
QIcon windowIcon(const QString &name);

} // namespace tovel
