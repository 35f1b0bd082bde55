// The feed budget and grazing calendar of a plan in the running program: the
// Planificación page's buttons, one window of each, the calendar following
// the rotational page, and the budget and calendar settings saved with the
// plan, restored when a plan is opened and marking it modified.

#include "modalanswers.h"
#include "planfixtures.h"
#include "tovelfixture.h"

#include "app/core/exampledata.h"
#include "app/gui/datefield.h"
#include "app/gui/sheetview.h"
#include "app/gui/windowplacement.h"
#include "budget/gui/budgetwindow.h"
#include "calc/core/calculationmodes.h"
#include "app/core/paddocktable.h"
#include "calc/gui/calculatorpage.h"
#include "plan/core/planfile.h"
#include "plan/core/plansections.h"
#include "plan/gui/planningpage.h"
#include "plan/gui/plansectionwindows.h"
#include "plan/gui/plansession.h"
#include "schedule/gui/schedulewindow.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

using namespace tovel;

namespace {

CalculatorPage *rotationalPage()
{
    return control<CalculatorPage>(QStringLiteral("Pagina_ROTATIVO"));
}

// The worked example of ROTATIVO_DIFERENTE on the rotational page.
Plan examplePlan()
{
    Plan plan;
    const CalculationMode &mode = calculationMode(8);
    plan.inputsOf(mode) = example(8).values;
    plan.differentPaddocks = examplePaddockTable(example(8));
    plan.selected.insert(mode.pageKey, mode.key);
    plan.identity.establishment = QStringLiteral("La Esperanza");
    plan.identity.date = QStringLiteral("2026-12-16");
    return plan;
}

PlanSections typedSections()
{
    PlanSections s = defaultPlanSections(examplePlan(), QDate(2026, 7, 1));
    s.budget.setMonths(18);
    s.budget.residual = 300;
    s.budget.herd.at(0).unitsPerHead = 0.75;
    s.schedule.start = scheduleDateTime(QDate(2026, 12, 16), QTime(6, 0));
    s.schedule.days = 90;
    s.schedule.minimumRest = 40;
    return s;
}

// The message the calendar shows instead of a chart; empty while it shows one.
QString calendarMessage(ScheduleWindow *window)
{
    auto *stack = window->findChild<QStackedWidget *>();
    return stack && stack->currentIndex() == 1 ? window->schedule().error : QString();
}

} // namespace

class TestPlanSectionWindows : public QObject
{
    Q_OBJECT

private:
    MainWindow *m_window = nullptr;
    PlanSession *m_session = nullptr;
    PlanningPage *m_page = nullptr;
    PlanSectionWindows *m_windows = nullptr;
    QTemporaryDir m_dir;
    QString m_chosen;

    PlanSections savedSections(const QString &path)
    {
        const PlanReading reading = readPlanFile(path);
        const PlanSectionsReading sections = readPlanSections(reading, path, QDate::currentDate());
        if (!sections.ok())
            qWarning("%s", qPrintable(sections.error.message()));
        return sections.sections.value_or(PlanSections());
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_dir.isValid());
        const PlanningParts parts = startPlanning(&m_chosen);
        QVERIFY(parts.ok());
        m_window = parts.window;
        m_session = parts.session;
        m_windows = parts.windows;
        m_page = parts.page;
    }

    void init() { putAwayLeftovers(); }

    void buttonsInTheKeptPlaces()
    {
        auto *tabs = control<QTabWidget>(QStringLiteral("Tab_1"));
        tabs->setCurrentWidget(m_page);
        QTRY_VERIFY(m_page->isVisible());
        QPushButton *budget = control<QPushButton>(QStringLiteral("Boton_BALANCE"));
        QPushButton *calendar = control<QPushButton>(QStringLiteral("Boton_CALENDARIO"));
        QCOMPARE(budget, m_page->budgetButton());
        QCOMPARE(calendar, m_page->calendarButton());
        QCOMPARE(budget->text(), QStringLiteral("Balance forrajero"));
        QCOMPARE(calendar->text().simplified(), QStringLiteral("Calendario de pastoreo"));
        QCOMPARE(budget->geometry(), PlanningPage::laterButtonPlace(0));
        QCOMPARE(calendar->geometry(), PlanningPage::laterButtonPlace(1));
        for (QPushButton *button : {budget, calendar}) {
            QVERIFY(button->isVisible());
            QVERIFY(!button->icon().isNull());
            QCOMPARE(button->font(), m_page->openButton()->font());
            QCOMPARE(button->iconSize(), m_page->openButton()->iconSize());
            // The caption fits beside the picture.
            const QFontMetrics metrics(button->font());
            for (const QString &line : button->text().split(QLatin1Char('\n')))
                QVERIFY2(metrics.horizontalAdvance(line) + button->iconSize().width() + 12
                             <= button->width(),
                         qPrintable(line));
        }
        saveScreenshot(m_window, QStringLiteral("planificacion-botones"));
    }

    // Before any plan: the windows start from the rotational page's selected
    // mode, and the calendar takes that mode as computed on screen.
    void windowsStartFromTheScreen()
    {
        CalculatorPage *rotational = rotationalPage();
        QVERIFY(rotational);
        rotational->modeButton(2)->click();
        QCOMPARE(rotational->selectedPosition(), 2);
        rotational->applyExample(2, true);

        // Not computed yet: the calendar says so.
        m_page->calendarButton()->click();
        ScheduleWindow *calendar = m_windows->calendarWindow();
        QVERIFY(calendar);
        QVERIFY(QTest::qWaitForWindowExposed(calendar));
        QVERIFY2(calendarMessage(calendar).contains(QStringLiteral("no está calculado")),
                 qPrintable(calendarMessage(calendar)));

        // Computed on the page: the calendar draws its stays.
        {
            ModalAnswers answers;
            rotational->calculate(2, true);
            QCOMPARE(answers.boxes().size(), 0);
        }
        QTRY_VERIFY(m_windows->calendarWindow() && m_windows->calendarWindow()->isVisible()
                    && calendarMessage(m_windows->calendarWindow()).isEmpty());
        calendar = m_windows->calendarWindow();
        QCOMPARE(calendar->schedule().modeKey, QStringLiteral("ROTATIVO_DIFERENTE"));
        QVERIFY(std::abs(calendar->schedule().rotationLength - 72.0) < 1e-6);
        QVERIFY(calendar->schedule().start.time() == QTime(8, 0));

        // Shown again: the same window, in front.
        m_page->calendarButton()->click();
        QCOMPARE(m_windows->calendarWindow(), calendar);
        QVERIFY(calendar->isVisible());

        // Reset on the page, the calendar no longer has stays to show. The
        // window built anew stays where the user put it, at the size given.
        const QRect placed(calendar->geometry().topLeft() + QPoint(20, 30),
                           calendar->size() + QSize(30, 20));
        calendar->setGeometry(placed);
        QTRY_COMPARE(calendar->geometry(), placed);
        rotational->calculate(2, false);
        QTRY_VERIFY(m_windows->calendarWindow()
                    && !calendarMessage(m_windows->calendarWindow()).isEmpty());
        QVERIFY(m_windows->calendarWindow() != calendar);
        QVERIFY(m_windows->calendarWindow()->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(m_windows->calendarWindow()));
        QCOMPARE(m_windows->calendarWindow()->geometry(), placed);
        // And not moved back to the centre while its placement settles.
        const auto *placement = m_windows->calendarWindow()->findChild<WindowPlacement *>(
            QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(placement);
        QTRY_VERIFY(!placement->placing());
        QCOMPARE(m_windows->calendarWindow()->geometry(), placed);
        {
            ModalAnswers answers;
            rotational->calculate(2, true);
        }
        QTRY_VERIFY(calendarMessage(m_windows->calendarWindow()).isEmpty());
        saveScreenshot(m_windows->calendarWindow(),
                       QStringLiteral("calendario-desde-planificacion"));

        // The budget the page suggests, from this month.
        m_page->budgetButton()->click();
        BudgetWindow *budget = m_windows->budgetWindow();
        QVERIFY(budget);
        QVERIFY(QTest::qWaitForWindowExposed(budget));
        const CalculationMode &different = calculationMode(8);
        QVERIFY(budget->inputs()
                == rotationalBudget(different, example(8).values, examplePaddockTable(example(8)),
                                    QDate::currentDate()));
        QCOMPARE(budget->inputs().area, 108.0);
        saveScreenshot(budget, QStringLiteral("balance-desde-planificacion"));

        // Closed and shown again: the same window.
        budget->close();
        QTRY_VERIFY(!budget->isVisible());
        m_page->budgetButton()->click();
        QCOMPARE(m_windows->budgetWindow(), budget);
        QVERIFY(budget->isVisible());

        // What the windows show is what a plan saved now keeps.
        QVERIFY(m_session->currentSections().budget == budget->inputs());
        QVERIFY(m_session->currentSections().schedule == m_windows->calendarWindow()->settings());
    }

    void changesMarkThePlanAndAreSaved()
    {
        m_chosen = m_dir.filePath(QStringLiteral("esperanza.tovel"));
        QVERIFY(m_session->saveAsWithDialog());
        QCOMPARE(m_window->windowTitle(), QStringLiteral("Marvesta - esperanza.tovel[*]"));
        QVERIFY(!m_window->isWindowModified());
        QVERIFY(savedSections(m_chosen) == m_session->currentSections());

        // A budget change marks the plan.
        BudgetWindow *budget = m_windows->budgetWindow();
        QVERIFY(budget);
        auto *months = budget->findChild<QSpinBox *>(QStringLiteral("Spin_BALANCE_MESES"));
        QVERIFY(months);
        const int before = months->value();
        months->setValue(18);
        QTRY_VERIFY(m_window->isWindowModified());
        QVERIFY(m_session->isModified());
        // Undone, the mark goes.
        months->setValue(before);
        QTRY_VERIFY(!m_window->isWindowModified());
        months->setValue(18);
        QTRY_VERIFY(m_window->isWindowModified());

        // So does a calendar setting.
        ScheduleWindow *calendar = m_windows->calendarWindow();
        QVERIFY(calendar);
        auto *days = calendar->findChild<QSpinBox *>(QStringLiteral("Dias_Calendario"));
        QVERIFY(days);
        days->setValue(200);

        QVERIFY(m_session->save());
        QVERIFY(!m_window->isWindowModified());
        const PlanSections saved = savedSections(m_chosen);
        QCOMPARE(saved.budget.months, 18);
        QVERIFY(saved.budget == budget->inputs());
        QCOMPARE(saved.schedule.days, 200);

        // Reopened: the same budget and settings, unmodified.
        {
            ModalAnswers answers;
            QVERIFY(m_session->open(m_chosen));
            QCOMPARE(answers.boxes().size(), 0);
        }
        QVERIFY(m_session->currentSections() == saved);
        QCOMPARE(m_windows->budgetWindow()->inputs().months, 18);
        QVERIFY(!m_session->isModified());
        m_chosen.clear();
    }

    void openingRestoresTheSections()
    {
        const PlanSections typed = typedSections();
        const QString path = writeTestPlan(m_dir.path(), QStringLiteral("tipeado.tovel"),
                                           examplePlan(), planSectionsJson(typed));
        {
            ModalAnswers answers({QMessageBox::Discard});
            QVERIFY(m_session->open(path));
        }
        // A plan without a calendar id takes the one tovel-calc gives it,
        // and is not modified by it.
        PlanSections opened = typed;
        opened.schedule.calendarId = planCalendarId(typed.schedule, examplePlan().identity);
        QVERIFY(!opened.schedule.calendarId.isEmpty());
        QVERIFY(m_session->currentSections() == opened);
        QVERIFY(!m_session->isModified());
        // The windows shown show the plan's figures at once.
        QVERIFY(m_windows->budgetWindow()->inputs() == typed.budget);
        QTRY_VERIFY(m_windows->calendarWindow()
                    && m_windows->calendarWindow()->settings() == opened.schedule);
        ScheduleWindow *calendar = m_windows->calendarWindow();
        QVERIFY(calendar->isVisible());
        QCOMPARE(calendar->schedule().start, typed.schedule.start);
        // The calendar follows the season of the plan's budget and asks each
        // paddock to regrow from the budget's residual to the entry cover.
        const Plan shownPlan = examplePlan();
        const CalculationMode &rotational = selectedRotationalMode(shownPlan);
        const SeasonTable season =
            computeSeason(rotational, shownPlan.inputsOf(rotational),
                          shownPlan.paddocksOf(rotational), typed.budget, typed.season);
        QVERIFY(calendar->schedule().seasonal);
        QCOMPARE(calendar->schedule().regrowthNeeded,
                 std::max(season.entryCover - season.residual, 0.0));
        QCOMPARE(calendar->findChild<QSpinBox *>(QStringLiteral("Dias_Calendario"))->value(), 90);
        auto *notice =
            m_windows->budgetWindow()->findChild<QLabel *>(QStringLiteral("Label_BALANCE_AVISO"));
        QVERIFY(notice);
        QVERIFY(!notice->isVisible()); // a plan of this version

        // A plan saved before budgets and calendars: what its mode suggests.
        QJsonObject root = QJsonDocument::fromJson(planData(examplePlan())).object();
        root.insert(QStringLiteral("formatVersion"), 1);
        const QString older = m_dir.filePath(QStringLiteral("antiguo.tovel"));
        {
            QFile file(older);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QJsonDocument(root).toJson());
        }
        QVERIFY(m_session->open(older));
        PlanSections defaults = defaultPlanSections(examplePlan(), QDate::currentDate());
        defaults.schedule.calendarId = planCalendarId(defaults.schedule, examplePlan().identity);
        QVERIFY(m_session->currentSections() == defaults);
        QVERIFY(m_windows->budgetWindow()->inputs() == defaults.budget);
        QTRY_VERIFY(m_windows->calendarWindow()->settings() == defaults.schedule);
        QVERIFY(!m_session->isModified());
        // Its budget charged the forage offered: the window says, once, that
        // it now counts intake; the first change puts the notice away.
        QVERIFY(notice->isVisible());
        QVERIFY2(notice->text().contains(QStringLiteral("cuenta ahora lo que el rodeo come")),
                 qPrintable(notice->text()));
        QCOMPARE(m_windows->budgetWindow()->inputs().herd.at(0).intake, 2.5);
        auto *months =
            m_windows->budgetWindow()->findChild<QSpinBox *>(QStringLiteral("Spin_BALANCE_MESES"));
        months->setValue(months->value() == 6 ? 7 : 6);
        QVERIFY(!notice->isVisible());
        m_windows->showBudget();
        QVERIFY(!notice->isVisible());
    }

    void reseededFromTheRotation()
    {
        m_windows->showBudget();
        BudgetWindow *budget = m_windows->budgetWindow();
        const BudgetInputs suggested =
            defaultPlanSections(m_session->currentPlan(), QDate::currentDate()).budget;
        auto *area = budget->findChild<QLineEdit *>(QStringLiteral("Text_BALANCE_SUPERFICIE"));
        area->selectAll();
        QTest::keyClicks(area, QStringLiteral("12345"));
        QCOMPARE(budget->inputs().area, 12345.0);
        auto *reseed = budget->findChild<QPushButton *>(QStringLiteral("Boton_BALANCE_Rehacer"));
        QVERIFY(reseed);
        // Edited: it asks first, and "No" keeps the adviser's figures.
        {
            ModalAnswers answers({QMessageBox::No});
            reseed->click();
        }
        QCOMPARE(budget->inputs().area, 12345.0);
        {
            ModalAnswers answers({QMessageBox::Yes});
            reseed->click();
        }
        QCOMPARE(budget->inputs().area, suggested.area);
        QVERIFY(budget->inputs().herd == suggested.herd);
        QCOMPARE(budget->inputs().openingAvailability, suggested.openingAvailability);
        QVERIFY(m_session->isModified());
        // Not edited since: no question.
        reseed->click();
        QCOMPARE(budget->inputs().area, suggested.area);
    }

    // The budget begins in the plan's month and the calendar on its date
    // while the adviser leaves them so: a new plan date moves them, with the
    // growth kept to its months; ones set apart from it stay.
    void sectionsFollowThePlanDate()
    {
        PlanSections typed = typedSections(); // 18 months from December 2026
        typed.budget.setMonths(12);
        for (int i = 0; i < 12; ++i)
            typed.budget.growth[std::size_t(i)] = 10 + i; // December 10, ... November 21
        const QString path = writeTestPlan(m_dir.path(), QStringLiteral("fecha.tovel"),
                                           examplePlan(), planSectionsJson(typed));
        {
            ModalAnswers answers({QMessageBox::Discard});
            QVERIFY(m_session->open(path));
        }
        m_windows->showBudget();
        m_windows->showCalendar();
        auto *date = control<DateField>(QStringLiteral("Fecha_PLAN"));
        date->setDate(QDate(2027, 3, 10));
        const PlanSections moved = m_session->currentSections();
        QCOMPARE(moved.budget.firstYear, 2027);
        QCOMPARE(moved.budget.firstMonth, 3);
        QCOMPARE(moved.budget.growth.front(), 13.0); // March's
        QCOMPARE(moved.budget.growth.back(), 12.0);  // February's
        QVERIFY(m_windows->budgetWindow()->inputs() == moved.budget);
        QCOMPARE(moved.schedule.start, scheduleDateTime(QDate(2027, 3, 10), QTime(6, 0)));
        QTRY_COMPARE(m_windows->calendarWindow()->settings().start, moved.schedule.start);
        QTRY_VERIFY(m_session->isModified());

        // Set apart from the plan's date, they stay where the adviser put them.
        typed.budget.firstYear = 2026;
        typed.budget.firstMonth = 7;
        typed.schedule.start = scheduleDateTime(QDate(2026, 12, 20), QTime(6, 0));
        const QString apart = writeTestPlan(m_dir.path(), QStringLiteral("aparte.tovel"),
                                            examplePlan(), planSectionsJson(typed));
        {
            ModalAnswers answers({QMessageBox::Discard});
            QVERIFY(m_session->open(apart));
        }
        date->setDate(QDate(2027, 3, 10));
        QVERIFY(m_session->currentSections().budget == typed.budget);
        QCOMPARE(m_session->currentSections().schedule.start, typed.schedule.start);
    }

    void faultySectionRefusesTheFile()
    {
        // An unsaved budget change, which the refusal must keep.
        auto *months =
            m_windows->budgetWindow()->findChild<QSpinBox *>(QStringLiteral("Spin_BALANCE_MESES"));
        months->setValue(months->value() == 6 ? 7 : 6);
        QTRY_VERIFY(m_session->isModified());
        const PlanSections sectionsBefore = m_session->currentSections();
        const Plan planBefore = m_session->currentPlan();
        const QString pathBefore = m_session->path();

        QByteArray data = planData(examplePlan(), planSectionsJson(typedSections()));
        data.replace("\"liveWeight\": 410", "\"liveWeight\": -410");
        QVERIFY(data.contains("-410"));
        const QString path = m_dir.filePath(QStringLiteral("roto.tovel"));
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(data);
        }
        {
            ModalAnswers answers({QMessageBox::Discard, QMessageBox::Ok});
            QVERIFY(!m_session->open(path));
            QCOMPARE(answers.boxes().size(), 2);
            const QString text = answers.boxes().at(1).text;
            QVERIFY2(text.contains(QDir::toNativeSeparators(path)), qPrintable(text));
            QVERIFY2(
                text.contains(QStringLiteral("budget.herd[0].liveWeight: el valor es negativo")),
                qPrintable(text));
        }
        QVERIFY(m_session->currentSections() == sectionsBefore);
        QVERIFY(m_windows->budgetWindow()->inputs() == sectionsBefore.budget);
        QVERIFY(m_session->currentPlan() == planBefore);
        QCOMPARE(m_session->path(), pathBefore);
        QVERIFY(m_session->isModified());

        // Closing asks, since the budget change is unsaved.
        ModalAnswers closing({QMessageBox::Cancel});
        QVERIFY(!m_session->mayClose());
        QCOMPARE(closing.boxes().size(), 1);
        QCOMPARE(closing.boxes().first().text, QStringLiteral("¿Guardar los cambios del plan?"));
    }
};

QTEST_MAIN(TestPlanSectionWindows)
#include "test_plansectionwindows.moc"
