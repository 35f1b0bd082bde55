#pragma once

#include "app/core/paddocktable.h"

#include <QMap>
#include <QString>

#include <vector>

namespace tovel {

struct CalculationMode;

// Who and what a plan is for; free text but the date ("2026-12-16" or empty).
struct PlanIdentity
{
    QString establishment;
    QString adviser;
    QString date;
    QString notes;

    bool operator==(const PlanIdentity &o) const
    {
        return establishment == o.establishment && adviser == o.adviser && date == o.date
               && notes == o.notes;
    }
};

// Everything the user typed into the calculator pages, as a plan keeps it:
// results are never kept, they follow from the inputs.
struct Plan
{
    // A plan as the program starts: fresh sheets, each page's first mode,
    // both paddock tables of one paddock with every figure 0.
    Plan();

    PlanIdentity identity;
    // Each mode's input quantities in its sheet's row order, by mode number - 1.
    std::vector<std::vector<double>> inputs;
    // Page key ("NOF") to the key of the mode the page shows ("NOF_CARGA").
    QMap<QString, QString> selected;
    // The paddock tables of the two rotational modes; names follow from positions.
    PaddockTable equalPaddocks;
    PaddockTable differentPaddocks;

    std::vector<double> &inputsOf(const CalculationMode &mode);
    const std::vector<double> &inputsOf(const CalculationMode &mode) const;
    // The paddock table of a rotational mode; throws RunTimeError for another.
    PaddockTable &paddocksOf(const CalculationMode &mode);
    const PaddockTable &paddocksOf(const CalculationMode &mode) const;

    bool operator==(const Plan &o) const;
    bool operator!=(const Plan &o) const { return !(*this == o); }
};

// Whether a plan's mode is computed when the plan is opened: no input is 0
// and, for a rotational mode, no paddock has a figure of 0.
bool computesOnOpening(const Plan &plan, const CalculationMode &mode);

// The page keys in page order: "NOF", "HORAS", "FRANJA", "ROTATIVO".
const QStringList &planPageKeys();

} // namespace tovel
