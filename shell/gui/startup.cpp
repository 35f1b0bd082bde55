#include "shell/gui/startup.h"

#include "app/core/programclock.h"
#include "app/gui/programvalues.h"
#include "app/core/runtimeerror.h"
#include "app/gui/fatalerror.h"
#include "app/gui/helpchapter.h"
#include "app/gui/terminationsignal.h"
#include "app/gui/tovelapplication.h"
#include "calc/gui/calculatorpage.h"
#include "plan/gui/planning.h"
#include "plan/gui/planningpage.h"
#include "plan/gui/plansession.h"
#include "report/gui/printdoc.h"
#include "shell/gui/aboutpage.h"
#include "shell/gui/mainwindow.h"
#include "viewer/core/documentlookup.h"
#include "viewer/gui/documentviewers.h"
#include "installlayout.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QShortcut>
#include <QStringList>
#include <QTabWidget>
#include <QTranslator>

#include <cstdio>

namespace tovel {

void prepareApplication(QApplication &app, int argumentCount)
{
    programValues().PARAM1 = argumentCount;

    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    auto *translator = new QTranslator(&app);
    if (translator->load(QLocale(QLocale::Spanish), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    // Our own Spanish for the printer dialog texts Qt's catalogue lacks; the
    // translator installed last is asked first.
    auto *dialogs = new QTranslator(&app);
    if (dialogs->load(QStringLiteral(":/translations/tovel_qt_es.qm")))
        QCoreApplication::installTranslator(dialogs);

    QApplication::setFont(QFont(QStringLiteral("Arial"), 9));
    QApplication::setApplicationName(QStringLiteral("TOVEL"));
    QApplication::setApplicationVersion(QStringLiteral("2.0"));
}

int previewArgumentCount(const QStringList &arguments)
{
    const bool plan = !arguments.isEmpty() && namesPlanFile(arguments.first());
    return static_cast<int>(arguments.size()) - (plan ? 1 : 0);
}

void fixDocumentPaths(const QString &startDirectory, const QString &executableDirectory)
{
    const QStringList folders{
        startDirectory, QDir(executableDirectory).filePath(QLatin1String(INSTALLED_DATA_FOLDER))};
    const auto pathOf = [&folders](const char *name) {
        const QString fileName = QString::fromLatin1(name);
        return documentPath(documentFolder(fileName, folders), fileName);
    };
    ProgramValues &values = programValues();
    values.ARCHIVO_PDF = pathOf(ARTICLES_FILE);
    values.ARCHIVO_PDF2 = pathOf(EXAMPLES_FILE);
    values.ARCHIVO_MANUAL = pathOf(MANUAL_FILE);
}

MainWindow *buildMainWindow()
{
    ProgramValues &values = programValues();
    // The documents are looked for where the program was started, whatever
    // the working directory becomes later.
    fixDocumentPaths(QDir::currentPath(), QCoreApplication::applicationDirPath());
    values.VALOR_CAMBIOS = 0;

    // The window centres itself when shown.
    auto *window = new MainWindow(programToday());
    QTabWidget *tabs = window->tabs();
    // The pages, in tab order.
    buildAboutPage(tabs);
    for (const CalculatorPageInfo &info : calculatorPages()) {
        CalculatorPage *page = CalculatorPage::create(tabs, info);
        QObject::connect(page, &CalculatorPage::printRequested, page, &PRINTDOC);
        QObject::connect(page, &CalculatorPage::exampleDocumentRequested, page,
                         [](int number) { ABRIR_PDF2(true, number); });
    }
    // Plans: the sixth page, the shortcuts and the question on closing.
    window->setPlanSession(installPlanning(window, tabs));
    tabs->setCurrentIndex(0);

    // Help: F1 in any window of the program, and the button on the planning page.
    auto *help = new QShortcut(QKeySequence(Qt::Key_F1), window);
    help->setObjectName(QStringLiteral("Atajo_MANUAL"));
    help->setContext(Qt::ApplicationShortcut);
    // At the chapter of the window F1 was pressed in; windows that F1 does not
    // reach (a modal editor) ask through the same handler.
    setHelpHandler([](const QString &chapter) { ABRIR_MANUAL(true, chapter); });
    QObject::connect(help, &QShortcut::activated, window, [] {
        QWidget *from = QApplication::focusWidget();
        showHelpFor(from ? from : QApplication::activeWindow());
    });
    QObject::connect(window->planSession()->page(), &PlanningPage::manualRequested, window,
                     [] { ABRIR_MANUAL(true); });

    // Ctrl+Q from any window ends the program as closing the main window
    // does, through its question about unsaved changes.
    auto *quit = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), window);
    quit->setObjectName(QStringLiteral("Atajo_SALIR"));
    quit->setContext(Qt::ApplicationShortcut);
    QObject::connect(quit, &QShortcut::activated, window, &QWidget::close);

    setViewerFocusReturn(tabs);
    QObject::connect(window, &MainWindow::initialised, window, [] {
        ABRIR_PDF(false);
        ABRIR_PDF2(false);
        ABRIR_MANUAL(false);
    });
    return window;
}

namespace {

// Qt aborts with a terse message when there is no display to connect to; say
// plainly what is wrong instead.
bool displayAvailable()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    return qEnvironmentVariableIsSet("QT_QPA_PLATFORM") || qEnvironmentVariableIsSet("DISPLAY")
           || qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
#else
    return true;
#endif
}

} // namespace

int MAIN(int argc, char **argv)
{
    if (!displayAvailable()) {
        std::fputs("TOVEL necesita una pantalla gráfica y no se encontró ninguna (DISPLAY no está "
                   "definida).\nTOVEL needs a graphical display and found none (DISPLAY is not "
                   "set).\n",
                   stderr);
        return 1;
    }
    // Apart from a plan to open, only the number of arguments matters (any
    // other argument sends reports to the preview); Qt is not shown them.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QFile::decodeName(argv[i]);
    int toolkitArgc = 1;
    TovelApplication app(toolkitArgc, argv);
    prepareApplication(app, previewArgumentCount(arguments));
    MainWindow *window = nullptr;
    try {
        window = buildMainWindow();
    } catch (const RunTimeError &error) {
        fatalError(error.message());
    } catch (const std::exception &error) {
        fatalError(QString::fromLocal8Bit(error.what()));
    }
    closeOnTerminationSignal(window);
    window->show();
    window->activateWindow();
    // "tovel FILE.tovel" opens the plan (as a file manager starts it).
    if (!arguments.isEmpty())
        openPlanArgument(window->planSession(), arguments.first());
    const int code = app.exec();
    delete window;
    return code;
}

} // namespace tovel
