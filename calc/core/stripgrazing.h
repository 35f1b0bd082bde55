#pragma once

namespace tovel {

class GrazingModel;

// Strip grazing: strips, their area and the herd for a paddock (CARGA), or the
// area a given herd needs (SUPERFICIE).
void computeStripCarga(GrazingModel &m);
void computeStripSuperficie(GrazingModel &m);

} // namespace tovel
