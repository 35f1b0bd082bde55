#pragma once

#include "app/core/filestamp.h"
#include "plan/core/plan.h"
#include "plan/core/plansections.h"
#include "plan/gui/planscreen.h"

#include <QObject>
#include <QString>

#include <functional>

class QTimer;
class QWidget;

namespace tovel {

class PlanningPage;
class PlanSectionWindows;

// The plan the main window works on: which file it belongs to, whether the
// screen has changed since it was opened or saved, and the opening, saving
// and closing of plans with their questions and messages. Until a plan is
// opened or saved, nothing is tracked and closing asks nothing.
class PlanSession : public QObject
{
    Q_OBJECT
public:
    PlanSession(QWidget *window, PlanScreen screen, PlanningPage *page);

    QString path() const { return m_path; }
    bool isModified() const { return m_modified; }
    // What the screen holds, the identity included.
    Plan currentPlan() const;
    // The feed budget and the calendar settings of the plan on screen.
    PlanSections currentSections() const;
    const PlanScreen &screen() const { return m_screen; }
    // The plan's "Balance forrajero" and "Calendario de pastoreo" windows.
    PlanSectionWindows *sectionWindows() const { return m_sections; }
    // The Planificación page the session shows its plan on.
    PlanningPage *page() const { return m_page; }

    // Opens a plan: unsaved changes are offered for saving first; a refused
    // file is reported and leaves the screen as it was. True when opened.
    bool open(const QString &path);
    // Saves into the plan's file, or asks for one when there is none.
    bool save();
    // Saving over the plan's own file first checks that the file is still
    // the one this window opened or last saved; when another copy of the
    // program (or anything else) has written it since, asks whether to
    // write over it, save elsewhere or leave it.
    bool saveAs(const QString &path);
    void openWithDialog();
    bool saveAsWithDialog();
    // A plan from the recent list; one that is gone is dropped with a message.
    void openRecent(const QString &path);
    // Asks "¿Guardar los cambios del plan?" when an opened or saved plan has
    // unsaved changes, and whether to save a plan never saved whose calendar
    // was exported. False when the user cancels (or the save fails).
    bool mayClose();
    // "Comparar con…": another plan, read-only, beside the one on screen, in
    // a window of its own. Returns that window (null when none opened).
    QWidget *compareWithDialog();
    QWidget *compareWith(const QString &path);

    // Who picks a file: the standard dialogs, or a test's answer.
    enum class FileQuestion { Open, Save, Compare };
    using FileChooser = std::function<QString(FileQuestion, const QString &suggested)>;
    void setFileChooser(FileChooser chooser) { m_chooser = std::move(chooser); }
    QString chooseFile(FileQuestion question, const QString &suggested) const;

    QWidget *window() const { return m_window; }

signals:
    // The file or the modified state changed.
    void stateChanged();

private:
    void watchScreen();
    void scheduleCheck();
    void updatePrintedFarm();
    // The budget and calendar begin on the plan's date, and move with it.
    void followPlanDate();
    void checkModified();
    void recordCalendarExport();
    bool mayCloseExported();
    // "Guardar", "No guardar" or "Cancelar" to `question`: true when the plan
    // may close (saved, or not to be saved).
    bool askToSave(const QString &question);
    void setState(const QString &path, const Plan &saved, const PlanSections &savedSections);
    enum class Overwrite { Save, SaveElsewhere, Cancel };
    Overwrite askOverChangedFile();
    void updateTitle();
    void refreshRecent();
    QString startDirectory() const;

    QWidget *m_window;
    PlanScreen m_screen;
    PlanningPage *m_page;
    QString m_path;
    Plan m_saved;
    PlanSections m_savedSections;
    FileStamp m_stamp; // the file as opened or last saved
    PlanSectionWindows *m_sections;
    bool m_modified = false;
    QTimer *m_check;
    FileChooser m_chooser;
};

} // namespace tovel
