#include "plan/gui/recentplans.h"

#include <QFileInfo>
#include <QSettings>

#include <memory>

namespace tovel {

namespace {

const QString recentKey = QStringLiteral("planes/recientes");

// Kept in the user's TOVEL settings file, in plain text.
std::unique_ptr<QSettings> settings()
{
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                       QStringLiteral("TOVEL"), QStringLiteral("TOVEL"));
}

} // namespace

QStringList RecentPlans::list()
{
    QStringList paths = settings()->value(recentKey).toStringList();
    paths.removeAll(QString());
    paths.removeDuplicates();
    return paths.mid(0, MAX_PLANS);
}

void RecentPlans::add(const QString &path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList paths = list();
    paths.removeAll(absolute);
    paths.prepend(absolute);
    store(paths.mid(0, MAX_PLANS));
}

void RecentPlans::remove(const QString &path)
{
    QStringList paths = list();
    paths.removeAll(path);
    paths.removeAll(QFileInfo(path).absoluteFilePath());
    store(paths);
}

void RecentPlans::store(const QStringList &paths)
{
    const std::unique_ptr<QSettings> s = settings();
    s->setValue(recentKey, paths);
    s->sync();
}

} // namespace tovel
