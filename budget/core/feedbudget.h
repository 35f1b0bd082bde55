#pragma once

#include "budget/core/budgetinputs.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace tovel {

// One month of the feed budget. Pasture figures of the whole area are in
// kg DM, those per hectare in kg DM/ha.
struct BudgetMonth
{
    int year = 0;
    int month = 0;         // 1 to 12
    int days = 0;          // calendar days, leap Februaries included
    double growthRate = 0; // kg DM/ha/day, as given
    double growth = 0;     // what the area grows in the month
    double need = 0;       // what the herd eats in the month (its intake)
    double supplement = 0; // the supplement planned, up to the need
    double eaten = 0;      // what the herd eats of the pasture
    double balance = 0;    // growth - need
    double balancePerHa = 0;
    double pastureEnd = 0;   // kg DM/ha standing at the month's end, at most the ceiling
    double deficit = 0;      // need neither the supplement nor the pasture covers
    double surplus = 0;      // pasture grown above the ceiling, to cut
    double daysAhead = 0;    // days of the herd's need left above the residual
    double carryingHead = 0; // head of the herd's mean animal the month's growth feeds
    double carryingUnitsPerHa = 0;
};

// The budget month by month, and the herd as it stands.
struct BudgetResult
{
    std::vector<BudgetMonth> months;
    double deficitTotal = 0;
    double surplusTotal = 0;
    double head = 0;      // the whole herd
    double dailyNeed = 0; // kg DM per day: the herd's intake
    // kg DM per day planned: the most of any month, and the least (the same
    // when every category gets the same supplement every month).
    double dailySupplement = 0;
    double dailySupplementLeast = 0;
    double meanUnitsPerHead = 0; // in the budget's unit
    double unitsPerHa = 0;       // the herd's stocking in that unit
    QStringList warnings;        // texts for a person; they never stop the budget
};

// The month-by-month pasture budget. The herd's need is its intake, head x
// live weight x intake; the supplement planned covers part of it first. The
// herd grazes only the pasture above the residual: what of the rest of its
// need that pasture cannot give is the month's deficit (to supply, or to
// remove by destocking), never more than the need itself. Pasture left above
// the ceiling is not carried into the next month but counted as surplus.
// Divisions by 0 give 0.
BudgetResult computeBudget(const BudgetInputs &inputs);

// "2026-07": a month as plan files and data exports write it.
QString monthKey(int year, int month);

// "Julio 2026": a month for a person.
QString monthLabel(int year, int month);

// The words below the month table: the months in deficit and the total to
// supply, or that no month falls short; then the months with surplus and its
// total, when there are any.
QString budgetSummary(const BudgetResult &result);

// A figure of the budget with two decimals, halves away from zero, however
// large ("133920.00"): month totals go beyond what a sheet cell shows.
QString budgetFigure(double value);

// A number of head as a person writes it: whole ("150") when it is, with two
// decimals otherwise (a category may count a share of an animal).
QString headCount(double value);
// The supplement planned per day, kg DM: "120.00", or "60.00 a 120.00" when
// it changes from month to month.
QString plannedSupplement(const BudgetResult &result);
// A category's supplement per head per day as its row shows it: the figure,
// or "por mes" when it has one for each month.
QString categorySupplement(const HerdCategory &category);

} // namespace tovel
