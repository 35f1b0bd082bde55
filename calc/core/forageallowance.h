#pragma once

namespace tovel {

class GrazingModel;

// Forage allowance level: the stocking a paddock carries for a given stay
// (CARGA), or how long a given herd can stay (PERMANENCIA).
void computeForageAllowanceCarga(GrazingModel &m);
void computeForageAllowancePermanencia(GrazingModel &m);

} // namespace tovel
