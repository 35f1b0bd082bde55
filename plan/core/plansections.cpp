#include "plan/core/plansections.h"

#include "budget/core/budgetjson.h"
#include "calc/core/calculationmodes.h"
#include "plan/core/planupgrade.h"
#include "schedule/core/icalendar.h"

namespace tovel {

namespace {

const QString budgetField = QStringLiteral("budget");
const QString scheduleField = QStringLiteral("schedule");
const QString seasonField = QStringLiteral("season");

// The plan's own date starts its season; without one, today does.
QDate planStart(const Plan &plan, const QDate &today)
{
    const QDate date = QDate::fromString(plan.identity.date, Qt::ISODate);
    return date.isValid() ? date : today;
}

} // namespace

const CalculationMode &selectedRotationalMode(const Plan &plan)
{
    const CalculationMode &first = calculationMode(7);
    const CalculationMode *mode =
        findCalculationMode(plan.selected.value(first.pageKey, first.key));
    return mode && mode->usesPaddocks() ? *mode : first;
}

PlanSections defaultPlanSections(const Plan &plan, const QDate &today)
{
    const CalculationMode &mode = selectedRotationalMode(plan);
    const QDate start = planStart(plan, today);
    PlanSections sections;
    sections.budget = rotationalBudget(mode, plan.inputsOf(mode), plan.paddocksOf(mode), start);
    sections.schedule = defaultScheduleSettings(start);
    return sections;
}

PlanSectionsReading readPlanSections(const PlanReading &reading, const QString &path,
                                     const QDate &today)
{
    PlanSectionsReading result;
    if (!reading.ok()) {
        result.error = reading.error;
        return result;
    }
    PlanSections sections;

    const QDate start = planStart(*reading.plan, today);
    sections.budgetNowIntake = reading.root.value(QLatin1String(BUDGET_NOW_INTAKE_MARK)).toBool();
    const QJsonValue budget = reading.root.value(budgetField);
    if (budget.isUndefined()) {
        sections.budget = defaultPlanSections(*reading.plan, today).budget;
    } else {
        if (!budget.isObject()) {
            result.error = {path, budgetField, QStringLiteral("no es un objeto")};
            return result;
        }
        BudgetJsonError error;
        const std::optional<BudgetInputs> read = budgetFromJson(budget.toObject(), &error);
        if (!read) {
            result.error = {path, error.field, error.reason};
            return result;
        }
        sections.budget = *read;
    }

    const ScheduleSettingsReading schedule =
        readScheduleSettings(reading.root.value(scheduleField), start);
    if (!schedule.ok()) {
        result.error = {path, schedule.field, schedule.reason};
        return result;
    }
    sections.schedule = schedule.settings;

    const SeasonSettingsReading season = readSeasonSettings(reading.root.value(seasonField));
    if (!season.ok()) {
        result.error = {path, season.field, season.reason};
        return result;
    }
    sections.season = season.settings;

    result.sections = std::move(sections);
    return result;
}

namespace {

WholePlanReading wholePlan(const PlanReading &reading, const QString &path, const QDate &today)
{
    WholePlanReading whole;
    PlanSectionsReading sections = readPlanSections(reading, path, today);
    if (!sections.ok()) {
        whole.error = sections.error;
        return whole;
    }
    whole.plan = reading.plan;
    whole.sections = std::move(*sections.sections);
    return whole;
}

} // namespace

WholePlanReading readWholePlanFile(const QString &path, const QDate &today)
{
    return wholePlan(readPlanFile(path), path, today);
}

WholePlanReading readWholePlanData(const QByteArray &data, const QString &path, const QDate &today)
{
    return wholePlan(readPlanData(data, path), path, today);
}

QString planCalendarId(const ScheduleSettings &settings, const PlanIdentity &identity)
{
    if (!settings.calendarId.isEmpty())
        return settings.calendarId;
    return derivedCalendarId(identity.establishment + QLatin1Char('\n') + identity.date);
}

QJsonObject planSectionsJson(const PlanSections &sections)
{
    QJsonObject object;
    object.insert(budgetField, budgetToJson(sections.budget));
    object.insert(scheduleField, scheduleSettingsToJson(sections.schedule));
    object.insert(seasonField, seasonSettingsToJson(sections.season));
    return object;
}

} // namespace tovel
