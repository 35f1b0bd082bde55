#pragma once

#include "plan/core/plan.h"
#include "plan/core/plansections.h"

namespace tovel {

// A plan with every mode's worked example typed in, both paddock tables
// included, for a farm named in the plan's identity: what the user's manual
// shows the program's windows with.
Plan samplePlan();

// The sample plan's feed budget and calendar: a season from July, with the
// growth of a temperate pasture month by month (slow in winter, a spring
// flush), a target residual, and the rotation starting on the plan's date.
PlanSections samplePlanSections();

} // namespace tovel
