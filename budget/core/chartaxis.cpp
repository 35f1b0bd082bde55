#include "budget/core/chartaxis.h"

#include <cmath>
#include <initializer_list>

namespace tovel {

double chartAxisTop(double largest)
{
    if (!(largest > 0) || !std::isfinite(largest))
        return 1.0;
    const double power = std::pow(10.0, std::floor(std::log10(largest)));
    for (double step : {1.0, 2.0, 2.5, 5.0, 10.0}) {
        if (step * power >= largest * 1.02)
            return step * power;
    }
    return 10 * power;
}

} // namespace tovel
