// A plan's grazing calendar sent again and again into a user's calendar
// (khal standing in for a phone): whatever happens to the plan in between,
// the calendar is left holding exactly the plan's current moves. One plan is
// followed through the tests in order: tovel-calc and the program name its
// events alike; reopened after "No guardar"; a changed visit; a shorter
// horizon; saved under another name for next season.

#include "khalcalendar.h"
#include "modalanswers.h"
#include "planfixtures.h"
#include "tovelfixture.h"

#include "app/core/exampledata.h"
#include "calc/core/calculationmodes.h"
#include "calc/gui/calculatorpage.h"
#include "app/core/paddocktable.h"
#include "plan/core/planfile.h"
#include "plan/core/plansections.h"
#include "plan/gui/planningpage.h"
#include "plan/gui/plansectionwindows.h"
#include "plan/gui/plansession.h"
#include "schedule/gui/schedulewindow.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QFile>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <map>
#include <set>

#include "../core/tovelcalcprocess.h"

using namespace tovel;

namespace {

// The worked example of ROTATIVO_DIFERENTE, saved before plans kept a
// calendar id: a year from 16/12/2026 08:00 at the stays' exact instants.
QString writeOldPlan(const QString &path)
{
    Plan plan;
    const CalculationMode &mode = calculationMode(8);
    plan.inputsOf(mode) = example(8).values;
    plan.differentPaddocks = examplePaddockTable(example(8));
    plan.selected.insert(mode.pageKey, mode.key);
    plan.identity.establishment = QStringLiteral("La Esperanza");
    plan.identity.date = QStringLiteral("2026-12-16");
    PlanSections sections = defaultPlanSections(plan, QDate(2026, 12, 16));
    sections.schedule.start = scheduleDateTime(QDate(2026, 12, 16), QTime(8, 0));
    sections.schedule.days = 365;
    sections.schedule.fixedHour.reset();
    QString error;
    if (!writePlanFile(path, plan, &error, planSectionsJson(sections)))
        return error;
    return QString();
}

// What a calendar should hold of a window's calendar: "UID|start".
QStringList expected(const ScheduleWindow *window)
{
    QStringList out;
    const GrazingSchedule &s = window->schedule();
    for (const ScheduleVisit &v : s.visits)
        out << QStringLiteral("%1-p%2-v%3@tovel|%4")
                   .arg(window->settings().calendarId)
                   .arg(v.paddock)
                   .arg(v.number)
                   .arg(s.instant(v.entryMinute).toString(QStringLiteral("dd/MM/yyyy HH:mm")));
    out.sort();
    return out;
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// An export without its DTSTAMP lines, the one thing that differs between
// two exports of the same plan at different times.
QByteArray withoutStamps(const QByteArray &ics)
{
    QByteArray out;
    for (const QByteArray &line : ics.split('\n'))
        if (!line.startsWith("DTSTAMP:"))
            out += line + '\n';
    return out;
}

// Each event's SEQUENCE and DTSTART by UID.
std::map<QByteArray, std::pair<int, QByteArray>> sequences(const QByteArray &ics)
{
    std::map<QByteArray, std::pair<int, QByteArray>> out;
    QByteArray uid;
    int sequence = -1;
    for (const QByteArray &raw : ics.split('\n')) {
        const QByteArray line = raw.trimmed();
        if (line.startsWith("UID:"))
            uid = line.mid(4);
        else if (line.startsWith("SEQUENCE:"))
            sequence = line.mid(9).toInt();
        else if (line.startsWith("DTSTART:"))
            out[uid] = {sequence, line.mid(8)};
    }
    return out;
}

} // namespace

class TestCalendarScenarios : public QObject
{
    Q_OBJECT

private:
    MainWindow *m_window = nullptr;
    PlanSession *m_session = nullptr;
    PlanSectionWindows *m_windows = nullptr;
    PlanningPage *m_page = nullptr;
    QTemporaryDir m_dir;
    QString m_chosen;
    QString m_plan;
    KhalCalendar m_khal;
    int m_exports = 0;
    // The last file exported, and what the calendar must hold of this plan.
    QString m_last;
    QStringList m_current;
    // What the calendar holds of the first plan, saved after its export.
    QStringList m_khalFirst;

    // The calendar's events of another plan than the first: everything but
    // that plan's.
    QStringList withoutFirst(QStringList events) const
    {
        for (const QString &event : m_khalFirst)
            events.removeOne(event);
        return events;
    }

    ScheduleWindow *calendar()
    {
        m_page->calendarButton()->click();
        ScheduleWindow *window = m_windows->calendarWindow();
        if (window && !QTest::qWaitForWindowExposed(window))
            return nullptr;
        return window;
    }

    // Exports the calendar shown and imports it into the user's calendar.
    QString exportAndImport(ScheduleWindow *window)
    {
        m_last = m_dir.filePath(QStringLiteral("pastoreo-%1.ics").arg(++m_exports));
        if (!window->exportCalendar(m_last))
            return QStringLiteral("export failed");
        return m_khal.import(m_last);
    }

    CalcRun toolExport(const QString &plan)
    {
        return runCalc({QStringLiteral("--schedule"), plan, QStringLiteral("--format"),
                        QStringLiteral("ics")});
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_dir.isValid());
        QVERIFY2(m_khal.problem().isEmpty(), qPrintable(m_khal.problem()));
        const PlanningParts parts = startPlanning(&m_chosen);
        QVERIFY(parts.ok());
        m_window = parts.window;
        m_session = parts.session;
        m_windows = parts.windows;
        m_page = parts.page;
        m_plan = m_dir.filePath(QStringLiteral("esperanza.tovel"));
        QCOMPARE(writeOldPlan(m_plan), QString());
    }

    // A plan never saved: its first export fixes its id, closing asks to
    // save it, and saving keeps that id and what was sent.
    void unsavedPlanKeepsItsFirstId()
    {
        QVERIFY(m_session->path().isEmpty());
        auto *rotational = control<CalculatorPage>(QStringLiteral("Pagina_ROTATIVO"));
        QVERIFY(rotational);
        rotational->modeButton(2)->click();
        rotational->applyExample(2, true);
        {
            ModalAnswers answers;
            rotational->calculate(2, true);
        }
        ScheduleWindow *window = calendar();
        QVERIFY(window);
        QTRY_VERIFY(m_windows->calendarWindow()->schedule().ok());
        window = m_windows->calendarWindow();
        QVERIFY(window->settings().calendarId.isEmpty());
        QCOMPARE(exportAndImport(window), QString());
        const QString id = window->settings().calendarId;
        QVERIFY(!id.isEmpty());
        QCOMPARE(withoutFirst(m_khal.liveEvents()), expected(window));
        {
            ModalAnswers answers({QMessageBox::Cancel});
            QVERIFY(!m_session->mayClose());
            QCOMPARE(answers.boxes().size(), 1);
            QVERIFY2(answers.boxes().first().text.contains(
                         QStringLiteral("se exportó, pero el plan no está guardado")),
                     qPrintable(answers.boxes().first().text));
        }
        m_chosen = m_dir.filePath(QStringLiteral("nuevo.tovel"));
        {
            ModalAnswers answers({QMessageBox::Save});
            QVERIFY(m_session->mayClose());
            QCOMPARE(answers.boxes().size(), 1);
        }
        const WholePlanReading saved = readWholePlanFile(m_chosen, QDate::currentDate());
        QVERIFY(saved.ok());
        QCOMPARE(saved.sections.schedule.calendarId, id);
        QVERIFY(saved.sections.schedule.exported);
        QCOMPARE(saved.sections.schedule.exported->moves.size(), window->schedule().visits.size());
        m_khalFirst = m_khal.liveEvents();
    }

    // tovel-calc and the program give the same plan's events the same UIDs:
    // importing both leaves each move once.
    void toolAndProgramAgree()
    {
        QVERIFY(m_session->open(m_plan));
        const CalcRun tool = toolExport(m_plan);
        QCOMPARE(tool.code, 0);
        const QString toolFile = m_dir.filePath(QStringLiteral("herramienta.ics"));
        QFile file(toolFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(tool.out);
        file.close();
        QCOMPARE(m_khal.import(toolFile), QString());

        ScheduleWindow *window = calendar();
        QVERIFY(window);
        QTRY_VERIFY(m_windows->calendarWindow()->schedule().ok());
        window = m_windows->calendarWindow();
        m_current = expected(window);
        QVERIFY(m_current.size() > 10);
        QCOMPARE(withoutFirst(m_khal.liveEvents()), m_current);

        QCOMPARE(exportAndImport(window), QString());
        QCOMPARE(withoutFirst(m_khal.liveEvents()), m_current);
        QCOMPARE(m_khal.storedEvents(), int(m_current.size() + m_khalFirst.size()));
        // Both exports are the same file but for the time they were made.
        QCOMPARE(withoutStamps(readAll(m_last)), withoutStamps(tool.out));

        // The export went into the plan's file (its id and what it sent),
        // though nothing else was saved: the plan is not modified.
        const WholePlanReading saved = readWholePlanFile(m_plan, QDate::currentDate());
        QVERIFY(saved.ok());
        QCOMPARE(saved.sections.schedule.calendarId, window->settings().calendarId);
        QVERIFY(saved.sections.schedule.exported);
        QVERIFY(!m_session->isModified());
        // tovel-calc reads that record too: its export is the program's.
        const CalcRun again = toolExport(m_plan);
        QCOMPARE(again.code, 0);
        QCOMPARE(withoutStamps(again.out), withoutStamps(readAll(m_last)));
    }

    // A changed horizon exported and not saved ("No guardar"), the plan
    // opened again and exported: the same id, no event twice.
    void reopenedAfterNotSaving()
    {
        ScheduleWindow *window = calendar();
        QVERIFY(window);
        const QString id = window->settings().calendarId;
        window->findChild<QSpinBox *>(QStringLiteral("Dias_Calendario"))->setValue(300);
        QTRY_VERIFY(m_session->isModified());
        QCOMPARE(exportAndImport(window), QString());
        QCOMPARE(withoutFirst(m_khal.liveEvents()), expected(window));
        QVERIFY(m_session->isModified()); // the horizon is still unsaved

        {
            ModalAnswers answers({QMessageBox::Discard});
            QVERIFY(m_session->open(m_plan));
            QCOMPARE(answers.boxes().size(), 1);
            QCOMPARE(answers.boxes().first().text,
                     QStringLiteral("¿Guardar los cambios del plan?"));
        }
        window = calendar();
        QVERIFY(window);
        QTRY_VERIFY(m_windows->calendarWindow()->settings().days == 365);
        window = m_windows->calendarWindow();
        QCOMPARE(window->settings().calendarId, id);
        QCOMPARE(exportAndImport(window), QString());
        m_current = expected(window);
        QCOMPARE(withoutFirst(m_khal.liveEvents()), m_current);
        QCOMPARE(m_khal.cancelledEvents(), QStringList());
        QCOMPARE(m_khal.storedEvents(), int(m_current.size() + m_khalFirst.size()));
    }

    // Every move at 08:00 instead of the stays' instants: each event that
    // moved goes out with a higher SEQUENCE and the calendar shows it moved.
    void changedVisitsRaiseTheirSequence()
    {
        ScheduleWindow *window = calendar();
        QVERIFY(window);
        const auto before = sequences(readAll(m_last));
        window->findChild<QCheckBox *>(QStringLiteral("Check_Hora_Fija"))->setChecked(true);
        QTRY_VERIFY(m_windows->calendarWindow()->settings().fixedHour.has_value());
        window = m_windows->calendarWindow();
        QCOMPARE(exportAndImport(window), QString());
        m_current = expected(window);
        QCOMPARE(withoutFirst(m_khal.liveEvents()), m_current);

        int moved = 0;
        for (const auto &[uid, sent] : sequences(readAll(m_last))) {
            const auto old = before.find(uid);
            if (old == before.end()) {
                QCOMPARE(sent.first, 0);
            } else if (old->second.second != sent.second) {
                QCOMPARE(sent.first, old->second.first + 1);
                ++moved;
            }
        }
        QVERIFY(moved > 5);
    }

    // The horizon shortened from 365 to 180 days: the moves dropped go out
    // cancelled and the calendar keeps only the current ones.
    void shorterHorizonCancelsTheRest()
    {
        ScheduleWindow *window = calendar();
        QVERIFY(window);
        const qsizetype before = m_current.size();
        window->findChild<QSpinBox *>(QStringLiteral("Dias_Calendario"))->setValue(180);
        QTRY_COMPARE(m_windows->calendarWindow()->settings().days, 180);
        window = m_windows->calendarWindow();
        QCOMPARE(exportAndImport(window), QString());
        m_current = expected(window);
        QVERIFY(m_current.size() < before);
        QCOMPARE(withoutFirst(m_khal.liveEvents()), m_current);
        QCOMPARE(m_khal.cancelledEvents().size(), before - m_current.size());
        // Saved, the plan keeps the horizon; the calendar is as it was.
        QVERIFY(m_session->save());
        QCOMPARE(withoutFirst(m_khal.liveEvents()), m_current);
    }

    // "Guardar como…" makes another plan with an id of its own: next
    // season's copy exported leaves this season's events where they are.
    void savedAsAnotherPlan()
    {
        ScheduleWindow *window = calendar();
        QVERIFY(window);
        const QString id = window->settings().calendarId;
        const QStringList thisSeason = m_current;
        m_chosen = m_dir.filePath(QStringLiteral("esperanza-2027.tovel"));
        QVERIFY(m_session->saveAsWithDialog());
        QTRY_VERIFY(m_windows->calendarWindow()
                    && m_windows->calendarWindow()->settings().calendarId != id);
        window = calendar();
        QVERIFY(window);
        QVERIFY(!window->settings().exported);
        window->findChild<QDateTimeEdit *>(QStringLiteral("Inicio_Calendario"))
            ->setDateTime(scheduleDateTime(QDate(2027, 12, 16), QTime(8, 0)));
        QTRY_COMPARE(m_windows->calendarWindow()->settings().start.date(), QDate(2027, 12, 16));
        window = m_windows->calendarWindow();
        QCOMPARE(exportAndImport(window), QString());
        QStringList both = thisSeason + expected(window);
        both.sort();
        QCOMPARE(withoutFirst(m_khal.liveEvents()), both);
        // The first plan's events are there too, untouched.
        const QStringList all = m_khal.liveEvents();
        QCOMPARE(all.size(), both.size() + m_khalFirst.size());
        for (const QString &event : m_khalFirst)
            QVERIFY(all.contains(event));

        // The first plan's file keeps its own id.
        const WholePlanReading first = readWholePlanFile(m_plan, QDate::currentDate());
        QVERIFY(first.ok());
        QCOMPARE(first.sections.schedule.calendarId, id);
        // tovel-calc names the copy's events as the program did.
        QVERIFY(m_session->save());
        const CalcRun tool = toolExport(m_chosen);
        QCOMPARE(tool.code, 0);
        QCOMPARE(withoutStamps(tool.out), withoutStamps(readAll(m_last)));
    }
};

QTEST_MAIN(TestCalendarScenarios)
#include "test_calendarscenarios.moc"
