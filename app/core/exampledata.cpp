#include "app/core/exampledata.h"

#include "app/core/runtimeerror.h"

#include <array>

namespace tovel {

const Example &example(int number)
{
    static const std::array<Example, 8> examples = {{
        {1, QStringLiteral("NOF_CARGA"), {420, 9.5, 5, 1200, 12, 6}, {}},
        {2, QStringLiteral("NOF_PERMANENCIA"), {90, 390, 4, 50, 1500, 3}, {}},
        {3, QStringLiteral("HORAS_CARGA"), {1.2, 2, 10, 2200, 18, 60, 110}, {}},
        {4, QStringLiteral("HORAS_SUPERFICIE"), {95, 1.2, 2, 2200, 18, 60, 110}, {}},
        {5, QStringLiteral("FRANJA_CARGA"), {550, 4.5, 18.82, 2200, 15, 40, 2}, {}},
        {6, QStringLiteral("FRANJA_SUPERFICIE"), {250, 33, 8, 1400, 12, 60, 4}, {}},
        {7,
         QStringLiteral("ROTATIVO_IGUAL"),
         {410, 3.5, 6, 1200, 8, 60},
         {{16, 1200, 8},
          {20, 1200, 8},
          {15, 1200, 8},
          {25, 1200, 8},
          {13, 1200, 8},
          {19, 1200, 8}}},
        {8,
         QStringLiteral("ROTATIVO_DIFERENTE"),
         {410, 6.5, 6, 60},
         {{16, 1200, 6},
          {20, 1300, 8},
          {15, 1100, 6},
          {25, 1000, 6},
          {13, 1600, 8},
          {19, 1000, 6}}},
    }};
    if (number < 1 || number > static_cast<int>(examples.size()))
        throw RunTimeError(QStringLiteral("Ejemplo inexistente: %1").arg(number));
    return examples[number - 1];
}

} // namespace tovel
