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
    // Several buttons share a picture: decode each file once. The doubled
    // drawing is only worth decoding on a high-density screen.
    static QHash<QString, QIcon> icons;
    const QString key = name.trimmed().toLower();
    if (const auto it = icons.constFind(key); it != icons.constEnd())
        return it.value();
    QIcon icon;
    const QString path = pathOf(key);
    if (!path.isEmpty()) {
        icon.addFile(path);
        const QString doubled = pathOf(key + QStringLiteral("@2x"));
        if (!doubled.isEmpty() && qApp && qApp->devicePixelRatio() > 1.0)
            icon.addFile(doubled);
    }
    icons.insert(key, icon);
    return icon;
}

QIcon windowIcon(const QString &name)
{
    QIcon icon = pictureIcon(name);
    // The sizes title bars and task switchers ask for; larger ones scale
    // down well from 48.
    for (const char *size : {"_16", "_48"}) {
        const QString path = pathOf(name + QLatin1String(size));
        if (!path.isEmpty())
            icon.addFile(path);
    }
    return icon;
}

} // namespace tovel
