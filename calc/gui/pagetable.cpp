#include "calc/gui/pagetable.h"

#include "app/core/runtimeerror.h"
#include "calc/core/calculationmodes.h"

namespace tovel {

const std::vector<CalculatorPageInfo> &calculatorPages()
{
    static const std::array<int, 3> standard{280, 120, 120};
    static const std::array<int, 3> hourly{280, 120, 145};
    static const std::vector<CalculatorPageInfo> pages = {
        {QStringLiteral("Nivel Oferta Forrajera"),
         QStringLiteral("NOF"),
         QStringLiteral("NIVEL DE OFERTA FORRAJERA"),
         {1, 2},
         standard},
        {QStringLiteral("Pastoreo por Horas"),
         QStringLiteral("HORAS"),
         QStringLiteral("PASTOREO POR HORAS"),
         {3, 4},
         hourly},
        {QStringLiteral("Pastoreo en Franjas"),
         QStringLiteral("FRANJA"),
         QStringLiteral("PASTOREO EN FRANJAS"),
         {5, 6},
         standard},
        {QStringLiteral("Pastoreo Rotativo"),
         QStringLiteral("ROTATIVO"),
         QStringLiteral("PASTOREO ROTATIVO"),
         {7, 8},
         standard},
    };
    return pages;
}

const CalculatorPageInfo &pageOf(const CalculationMode &mode)
{
    for (const CalculatorPageInfo &page : calculatorPages()) {
        if (page.key == mode.pageKey)
            return page;
    }
    throw RunTimeError(QStringLiteral("Página no definida: %1").arg(mode.pageKey));
}

QString inputSheetName(const CalculationMode &mode)
{
    return QStringLiteral("Grid_") + mode.key;
}

QString resultSheetName(const CalculationMode &mode)
{
    return inputSheetName(mode) + QStringLiteral("_RESULTADO");
}

QString modeButtonName(const CalculationMode &mode)
{
    return QStringLiteral("Boton_") + mode.key;
}

QString printButtonName(const CalculationMode &mode)
{
    return QStringLiteral("Boton_IMPRIMIR_%1%2").arg(mode.pageKey).arg(mode.position);
}

QString calculateProcedureName(const CalculationMode &mode)
{
    return QStringLiteral("CALCULAR_") + mode.key;
}

QString activateProcedureName(const CalculationMode &mode)
{
    return QStringLiteral("ACTIVAR_") + mode.key;
}

QString changeActionText(const CalculationMode &mode)
{
    return QStringLiteral("Calcular_%1 (.F.)").arg(mode.key);
}

} // namespace tovel
