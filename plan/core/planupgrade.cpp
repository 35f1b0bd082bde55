#include "plan/core/planupgrade.h"

#include "plan/core/planfile.h"

namespace tovel {

const std::vector<PlanUpgradeStep> &planUpgradeSteps()
{
    // An older version knew nothing of a later section: a member of that
    // name in an older file was an unknown field, and means nothing.
    static const std::vector<PlanUpgradeStep> steps = {
        // 1 -> 2: the feed budget.
        [](QJsonObject &root) { root.remove(QStringLiteral("budget")); },
        // 2 -> 3: the grazing calendar's settings.
        [](QJsonObject &root) { root.remove(QStringLiteral("schedule")); },
    };
    return steps;
}

void upgradePlanRoot(QJsonObject &root, int version)
{
    for (int from = version; from < PLAN_FORMAT_VERSION; ++from)
        planUpgradeSteps().at(static_cast<std::size_t>(from - 1))(root);
    root.insert(QStringLiteral("formatVersion"), PLAN_FORMAT_VERSION);
}

} // namespace tovel
