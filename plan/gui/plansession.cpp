#include "plan/gui/plansession.h"

#include "app/gui/longtask.h"
#include "app/gui/programvalues.h"
#include "app/gui/sheetview.h"
#include "app/gui/undohistory.h"
#include "app/gui/toolkit.h"
#include "calc/gui/calculatorpage.h"
#include "plan/core/planfile.h"
#include "plan/gui/comparisonwindow.h"
#include "plan/gui/planningpage.h"
#include "plan/gui/plansectionwindows.h"
#include "plan/gui/recentplans.h"
#include "calc/core/reportcontent.h"
#include "schedule/core/icalendar.h"

#include <QDate>
#include <QUndoStack>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace tovel {

namespace {

const QString fileFilter = QStringLiteral("Planes de TOVEL (*.tovel);;Todos los archivos (*)");

// A file name from the establishment's name, without the characters file
// systems refuse.
QString suggestedName(const PlanIdentity &identity)
{
    QString name = identity.establishment.trimmed();
    for (QChar &c : name) {
        if (QStringLiteral("/\\:*?\"<>|").contains(c) || c.category() == QChar::Other_Control)
            c = QLatin1Char('_');
    }
    return (name.isEmpty() ? QStringLiteral("plan") : name) + QStringLiteral(".tovel");
}

// Why a plan file was refused: the file, then the field and the reason.
QString refusal(const PlanFileError &error)
{
    return QStringLiteral("No se puede abrir el plan \"%1\".\n\n%2")
        .arg(QDir::toNativeSeparators(error.file),
             error.field.isEmpty() ? error.reason
                                   : QStringLiteral("%1: %2").arg(error.field, error.reason));
}

} // namespace

PlanSession::PlanSession(QWidget *window, PlanScreen screen, PlanningPage *page)
    : QObject(window), m_window(window), m_screen(std::move(screen)), m_page(page),
      m_sections(new PlanSectionWindows(window, m_screen, this)), m_check(new QTimer(this))
{
    setObjectName(QStringLiteral("SesionPlan"));
    m_check->setSingleShot(true);
    m_check->setInterval(0);
    connect(m_check, &QTimer::timeout, this, &PlanSession::checkModified);

    connect(m_page, &PlanningPage::openRequested, this, &PlanSession::openWithDialog);
    connect(m_page, &PlanningPage::saveRequested, this, &PlanSession::save);
    connect(m_page, &PlanningPage::saveAsRequested, this, &PlanSession::saveAsWithDialog);
    connect(m_page, &PlanningPage::recentChosen, this, &PlanSession::openRecent);
    connect(m_page, &PlanningPage::compareRequested, this, &PlanSession::compareWithDialog);
    connect(m_page, &PlanningPage::identityEdited, this, &PlanSession::scheduleCheck);
    connect(m_page, &PlanningPage::identityEdited, this, &PlanSession::updatePrintedFarm);
    connect(m_page, &PlanningPage::identityEdited, this, &PlanSession::followPlanDate);
    connect(m_page, &PlanningPage::budgetRequested, m_sections, &PlanSectionWindows::showBudget);
    connect(m_page, &PlanningPage::calendarRequested, m_sections,
            &PlanSectionWindows::showCalendar);
    connect(m_sections, &PlanSectionWindows::edited, this, &PlanSession::scheduleCheck);
    connect(m_sections, &PlanSectionWindows::calendarExported, this,
            &PlanSession::recordCalendarExport);
    watchScreen();
    refreshRecent();
    updateTitle();
    followPlanDate();
}

void PlanSession::followPlanDate()
{
    m_sections->setPlanDate(QDate::fromString(m_page->identity().date, Qt::ISODate));
}

void PlanSession::watchScreen()
{
    // Any change of a sheet (a result sheet goes back to zero when a paddock
    // table is edited) or of a page's mode may change the plan.
    for (CalculatorPage *page : m_screen.pages()) {
        for (int position : {1, 2}) {
            for (SheetView *view : {page->inputSheet(position), page->resultSheet(position)}) {
                QAbstractItemModel *model = view->model();
                connect(model, &QAbstractItemModel::dataChanged, this, &PlanSession::scheduleCheck);
                connect(model, &QAbstractItemModel::modelReset, this, &PlanSession::scheduleCheck);
                connect(model, &QAbstractItemModel::rowsInserted, this,
                        &PlanSession::scheduleCheck);
                connect(model, &QAbstractItemModel::rowsRemoved, this, &PlanSession::scheduleCheck);
            }
            connect(page->modeButton(position), &QPushButton::clicked, this,
                    &PlanSession::scheduleCheck);
        }
    }
}

void PlanSession::scheduleCheck()
{
    if (!m_path.isEmpty())
        m_check->start();
}

void PlanSession::checkModified()
{
    if (m_path.isEmpty())
        return;
    const bool modified = currentPlan() != m_saved || currentSections() != m_savedSections;
    if (modified == m_modified)
        return;
    m_modified = modified;
    updateTitle();
    emit stateChanged();
}

Plan PlanSession::currentPlan() const
{
    Plan plan = m_screen.capture();
    plan.identity = m_page->identity();
    return plan;
}

PlanSections PlanSession::currentSections() const
{
    return m_sections->sections();
}

void PlanSession::updatePrintedFarm()
{
    // Printouts name the farm only for a plan that is open.
    const PlanIdentity identity = m_page->identity();
    programValues().printedFarm =
        m_path.isEmpty() ? QString()
                         : printedFarmLine(identity.establishment, identity.adviser, identity.date);
}

void PlanSession::setState(const QString &path, const Plan &saved,
                           const PlanSections &savedSections)
{
    m_path = QFileInfo(path).absoluteFilePath();
    m_stamp = fileStamp(m_path);
    m_saved = saved;
    m_savedSections = savedSections;
    m_modified = false;
    m_check->stop();
    RecentPlans::add(m_path);
    refreshRecent();
    m_page->setPlanFile(m_path);
    updateTitle();
    updatePrintedFarm();
    emit stateChanged();
}

void PlanSession::updateTitle()
{
    if (m_path.isEmpty()) {
        m_window->setWindowTitle(QStringLiteral("Marvesta"));
        m_window->setWindowModified(false);
        return;
    }
    m_window->setWindowTitle(QStringLiteral("Marvesta - %1[*]").arg(QFileInfo(m_path).fileName()));
    m_window->setWindowModified(m_modified);
}

void PlanSession::refreshRecent()
{
    m_page->setRecentPlans(RecentPlans::list());
}

bool PlanSession::open(const QString &path)
{
    if (!mayClose())
        return false;
    // A faulty budget or calendar refuses the whole file, as a faulty sheet does.
    const WholePlanReading reading = readWholePlanFile(path, QDate::currentDate());
    if (!reading.ok()) {
        plainMessage(m_window, QMessageBox::Warning, QStringLiteral("Abrir plan"),
                     refusal(reading.error));
        return false;
    }
    m_screen.apply(*reading.plan);
    // What was done to the screen before belongs to another plan.
    undoHistoryOf(m_window)->clear();
    m_page->setIdentity(reading.plan->identity);
    // The plan's own date, before its sections: they are held as saved.
    followPlanDate();
    // A plan saved before it had a calendar id takes the one tovel-calc
    // gives it; it is written with the plan's next save or export.
    PlanSections sections = reading.sections;
    sections.schedule.calendarId = planCalendarId(sections.schedule, reading.plan->identity);
    m_sections->setSections(sections);
    // What the screen shows now is the plan as opened.
    setState(path, currentPlan(), sections);
    return true;
}

bool PlanSession::save()
{
    if (m_path.isEmpty())
        return saveAsWithDialog();
    return saveAs(m_path);
}

PlanSession::Overwrite PlanSession::askOverChangedFile()
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Guardar plan"),
                    QStringLiteral("El plan cambió en el disco desde que se abrió o se guardó "
                                   "por última vez en esta ventana (quizá en otra ventana del "
                                   "programa).\n\n%1\n\nSi lo guarda, se pierden esos cambios.")
                        .arg(QDir::toNativeSeparators(m_path)),
                    QMessageBox::Save | QMessageBox::SaveAll | QMessageBox::Cancel, m_window);
    box.setTextFormat(Qt::PlainText);
    box.button(QMessageBox::Save)->setText(QStringLiteral("Guardar de todos modos"));
    box.button(QMessageBox::SaveAll)->setText(QStringLiteral("Guardar como…"));
    box.button(QMessageBox::Cancel)->setText(QStringLiteral("Cancelar"));
    box.setDefaultButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Save:
        return Overwrite::Save;
    case QMessageBox::SaveAll:
        return Overwrite::SaveElsewhere;
    default:
        return Overwrite::Cancel;
    }
}

bool PlanSession::saveAs(const QString &path)
{
    // Over the plan's own file: is it still what this window last saw?
    if (!m_path.isEmpty() && QFileInfo(path).absoluteFilePath() == m_path) {
        const FileStamp now = fileStamp(m_path);
        if (now.exists && !now.sameContent(m_stamp)) {
            switch (askOverChangedFile()) {
            case Overwrite::Save:
                break;
            case Overwrite::SaveElsewhere:
                return saveAsWithDialog();
            case Overwrite::Cancel:
                return false;
            }
        }
    }
    const Plan plan = currentPlan();
    PlanSections sections = currentSections();
    // Saved under another name, the plan is another plan: its calendar must
    // not replace the events of the one it was copied from. A plan saved for
    // the first time keeps the id its first export gave it.
    const bool another = !m_path.isEmpty() && QFileInfo(path).absoluteFilePath() != m_path;
    if (another || sections.schedule.calendarId.isEmpty()) {
        sections.schedule.calendarId = newCalendarId();
        sections.schedule.exported.reset();
    }
    QString error;
    if (!writePlanFile(path, plan, &error, planSectionsJson(sections))) {
        plainMessage(m_window, QMessageBox::Warning, QStringLiteral("Guardar plan"),
                     QStringLiteral("No se pudo guardar el plan.\n\n%1").arg(error));
        return false;
    }
    // The paddocks set aside by a lowered count are not in the saved plan:
    // from now on they are gone.
    programValues().equalSetAside.clear();
    programValues().differentSetAside.clear();
    // A budget suggested by the screen belongs to the plan from now on.
    m_sections->setSections(sections);
    setState(path, plan, sections);
    return true;
}

QString PlanSession::startDirectory() const
{
    if (!m_path.isEmpty())
        return QFileInfo(m_path).absolutePath();
    const QStringList recent = RecentPlans::list();
    if (!recent.isEmpty())
        return QFileInfo(recent.first()).absolutePath();
    return QDir::homePath();
}

QString PlanSession::chooseFile(FileQuestion question, const QString &suggested) const
{
    if (m_chooser)
        return m_chooser(question, suggested);
    if (question != FileQuestion::Save) {
        return QFileDialog::getOpenFileName(m_window,
                                            question == FileQuestion::Open
                                                ? QStringLiteral("Abrir plan")
                                                : QStringLiteral("Comparar con otro plan"),
                                            startDirectory(), fileFilter);
    }
    QFileDialog dialog(m_window, QStringLiteral("Guardar plan"),
                       QDir(startDirectory()).filePath(suggested), fileFilter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QString::fromLatin1(PLAN_SUFFIX));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

void PlanSession::openWithDialog()
{
    const QString path = chooseFile(FileQuestion::Open, QString());
    if (!path.isEmpty())
        open(path);
}

bool PlanSession::saveAsWithDialog()
{
    const QString suggested =
        m_path.isEmpty() ? suggestedName(m_page->identity()) : QFileInfo(m_path).fileName();
    const QString path = chooseFile(FileQuestion::Save, suggested);
    return !path.isEmpty() && saveAs(path);
}

void PlanSession::openRecent(const QString &path)
{
    // A link that leads nowhere (a loop, a moved target) is there: opening it
    // says what is wrong with it.
    const QFileInfo file(path);
    if (!file.exists() && !file.isSymLink()) {
        plainMessage(m_window, QMessageBox::Information, QStringLiteral("Planes recientes"),
                     QStringLiteral("El plan \"%1\" ya no existe; se quita de la "
                                    "lista de planes recientes.")
                         .arg(QDir::toNativeSeparators(path)));
        RecentPlans::remove(path);
        refreshRecent();
        return;
    }
    open(path);
}

QWidget *PlanSession::compareWithDialog()
{
    const QString path = chooseFile(FileQuestion::Compare, QString());
    return path.isEmpty() ? nullptr : compareWith(path);
}

QWidget *PlanSession::compareWith(const QString &path)
{
    const WholePlanReading reading = readWholePlanFile(path, QDate::currentDate());
    if (!reading.ok()) {
        plainMessage(m_window, QMessageBox::Warning, QStringLiteral("Comparar con…"),
                     refusal(reading.error));
        return nullptr;
    }
    const QString current =
        m_path.isEmpty() ? QStringLiteral("Plan en pantalla") : QFileInfo(m_path).fileName();
    QString other = QFileInfo(path).fileName();
    if (other == current)
        other = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    auto *window = new ComparisonWindow(currentPlan(), current, *reading.plan, other, m_window);
    window->show();
    return window;
}

void PlanSession::recordCalendarExport()
{
    // What went into the user's calendar is a fact, not an edit: it goes into
    // the plan's file at once, beside the plan as last saved, so that the
    // next export still knows it when the other changes are not saved. A
    // plan without a file keeps it until it is saved; one whose file another
    // program changed keeps it as an unsaved change.
    if (m_path.isEmpty() || !fileStamp(m_path).sameContent(m_stamp)) {
        scheduleCheck();
        return;
    }
    const ScheduleSettings exported = currentSections().schedule;
    PlanSections saved = m_savedSections;
    saved.schedule.calendarId = exported.calendarId;
    saved.schedule.exported = exported.exported;
    // A plan of many paddocks takes a while to write: off the window's
    // thread, as the export was.
    const Plan plan = m_saved;
    const QString path = m_path;
    bool written = false;
    runLongTask(
        m_window, QStringLiteral("Guardar plan"),
        QStringLiteral("Guardando en el plan lo que se exportó…"),
        [&](TaskProgress &) {
            written = writePlanFile(path, plan, nullptr, planSectionsJson(saved));
        },
        TaskCancel::NotAllowed);
    if (!written || path != m_path) {
        scheduleCheck();
        return;
    }
    m_savedSections = saved;
    m_stamp = fileStamp(m_path);
    checkModified();
}

bool PlanSession::mayCloseExported()
{
    // Without the plan, the calendar id and the record of what was sent are
    // lost: exporting the same plan again would double its events.
    return askToSave(QStringLiteral("El calendario de pastoreo de este plan se exportó, pero el "
                                    "plan no está guardado. Sin guardarlo, una nueva exportación "
                                    "no podrá actualizar los eventos ya enviados.\n\n"
                                    "¿Guardar el plan?"));
}

bool PlanSession::askToSave(const QString &question)
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Marvesta"), question,
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, m_window);
    box.setTextFormat(Qt::PlainText);
    box.button(QMessageBox::Save)->setText(QStringLiteral("Guardar"));
    box.button(QMessageBox::Discard)->setText(QStringLiteral("No guardar"));
    box.button(QMessageBox::Cancel)->setText(QStringLiteral("Cancelar"));
    box.setDefaultButton(QMessageBox::Save);
    switch (box.exec()) {
    case QMessageBox::Save:
        return save();
    case QMessageBox::Discard:
        return true;
    default:
        return false;
    }
}

bool PlanSession::mayClose()
{
    checkModified();
    if (m_path.isEmpty() && currentSections().schedule.exported)
        return mayCloseExported();
    if (m_path.isEmpty() || !m_modified)
        return true;
    return askToSave(QStringLiteral("¿Guardar los cambios del plan?"));
}

} // namespace tovel
