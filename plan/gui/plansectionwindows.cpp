#include "plan/gui/plansectionwindows.h"

#include "app/core/programclock.h"
#include "app/core/grazingmodel.h"
#include "app/gui/sheetview.h"
#include "app/gui/windowplacement.h"
#include "budget/gui/budgetwindow.h"
#include "calc/core/calculationmodes.h"
#include "calc/gui/calculatorpage.h"
#include "schedule/gui/schedulewindow.h"

#include <QDate>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

namespace tovel {

namespace {

bool sameStays(const RotationStaysReading &a, const RotationStaysReading &b)
{
    return a.error == b.error && a.rotation.modeKey == b.rotation.modeKey
           && a.rotation.stays == b.rotation.stays && a.rotation.rest == b.rotation.rest;
}

void bringToFront(QWidget *window)
{
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace

PlanSectionWindows::PlanSectionWindows(QWidget *window, PlanScreen screen, QObject *parent)
    : QObject(parent), m_window(window), m_screen(std::move(screen)),
      m_rotationCheck(new QTimer(this))
{
    setObjectName(QStringLiteral("VentanasPlan"));
    // The rotational page's results change or are reset in bursts (a sheet,
    // then its rows); the calendar looks once they have settled.
    m_rotationCheck->setSingleShot(true);
    m_rotationCheck->setInterval(0);
    connect(m_rotationCheck, &QTimer::timeout, this, &PlanSectionWindows::refreshCalendar);
    if (CalculatorPage *page = rotationalPage()) {
        const auto check = [this] {
            if (m_calendarWindow)
                m_rotationCheck->start();
        };
        for (int position : {1, 2}) {
            QAbstractItemModel *results = page->resultSheet(position)->model();
            connect(results, &QAbstractItemModel::dataChanged, this, check);
            connect(results, &QAbstractItemModel::modelReset, this, check);
            connect(results, &QAbstractItemModel::rowsInserted, this, check);
            connect(results, &QAbstractItemModel::rowsRemoved, this, check);
            connect(page->modeButton(position), &QPushButton::clicked, this, check);
        }
    }
}

CalculatorPage *PlanSectionWindows::rotationalPage() const
{
    for (CalculatorPage *page : m_screen.pages()) {
        if (page->mode(1).usesPaddocks())
            return page;
    }
    return nullptr;
}

Plan PlanSectionWindows::datedPlan() const
{
    Plan plan = m_screen.capture();
    plan.identity.date = m_planDate.isValid() ? m_planDate.toString(Qt::ISODate) : QString();
    return plan;
}

PlanSections PlanSectionWindows::sections() const
{
    PlanSections sections;
    if (!m_budget || !m_schedule)
        sections = defaultPlanSections(datedPlan(), programToday());
    if (m_budget)
        sections.budget = *m_budget;
    if (m_schedule)
        sections.schedule = *m_schedule;
    sections.season = m_season;
    return sections;
}

void PlanSectionWindows::setSections(const PlanSections &sections)
{
    m_budget = sections.budget;
    m_schedule = sections.schedule;
    m_season = sections.season;
    m_budgetEdited = false;
    m_sayIntake = sections.budgetNowIntake;
    if (m_budgetWindow && !(m_budgetWindow->inputs() == sections.budget))
        m_budgetWindow->setInputs(sections.budget);
    if (m_budgetWindow) {
        giveBudgetItsRotation();
        if (m_sayIntake) {
            m_budgetWindow->showIntakeNotice();
            m_sayIntake = false;
        }
    }
    refreshCalendar();
}

void PlanSectionWindows::setPlanDate(const QDate &date)
{
    const QDate before = m_planDate.isValid() ? m_planDate : programToday();
    m_planDate = date;
    const QDate after = date.isValid() ? date : programToday();
    if (before == after)
        return;
    bool moved = false;
    if (m_budget && m_budget->firstYear == before.year() && m_budget->firstMonth == before.month()
        && (after.year() != before.year() || after.month() != before.month())) {
        m_budget->startAt(after.year(), after.month());
        if (m_budgetWindow)
            m_budgetWindow->setInputs(*m_budget);
        moved = true;
    }
    if (m_schedule && m_schedule->start.date() == before) {
        m_schedule->start = scheduleDateTime(after, m_schedule->start.time());
        moved = true;
    }
    if (!moved)
        return;
    refreshCalendar();
    emit edited();
}

void PlanSectionWindows::showBudget()
{
    if (!m_budgetWindow) {
        if (!m_budget)
            m_budget = sections().budget;
        m_budgetWindow = new BudgetWindow(*m_budget, m_window);
        connect(m_budgetWindow, &BudgetWindow::inputsChanged, this, [this] {
            m_budget = m_budgetWindow->inputs();
            m_budgetEdited = true;
            if (m_calendarWindow)
                m_rotationCheck->start();
            emit edited();
        });
        connect(m_budgetWindow, &BudgetWindow::seasonChanged, this, [this] {
            m_season = m_budgetWindow->season();
            if (m_calendarWindow)
                m_rotationCheck->start();
            emit edited();
        });
        connect(m_budgetWindow, &BudgetWindow::reseedRequested, this,
                &PlanSectionWindows::reseedBudget);
    }
    // The rotational page may have changed since the window was last shown.
    giveBudgetItsRotation();
    if (m_sayIntake) {
        m_budgetWindow->showIntakeNotice();
        m_sayIntake = false;
    }
    bringToFront(m_budgetWindow);
}

void PlanSectionWindows::giveBudgetItsRotation()
{
    if (!m_budgetWindow)
        return;
    const Plan plan = m_screen.capture();
    const CalculationMode &mode = selectedRotationalMode(plan);
    m_budgetWindow->setRotation({&mode, plan.inputsOf(mode), plan.paddocksOf(mode)}, m_season);
}

void PlanSectionWindows::reseedBudget()
{
    if (!m_budgetWindow)
        return;
    if (m_budgetEdited) {
        const auto answer = QMessageBox::question(
            m_budgetWindow, QStringLiteral("TOVEL - Balance forrajero"),
            QStringLiteral("ADVERTENCIA!\nEl balance fue modificado. ¿Reemplazar el rodeo, la "
                           "superficie, la disponibilidad y el crecimiento por los de la "
                           "página \"Pastoreo Rotativo\"?"));
        if (answer != QMessageBox::Yes)
            return;
    }
    // Herd, area, cover and growth from the rotation; the period, residual,
    // ceiling and unit stay as the adviser set them.
    const BudgetInputs fresh = defaultPlanSections(datedPlan(), programToday()).budget;
    BudgetInputs budget = m_budgetWindow->inputs();
    budget.herd = fresh.herd;
    budget.area = fresh.area;
    budget.openingAvailability = fresh.openingAvailability;
    budget.growth.assign(budget.growth.size(), fresh.growth.empty() ? 0.0 : fresh.growth.front());
    budget.curve.clear();
    m_budget = budget;
    m_budgetWindow->setInputs(budget);
    giveBudgetItsRotation();
    m_budgetEdited = false;
    emit edited();
}

ScheduleWindow *PlanSectionWindows::calendarWindow() const
{
    return m_calendarWindow;
}

void PlanSectionWindows::showCalendar()
{
    if (m_calendarWindow)
        refreshCalendar();
    else
        makeCalendar(currentRotation());
    bringToFront(m_calendarWindow);
}

PlanSectionWindows::Rotation PlanSectionWindows::currentRotation() const
{
    Rotation rotation;
    CalculatorPage *page = rotationalPage();
    if (!page) {
        rotation.mode = &calculationMode(7);
        return rotation;
    }
    const int position = page->selectedPosition();
    rotation.mode = &page->mode(position);
    // The print button is enabled exactly while the mode shows its results.
    if (!page->printButton(position)->isEnabled())
        return rotation;
    // The page keeps no result but its sheets' display form: the stays are
    // computed again, at full precision, from what the page holds.
    const Plan plan = m_screen.capture();
    GrazingModel model;
    model.RESTABLECER_VALORES_ORIGINALES_MODELO();
    rotation.result = computeMode(*rotation.mode, model, plan.inputsOf(*rotation.mode),
                                  plan.paddocksOf(*rotation.mode));
    return rotation;
}

void PlanSectionWindows::makeCalendar(const Rotation &rotation)
{
    const CalculationResult *result = rotation.result ? &*rotation.result : nullptr;
    if (!m_schedule)
        m_schedule = sections().schedule;
    m_calendarStays = rotationStays(*rotation.mode, result);
    // The stays follow the months of the plan's budget.
    const Plan plan = m_screen.capture();
    const BudgetInputs budget = m_budget ? *m_budget : sections().budget;
    const SeasonTable season = computeSeason(*rotation.mode, plan.inputsOf(*rotation.mode),
                                             plan.paddocksOf(*rotation.mode), budget, m_season);
    m_calendarBudget = budget;
    m_calendarSeason = m_season;
    m_calendarWindow = new ScheduleWindow(*rotation.mode, result, *m_schedule, m_window, &season);
    connect(m_calendarWindow, &ScheduleWindow::settingsChanged, this,
            [this](const ScheduleSettings &settings) {
                m_schedule = settings;
                emit edited();
            });
    connect(m_calendarWindow, &ScheduleWindow::calendarExported, this,
            [this](const ScheduleSettings &settings) {
                m_schedule = settings;
                emit calendarExported();
            });
}

void PlanSectionWindows::refreshCalendar()
{
    if (!m_calendarWindow)
        return;
    // An export in progress holds the window: it is replaced once the export
    // has ended and recorded what it sent.
    if (m_calendarWindow->isExporting()) {
        QTimer::singleShot(100, this, &PlanSectionWindows::refreshCalendar);
        return;
    }
    const Rotation rotation = currentRotation();
    const RotationStaysReading stays =
        rotationStays(*rotation.mode, rotation.result ? &*rotation.result : nullptr);
    // The stays follow the budget's months: a changed budget or season
    // redraws the calendar too.
    const BudgetInputs budget = m_budget ? *m_budget : sections().budget;
    if (sameStays(stays, m_calendarStays) && m_schedule
        && m_calendarWindow->settings() == *m_schedule && budget == m_calendarBudget
        && m_season == m_calendarSeason)
        return;
    // The window reads its rotation once: a new one takes the old one's place.
    ScheduleWindow *old = m_calendarWindow;
    const bool shown = old->isVisible();
    makeCalendar(rotation);
    takePlaceOf(m_calendarWindow, old);
    old->hide();
    old->deleteLater();
    if (shown)
        m_calendarWindow->show();
}

} // namespace tovel
