#pragma once

#include "calc/core/calculation.h"
#include "plan/core/plansections.h"
#include "plan/gui/planscreen.h"
#include "schedule/core/grazingschedule.h"

#include <QDate>
#include <QObject>
#include <QPointer>

#include <optional>

class QTimer;
class QWidget;

namespace tovel {

class BudgetWindow;
class CalculatorPage;
class ScheduleWindow;

// The "Balance forrajero" and "Calendario de pastoreo" windows of the plan on
// screen, one of each, and the budget and calendar settings they hold for the
// plan. Until a plan gives them, each starts, when first shown, from what the
// rotational page's selected mode suggests. The calendar follows that mode as
// computed on screen: computed again, or reset, it is drawn again.
class PlanSectionWindows : public QObject
{
    Q_OBJECT
public:
    PlanSectionWindows(QWidget *window, PlanScreen screen, QObject *parent = nullptr);

    // What the plan keeps of them: the budget and the calendar settings held,
    // or what the screen suggests for those not held yet.
    PlanSections sections() const;
    // Holds a plan's sections (opened or saved); windows shown show them.
    void setSections(const PlanSections &sections);
    // The plan's date (invalid: none, so today). Sections not held yet begin
    // on it; a held budget that began in the old date's month and a calendar
    // that began on the old date move with it.
    void setPlanDate(const QDate &date);

    // Shows the window and brings it to the front, making it when needed.
    void showBudget();
    void showCalendar();

    BudgetWindow *budgetWindow() const { return m_budgetWindow; }
    // Null while no calendar is shown (closing the window deletes it).
    ScheduleWindow *calendarWindow() const;

signals:
    // The user changed the budget or a calendar setting, or they moved with
    // the plan's date.
    void edited();
    // The calendar was exported: sections().schedule holds the calendar id
    // and the record of what was sent.
    void calendarExported();

private:
    // The rotational page's selected mode and, when the page shows it
    // computed, its result.
    struct Rotation
    {
        const CalculationMode *mode = nullptr;
        std::optional<CalculationResult> result;
    };
    Rotation currentRotation() const;
    CalculatorPage *rotationalPage() const;
    void makeCalendar(const Rotation &rotation);
    void refreshCalendar();
    void giveBudgetItsRotation();
    void reseedBudget();
    // The screen's plan with the plan's date.
    Plan datedPlan() const;

    QWidget *m_window;
    PlanScreen m_screen;
    QDate m_planDate;
    std::optional<BudgetInputs> m_budget;
    std::optional<ScheduleSettings> m_schedule;
    SeasonSettings m_season;
    // The budget was changed by hand since it was last made from the rotation.
    bool m_budgetEdited = false;
    // The plan held came from an older version: the budget window says once
    // that it now counts intake.
    bool m_sayIntake = false;
    BudgetWindow *m_budgetWindow = nullptr;
    QPointer<ScheduleWindow> m_calendarWindow;
    // What the calendar shown was drawn from.
    RotationStaysReading m_calendarStays;
    BudgetInputs m_calendarBudget;
    SeasonSettings m_calendarSeason;
    QTimer *m_rotationCheck;
};

} // namespace tovel
