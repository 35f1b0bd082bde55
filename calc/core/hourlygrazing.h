#pragma once

namespace tovel {

class GrazingModel;

// Grazing a few hours a day: the stocking of a paddock (CARGA) or the area a
// given herd needs (SUPERFICIE) over the grazing period.
void computeHourlyCarga(GrazingModel &m);
void computeHourlySuperficie(GrazingModel &m);

} // namespace tovel
