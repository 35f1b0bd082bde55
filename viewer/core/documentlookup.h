#pragma once

#include <QString>
#include <QStringList>

namespace tovel {

// The folder a reference document is taken from: the first of `folders`
// that holds `fileName` as a file. When none does, the first folder, so that
// the message about the missing document names the place looked in first.
// An empty list gives an empty folder.
QString documentFolder(const QString &fileName, const QStringList &folders);

} // namespace tovel
