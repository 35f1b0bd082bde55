#pragma once

#include "budget/core/animalunit.h"
#include "app/core/paddocktable.h"

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

namespace tovel {

struct CalculationMode;

// One category of the herd: how many head, their mean live weight (kg), what
// each eats (intake, % of live weight per day) and the supplement planned for
// each (kg DM per head per day). Intake is what the animals eat, not the
// forage allowance the calculator pages offer them: the allowance is several
// times the intake, and a budget charged with it asks for feed the herd
// cannot eat. The units per head follow from the live weight unless the
// adviser gave the value of the table they use.
struct HerdCategory
{
    // Dry matter intake of grazing cattle, % of live weight per day.
    static constexpr double DEFAULT_INTAKE = 2.5;

    QString name;
    double head = 0;
    double liveWeight = 0;
    double intake = DEFAULT_INTAKE;
    // The same supplement every month, or, when `supplementByMonth` holds one
    // value per month of the budget, that month's.
    double supplement = 0;
    std::vector<double> supplementByMonth;
    std::optional<double> unitsPerHead;

    // The supplement per head per day in the budget's month `index` (from 0).
    double supplementIn(std::size_t index) const
    {
        return supplementByMonth.empty()          ? supplement
               : index < supplementByMonth.size() ? supplementByMonth[index]
                                                  : supplementByMonth.back();
    }

    bool operator==(const HerdCategory &o) const
    {
        return name == o.name && head == o.head && liveWeight == o.liveWeight && intake == o.intake
               && supplement == o.supplement && supplementByMonth == o.supplementByMonth
               && unitsPerHead == o.unitsPerHead;
    }
};

// The units per head a category counts in `unit`: the adviser's value, or the
// metabolic-weight conversion of its live weight.
double unitsPerHead(const HerdCategory &category, AnimalUnit unit);

// Everything the feed budget is computed from.
struct BudgetInputs
{
    static constexpr int MAX_MONTHS = 24;
    // More categories than any herd is divided into.
    static constexpr int MAX_CATEGORIES = 200;

    int firstYear = 2000;
    int firstMonth = 1; // 1 to 12
    int months = 12;    // 1 to MAX_MONTHS
    double area = 0;    // ha
    AnimalUnit unit = AnimalUnit::EV;
    // Pasture cover above the ceiling is not carried forward: it is the
    // month's surplus, to cut for hay or silage.
    static constexpr double DEFAULT_CEILING = 3000;

    double openingAvailability = 0;   // kg DM/ha
    double residual = 0;              // kg DM/ha
    double ceiling = DEFAULT_CEILING; // kg DM/ha
    // The growth curve the growth, residual and ceiling came from; empty when
    // the adviser typed them.
    QString curve;
    // Pasture growth of each month from the first, kg DM/ha/day; `months`
    // values.
    std::vector<double> growth;
    std::vector<HerdCategory> herd;

    // Changes the number of months: growth (and supplement by month) values
    // beyond it are dropped, new months take those of the last one (0 when
    // there is none).
    void setMonths(int count);
    // Moves the period to begin in `year`/`month`, as long as it was. Growth
    // and supplement by month belong to calendar months: a month the period
    // held before keeps its values, and a month new to it takes those of the
    // same month of the year when the period held that, else those of the
    // old first month.
    void startAt(int year, int month);

    bool operator==(const BudgetInputs &o) const
    {
        return firstYear == o.firstYear && firstMonth == o.firstMonth && months == o.months
               && area == o.area && unit == o.unit && openingAvailability == o.openingAvailability
               && residual == o.residual && ceiling == o.ceiling && curve == o.curve
               && growth == o.growth && herd == o.herd;
    }
};

// A budget of twelve months from `today`'s month with nothing else known: no
// area, no herd, no growth.
BudgetInputs emptyBudget(const QDate &today);

// A sheet input of a mode by its model variable, as the sheet shows it (two
// decimals); 0 when the mode has no such row.
double shownSheetInput(const CalculationMode &mode, const std::vector<double> &sheetInputs,
                       const char *variable);

// A rotational mode's paddock table sized as the page sizes it before every
// computation, from the paddock count (and, for equal paddocks, the
// availability and growth) of its sheet.
PaddockTable pageSizedTable(const CalculationMode &mode, const std::vector<double> &sheetInputs,
                            PaddockTable paddocks);

// The budget a rotational mode suggests: twelve months from `today`'s month,
// the total area of the paddocks, the mean availability as the opening one,
// the mean growth in every month, residual 0 (the budget warns of it), and
// one category "Rodeo" with the mode's animals (whole head) and PV eating the
// default intake. `sheetInputs` are the mode's
// input quantities in row order, `paddocks` its paddock table, as the page
// holds them. Figures are taken as a sheet shows them, with two decimals, so
// that they can be saved and read back unchanged. A mode without paddocks
// gives the empty budget.
BudgetInputs rotationalBudget(const CalculationMode &mode, const std::vector<double> &sheetInputs,
                              const PaddockTable &paddocks, const QDate &today);

} // namespace tovel
