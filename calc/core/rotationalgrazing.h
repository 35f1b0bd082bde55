#pragma once

#include "calc/core/computation.h"

namespace tovel {

class GrazingModel;

// Rotational grazing over a paddock table: mean stay and rotation length from
// the rest and the paddock count, area-weighted mean availability and growth,
// stocking, and each paddock's share of the rotation in proportion to its
// forage offer; the outcome holds the stays and the zero-data flag. Reads PV, NOF, NRO_POTREROS and
// DESCANSO; writes PERMANENCIA, LR, SUP_POTRERO, SUP_PARCELA, MSI_PROM, CRECIM_PROM, CARGA_INST,
// CARGA_GLOBAL and NRO_ANIM. The table is only read.
ModeOutcome ROTATIVO_CALCULAR_DATOS(GrazingModel &m, const PaddockTable &paddocks);

} // namespace tovel
