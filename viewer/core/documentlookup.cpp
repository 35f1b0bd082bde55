#include "viewer/core/documentlookup.h"

#include <QDir>
#include <QFileInfo>

namespace tovel {

QString documentFolder(const QString &fileName, const QStringList &folders)
{
    for (const QString &folder : folders) {
        if (!folder.isEmpty() && QFileInfo(QDir(folder).filePath(fileName)).isFile())
            return folder;
    }
    return folders.isEmpty() ? QString() : folders.first();
}

} // namespace tovel
