#pragma once

#include "budget/core/budgetinputs.h"
#include "app/core/paddocktable.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>
#include <vector>

namespace tovel {

struct CalculationMode;

// The two rests that bound the rotation month by month, in days. The rest a
// month needs is the time its growth takes to bring a grazed paddock back
// from the residual to the entry cover; it is kept between the two.
struct SeasonSettings
{
    // Rests of 25 to 60 days are the range given for rational grazing by
    // Faría Romero ("Leyes universales del pastoreo racional de Voisin",
    // undated web article); for Uruguay's natural and sown pastures rests run
    // up to 73 days in winter (Fedegán, 2019, "¿Cómo determinar el Punto
    // Óptimo de Reposo?"). The minimum keeps the first; the maximum, the
    // winter figure for the region.
    static constexpr double DEFAULT_MINIMUM_REST = 25;
    static constexpr double DEFAULT_MAXIMUM_REST = 73;

    double minimumRest = DEFAULT_MINIMUM_REST;
    double maximumRest = DEFAULT_MAXIMUM_REST;

    bool operator==(const SeasonSettings &o) const
    {
        return minimumRest == o.minimumRest && maximumRest == o.maximumRest;
    }
    bool operator!=(const SeasonSettings &o) const { return !(*this == o); }
};

// The "season" object of a plan file: {"minimumRest": 25, "maximumRest": 73}.
QJsonObject seasonSettingsToJson(const SeasonSettings &settings);

// What reading a "season" object gave: the settings, or the field at fault
// ("season.maximumRest") and the reason in Spanish.
struct SeasonSettingsReading
{
    SeasonSettings settings;
    QString field; // empty when read
    QString reason;
    bool ok() const { return field.isEmpty(); }
};

// Reads a "season" object; a field left out takes its default. Each rest is a
// quantity a sheet holds (0 to 99999.99, two decimals), and the minimum may
// not exceed the maximum.
SeasonSettingsReading readSeasonSettings(const QJsonValue &value);

// One month of the rotation.
struct SeasonMonth
{
    int year = 0;
    int month = 0;
    double growth = 0; // kg DM/ha/day, the budget's figure for the month
    // Days the month's growth takes from the residual to the entry cover;
    // none when nothing grows.
    std::optional<double> regrowthDays;
    // The rest the rotation uses: the regrowth days kept between the
    // minimum and the maximum, with two decimals as a sheet holds it.
    double rest = 0;
    // The paddocks do not regrow within the maximum rest (or do not grow).
    bool noRegrowth = false;
    double rotation = 0;       // days, the mode's LR
    std::vector<double> stays; // days, one per paddock
    double animals = 0;        // what the rotation carries, the mode's NRO_ANIM
    double herd = 0;           // the budget's herd, head
    bool overstocked = false;  // the herd is larger than what the rotation carries
};

struct SeasonTable
{
    QString modeKey;
    QString error;         // why there is no table; empty otherwise
    double entryCover = 0; // kg DM/ha: the paddocks' mean availability
    double residual = 0;   // kg DM/ha, the budget's
    double meanGrowth = 0; // kg DM/ha/day: the growth the mode was typed with
    std::vector<SeasonMonth> months;

    bool ok() const { return error.isEmpty(); }
};

// The paddocks and inputs a rotational mode is computed with in a month of
// growth `growth`: the rest as DESCANSO; for IGUAL the month's growth as
// CRECIMIENTO, for DIFERENTE each paddock's growth scaled by the month's
// growth over the plan's mean growth (every paddock at the month's growth
// when the plan's mean growth is 0). `table` comes sized.
struct SeasonMonthInputs
{
    std::vector<double> sheetInputs;
    PaddockTable paddocks;
};
SeasonMonthInputs seasonMonthInputs(const CalculationMode &mode,
                                    const std::vector<double> &sheetInputs,
                                    const PaddockTable &table, double meanGrowth, double growth,
                                    double rest);

// The rotation month by month over the budget's months: each month's
// regrowth, rest, rotation, stays and animals, computed by the rotational
// page's own computation on that month's growth and rest. `sheetInputs` and
// `paddocks` are the mode's as the page holds them; growth, residual and
// months come from the budget.
SeasonTable computeSeason(const CalculationMode &mode, const std::vector<double> &sheetInputs,
                          const PaddockTable &paddocks, const BudgetInputs &budget,
                          const SeasonSettings &settings);

// The rest used in a month: the regrowth days between the two bounds; the
// maximum when nothing grows or the regrowth needs more.
double seasonRest(std::optional<double> regrowthDays, const SeasonSettings &settings);

} // namespace tovel
