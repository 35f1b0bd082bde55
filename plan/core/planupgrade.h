#pragma once

#include <QJsonObject>

#include <functional>
#include <vector>

namespace tovel {

// One step of a plan file's upgrade: turns the root object of one format
// version into the next.
using PlanUpgradeStep = std::function<void(QJsonObject &root)>;

// The steps in order: the first turns version 1 into 2, the second 2 into 3,
// and so on; there is one for each version after the first. A version that
// only adds an optional section needs a step that does nothing, since an
// older file simply lacks the section.
const std::vector<PlanUpgradeStep> &planUpgradeSteps();

// Brings a root of `version` (1 up to the current one) to the current version.
void upgradePlanRoot(QJsonObject &root, int version);

} // namespace tovel
