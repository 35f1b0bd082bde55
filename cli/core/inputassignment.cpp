#include "cli/core/inputassignment.h"

#include "app/core/grazingmodel.h"
#include "calc/core/calculationmodes.h"
#include "cli/core/clierror.h"
#include "calc/core/sheetcalculation.h"

namespace tovel {

std::size_t assignedRow(const CalculationMode &mode, const QString &name, const QString &place)
{
    const int row = inputRow(mode, name);
    if (row >= 0)
        return static_cast<std::size_t>(row);
    const QString format =
        GrazingModel::isVariable(name)
            ? QStringLiteral("%1: \"%2\" no es una entrada de %3; sus entradas son %4")
            : QStringLiteral("%1: \"%2\" no es una variable del modelo; las "
                             "entradas de %3 son %4");
    throw UsageError{format.arg(place, name.trimmed(), mode.key, inputNames(mode))};
}

} // namespace tovel
