#pragma once

#include "plan/core/plan.h"

namespace tovel {

// A plan with every mode's worked example typed in, both paddock tables
// included, for a farm named in the plan's identity: what the user's manual
// shows the program's windows with.
Plan samplePlan();

} // namespace tovel
