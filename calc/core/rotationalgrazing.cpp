#include "calc/core/rotationalgrazing.h"

#include "app/core/grazingmodel.h"
#include "calc/core/safedivide.h"

namespace tovel {

ModeOutcome ROTATIVO_CALCULAR_DATOS(GrazingModel &m, const PaddockTable &paddocks)
{
    const std::size_t n = paddocks.size();
    ModeOutcome outcome;
    outcome.stays.assign(n, 0.0);
    std::vector<double> offer(n, 0.0);

    m.PERMANENCIA = divide(m.DESCANSO, m.NRO_POTREROS - 1);
    m.LR = m.DESCANSO + m.PERMANENCIA;
    m.MSI_PROM = 0;
    m.CRECIM_PROM = 0;
    m.SUP_POTRERO = 0;
    double totalOffer = 0;

    // The total area must be complete before any area-weighted mean is formed.
    for (const Paddock &p : paddocks)
        m.SUP_POTRERO = m.SUP_POTRERO + p.area;
    m.SUP_PARCELA = divide(m.SUP_POTRERO, m.NRO_POTREROS);

    for (std::size_t i = 0; i < n; ++i) {
        const Paddock &p = paddocks[i];
        if (p.area == 0 || p.availability == 0 || p.growth == 0)
            outcome.zeroPaddockData = true;
        const double share = divide(p.area, m.SUP_POTRERO);
        m.MSI_PROM = m.MSI_PROM + p.availability * share;
        m.CRECIM_PROM = m.CRECIM_PROM + p.growth * share;
        offer[i] = p.area * (p.availability + p.growth * m.PERMANENCIA);
        totalOffer = totalOffer + offer[i];
    }

    const double forage = m.MSI_PROM + m.CRECIM_PROM * m.PERMANENCIA;
    m.CARGA_INST = divide(forage, (m.PV * m.NOF) * m.PERMANENCIA) * 100;
    m.CARGA_GLOBAL = divide(forage, (m.PV * m.NOF) * m.LR) * 100;
    m.NRO_ANIM = m.CARGA_INST * m.SUP_PARCELA;

    // The rotation is shared out in proportion to each paddock's offer.
    for (std::size_t i = 0; i < n; ++i)
        outcome.stays[i] = divide(m.LR * offer[i], totalOffer);
    outcome.offers = std::move(offer);
    return outcome;
}

} // namespace tovel
