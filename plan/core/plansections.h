#pragma once

#include "budget/core/budgetinputs.h"
#include "plan/core/planfile.h"
#include "schedule/core/schedulesettings.h"
#include "budget/core/seasontable.h"

#include <QDate>
#include <QJsonObject>
#include <QString>

#include <optional>

namespace tovel {

struct CalculationMode;

// What a plan keeps beside the calculator pages, each in a top-level object
// of its own: the feed budget ("budget"), the grazing calendar's settings
// ("schedule") and the rests that bound the rotation month by month
// ("season").
struct PlanSections
{
    BudgetInputs budget;
    ScheduleSettings schedule;
    SeasonSettings season;
    // Read from a file whose budget charged the herd with its forage
    // allowance: the window says once that it now counts intake. Not part of
    // the plan.
    bool budgetNowIntake = false;

    bool operator==(const PlanSections &o) const
    {
        return budget == o.budget && schedule == o.schedule && season == o.season;
    }
    bool operator!=(const PlanSections &o) const { return !(*this == o); }
};

// The mode the rotational page shows in a plan: the one the plan selects,
// else the page's first.
const CalculationMode &selectedRotationalMode(const Plan &plan);

// The sections of a plan that has none yet: the budget its selected
// rotational mode suggests and the calendar's settings as first shown, both
// from the plan's date, or `today` when the plan has none.
PlanSections defaultPlanSections(const Plan &plan, const QDate &today);

// The outcome of reading the sections of a plan file: the sections, or the
// first fault, its field named from the plan's top ("budget.herd[0].head").
struct PlanSectionsReading
{
    std::optional<PlanSections> sections;
    PlanFileError error;

    bool ok() const { return sections.has_value(); }
};

// Reads the sections of a plan file already read and checked (`reading` ok);
// `path` names the file in messages. A section the file does not hold (one written before the
// section existed) takes its default for the plan read. A faulty section refuses the file.
PlanSectionsReading readPlanSections(const PlanReading &reading, const QString &path,
                                     const QDate &today);

// A plan file checked whole: the calculator pages and every section. The one
// way the program and tovel-calc read a plan, so that no reader takes a file
// another refuses.
struct WholePlanReading
{
    std::optional<Plan> plan;
    PlanSections sections;
    PlanFileError error;

    bool ok() const { return plan.has_value(); }
};
WholePlanReading readWholePlanFile(const QString &path, const QDate &today);
// The same over a file's content already read.
WholePlanReading readWholePlanData(const QByteArray &data, const QString &path, const QDate &today);

// The id that names the plan's events in the user's calendar: the one the
// plan keeps, else one made from its establishment and date, so that the
// program and tovel-calc name the events of a plan saved before it had one
// alike. The program gives a plan an id of its own when it first saves or
// exports it.
QString planCalendarId(const ScheduleSettings &settings, const PlanIdentity &identity);

// The sections as planData's `sections`.
QJsonObject planSectionsJson(const PlanSections &sections);

} // namespace tovel
