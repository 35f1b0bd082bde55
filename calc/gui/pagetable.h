#pragma once

#include <QString>

#include <array>
#include <vector>

namespace tovel {

struct CalculationMode;

// A calculator page: two modes of one grazing system, and how its controls
// are named and sized.
struct CalculatorPageInfo
{
    QString caption;                 // tab caption
    QString key;                     // "NOF"
    QString initialTitle;            // title label text before the first mode is activated
    std::array<int, 2> modes;        // mode numbers
    std::array<int, 3> columnWidths; // of all four of its sheets

    QString titleLabel() const { return QStringLiteral("Label_") + key; }
    QString button(const QString &role) const
    {
        return QStringLiteral("Boton_%1_%2").arg(key, role);
    }
};

const std::vector<CalculatorPageInfo> &calculatorPages();
// The page a mode sits on.
const CalculatorPageInfo &pageOf(const CalculationMode &mode);

// The names of a mode's controls and procedures, all formed from its key.
QString inputSheetName(const CalculationMode &mode);         // "Grid_NOF_CARGA"
QString resultSheetName(const CalculationMode &mode);        // "Grid_NOF_CARGA_RESULTADO"
QString modeButtonName(const CalculationMode &mode);         // "Boton_NOF_CARGA"
QString printButtonName(const CalculationMode &mode);        // "Boton_IMPRIMIR_NOF1"
QString calculateProcedureName(const CalculationMode &mode); // "CALCULAR_NOF_CARGA"
QString activateProcedureName(const CalculationMode &mode);  // "ACTIVAR_NOF_CARGA"
// The text an input sheet runs by name after a changed entry: the mode's
// calculation in its reset mode, "Calcular_NOF_CARGA (.F.)".
QString changeActionText(const CalculationMode &mode);

} // namespace tovel
