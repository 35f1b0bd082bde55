#include "plan/core/planupgrade.h"

#include "plan/core/planfile.h"

namespace tovel {

const std::vector<PlanUpgradeStep> &planUpgradeSteps()
{
    static const std::vector<PlanUpgradeStep> steps = {
        // 1 -> 2 goes here when version 2 comes.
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
