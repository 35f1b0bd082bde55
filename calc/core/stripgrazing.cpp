#include "calc/core/stripgrazing.h"

#include "app/core/grazingmodel.h"
#include "calc/core/safedivide.h"

namespace tovel {

namespace {

// Rotation length, stocking rates and number of strips: the part both strip
// modes share.
void computeRotation(GrazingModel &m)
{
    m.LR = m.DESCANSO + m.PERMANENCIA;
    const double forage = m.MSI + m.CRECIMIENTO * m.PERMANENCIA;
    m.CARGA_INST = divide(forage, m.PV * m.NOF * m.PERMANENCIA) * 100;
    m.CARGA_GLOBAL = divide(forage, m.PV * m.NOF * m.LR) * 100;
    // Not rounded: the number of strips may be fractional.
    m.NRO_PARCELA = divide(m.DESCANSO, m.PERMANENCIA) + 1;
}

} // namespace

void computeStripCarga(GrazingModel &m)
{
    computeRotation(m);
    m.SUP_PARCELA = divide(m.SUP_POTRERO, m.NRO_PARCELA);
    m.ANIM_PARCELA = m.SUP_PARCELA * m.CARGA_INST;
}

void computeStripSuperficie(GrazingModel &m)
{
    computeRotation(m);
    // The herd fills one strip, so "animals per strip" is the herd itself.
    m.SUP_PARCELA = divide(m.NRO_ANIM, m.CARGA_INST);
    m.SUP_POTRERO = m.SUP_PARCELA * m.NRO_PARCELA;
}

} // namespace tovel
