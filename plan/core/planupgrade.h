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
// only adds an optional section needs a step that removes a member of that
// name: in an older file it was an unknown field and means nothing.
const std::vector<PlanUpgradeStep> &planUpgradeSteps();

// Brings a root of `version` (1 up to the current one) to the current version.
void upgradePlanRoot(QJsonObject &root, int version);

// Set on a root brought up from a version whose budget charged the herd with
// its forage allowance: the budget now counts intake, and the budget window
// says so once. A file of the current version never carries it.
inline constexpr char BUDGET_NOW_INTAKE_MARK[] = "$budgetNowIntake";

} // namespace tovel
