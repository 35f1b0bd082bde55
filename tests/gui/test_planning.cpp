// Plans in the running program: the "Planificación" page, opening a plan into
// the calculator pages, saving, the modified marker and the closing question.

#include "modalanswers.h"
#include "planfixtures.h"
#include "printdialoganswer.h"
#include "tovelfixture.h"

#include "app/core/grazingmodel.h"
#include "app/core/textlimits.h"
#include "app/gui/programvalues.h"
#include "app/gui/sheetview.h"
#include "calc/core/calculationmodes.h"
#include "calc/gui/calculatorpage.h"
#include "calc/gui/pagetable.h"
#include "calc/core/sheetcalculation.h"
#include "plan/core/planfile.h"
#include "plan/core/plancomparison.h"
#include "plan/gui/comparisonmodel.h"
#include "plan/gui/comparisonwindow.h"
#include "plan/gui/planning.h"
#include "plan/core/plansections.h"
#include "plan/gui/planningpage.h"
#include "plan/gui/plansession.h"
#include "plan/gui/recentplans.h"
#include "report/gui/printdoc.h"
#include "report/gui/reportpreview.h"
#include "shell/gui/startup.h"

#include <QApplication>
#include <QCheckBox>
#include "app/gui/datefield.h"
#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScopeGuard>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

#include <cmath>
#include <ctime>

#include <fcntl.h>
#include <sys/stat.h>

using namespace tovel;

namespace {

CalculatorPage *pageWith(const CalculationMode &mode)
{
    return control<CalculatorPage>(QStringLiteral("Pagina_") + mode.pageKey);
}

// Figures everywhere but in HORAS_SUPERFICIE and ROTATIVO_IGUAL's table,
// which keep a 0 and so stay reset when the plan is shown.
Plan samplePlan(int paddocks = 3)
{
    Plan plan;
    plan.identity = {QStringLiteral("La Esperanza"), QStringLiteral("Ana Pérez"),
                     QStringLiteral("2026-03-09"), QStringLiteral("Primera línea\nsegunda línea")};
    for (const CalculationMode &mode : calculationModes()) {
        std::vector<double> &inputs = plan.inputsOf(mode);
        for (std::size_t row = 0; row < inputs.size(); ++row) {
            const QString name = GrazingModel::canonicalName(mode.inputRows[row].variable);
            inputs[row] = name == QLatin1String("NRO_POTREROS") ? paddocks
                          : mode.number == 4 && row == 1        ? 0
                                                                : 20 + mode.number * 3 + row * 1.25;
        }
        if (mode.position == 2)
            plan.selected.insert(mode.pageKey, mode.key);
    }
    plan.selected.insert(QStringLiteral("NOF"), QStringLiteral("NOF_CARGA"));
    const CalculationMode &equal = calculationMode(7);
    plan.equalPaddocks = freshTable(paddocks, plan.inputsOf(equal)[3], plan.inputsOf(equal)[4]);
    plan.differentPaddocks.clear();
    for (int i = 1; i <= paddocks; ++i) {
        plan.equalPaddocks[static_cast<std::size_t>(i - 1)].area = i == 2 ? 0 : 1.5 + i % 1000;
        plan.differentPaddocks.push_back(
            {paddockName(i), 2.25 + i % 7, 1000.0 + i % 500, 5 + (i % 30) / 4.0});
    }
    return plan;
}

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestPlanning : public QObject
{
    Q_OBJECT

private:
    MainWindow *m_window = nullptr;
    PlanSession *m_session = nullptr;
    PlanningPage *m_page = nullptr;
    QTemporaryDir m_dir;
    QString m_chosen; // what the file dialogs answer

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_dir.isValid());
        const PlanningParts parts = startPlanning(&m_chosen);
        QVERIFY(parts.ok());
        m_window = parts.window;
        m_session = parts.session;
        m_page = parts.page;
    }

    void init() { putAwayLeftovers(); }

    void pageLooksLikeTheOthers()
    {
        auto *tabs = control<QTabWidget>(QStringLiteral("Tab_1"));
        QCOMPARE(tabs->indexOf(m_page), 5);
        QCOMPARE(tabs->tabText(5), QStringLiteral("Planificación"));
        tabs->setCurrentIndex(5);
        QTRY_VERIFY(m_page->isVisible());
        const QStringList captions = {QStringLiteral("Abrir plan"), QStringLiteral("Guardar plan"),
                                      QStringLiteral("Guardar como…"),
                                      QStringLiteral("Comparar con…")};
        const QList<QPushButton *> buttons = {m_page->openButton(), m_page->saveButton(),
                                              m_page->saveAsButton(), m_page->compareButton()};
        auto *calculate = control<QPushButton>(QStringLiteral("Boton_NOF_CALCULAR"));
        for (int i = 0; i < buttons.size(); ++i) {
            QCOMPARE(buttons[i]->text(), captions[i]);
            QVERIFY2(!buttons[i]->icon().isNull(), qPrintable(captions[i]));
            QCOMPARE(buttons[i]->font(), calculate->font());
            QVERIFY(buttons[i]->isVisible());
        }
        // The free places for later buttons lie inside the page, below the others.
        QVERIFY(PlanningPage::laterButtonPlace(0).top()
                > m_page->compareButton()->geometry().bottom());
        QVERIFY(PlanningPage::laterButtonPlace(2).bottom() < 500);
        QVERIFY(control<QLineEdit>(QStringLiteral("Texto_ESTABLECIMIENTO")));
        QVERIFY(control<QLineEdit>(QStringLiteral("Texto_ASESOR")));
        QVERIFY(control<DateField>(QStringLiteral("Fecha_PLAN")));
        QVERIFY(control<QPlainTextEdit>(QStringLiteral("Texto_NOTAS")));
        QVERIFY(control<QListWidget>(QStringLiteral("Lista_RECIENTES")));
        // Nothing is tracked before a plan is opened or saved.
        QCOMPARE(m_window->windowTitle(), QStringLiteral("Marvesta"));
        QVERIFY(m_session->path().isEmpty());
        // Without a plan, reports name no farm.
        QVERIFY(pageWith(calculationMode(1))->reportContent(1).farmLine.isEmpty());
        ModalAnswers answers;
        QVERIFY(m_session->mayClose());
        QCOMPARE(answers.boxes().size(), 0);
        saveScreenshot(m_window, QStringLiteral("planificacion"));
    }

    void openShowsThePlan()
    {
        const Plan plan = samplePlan();
        const QString path = writeTestPlan(m_dir.path(), QStringLiteral("esperanza.tovel"), plan);
        ModalAnswers answers;
        QVERIFY(m_session->open(path));
        QCOMPARE(answers.boxes().size(), 0); // computed without a word

        for (const CalculationMode &mode : calculationModes()) {
            CalculatorPage *page = pageWith(mode);
            QVERIFY(page);
            QCOMPARE(page->inputSheet(mode.position)->sheet()->quantities(), plan.inputsOf(mode));
            // Computed exactly when nothing is 0, with the results CALCULAR gives.
            const bool computed = mode.number != 4 && mode.number != 7;
            QCOMPARE(page->printButton(mode.position)->isEnabled(), computed);
            std::vector<double> inputs = plan.inputsOf(mode);
            PaddockTable paddocks = mode.usesPaddocks() ? plan.paddocksOf(mode) : PaddockTable();
            GrazingModel model;
            model.RESTABLECER_VALORES_ORIGINALES_MODELO();
            const CalculationResult expected = calculateSheet(mode, model, inputs, paddocks);
            const SheetModel *results = page->resultSheet(mode.position)->sheet();
            for (std::size_t row = 0; row < mode.resultRows.size(); ++row) {
                const QString shown = results->index(static_cast<int>(row), 1).data().toString();
                QCOMPARE(shown, computed ? expected.results[row].shown : QStringLiteral("0.00"));
            }
            if (mode.usesPaddocks())
                QCOMPARE(programValues().paddockTable(mode.position), plan.paddocksOf(mode));
        }
        for (CalculatorPage *page : {pageWith(calculationMode(1)), pageWith(calculationMode(3)),
                                     pageWith(calculationMode(5)), pageWith(calculationMode(7))}) {
            const QString wanted = plan.selected.value(page->info().key);
            QCOMPARE(page->mode(page->selectedPosition()).key, wanted);
            QVERIFY(page->inputSheet(page->selectedPosition())->isVisibleTo(page));
        }
        QCOMPARE(m_page->identity(), plan.identity);
        // Every report names the farm, its adviser and the plan's date.
        QCOMPARE(pageWith(calculationMode(1))->reportContent(1).farmLine,
                 QStringLiteral("Establecimiento: La Esperanza   Asesor: Ana Pérez   "
                                "Fecha del plan: 09/03/2026"));
        QCOMPARE(m_window->windowTitle(), QStringLiteral("Marvesta - esperanza.tovel[*]"));
        QVERIFY(!m_window->isWindowModified());
        QVERIFY(!m_session->isModified());
        QCOMPARE(RecentPlans::list().value(0), QFileInfo(path).absoluteFilePath());
        QCOMPARE(m_page->recentList()->item(0)->text(), QStringLiteral("esperanza.tovel"));
        saveScreenshot(m_window, QStringLiteral("plan-abierto"));
    }

    // Every field set and two tables of 99 999 paddocks: open, save again,
    // the same bytes.
    void largePlanRoundTrips()
    {
        Plan plan = samplePlan(99999);
        plan.equalPaddocks[1].area = 3; // no 0: both tables are computed
        // With the budget and calendar settings a plan of this program keeps.
        const QString path = m_dir.filePath(QStringLiteral("grande.tovel"));
        PlanSections sections = defaultPlanSections(plan, QDate::currentDate());
        sections.schedule.calendarId = QStringLiteral("grande-0001");
        QVERIFY(writePlanFile(path, plan, nullptr, planSectionsJson(sections)));
        const QByteArray original = readBytes(path);
        QVERIFY(original.size() > 1000000);
        QVERIFY(m_session->open(path));
        QVERIFY(pageWith(calculationMode(7))->printButton(1)->isEnabled());
        QVERIFY(m_session->currentPlan() == plan);
        const QString again = m_dir.filePath(QStringLiteral("grande-otra.tovel"));
        QVERIFY(m_session->saveAs(again));
        // Saved under another name it is another plan, with a calendar id of
        // its own; nothing else changes.
        const QString id = m_session->currentSections().schedule.calendarId;
        QVERIFY(!id.isEmpty() && id != QLatin1String("grande-0001"));
        QByteArray saved = readBytes(again);
        QCOMPARE(saved.count(id.toLatin1()), 1);
        QCOMPARE(saved.replace(id.toLatin1(), "grande-0001"), original);
        QCOMPARE(m_window->windowTitle(), QStringLiteral("Marvesta - grande-otra.tovel[*]"));
        // Back to a small plan for the tests that follow.
        QVERIFY(m_session->open(
            writeTestPlan(m_dir.path(), QStringLiteral("pequeno.tovel"), samplePlan())));
    }

    void refusedFileLeavesTheScreen_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("kind"); // "file", "missing", "folder", "zero", "fifo", "loop"
        QTest::addColumn<QString>("says");
        QByteArray good = planData(samplePlan());
        QByteArray negative = good;
        negative.replace("\"PV\": 23", "\"PV\": -23");
        QByteArray newer = good;
        newer.replace("\"formatVersion\": " + QByteArray::number(PLAN_FORMAT_VERSION),
                      "\"formatVersion\": " + QByteArray::number(PLAN_FORMAT_VERSION + 1));
        QTest::newRow("truncated") << good.left(good.size() / 2) << "file"
                                   << "no es un archivo JSON válido";
        QTest::newRow("negative") << negative << "file"
                                  << "modes.NOF_CARGA.PV: es negativo";
        QTest::newRow("newer") << newer << "file"
                               << "fue guardado con una versión más nueva de TOVEL";
        QTest::newRow("missing") << QByteArray() << "missing"
                                 << "el archivo no existe";
        QTest::newRow("folder") << QByteArray() << "folder"
                                << "es una carpeta";
        // Read within the plan reader's bounds, not for ever.
        QTest::newRow("link to /dev/zero") << QByteArray() << "zero"
                                           << "es demasiado grande (más de 32 MB)";
        QTest::newRow("FIFO without a writer") << QByteArray() << "fifo"
                                               << "no llegó nada durante 5 segundos";
        QTest::newRow("link loop") << QByteArray() << "loop"
                                   << "es un ciclo de enlaces simbólicos";
    }

    void refusedFileLeavesTheScreen()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, kind);
        QFETCH(QString, says);
        QVERIFY(!content.contains("\"PV\": 23") || kind != QLatin1String("file")
                || !QByteArray(QTest::currentDataTag()).startsWith("negative"));
        const QString path =
            m_dir.filePath(QStringLiteral("roto-%1.tovel")
                               .arg(QString::fromLatin1(QTest::currentDataTag())
                                        .replace(QLatin1Char('/'), QLatin1Char('_'))));
        if (kind == QLatin1String("file")) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        } else if (kind == QLatin1String("folder")) {
            QVERIFY(QDir().mkpath(path));
        } else if (kind == QLatin1String("zero")) {
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
        } else if (kind == QLatin1String("fifo")) {
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (kind == QLatin1String("loop")) {
            QVERIFY(QFile::link(path, path));
        }
        // A screen with an unsaved change, which the refusal must keep.
        pageWith(calculationMode(1))->inputSheet(1)->sheet()->setQuantity(0, 777);
        QTRY_VERIFY(m_session->isModified());
        const Plan before = m_session->currentPlan();
        const QString pathBefore = m_session->path();
        const QString titleBefore = m_window->windowTitle();

        ModalAnswers answers({QMessageBox::Discard, QMessageBox::Ok});
        QVERIFY(!m_session->open(path));
        QCOMPARE(answers.boxes().size(), 2);
        const QString text = answers.boxes().at(1).text;
        QVERIFY2(text.contains(QDir::toNativeSeparators(path)), qPrintable(text));
        QVERIFY2(text.contains(says), qPrintable(text));
        QVERIFY(m_session->currentPlan() == before);
        QCOMPARE(m_session->path(), pathBefore);
        QCOMPARE(m_window->windowTitle(), titleBefore);
        QVERIFY(m_session->isModified());
    }

    // A file's name or a plan's field that looks like markup is shown as it
    // is, in every message that quotes it.
    void markupShowsAsText_data()
    {
        QTest::addColumn<QString>("action");
        QTest::newRow("open") << "open";
        QTest::newRow("compare") << "compare";
        QTest::newRow("save") << "save";
        QTest::newRow("recent") << "recent";
        QTest::newRow("plan field") << "field";
    }

    void markupShowsAsText()
    {
        QFETCH(QString, action);
        const QString markup = QStringLiteral("<h1>GRANDE<font color=red>rojo");
        const QString folder = m_dir.filePath(QStringLiteral("marcado-") + action);
        QVERIFY(QDir().mkpath(folder));
        const QString named = QDir(folder).filePath(markup + QStringLiteral(".tovel"));
        {
            ModalAnswers unsaved({QMessageBox::Discard}); // a change left by an earlier test
            QVERIFY(m_session->open(
                writeTestPlan(m_dir.path(), QStringLiteral("base.tovel"), samplePlan())));
        }

        ModalAnswers answers({QMessageBox::Ok});
        if (action == QLatin1String("open") || action == QLatin1String("compare")) {
            QFile file(named);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("{\"format\": \"tovel-plan\"");
            file.close();
            if (action == QLatin1String("open"))
                QVERIFY(!m_session->open(named));
            else
                QVERIFY(!m_session->compareWith(named));
        } else if (action == QLatin1String("save")) {
            // Into a folder that is not there: the message names it.
            QVERIFY(!m_session->saveAs(QDir(named).filePath(QStringLiteral("plan.tovel"))));
        } else if (action == QLatin1String("recent")) {
            QVERIFY(m_session->open(writeTestPlan(
                m_dir.path(), QStringLiteral("marcado-recent/") + markup + QStringLiteral(".tovel"),
                samplePlan())));
            QVERIFY(m_session->open(m_dir.filePath(QStringLiteral("base.tovel"))));
            QVERIFY(QFile::remove(named));
            QListWidgetItem *gone = m_page->recentList()->item(1);
            QCOMPARE(gone->data(Qt::UserRole).toString(), named);
            QVERIFY(!Qt::mightBeRichText(gone->toolTip())
                    || gone->toolTip().contains(QStringLiteral("&lt;h1&gt;")));
            emit m_page->recentList()->itemActivated(gone);
        } else {
            QByteArray data = planData(samplePlan());
            data.replace("2026-03-09", markup.toUtf8());
            const QString path = m_dir.filePath(QStringLiteral("fecha-marcada.tovel"));
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(data);
            file.close();
            QVERIFY(!m_session->open(path));
        }
        QCOMPARE(answers.boxes().size(), 1);
        const ModalAnswers::Box &box = answers.boxes().first();
        QVERIFY2(box.text.contains(markup), qPrintable(box.text));
        QVERIFY2(box.plainText, qPrintable(box.text));
    }

    // The page names the plan's file as it is.
    void fileLabelIsText()
    {
        const QString markup = QStringLiteral("<h1>GRANDE<font color=red>rojo.tovel");
        ModalAnswers unsaved({QMessageBox::Discard});
        QVERIFY(m_session->open(writeTestPlan(m_dir.path(), markup, samplePlan())));
        auto *label = control<QLabel>(QStringLiteral("Label_ARCHIVO_PLAN"));
        QVERIFY(label);
        QVERIFY(label->text().contains(markup));
        QCOMPARE(label->textFormat(), Qt::PlainText);
    }

    // The identity's fields hold what a plan file may hold: longer names do
    // not go in, and notes past the limit (a huge paste) are cut to it.
    void identityWithinLimits()
    {
        auto *establishment = control<QLineEdit>(QStringLiteral("Texto_ESTABLECIMIENTO"));
        auto *adviser = control<QLineEdit>(QStringLiteral("Texto_ASESOR"));
        auto *notes = control<QPlainTextEdit>(QStringLiteral("Texto_NOTAS"));
        QVERIFY(establishment && adviser && notes);
        for (QLineEdit *name : {establishment, adviser}) {
            name->clear();
            name->setFocus();
            QTest::keyClicks(name, QString(MAX_NAME_CHARACTERS + 5, QLatin1Char('x')));
            QCOMPARE(name->text().size(), MAX_NAME_CHARACTERS);
        }
        notes->setPlainText(QString(MAX_NOTES_CHARACTERS + 5000, QLatin1Char('n')));
        QCOMPARE(notes->toPlainText().size(), MAX_NOTES_CHARACTERS);
        // What the page holds is a plan its own reader takes back.
        const PlanReading back =
            readPlanData(planData(m_session->currentPlan()), QStringLiteral("limite.tovel"));
        QVERIFY2(back.ok(), qPrintable(back.error.message()));
        establishment->clear();
        adviser->clear();
        notes->clear();
    }

    // Two copies of the program on one plan: saving over a file that another
    // copy has saved since this window opened it asks first, and does what
    // the answer says.
    void changedOnDiskAsksBeforeSaving_data()
    {
        QTest::addColumn<QString>("meanwhile"); // "nothing", "touched", "saved"
        QTest::addColumn<int>("answer");        // a QMessageBox button, or 0 for no box
        QTest::addColumn<QString>("fileHolds"); // "ours", "theirs"
        QTest::newRow("nothing happened") << "nothing" << 0 << "ours";
        QTest::newRow("only touched") << "touched" << 0 << "ours";
        QTest::newRow("saved by another copy, save anyway")
            << "saved" << int(QMessageBox::Save) << "ours";
        QTest::newRow("saved by another copy, cancel")
            << "saved" << int(QMessageBox::Cancel) << "theirs";
        QTest::newRow("saved by another copy, save elsewhere")
            << "saved" << int(QMessageBox::SaveAll) << "theirs";
    }

    void changedOnDiskAsksBeforeSaving()
    {
        QFETCH(QString, meanwhile);
        QFETCH(int, answer);
        QFETCH(QString, fileHolds);
        const QString path =
            writeTestPlan(m_dir.path(), QStringLiteral("compartido.tovel"), samplePlan());
        {
            ModalAnswers unsaved({QMessageBox::Discard});
            QVERIFY(m_session->open(path));
        }
        Plan theirs = samplePlan();
        theirs.inputsOf(calculationMode(3))[0] = 321; // the other copy's change
        if (meanwhile == QLatin1String("saved")) {
            QVERIFY(writePlanFile(path, theirs));
        } else if (meanwhile == QLatin1String("touched")) {
            const timespec later[2] = {{::time(nullptr) + 60, 0}, {::time(nullptr) + 60, 0}};
            QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), later, 0), 0);
        }
        const QByteArray theirBytes = readBytes(path);
        // This window's change.
        pageWith(calculationMode(1))->inputSheet(1)->sheet()->setQuantity(0, 654);
        QTRY_VERIFY(m_session->isModified());
        const Plan ours = m_session->currentPlan();

        const QString elsewhere = m_dir.filePath(QStringLiteral("mi-copia.tovel"));
        QFile::remove(elsewhere);
        m_chosen = elsewhere;
        ModalAnswers answers({answer ? QMessageBox::StandardButton(answer) : QMessageBox::Ok});
        const bool saved = m_session->save();
        m_chosen.clear();

        if (answer == 0) {
            QCOMPARE(answers.boxes().size(), 0);
        } else {
            QCOMPARE(answers.boxes().size(), 1);
            const ModalAnswers::Box &box = answers.boxes().first();
            QVERIFY2(box.text.startsWith(
                         QStringLiteral("El plan cambió en el disco desde que se abrió")),
                     qPrintable(box.text));
            QVERIFY(box.plainText);
            QCOMPARE(box.buttons.size(), 3);
            QVERIFY(box.buttons.contains(QStringLiteral("Guardar de todos modos")));
            QVERIFY(box.buttons.contains(QStringLiteral("Guardar como…")));
            QVERIFY(box.buttons.contains(QStringLiteral("Cancelar")));
        }
        if (fileHolds == QLatin1String("ours")) {
            QVERIFY(saved);
            QVERIFY(readPlanFile(path).plan == ours);
        } else {
            QCOMPARE(readBytes(path), theirBytes);
        }
        if (answer == int(QMessageBox::Cancel)) {
            QVERIFY(!saved);
            QVERIFY(m_session->isModified());
            QCOMPARE(m_session->path(), QFileInfo(path).absoluteFilePath());
        }
        if (answer == int(QMessageBox::SaveAll)) {
            QVERIFY(saved);
            QCOMPARE(m_session->path(), QFileInfo(elsewhere).absoluteFilePath());
            QVERIFY(readPlanFile(elsewhere).plan == ours);
        }
        // Saved again at once: nothing has changed on disk since.
        if (saved) {
            pageWith(calculationMode(1))->inputSheet(1)->sheet()->setQuantity(0, 655);
            QTRY_VERIFY(m_session->isModified());
            ModalAnswers again;
            QVERIFY(m_session->save());
            QCOMPARE(again.boxes().size(), 0);
        }
    }

    void closingAsksOnlyWithUnsavedChanges()
    {
        const QString path =
            writeTestPlan(m_dir.path(), QStringLiteral("cierre.tovel"), samplePlan());
        {
            ModalAnswers answers({QMessageBox::Discard});
            QVERIFY(m_session->open(path)); // the earlier change is dropped
        }
        {
            ModalAnswers answers;
            QVERIFY(m_session->mayClose());
            QCOMPARE(answers.boxes().size(), 0);
        }
        // A typed change marks the window; undoing it clears the mark.
        SheetModel *sheet = pageWith(calculationMode(3))->inputSheet(1)->sheet();
        const double old = sheet->quantity(0);
        sheet->setQuantity(0, old + 1);
        QTRY_VERIFY(m_window->isWindowModified());
        sheet->setQuantity(0, old);
        QTRY_VERIFY(!m_window->isWindowModified());
        // So does another mode chosen on a page.
        CalculatorPage *strips = pageWith(calculationMode(5));
        const int shownPosition = strips->selectedPosition();
        strips->modeButton(shownPosition == 1 ? 2 : 1)->click();
        QTRY_VERIFY(m_window->isWindowModified());
        strips->modeButton(shownPosition)->click();
        QTRY_VERIFY(!m_window->isWindowModified());
        // And an identity field.
        auto *adviser = control<QLineEdit>(QStringLiteral("Texto_ASESOR"));
        QTest::keyClicks(adviser, QStringLiteral(" y Luis"));
        QTRY_VERIFY(m_window->isWindowModified());

        {
            ModalAnswers answers({QMessageBox::Cancel});
            m_window->close();
            QCOMPARE(answers.boxes().size(), 1);
            const ModalAnswers::Box box = answers.boxes().first();
            QCOMPARE(box.text, QStringLiteral("¿Guardar los cambios del plan?"));
            QStringList buttons = box.buttons;
            buttons.sort();
            QCOMPARE(buttons, (QStringList{QStringLiteral("Cancelar"), QStringLiteral("Guardar"),
                                           QStringLiteral("No guardar")}));
            QVERIFY(m_window->isVisible());
        }
        {
            ModalAnswers answers({QMessageBox::Discard});
            QVERIFY(m_session->mayClose());
            QCOMPARE(answers.boxes().size(), 1);
            QCOMPARE(readBytes(path), planData(samplePlan()));
        }
        {
            ModalAnswers answers({QMessageBox::Save});
            QVERIFY(m_session->mayClose());
            QCOMPARE(answers.boxes().size(), 1);
            const PlanReading saved = readPlanFile(path);
            QVERIFY(saved.ok());
            QCOMPARE(saved.plan->identity.adviser, QStringLiteral("Ana Pérez y Luis"));
            QVERIFY(!m_window->isWindowModified());
        }
    }

    // A save that fails says so and changes nothing: the plan keeps its file,
    // its changes stay unsaved and the old file stays whole.
    // Paddocks set aside by a lowered count come back with a raised one while
    // the plan is open, and are gone once the plan is saved without them.
    void setAsidePaddocksLastUntilSaved()
    {
        const QString path =
            writeTestPlan(m_dir.path(), QStringLiteral("apartadas.tovel"), samplePlan(5));
        ModalAnswers answers;
        QVERIFY(m_session->open(path));
        CalculatorPage *page = pageWith(calculationMode(8));
        SheetModel *sheet = page->inputSheet(2)->sheet();
        const int countRow = 2; // "Número de parcelas"
        const PaddockTable opened = programValues().ADATOS_PARCELA_ROTATIVO_DIFERENTE;
        QCOMPARE(opened.size(), std::size_t(5));
        QVERIFY(programValues().differentSetAside.empty());

        sheet->setQuantity(countRow, 2);
        page->calculate(2, true);
        QCOMPARE(programValues().differentSetAside.size(), std::size_t(3));
        sheet->setQuantity(countRow, 5);
        page->calculate(2, true);
        QCOMPARE(programValues().ADATOS_PARCELA_ROTATIVO_DIFERENTE, opened);

        sheet->setQuantity(countRow, 2);
        page->calculate(2, true);
        QVERIFY(m_session->saveAs(path));
        QVERIFY(programValues().differentSetAside.empty());
        sheet->setQuantity(countRow, 5);
        page->calculate(2, true);
        QCOMPARE(programValues().ADATOS_PARCELA_ROTATIVO_DIFERENTE[4],
                 (Paddock{paddockName(5), 0, 0, 0}));
    }

    void failedSave()
    {
        const QString path =
            writeTestPlan(m_dir.path(), QStringLiteral("guardado.tovel"), samplePlan());
        {
            ModalAnswers answers({QMessageBox::Discard});
            QVERIFY(m_session->open(path));
        }
        pageWith(calculationMode(6))->inputSheet(2)->sheet()->setQuantity(0, 12.5);
        QTRY_VERIFY(m_session->isModified());
        const QString nowhere = m_dir.filePath(QStringLiteral("no-hay/carpeta/plan.tovel"));
        ModalAnswers answers;
        QVERIFY(!m_session->saveAs(nowhere));
        QCOMPARE(answers.boxes().size(), 1);
        QVERIFY2(
            answers.boxes().first().text.startsWith(QStringLiteral("No se pudo guardar el plan.")),
            qPrintable(answers.boxes().first().text));
        QVERIFY(!QFile::exists(nowhere));
        QCOMPARE(m_session->path(), QFileInfo(path).absoluteFilePath());
        QVERIFY(m_session->isModified());
        QVERIFY(m_window->isWindowModified());
        QCOMPARE(readBytes(path), planData(samplePlan()));
    }

    void shortcutsOnEveryPage()
    {
        auto *tabs = control<QTabWidget>(QStringLiteral("Tab_1"));
        tabs->setCurrentIndex(2);
        QVERIFY(QTest::qWaitForWindowActive(m_window));
        m_chosen = m_dir.filePath(QStringLiteral("atajo.tovel"));
        QTest::keyClick(m_window, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QTRY_COMPARE(m_session->path(), m_chosen);
        QVERIFY(QFile::exists(m_chosen));

        pageWith(calculationMode(3))->inputSheet(1)->sheet()->setQuantity(1, 4.5);
        QTRY_VERIFY(m_session->isModified());
        QTest::keyClick(m_window, Qt::Key_S, Qt::ControlModifier);
        QTRY_VERIFY(!m_session->isModified());
        QCOMPARE(readPlanFile(m_chosen).plan->inputsOf(calculationMode(3))[1], 4.5);

        // Ctrl+S saves the plan from the feed budget and the calendar too.
        double figure = 5;
        for (const QString &button :
             {QStringLiteral("Boton_BALANCE"), QStringLiteral("Boton_CALENDARIO")}) {
            figure += 0.5;
            pageWith(calculationMode(3))->inputSheet(1)->sheet()->setQuantity(1, figure);
            QTRY_VERIFY(m_session->isModified());
            control<QPushButton>(button)->click();
            QWidget *window = nullptr;
            QTRY_VERIFY((window = QApplication::activeWindow()) && window != m_window);
            QTest::keyClick(window, Qt::Key_S, Qt::ControlModifier);
            QTRY_VERIFY2(!m_session->isModified(), qPrintable(window->objectName()));
            QCOMPARE(readPlanFile(m_chosen).plan->inputsOf(calculationMode(3))[1], figure);
            window->close();
            m_window->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(m_window));
        }

        // Ctrl+Q closes through the question about unsaved changes.
        pageWith(calculationMode(3))->inputSheet(1)->sheet()->setQuantity(1, 7.5);
        QTRY_VERIFY(m_session->isModified());
        {
            ModalAnswers answers({QMessageBox::Cancel});
            QTest::keyClick(m_window, Qt::Key_Q, Qt::ControlModifier);
            QTRY_COMPARE(answers.boxes().size(), 1);
            QVERIFY(answers.boxes()[0].buttons.contains(QStringLiteral("No guardar")));
        }
        QVERIFY(m_window->isVisible());
        QVERIFY(m_session->isModified());
        m_window->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), m_window);
        QTest::keyClick(m_window, Qt::Key_S, Qt::ControlModifier);
        QTRY_VERIFY(!m_session->isModified());

        tabs->setCurrentIndex(4);
        m_chosen = writeTestPlan(m_dir.path(), QStringLiteral("otro.tovel"), samplePlan());
        QTest::keyClick(m_window, Qt::Key_O, Qt::ControlModifier);
        QTRY_COMPARE(m_session->path(), m_chosen);
        m_chosen.clear();
    }

    void compareWithAnotherPlan()
    {
        const Plan plan = samplePlan();
        QVERIFY(m_session->open(writeTestPlan(m_dir.path(), QStringLiteral("este.tovel"), plan)));
        Plan other = plan;
        other.inputsOf(calculationMode(2))[0] = 999; // NRO_ANIM of NOF_PERMANENCIA
        const QString otherPath = writeTestPlan(m_dir.path(), QStringLiteral("aquel.tovel"), other);
        const QByteArray otherBytes = readBytes(otherPath);

        m_chosen = otherPath;
        m_page->compareButton()->click();
        m_chosen.clear();
        auto *window = m_window->findChild<ComparisonWindow *>();
        QVERIFY(window);
        QTRY_VERIFY(window->isVisible());
        QVERIFY(window->isWindow());
        QVERIFY(window->minimumSize() != window->maximumSize()); // resizable
        const ComparisonModel *model = window->model();
        QCOMPARE(model->headerData(ComparisonModel::First, Qt::Horizontal).toString(),
                 QStringLiteral("este.tovel"));
        QCOMPARE(model->headerData(ComparisonModel::Second, Qt::Horizontal).toString(),
                 QStringLiteral("aquel.tovel"));
        int marked = 0;
        for (int row = 0; row < model->rowCount(); ++row) {
            const QModelIndex second = model->index(row, ComparisonModel::Second);
            const bool highlighted = second.data(Qt::BackgroundRole).isValid();
            QCOMPARE(highlighted, model->rows()[static_cast<std::size_t>(row)].differs);
            if (highlighted) {
                ++marked;
                QCOMPARE(model->index(row, ComparisonModel::Mode).data().toString(),
                         QStringLiteral("NOF_PERMANENCIA"));
            }
        }
        QVERIFY(marked >= 2); // the input and the results it moves
        // The screen and the other file are left as they were.
        QVERIFY(!m_session->isModified());
        QCOMPARE(readBytes(otherPath), otherBytes);
        saveScreenshot(window, QStringLiteral("comparar"));

        // Only the differences, then back.
        auto *only = window->findChild<QCheckBox *>(QStringLiteral("Check_DIFERENCIAS"));
        QVERIFY(only);
        only->setChecked(true);
        int shown = 0;
        for (int row = 0; row < model->rowCount(); ++row)
            shown += window->table()->isRowHidden(row) ? 0 : 1;
        QCOMPARE(shown, marked);
        only->setChecked(false);

        const QString csv = m_dir.filePath(QStringLiteral("comparacion.csv"));
        window->setPathChooser([csv](const QString &) { return csv; });
        window->exportButton()->click();
        const QByteArray written = readBytes(csv);
        QCOMPARE(written, comparisonCsv(model->rows(), QStringLiteral("este.tovel"),
                                        QStringLiteral("aquel.tovel")));
        QVERIFY(written.contains("999.00"));

        // A refused file opens no window.
        window->close();
        QTRY_VERIFY(!m_window->findChild<ComparisonWindow *>());
        {
            ModalAnswers answers;
            QVERIFY(!m_session->compareWith(m_dir.filePath(QStringLiteral("no-existe.tovel"))));
            QCOMPARE(answers.boxes().size(), 1);
            QVERIFY(answers.boxes().first().text.contains(QStringLiteral("el archivo no existe")));
        }

        // Nor does a plan with damaged calendar settings: a compared file is
        // checked whole, as an opened one is.
        QJsonObject sections = planSectionsJson(defaultPlanSections(other, QDate(2026, 7, 1)));
        QJsonObject schedule = sections.value(QStringLiteral("schedule")).toObject();
        schedule.insert(QStringLiteral("days"), 5000);
        sections.insert(QStringLiteral("schedule"), schedule);
        const QString damaged = m_dir.filePath(QStringLiteral("calendario-roto.tovel"));
        QVERIFY(writePlanFile(damaged, other, nullptr, sections));
        ModalAnswers refusal;
        QVERIFY(!m_session->compareWith(damaged));
        QCOMPARE(refusal.boxes().size(), 1);
        QVERIFY2(refusal.boxes().first().text.contains(QStringLiteral("schedule.days")),
                 qPrintable(refusal.boxes().first().text));
    }

    // "tovel FILE.tovel": the plan opens once the window shows; other
    // arguments (they select the print preview) open nothing.
    void planArgument()
    {
        const QString path =
            writeTestPlan(m_dir.path(), QStringLiteral("Argumento.TOVEL"), samplePlan());
        const QString before = m_session->path();
        openPlanArgument(m_session, m_dir.filePath(QStringLiteral("informe.pdf")));
        openPlanArgument(m_session, QStringLiteral("-p"));
        QTest::qWait(50);
        QCOMPARE(m_session->path(), before);
        openPlanArgument(m_session, path);
        QTRY_COMPARE(m_session->path(), QFileInfo(path).absoluteFilePath());
        QCOMPARE(programValues().PARAM1, 0); // the preview choice is left to the start

        // A FIFO nobody writes to, named as a plan: given up within the
        // reader's bound with a message, and the plan on screen stays.
        const QString fifo = m_dir.filePath(QStringLiteral("tuberia.tovel"));
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        ModalAnswers answers;
        openPlanArgument(m_session, fifo);
        QTRY_COMPARE_WITH_TIMEOUT(answers.boxes().size(), 1, 25000);
        QVERIFY2(answers.boxes().first().text.contains(
                     QStringLiteral("no llegó nada durante 5 segundos")),
                 qPrintable(answers.boxes().first().text));
        QCOMPARE(m_session->path(), QFileInfo(path).absoluteFilePath());
    }

    // A file manager opening a plan starts "tovel PLAN.tovel": IMPRIMIR then
    // prints through the printer dialog as without arguments; any other
    // argument, or a plan name that is no file, still selects the preview.
    void argumentChoosesWhereReportsGo_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("preview");
        const QString plan =
            writeTestPlan(m_dir.path(), QStringLiteral("Desde el gestor.tovel"), samplePlan());
        const QString upper =
            writeTestPlan(m_dir.path(), QStringLiteral("MAYUSCULAS.TOVEL"), samplePlan());
        QTest::newRow("plan") << QStringList{plan} << false;
        QTest::newRow("plan, upper-case suffix") << QStringList{upper} << false;
        QTest::newRow("no arguments") << QStringList{} << false;
        QTest::newRow("a word") << QStringList{QStringLiteral("vista")} << true;
        QTest::newRow("a plan name that is no file")
            << QStringList{m_dir.filePath(QStringLiteral("no-existe.tovel"))} << true;
        QTest::newRow("a folder named like a plan")
            << QStringList{m_dir.path() + QStringLiteral("/carpeta.tovel")} << true;
        QTest::newRow("plan, then a word") << QStringList{plan, QStringLiteral("vista")} << true;
        QTest::newRow("a word, then a plan") << QStringList{QStringLiteral("vista"), plan} << true;
    }

    void argumentChoosesWhereReportsGo()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, preview);
        QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("carpeta.tovel")));
        programValues().PARAM1 = previewArgumentCount(arguments);
        const auto reset = qScopeGuard([] { programValues().PARAM1 = 0; });

        CalculatorPage *page = pageWith(calculationMode(1));
        QVERIFY(page);
        showPageOf(page);
        {
            ModalAnswers warnings;
            page->calculate(1, true);
        }
        QVERIFY(page->printButton(1)->isEnabled());
        const QString printed = m_dir.filePath(QStringLiteral("impreso.pdf"));
        QFile::remove(printed);
        {
            PrintDialogAnswer answer(PrintDialogAnswer::Action::PrintToFile, printed);
            page->printButton(1)->click();
            QVERIFY(answer.answered());
        }
        // A preview left open by a failure would refuse the next report.
        const auto closePreview = qScopeGuard([] {
            if (ReportPreview *open = openReportPreview())
                open->close();
        });
        QPointer<ReportPreview> shown = openReportPreview();
        if (!preview) {
            // Straight to the chosen printer: the file is written, no preview.
            QVERIFY(!shown);
            QVERIFY(!reportInProgress());
            QTRY_VERIFY(QFileInfo(printed).size() > 0);
            QVERIFY(readBytes(printed).startsWith("%PDF"));
        } else {
            // The preview holds the pages; nothing is printed yet.
            QVERIFY(shown);
            QVERIFY(shown->isVisible());
            QVERIFY(!QFile::exists(printed));
            shown->close();
            QTRY_VERIFY(!openReportPreview());
            QTRY_VERIFY(!reportInProgress());
        }
    }

    void recentPlans()
    {
        QStringList paths;
        for (int i = 0; i < 10; ++i) {
            paths << writeTestPlan(m_dir.path(), QStringLiteral("reciente-%1.tovel").arg(i),
                                   samplePlan());
            QVERIFY(m_session->open(paths.last()));
        }
        QStringList expected;
        for (int i = 9; i >= 2; --i)
            expected << QFileInfo(paths[i]).absoluteFilePath();
        QCOMPARE(RecentPlans::list(), expected);
        QCOMPARE(m_page->recentList()->count(), 8);

        // Choosing a plan that has gone away drops it with a message.
        QVERIFY(QFile::remove(paths[5]));
        QListWidgetItem *gone = m_page->recentList()->item(4);
        QCOMPARE(gone->data(Qt::UserRole).toString(), expected[4]);
        ModalAnswers answers;
        emit m_page->recentList()->itemActivated(gone);
        QCOMPARE(answers.boxes().size(), 1);
        QVERIFY(answers.boxes().first().text.contains(QStringLiteral("ya no existe")));
        QCOMPARE(m_page->recentList()->count(), 7);
        QVERIFY(!RecentPlans::list().contains(expected[4]));
        QCOMPARE(m_session->path(), expected[0]);

        // Choosing one that is there opens it.
        emit m_page->recentList()->itemActivated(m_page->recentList()->item(2));
        QCOMPARE(m_session->path(), expected[2]);

        // One that has become a link loop stays on the list, and opening it
        // says what it is rather than that it has gone.
        QListWidgetItem *loop = m_page->recentList()->item(1);
        const QString looped = loop->data(Qt::UserRole).toString();
        QVERIFY(QFile::remove(looped));
        QVERIFY(QFile::link(looped, looped));
        emit m_page->recentList()->itemActivated(loop);
        QCOMPARE(answers.boxes().size(), 2);
        QVERIFY2(answers.boxes().last().text.contains(
                     QStringLiteral("es un ciclo de enlaces simbólicos")),
                 qPrintable(answers.boxes().last().text));
        QVERIFY(RecentPlans::list().contains(looped));
    }
};

QTEST_MAIN(TestPlanning)
#include "test_planning.moc"
