// Calculation benchmark: how long the calculator pages take to answer the
// user, measured inside the running program. For each page of the forage
// allowance level, hourly grazing and strip grazing, and each of its two
// modes, it times
//
//   CALCULAR              the mode's calculation in compute mode on the
//                         worked example, up to the result sheet painted;
//   switch mode           a click on the page's other mode button, up to the
//                         page painted;
//   load example          writing the worked example into the input sheet and
//                         resetting the results, up to the page painted;
//   load example + box    the "Cargar Ejemplo" action as the user runs it:
//                         the confirmation box is shown and answered (Ok,
//                         from a 1 ms timer), then the same as above.
//
// Every timing ends with the events handled, so the repaint the user waits
// for is inside it; the "painted" column counts the repetitions in which that
// repaint happened. It prints figures only and never fails because a machine
// is slow.
//
// Runs on any Qt platform, for example:
//
//   QT_QPA_PLATFORM=offscreen build/bench/bench_calculations
//   xvfb-run -a build/bench/bench_calculations
//
// Usage: bench_calculations [repetitions]   (default 200)

#include "app/core/exampledata.h"
#include "shell/gui/mainwindow.h"
#include "app/gui/procedures.h"
#include "shell/gui/startup.h"
#include "app/gui/toolkit.h"
#include "app/gui/tovelapplication.h"
#include "calc/core/calculationmodes.h"
#include "calc/gui/calculatorpage.h"
#include "calc/gui/pagetable.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

const QString window = QStringLiteral("Ventana_1");
constexpr double frameMs = 16.0; // one frame at 60 Hz
constexpr int warmUpRepetitions = 10;

// Paint events delivered to message boxes since the count was last reset.
int boxPaints = 0;

// Counts the paint events delivered to one widget or anything inside it, and
// those delivered to message boxes.
class PaintCounter : public QObject
{
public:
    void watch(QWidget *target)
    {
        m_target = target;
        m_count = 0;
    }
    int count() const { return m_count; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (m_target && event->type() == QEvent::Paint && watched->isWidgetType()) {
            const auto *widget = static_cast<const QWidget *>(watched);
            if (widget == m_target || m_target->isAncestorOf(widget))
                ++m_count;
        }
        if (event->type() == QEvent::Paint && watched->isWidgetType()
            && qobject_cast<QMessageBox *>(static_cast<QWidget *>(watched)->window()))
            ++boxPaints;
        return false;
    }

private:
    QWidget *m_target = nullptr;
    int m_count = 0;
};

// True while the timed operation is expected to open a box; the guard then
// leaves the box to the fast answerer.
bool expectingBox = false;

// Answers with Ok every message box that becomes the active modal widget.
// `interval` 1 ms while a box is expected, and then only once the box has
// been painted, as the user sees it before answering; a slow guard otherwise,
// so that a box nobody expected cannot stop the run (it is counted and
// reported).
class BoxAnswerer : public QObject
{
public:
    BoxAnswerer(int interval, bool isGuard) : m_isGuard(isGuard)
    {
        m_timer.setInterval(interval);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] { poll(); });
    }
    void start() { m_timer.start(); }
    void stop() { m_timer.stop(); }
    int answered() const { return m_answered; }

private:
    void poll()
    {
        if (m_isGuard ? expectingBox : boxPaints == 0)
            return;
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || box->property("benchAnswered").toBool())
            return;
        box->setProperty("benchAnswered", true);
        ++m_answered;
        if (QAbstractButton *ok = box->button(QMessageBox::Ok))
            ok->click();
        else
            box->reject();
    }

    QTimer m_timer;
    bool m_isGuard;
    int m_answered = 0;
};

// The offscreen platform warns about every dialog it shows; with hundreds of
// confirmation boxes that would bury the table.
QtMessageHandler defaultMessageHandler = nullptr;

void quietMessageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.contains(QLatin1String("does not support propagateSizeHints")))
        return;
    defaultMessageHandler(type, context, message);
}

struct Row
{
    QString page;
    QString mode;
    QString operation;
    double medianMs;
    double p90Ms;
    int painted;
    int repetitions;
};

double percentile(std::vector<double> values, double fraction)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t rank = static_cast<size_t>(std::ceil(fraction * values.size()));
    return values[std::clamp<size_t>(rank, 1, values.size()) - 1];
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Runs `prepare` (not timed) then `operation` (timed, followed by handling
// every pending event) `repetitions` times after a short warm-up, and counts
// the repetitions in which `painted` received a paint event.
Row measure(PaintCounter &counter, QWidget *painted, int repetitions,
            const std::function<void()> &prepare, const std::function<void()> &operation)
{
    std::vector<double> times;
    times.reserve(repetitions);
    int paintedCount = 0;
    for (int i = -warmUpRepetitions; i < repetitions; ++i) {
        prepare();
        QApplication::processEvents();
        counter.watch(painted);
        QElapsedTimer timer;
        timer.start();
        operation();
        QApplication::processEvents();
        const qint64 elapsed = timer.nsecsElapsed();
        if (i < 0)
            continue;
        times.push_back(elapsed / 1e6);
        if (counter.count() > 0)
            ++paintedCount;
    }
    counter.watch(nullptr);
    return {QString(),    QString(),  QString(), median(times), percentile(times, 0.9),
            paintedCount, repetitions};
}

template <typename T> T *controlOf(const QString &name)
{
    auto *found = qobject_cast<T *>(tovel::findControl(window, name));
    if (!found) {
        std::fprintf(stderr, "bench_calculations: control %s not found\n", qPrintable(name));
        std::exit(1);
    }
    return found;
}

QWidget *pageOf(QTabWidget *tabs, const QString &caption)
{
    for (int i = 0; i < tabs->count(); ++i) {
        if (tabs->tabText(i) == caption)
            return tabs->widget(i);
    }
    std::fprintf(stderr, "bench_calculations: page %s not found\n", qPrintable(caption));
    std::exit(1);
}

void writeExample(const tovel::Example &data, double factor)
{
    const QString sheet = QStringLiteral("Grid_") + data.key;
    for (int i = 0; i < static_cast<int>(data.values.size()); ++i)
        tovel::SETPROPERTY(window, sheet, QStringLiteral("Cell"), i + 1, 2,
                           data.values[i] * factor);
}

void run(const QString &procedureText)
{
    tovel::runProcedureText(procedureText);
}

// Shows the mode on its page by clicking its mode button, unless it is
// already shown (its button is then disabled).
void showMode(const tovel::CalculationMode &mode)
{
    auto *button = controlOf<QPushButton>(modeButtonName(mode));
    if (button->isEnabled())
        button->click();
    QApplication::processEvents();
}

} // namespace

int main(int argc, char **argv)
{
    int repetitions = 200;
    if (argc > 1) {
        repetitions = std::atoi(argv[1]);
        if (repetitions < 1) {
            std::fprintf(stderr, "usage: %s [repetitions]   (default 200)\n", argv[0]);
            return 2;
        }
    }

    defaultMessageHandler = qInstallMessageHandler(quietMessageHandler);
    tovel::TovelApplication app(argc, argv);
    tovel::prepareApplication(app, 0);
    tovel::MainWindow *mainWindow = tovel::buildMainWindow();
    mainWindow->show();
    mainWindow->activateWindow();
    QElapsedTimer waiting;
    waiting.start();
    while (!(mainWindow->windowHandle() && mainWindow->windowHandle()->isExposed())
           && waiting.elapsed() < 10000) {
        QApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    if (!mainWindow->windowHandle() || !mainWindow->windowHandle()->isExposed())
        std::fprintf(stderr,
                     "bench_calculations: the main window was not exposed; timings go on\n");
    for (int i = 0; i < 20; ++i)
        QApplication::processEvents();

    PaintCounter counter;
    app.installEventFilter(&counter);
    BoxAnswerer guard(50, true);  // any box nobody expected
    BoxAnswerer answer(1, false); // the example's confirmation box
    guard.start();

    QTabWidget *tabs = mainWindow->tabs();
    const QString platform = QGuiApplication::platformName();
    std::vector<Row> rows;
    int unexpectedResults = 0;
    int expectedBoxes = 0;

    const QStringList pageCaptions = {QStringLiteral("Nivel Oferta Forrajera"),
                                      QStringLiteral("Pastoreo por Horas"),
                                      QStringLiteral("Pastoreo en Franjas")};
    for (const tovel::CalculatorPageInfo &info : tovel::calculatorPages()) {
        if (!pageCaptions.contains(info.caption))
            continue;
        QWidget *page = pageOf(tabs, info.caption);
        tabs->setCurrentWidget(page);
        QApplication::processEvents();

        for (int modeNumber : info.modes) {
            const tovel::CalculationMode &mode = tovel::calculationMode(modeNumber);
            const tovel::Example &data = tovel::example(modeNumber);
            showMode(mode);
            const QString compute = calculateProcedureName(mode) + QStringLiteral(" (.T.)");
            const QString reset = calculateProcedureName(mode) + QStringLiteral(" (.F.)");
            QWidget *inputSheet = controlOf<QAbstractScrollArea>(inputSheetName(mode));
            QWidget *resultSheet = controlOf<QAbstractScrollArea>(resultSheetName(mode));
            const auto add = [&](Row row, const QString &operation) {
                row.page = info.caption;
                row.mode = mode.buttonCaption;
                row.operation = operation;
                rows.push_back(row);
            };

            // CALCULAR: the example in the input sheet, results cleared; then
            // compute as the CALCULAR button does.
            add(measure(
                    counter, resultSheet, repetitions,
                    [&] {
                        writeExample(data, 1.0);
                        run(reset);
                    },
                    [&] { run(compute); }),
                QStringLiteral("CALCULAR"));
            if (tovel::GETPROPERTY(window, resultSheetName(mode), QStringLiteral("Cell"), 1, 2)
                    .toDouble()
                == 0)
                ++unexpectedResults;

            // Loading the example over other figures with results shown.
            const auto otherFiguresWithResults = [&] {
                writeExample(data, 1.5);
                run(compute);
            };
            add(measure(counter, inputSheet, repetitions, otherFiguresWithResults,
                        [&] {
                            writeExample(data, 1.0);
                            run(reset);
                        }),
                QStringLiteral("load example"));
            add(measure(counter, inputSheet, repetitions, otherFiguresWithResults,
                        [&] {
                            expectingBox = true;
                            boxPaints = 0;
                            answer.start();
                            qobject_cast<tovel::CalculatorPage *>(page)->CARGAR_EJEMPLO(modeNumber);
                            answer.stop();
                            expectingBox = false;
                            ++expectedBoxes;
                        }),
                QStringLiteral("load example + box"));
        }

        // Switching modes: the two mode buttons clicked in turn.
        const tovel::CalculationMode &first = tovel::calculationMode(info.modes[0]);
        const tovel::CalculationMode &second = tovel::calculationMode(info.modes[1]);
        auto *firstButton = controlOf<QPushButton>(modeButtonName(first));
        auto *secondButton = controlOf<QPushButton>(modeButtonName(second));
        Row row = measure(
            counter, page, repetitions, [] {},
            [&] {
                if (firstButton->isEnabled())
                    firstButton->click();
                else
                    secondButton->click();
            });
        row.page = info.caption;
        row.mode = first.buttonCaption + QStringLiteral("/") + second.buttonCaption;
        row.operation = QStringLiteral("switch mode");
        rows.push_back(row);
        showMode(first);
    }
    guard.stop();

    std::printf("Calculator pages: time from the action to its repaint\n");
    std::printf("Qt platform: %s; %d repetitions each after %d not counted\n\n",
                qPrintable(platform), repetitions, warmUpRepetitions);
    std::printf("%-24s %-20s %-20s %10s %10s %10s %9s\n", "page", "mode", "operation", "median ms",
                "p90 ms", "target ms", "painted");
    for (const Row &r : rows) {
        std::printf("%-24s %-20s %-20s %10.3f %10.3f %10.0f %5d/%-3d\n", qPrintable(r.page),
                    qPrintable(r.mode), qPrintable(r.operation), r.medianMs, r.p90Ms, frameMs,
                    r.painted, r.repetitions);
    }
    std::printf(
        "\n\"load example + box\" includes showing the confirmation box, painted, and\n"
        "answering it with Ok from a timer polling every 1 ms; \"load example\" is the same\n"
        "without the box (the example written into the input sheet, the results reset).\n"
        "\"painted\": repetitions in which the watched sheet or page was repainted within\n"
        "the timing (result sheet for CALCULAR, input sheet for loading, page for switching).\n");
    if (guard.answered() > 0)
        std::printf("\nnote: %d unexpected message box(es) appeared and were answered with Ok\n",
                    guard.answered());
    if (answer.answered() != expectedBoxes)
        std::printf("\nnote: %d confirmation box(es) expected, %d answered\n", expectedBoxes,
                    answer.answered());
    if (unexpectedResults > 0)
        std::printf("\nnote: %d mode(s) showed no result after CALCULAR on the example\n",
                    unexpectedResults);

    delete mainWindow;
    return 0;
}
