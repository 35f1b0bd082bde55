#include "calc/core/forageallowance.h"

#include "app/core/grazingmodel.h"
#include "calc/core/safedivide.h"

namespace tovel {

void computeForageAllowanceCarga(GrazingModel &m)
{
    m.CARGA_INST =
        divide(m.MSI + m.CRECIMIENTO * m.PERMANENCIA, m.PV * m.NOF * m.PERMANENCIA) * 100;
    m.ANIM_PARCELA = m.CARGA_INST * m.SUP_POTRERO;
}

void computeForageAllowancePermanencia(GrazingModel &m)
{
    m.CARGA_INST = divide(m.NRO_ANIM, m.SUP_POTRERO);
    // NOF is a percentage of live weight: the herd's daily demand per hectare
    // minus what the pasture grows in a day is what the standing forage feeds.
    m.PERMANENCIA = divide(m.MSI, (m.PV * m.CARGA_INST * m.NOF) / 100 - m.CRECIMIENTO);
}

} // namespace tovel
