#pragma once

#include "cli/core/calcrun.h"
#include "schedule/core/schedulerun.h"

#include <QStringList>

namespace tovel {

struct Plan;
struct PlanSections;

// Whether the arguments ask for a plan's feed budget (--budget) or its
// grazing calendar (--schedule). --help keeps its meaning.
bool asksForBudget(const QStringList &arguments);
bool asksForSchedule(const QStringList &arguments);
bool asksForSeason(const QStringList &arguments);

// tovel-calc --budget FILE.tovel [--format text|csv|json]: the month table of
// the plan's feed budget (the budget it suggests when it holds none).
// Throws UsageError for a mistake in the arguments or the plan file (nothing
// is written then) and SystemError when the output cannot be written.
void runBudget(const QStringList &arguments, const OutputSink &out);

// tovel-calc --season FILE.tovel [--format text|csv|json]: the rotation of
// the plan's selected rotational mode month by month over its budget's
// months, under the plan's season settings. Errors as runBudget.
void runSeason(const QStringList &arguments, const OutputSink &out);

// tovel-calc --schedule FILE.tovel [--from DATE] [--days N]
// [--format text|csv|json|ics]: the grazing calendar of the plan's selected
// rotational mode, computed as CALCULAR computes it, under the plan's
// calendar settings with --from and --days put in their place. The mode's
// warnings go to `err`. Errors as runBudget; a mode that gives no calendar
// (every stay 0) is a mistake in the plan.
void runScheduleCommand(const QStringList &arguments, const OutputSink &out, const OutputSink &err);

// The calendar a plan gives, as --schedule computes it, with `settings` in
// place of the plan's own; the UIDs name the plan by its calendar id (see
// planCalendarId), and the record of what was exported gives SEQUENCEs and
// cancellations. The manual quotes it.
// The mode's warnings go to `warnings`, one line each, when it is given.
ScheduleRun planSchedule(const Plan &plan, const PlanSections &sections,
                         const ScheduleSettings &settings, OutputFormat format,
                         const QDateTime &exportedAt, QByteArray *warnings = nullptr);

} // namespace tovel
