#include "app/gui/pictures.h"

#include <QDir>
#include <QGuiApplication>
#include <QHash>

namespace tovel {

namespace {

// Lower-case base name (without ".png") to resource path, built once.
const QHash<QString, QString> &pictureFiles()
{
    static const QHash<QString, QString> files = [] {
        QHash<QString, QString> map;
        const QDir dir(QStringLiteral(":/images"));
        const auto names = dir.entryList({QStringLiteral("*.png")}, QDir::Files);
        for (const QString &file : names) {
            QString base = file;
            base.chop(4);
            map.insert(base.toLower(), dir.filePath(file));
        }
        return map;
    }();
    return files;
}

QString pathOf(const QString &name)
{
    return pictureFiles().value(name.trimmed().toLower());
}

} // namespace

QPixmap picture(const QString &name)
{
    const QString path = pathOf(name);
    if (path.isEmpty())
        return {};
    // Sharp on high-density screens: take the doubled drawing where there is one.
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    if (ratio > 1.0) {
        const QString doubled = pathOf(name + QStringLiteral("@2x"));
        if (!doubled.isEmpty()) {
            QPixmap pixmap(doubled);
            pixmap.setDevicePixelRatio(2.0);
            return pixmap;
        }
    }
    return QPixmap(path);
}

QIcon pictureIcon(const QString &name)
{
    QIcon icon;
    const QString path = pathOf(name);
    if (path.isEmpty())
        return icon;
    icon.addFile(path);
    const QString doubled = pathOf(name + QStringLiteral("@2x"));
    if (!doubled.isEmpty())
        icon.addFile(doubled);
    return icon;
}

QIcon windowIcon(const QString &name)
{
    QIcon icon = pictureIcon(name);
    for (const char *size : {"_16", "_48", "_256"}) {
        const QString path = pathOf(name + QLatin1String(size));
        if (!path.isEmpty())
            icon.addFile(path);
    }
    return icon;
}

} // namespace tovel
