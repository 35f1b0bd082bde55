#include "calc/core/hourlygrazing.h"

#include "app/core/grazingmodel.h"
#include "calc/core/safedivide.h"

namespace tovel {

void computeHourlyCarga(GrazingModel &m)
{
    m.ANIM_HA_PERIODO = divide((m.MSI + m.CRECIMIENTO * m.DIAS_PERIODO) * (m.UTILIZACION / 100),
                               m.MS_HORA * m.NRO_HORAS * m.DIAS_PERIODO);
    m.NRO_ANIM = m.ANIM_HA_PERIODO * m.SUP_POTRERO;
}

void computeHourlySuperficie(GrazingModel &m)
{
    m.AREA_DIA = divide(m.MS_HORA * m.NRO_HORAS * m.NRO_ANIM,
                        (m.MSI + m.CRECIMIENTO * m.DIAS_PERIODO) * m.UTILIZACION)
                 * 100;
    m.SUP_POTRERO = m.AREA_DIA * m.DIAS_PERIODO;
}

} // namespace tovel
