#pragma once

#include <QStringList>

namespace tovel {

// The plans opened or saved last, newest first, kept between runs.
class RecentPlans
{
public:
    static constexpr int MAX_PLANS = 8;

    static QStringList list();
    // Puts a plan first (once), dropping the oldest beyond eight.
    static void add(const QString &path);
    static void remove(const QString &path);

private:
    static void store(const QStringList &paths);
};

} // namespace tovel
