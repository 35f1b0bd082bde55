// The grazing calendar window: chart, moves list and settings over a computed
// rotational mode, its messages, and its exports.

#include "app/core/exampledata.h"
#include "app/core/grazingmodel.h"
#include "budget/core/seasontable.h"
#include "calc/core/calculation.h"
#include "calc/core/calculationmodes.h"
#include "app/core/paddocktable.h"
#include "eventloopwatch.h"
#include "modalanswers.h"
#include "progresscancel.h"
#include "schedulefixtures.h"
#include "schedule/core/scheduleformat.h"
#include "schedule/core/scheduleprintlayout.h"
#include "schedule/gui/schedulechartview.h"
#include "schedule/gui/schedulewindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProgressDialog>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

using namespace tovel;

class TestScheduleWindow : public QObject
{
    Q_OBJECT

private slots:
    void showsTheCalendar();
    void shortRestTooltip();
    void settingsChangeTheCalendar();
    void chartPaintsBarsRestsAndToday();
    void settingsNeverSetStartToday();
    void modeNotComputed();
    void exportsGiveThePlanACalendarId();
    void failedExportIsReported();
    void bigTableScrollsToTheLastRow();
    void longExportKeepsTheProgramServed();
    void cancelledExportLeavesNoFile_data();
    void cancelledExportLeavesNoFile();
    void largeExportAsksFirst();
};

namespace {

// A rotation of 60 days over 99 999 paddocks of 10 ha, each grazed for
// under an hour: a year of it is some 600 000 moves, an .ics file of about
// 200 MB that takes seconds to write.
CalculationResult manyPaddocks()
{
    GrazingModel model;
    const PaddockTable table(99999, Paddock{QString(), 10, 1200, 8});
    return computeMode(calculationMode(8), model, {410, 6.5, 99999, 60}, table);
}

ScheduleSettings days(int horizon)
{
    ScheduleSettings settings = exactSettings();
    settings.days = horizon;
    return settings;
}

// The progress dialog an export shows over its window, once it shows.
QProgressDialog *progressOf(QWidget *window)
{
    auto *dialog = window->findChild<QProgressDialog *>(QStringLiteral("Dialogo_Progreso"));
    return dialog && dialog->isVisible() ? dialog : nullptr;
}

} // namespace

void TestScheduleWindow::showsTheCalendar()
{
    const CalculationResult result = example8Result();
    const SeasonTable season = regrowthOfDescanso();
    ScheduleWindow window(calculationMode(8), &result, exactSettings(), nullptr, &season);
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.windowTitle(), QStringLiteral("TOVEL - Calendario de pastoreo"));
    auto *summary = window.findChild<QLabel *>("Label_Calendario_Resumen");
    QVERIFY(summary);
    QVERIFY2(summary->text().contains(QStringLiteral("No rebrotan a tiempo: 8")),
             qPrintable(summary->text()));
    QVERIFY(summary->text().contains(QStringLiteral("Largo de la rotación: 72.00 días")));
    auto *moves = window.findChild<QTableView *>("Lista_Movimientos");
    QVERIFY(moves);
    QAbstractItemModel *model = moves->model();
    QCOMPARE(model->rowCount(), 31);
    const auto cell = [&](int row, int column) {
        return model->index(row, column).data().toString();
    };
    QCOMPARE(cell(0, 0), QStringLiteral("16/12/2026"));
    QCOMPARE(cell(0, 1), QStringLiteral("08:00"));
    QCOMPARE(cell(0, 2), QStringLiteral("—"));
    QCOMPARE(cell(0, 3), QStringLiteral("Parcela 1"));
    QCOMPARE(cell(1, 0), QStringLiteral("27/12/2026"));
    QCOMPARE(cell(1, 1), QStringLiteral("04:22"));
    QCOMPARE(cell(1, 2), QStringLiteral("Parcela 1"));
    QCOMPARE(cell(1, 3), QStringLiteral("Parcela 2"));
    // The rest before paddock 2's second visit is short: red, with a tooltip.
    QVERIFY(model->index(7, 3).data(Qt::ForegroundRole).isValid());
    QVERIFY(!model->index(6, 3).data(Qt::ForegroundRole).isValid());
    QVERIFY(model->index(7, 3).data(Qt::ToolTipRole).toString().contains("57.12"));
    // Resizable.
    QVERIFY(window.minimumSize() != window.maximumSize());
}

void TestScheduleWindow::shortRestTooltip()
{
    const CalculationResult result = example8Result();
    const SeasonTable season = regrowthOfDescanso();
    ScheduleWindow window(calculationMode(8), &result, exactSettings(), nullptr, &season);
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.resize(1200, 600);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.findChild<QComboBox *>("Escala_Calendario")->setCurrentIndex(1);
    ScheduleChartView *chart = window.chart();
    QCOMPARE(chart->zoom(), ScheduleChartView::Zoom::Week);
    const auto pointAt = [&](int paddock, double day) {
        return QPoint(int(chart->namesWidth() + day * chart->pixelsPerDay()),
                      chart->headerHeight() + (paddock - 1) * chart->rowHeight()
                          + chart->rowHeight() / 2);
    };
    // Paddock 2 rests from day 26.1 to day 83.0 (57.12 days).
    const QString rest = chart->toolTipAt(pointAt(2, 60));
    QVERIFY2(rest.contains(QStringLiteral("descanso de 57.12 días antes de la visita 2")),
             qPrintable(rest));
    // 57.12 days x 6.6111 = 377.60 of the 396.67 kg DM/ha it must regrow.
    QVERIFY(rest.contains(QStringLiteral("Rebrote: 377.60 de 396.67 kg MS/ha")));
    QVERIFY(rest.contains(QStringLiteral("NO REBROTA A TIEMPO")));
    // Paddock 1 rests 61.15 days: it regrows.
    const QString longRest = chart->toolTipAt(pointAt(1, 40));
    QVERIFY2(longRest.contains(QStringLiteral("61.15")), qPrintable(longRest));
    QVERIFY(!longRest.contains(QStringLiteral("NO REBROTA")));
    // Over a bar: the visit.
    const QString grazing = chart->toolTipAt(pointAt(1, 5));
    QVERIFY2(grazing.contains(QStringLiteral("Parcela 1, visita 1")), qPrintable(grazing));
    QVERIFY(grazing.contains(QStringLiteral("Salida: 27/12/2026 04:22")));
    // Before a paddock's first visit there is nothing to say.
    QVERIFY(chart->toolTipAt(pointAt(6, 5)).isEmpty());
}

void TestScheduleWindow::settingsChangeTheCalendar()
{
    const CalculationResult result = example8Result();
    const SeasonTable season = regrowthOfDescanso();
    ScheduleWindow window(calculationMode(8), &result, exactSettings(), nullptr, &season);
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.show();
    QSignalSpy changed(&window, &ScheduleWindow::settingsChanged);
    window.findChild<QCheckBox *>("Check_Hora_Fija")->setChecked(true);
    QCOMPARE(changed.count(), 1);
    QVERIFY(window.settings().fixedHour.has_value());
    QCOMPARE(*window.settings().fixedHour, QTime(8, 0));
    for (const ScheduleVisit &v : window.schedule().visits)
        QCOMPARE(scheduleShownTime(window.schedule(), v.exitMinute).right(5),
                 QStringLiteral("08:00"));

    window.findChild<QSpinBox *>("Dias_Calendario")->setValue(60);
    QCOMPARE(changed.count(), 2);
    QCOMPARE(window.settings().days, 60);
    // Paddock 6 would enter on day 61.
    QCOMPARE(int(window.schedule().visits.size()), 5);

    // Between moves at 08:00 paddock 2 rests 57 days (57 x 6.6111 = 376.83
    // kg DM/ha) and paddock 4 rests 58 (383.44): both short of 396.67 by
    // more than 1 %, on each of their four returns.
    window.findChild<QSpinBox *>("Dias_Calendario")->setValue(365);
    QCOMPARE(window.schedule().shortRests, 8);
    for (const ScheduleVisit &v : window.schedule().visits) {
        if (v.shortRest)
            QVERIFY(v.paddock == 2 || v.paddock == 4);
    }
}

void TestScheduleWindow::chartPaintsBarsRestsAndToday()
{
    const CalculationResult result = example8Result();
    const SeasonTable season = regrowthOfDescanso();
    ScheduleWindow window(calculationMode(8), &result, exactSettings(), nullptr, &season);
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.resize(1200, 600);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.findChild<QComboBox *>("Escala_Calendario")->setCurrentIndex(1);
    ScheduleChartView *chart = window.chart();
    chart->setToday(QDateTime(QDate(2027, 1, 20), QTime(8, 0))); // day 35
    const QImage image = chart->viewport()->grab().toImage();
    const auto pixel = [&](int paddock, double day) {
        const int x = int(chart->namesWidth() + day * chart->pixelsPerDay());
        const int y =
            chart->headerHeight() + (paddock - 1) * chart->rowHeight() + chart->rowHeight() / 2;
        const QColor c = image.pixelColor(x * image.width() / chart->viewport()->width(),
                                          y * image.height() / chart->viewport()->height());
        return Rgb{c.red(), c.green(), c.blue()};
    };
    QCOMPARE(pixel(1, 5), CHART_GRAZING);
    QCOMPARE(pixel(1, 40), CHART_REST);
    QCOMPARE(pixel(2, 60), CHART_SHORT_REST);
    QCOMPARE(pixel(4, 100), CHART_SHORT_REST); // 57.71 days after day 49.6
    // Today's line crosses the rows below the last paddock too.
    QCOMPARE(pixel(10, 35), CHART_TODAY);
    QVERIFY(!(pixel(10, 30) == CHART_TODAY));
}

void TestScheduleWindow::settingsNeverSetStartToday()
{
    const CalculationResult result = example8Result();
    ScheduleWindow window(calculationMode(8), &result, ScheduleSettings{});
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    QCOMPARE(window.settings().start.date(), QDate::currentDate());
    QCOMPARE(window.settings().start.time(), QTime(8, 0));
    QCOMPARE(window.settings().days, 365);
    QVERIFY(window.schedule().ok());
}

void TestScheduleWindow::modeNotComputed()
{
    ScheduleWindow window(calculationMode(8), nullptr, exactSettings());
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *message = window.findChild<QLabel *>("Label_Calendario_Mensaje");
    QVERIFY(message->isVisible());
    QVERIFY(message->text().startsWith(
        QStringLiteral("El modo \"Pastoreo rotativo, parcelas diferentes\" no está calculado")));
    QVERIFY(!window.chart()->isVisible());
    QVERIFY(!window.findChild<QPushButton *>("Boton_Exportar_Calendario")->isEnabled());
    QVERIFY(!window.findChild<QPushButton *>("Boton_Exportar_CSV")->isEnabled());
    QVERIFY(!window.exportCsv(QStringLiteral("/nonexistent/x.csv")));
}

void TestScheduleWindow::exportsGiveThePlanACalendarId()
{
    const CalculationResult result = example8Result();
    ScheduleWindow window(calculationMode(8), &result, exactSettings());
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    QSignalSpy changed(&window, &ScheduleWindow::settingsChanged);
    QSignalSpy exported(&window, &ScheduleWindow::calendarExported);
    QTemporaryDir dir;
    QVERIFY(window.exportCalendar(dir.filePath("a.ics")));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(exported.count(), 1);
    const QString id = window.settings().calendarId;
    QVERIFY(!id.isEmpty());
    // Each export records what it sent, under the same id.
    QVERIFY(window.settings().exported);
    QCOMPARE(window.settings().exported->moves.size(), window.schedule().visits.size());
    const auto first = window.settings().exported;
    QVERIFY(window.exportCalendar(dir.filePath("b.ics")));
    QCOMPARE(exported.count(), 2);
    QCOMPARE(window.settings().calendarId, id);
    QVERIFY(*window.settings().exported == *first);
    QFile file(dir.filePath("b.ics"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray ics = file.readAll();
    QVERIFY(ics.startsWith("BEGIN:VCALENDAR\r\n"));
    QVERIFY(ics.contains("UID:" + id.toLatin1() + "-p1-v1@tovel\r\n"));
    QCOMPARE(int(ics.count("BEGIN:VEVENT")), 31);

    QVERIFY(window.exportCsv(dir.filePath("c.csv")));
    QFile csv(dir.filePath("c.csv"));
    QVERIFY(csv.open(QIODevice::ReadOnly));
    QCOMPARE(int(csv.readAll().count('\n')), 32);
}

void TestScheduleWindow::failedExportIsReported()
{
    const CalculationResult result = example8Result();
    ScheduleWindow window(calculationMode(8), &result, exactSettings());
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.show();
    ModalAnswers answers;
    QVERIFY(!window.exportCsv(QStringLiteral("/nonexistent-folder/calendario.csv")));
    QCOMPARE(answers.boxes().size(), 1);
    QCOMPARE(answers.boxes()[0].title, QStringLiteral("TOVEL - Calendario de pastoreo"));
    QVERIFY(answers.boxes()[0].text.startsWith(QStringLiteral("ATENCION!")));
}

void TestScheduleWindow::bigTableScrollsToTheLastRow()
{
    GrazingModel model;
    PaddockTable table(99999, Paddock{QString(), 10, 1200, 8});
    const std::vector<double> inputs = {410, 6.5, 99999, 60};
    const CalculationResult result = computeMode(calculationMode(8), model, inputs, table);
    ScheduleWindow window(calculationMode(8), &result, exactSettings());
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.resize(1366, 700);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.findChild<QComboBox *>("Escala_Calendario")->setCurrentIndex(1);
    ScheduleChartView *chart = window.chart();
    QCOMPARE(window.schedule().paddockCount, 99999);
    chart->verticalScrollBar()->setValue(chart->verticalScrollBar()->maximum());
    QVERIFY(chart->firstVisibleRow() > 99900);
    QVERIFY(!chart->viewport()->grab().isNull());
    // The last paddock, on the bottom row: grazed once at the end of the
    // 60-day rotation, then resting.
    const int y = chart->headerHeight() + (99999 - chart->firstVisibleRow()) * chart->rowHeight()
                  - chart->verticalScrollBar()->value() % chart->rowHeight()
                  + chart->rowHeight() / 2;
    const QPoint day100(int(chart->namesWidth() + 100 * chart->pixelsPerDay()), y);
    const QString tip = chart->toolTipAt(day100);
    QVERIFY2(tip.startsWith(
                 QStringLiteral("Parcela 99999: descanso de 60.00 días antes de la visita 2")),
             qPrintable(tip));
}

void TestScheduleWindow::longExportKeepsTheProgramServed()
{
    const CalculationResult result = manyPaddocks();
    ScheduleWindow window(calculationMode(8), &result, days(365));
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(window.schedule().visits.size() > 500000);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("grande.ics"));

    // A timer of the program's keeps firing while the export runs: the wait
    // between two of its ticks is what a click on another window would
    // wait. Run on the window's thread, the export would hold one wait of
    // seconds. On a machine shared with other work the system may hold the
    // program back now and then: a few waits past 100 ms are let pass.
    EventLoopWatch watch;
    watch.start();
    {
        ModalAnswers answers({QMessageBox::Yes}); // past 50 MB: export it anyway
        QVERIFY(window.exportCalendar(path));
        QCOMPARE(answers.boxes().size(), 1);
    }
    watch.stop();
    const qint64 took = watch.elapsed();
    qInfo("export of %zu events took %lld ms; %d ticks, %d of them after more than 100 ms, "
          "longest wait %lld ms",
          window.schedule().visits.size(), took, watch.ticks(), watch.late(), watch.longest());
    QVERIFY(took > 500); // long enough to need the dialog
    QVERIFY(watch.ticks() > took / 100);
    // Served all along: on the GUI thread the export would be one wait as
    // long as itself. A loaded machine delays ticks now and then; the
    // figures above are the measure, this only the fault.
    QVERIFY2(watch.longest() < std::max<qint64>(1000, took / 2),
             qPrintable(QStringLiteral("%1 late of %2, longest %3 ms")
                            .arg(watch.late())
                            .arg(watch.ticks())
                            .arg(watch.longest())));
    QCOMPARE(watch.progressLabel(), QStringLiteral("Exportando el calendario (%1 eventos)…")
                                        .arg(window.schedule().visits.size()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray ics = file.readAll();
    file.close();
    QFile::remove(path);
    QCOMPARE(qsizetype(ics.count("BEGIN:VEVENT")), qsizetype(window.schedule().visits.size()));
    QVERIFY(ics.endsWith("END:VCALENDAR\r\n"));
    QVERIFY(!progressOf(&window));
}

void TestScheduleWindow::cancelledExportLeavesNoFile_data()
{
    QTest::addColumn<bool>("csv");
    QTest::addColumn<int>("horizon");
    QTest::addColumn<int>("questions"); // asked past 50 MB
    QTest::newRow("ics") << false << 365 << 2;
    // A csv line is written faster than an event: two years of them.
    QTest::newRow("csv") << true << 730 << 2;
}

void TestScheduleWindow::cancelledExportLeavesNoFile()
{
    QFETCH(bool, csv);
    QFETCH(int, horizon);
    QFETCH(int, questions);
    const CalculationResult result = manyPaddocks();
    ScheduleWindow window(calculationMode(8), &result, days(horizon));
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy exported(&window, &ScheduleWindow::calendarExported);
    QTemporaryDir dir;
    const auto exportTo = [&](const QString &name) {
        const QString path = dir.filePath(name);
        return csv ? window.exportCsv(path) : window.exportCalendar(path);
    };

    // "Cancelar" pressed as soon as the dialog shows.
    ProgressCancel cancel;
    ModalAnswers answers({QMessageBox::Yes, QMessageBox::Yes});
    cancel.start();
    QVERIFY(!exportTo(QStringLiteral("grande")));
    cancel.stop();
    QVERIFY(cancel.pressed());
    // Nothing written, no temporary file left, nothing recorded as sent.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList());
    QCOMPARE(exported.count(), 0);
    QVERIFY(!window.settings().exported);

    // A file already there stays as it was.
    QFile old(dir.filePath(QStringLiteral("viejo")));
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("antes");
    old.close();
    cancel.start();
    QVERIFY(!exportTo(QStringLiteral("viejo")));
    cancel.stop();
    QVERIFY(cancel.pressed());
    QCOMPARE(answers.boxes().size(), questions);
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("antes"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"viejo"});
}

void TestScheduleWindow::largeExportAsksFirst()
{
    // Half a year of the many paddocks: some 300 000 events, past 50 MB.
    const CalculationResult result = manyPaddocks();
    ScheduleWindow window(calculationMode(8), &result, days(180));
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("enorme.ics"));
    ModalAnswers answers({QMessageBox::No});
    QVERIFY(!window.exportCalendar(path));
    QCOMPARE(answers.boxes().size(), 1);
    const ModalAnswers::Box &box = answers.boxes().first();
    QCOMPARE(box.title, QStringLiteral("TOVEL - Calendario de pastoreo"));
    const QRegularExpressionMatch size =
        QRegularExpression(QStringLiteral("^ADVERTENCIA!\nEl calendario ocupa unos (\\d+) MB\\.\n"
                                          "¿Exportarlo igual\\?$"))
            .match(box.text);
    QVERIFY2(size.hasMatch(), qPrintable(box.text));
    // The estimate is near what the file would hold: every event is some
    // 250 to 400 bytes.
    const double perEvent = size.captured(1).toDouble() * 1e6 / window.schedule().visits.size();
    QVERIFY2(perEvent > 200 && perEvent < 450, qPrintable(QString::number(perEvent)));
    QVERIFY(!QFileInfo::exists(path));
    QVERIFY(!window.settings().exported);
}

QTEST_MAIN(TestScheduleWindow)
#include "test_schedulewindow.moc"
