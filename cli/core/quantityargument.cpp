#include "cli/core/quantityargument.h"

#include "cli/core/clierror.h"

namespace tovel {

double quantityArgument(const QString &text, const QString &what, DecimalComma comma)
{
    const QuantityReading reading = readQuantity(text, comma);
    if (!reading.problem.isEmpty())
        throw UsageError{what + QLatin1String(": ") + reading.problem};
    return reading.value;
}

} // namespace tovel
