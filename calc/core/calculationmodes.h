#pragma once

#include "app/core/sheetrow.h"
#include "calc/core/computation.h"

#include <QString>

#include <array>
#include <vector>

namespace tovel {

class GrazingModel;

// One of the eight calculation modes, numbered 1 to 8 in page order. All the
// names of a mode's controls and procedures are formed from its key.
struct CalculationMode
{
    int number;
    QString key;           // "NOF_CARGA"
    QString pageKey;       // "NOF"
    int position;          // 1 or 2: the mode's place on its page
    QString buttonCaption; // "CARGA"
    QString activeTitle;   // the page title while the mode is shown
    QString reportTitle;   // the title of its printed report
    std::array<int, 3> columnWidths;
    RowList inputRows;
    RowList resultRows;
    // The mode's formulas over the model (and its paddock table).
    Computation computation;
    bool usesPaddocks() const { return pageKey == QLatin1String("ROTATIVO"); }

    QString inputSheet() const { return QStringLiteral("Grid_") + key; }
    QString resultSheet() const { return inputSheet() + QStringLiteral("_RESULTADO"); }
    QString modeButton() const { return QStringLiteral("Boton_") + key; }
    QString printButton() const
    {
        return QStringLiteral("Boton_IMPRIMIR_%1%2").arg(pageKey).arg(position);
    }
    QString calculateProcedure() const { return QStringLiteral("CALCULAR_") + key; }
    QString activateProcedure() const { return QStringLiteral("ACTIVAR_") + key; }
    // The text the input sheet runs by name after a changed entry: the
    // calculation in its reset mode.
    QString changeAction() const { return QStringLiteral("Calcular_%1 (.F.)").arg(key); }
};

// A calculator page: two modes of one grazing system.
struct CalculatorPageInfo
{
    QString caption;          // tab caption
    QString key;              // "NOF"
    QString selector;         // "FLAG_NOF"
    QString initialTitle;     // title label text before the first mode is activated
    std::array<int, 2> modes; // mode numbers

    QString titleLabel() const { return QStringLiteral("Label_") + key; }
    QString button(const QString &role) const
    {
        return QStringLiteral("Boton_%1_%2").arg(key, role);
    }
};

const std::vector<CalculationMode> &calculationModes();
// Mode 1 to 8; anything else throws RunTimeError.
const CalculationMode &calculationMode(int number);
// The mode whose key matches, ignoring case; null if none.
const CalculationMode *findCalculationMode(const QString &key);

const std::vector<CalculatorPageInfo> &calculatorPages();

// A sheet's row list by its name (the sheet name without "Grid_"), ignoring
// case: "NOF_CARGA", "NOF_CARGA_RESULTADO", ... Unknown names throw RunTimeError.
const RowList &rowList(const QString &name);

} // namespace tovel
