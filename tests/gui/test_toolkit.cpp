// The toolkit layer: windows, controls, properties and methods addressed by
// name without regard to case; message boxes; and the fatal-error handler
// with its box and its error log.

#include "modalanswers.h"
#include "tovelfixture.h"

#include "app/gui/fatalerror.h"
#include "app/gui/labels.h"
#include "app/gui/procedures.h"
#include "app/gui/toolkit.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

#include <memory>
#include <optional>

using namespace tovel;

namespace {

// Data rows spell this name out in several letter cases, such as "VENTANA_PRUEBA", so renaming the
// window here means changing those rows too.
const QString testWindow = QStringLiteral("Ventana_Prueba");

// Thrown by the exit function the tests install, in place of ending the process.
struct ProgramEnded
{
    int exitCode;
};

// The exit code the program ended with, or nothing if it went on.
template <typename Action> std::optional<int> exitCodeOf(Action action)
{
    // Catches nothing but ProgramEnded, so any other exception still reaches the test runner. It
    // depends on the exit function that initTestCase installs, since an exit that does not throw
    // would never arrive here.
    try {
        action();
    } catch (const ProgramEnded &ended) {
        return ended.exitCode;
    }
    // An empty result differs from an exit with code 0, which would come back as a present value
    // of 0. fatalErrors therefore checks presence first and the number afterwards.
    return std::nullopt;
}

// Whether each message box, as it appears, shows its text as written rather
// than as markup.
class LiteralBoxes : public QObject
{
public:
    // Gains one entry for each Show event of a message box, in order. Comparing the whole list
    // with a single true therefore also proves that one box was shown, once.
    QList<bool> literal;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Once installed on the application object, the filter sees the events of every kind of
        // widget, so both the event type and the class must match before anything is recorded.
        if (event->type() == QEvent::Show) {
            if (auto *box = qobject_cast<QMessageBox *>(watched)) {
                const Qt::TextFormat format = box->textFormat();
                // Under AutoText Qt decides by looking at the text: a message holding a bold tag
                // would be drawn as markup and counts as false here, while the same message under
                // PlainText counts as true.
                literal << (format == Qt::PlainText
                            || (format == Qt::AutoText && !Qt::mightBeRichText(box->text())));
            }
        }
        // The filter only watches. Returning true would stop the event here and the box would
        // never receive it.
        return false;
    }
};

QByteArray errorLog()
{
    QFile log(QDir::current().filePath(QStringLiteral("ErrorLog.Htm")));
    // A log that is missing or cannot be opened reads the same as an empty one. The callers then
    // fail on their search for the message, not here.
    if (!log.open(QIODevice::ReadOnly))
        return {};
    return log.readAll();
}

QByteArray escaped(const QString &message)
{
    // Escaping replaces the angle brackets, the ampersand and the double quote; a message with
    // none of these comes back as its plain UTF-8 bytes, ready to be searched for in the raw log.
    return message.toHtmlEscaped().toUtf8();
}

// The kind of call a row of fatalErrors makes. A value added here needs its own case in
// runFailing: the switch has no default, so without one nothing would be called and the test would
// report that the program went on.
enum class Failing {
    WindowProperty,
    WindowMethod,
    ControlSetProperty,
    ControlGetProperty,
    ControlMethod,
    UnknownProcedure,
};

void runFailing(Failing what, const QString &window, const QString &control)
{
    switch (what) {
    case Failing::WindowProperty:
        // Without a control name the call addresses the window itself, so the control argument is
        // ignored for the two window cases.
        GETPROPERTY(window, QStringLiteral("Width"));
        break;
    case Failing::WindowMethod:
        DOMETHOD(window, QStringLiteral("Show"));
        break;
    case Failing::ControlSetProperty:
        SETPROPERTY(window, control, QStringLiteral("Value"), QStringLiteral("x"));
        break;
    case Failing::ControlGetProperty:
        GETPROPERTY(window, control, QStringLiteral("Enabled"));
        break;
    case Failing::ControlMethod:
        DOMETHOD(window, control, QStringLiteral("SetFocus"));
        break;
    case Failing::UnknownProcedure:
        // Here the control argument carries a procedure name and the window is not used:
        // "CALCULAR_INEXISTENTE" is run as "CALCULAR_INEXISTENTE (.T.)".
        runProcedureText(control + QStringLiteral(" (.T.)"));
        break;
    }
}

} // namespace

// Lets the enum travel through the test data table as a QVariant. The macro has to stand outside
// any namespace and before the first use of the type in addColumn or QFETCH.
Q_DECLARE_METATYPE(Failing)

class ToolkitTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds these slots by itself: initTestCase runs once before all tests,
    // cleanupTestCase once after them, init and cleanup around every data row, and a slot ending
    // in _data supplies the rows for the slot it is named after.
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void lookupsIgnoreCase_data();
    void lookupsIgnoreCase();
    void definedWindowsAndControls_data();
    void definedWindowsAndControls();
    void releasedWindowIsNoLongerDefined();
    void enabledProperty();
    void sizeProperties();
    void visibleShowsOnlyForTrue_data();
    void visibleShowsOnlyForTrue();
    void valueResizesAutoSizedLabel_data();
    void valueResizesAutoSizedLabel();
    void valueKeepsSizeOfOtherLabels();
    void procedureTextArgument_data();
    void procedureTextArgument();

    void msgInfoBreaksLines();
    void invalidEntryHasNoTitle();
    void msgOkCancelAnswers_data();
    void msgOkCancelAnswers();

    void fatalErrors_data();
    void fatalErrors();
    void errorLogIsAppended();
    void errorBoxShownWhenLogCannotBeWritten();

private:
    // The window and its controls are built once and shared by all tests, so a change made in one
    // test is still there in the next unless it is undone. The window owns the controls; the
    // pointers below do not.
    QWidget *m_window = nullptr;
    QLabel *m_autoLabel = nullptr;
    QLabel *m_fixedLabel = nullptr;
    QLineEdit *m_editA = nullptr;
    QLineEdit *m_editB = nullptr;
    // The current directory belongs to the whole process, so the original is kept here for cleanup
    // to return to.
    QString m_startDirectory;
    std::unique_ptr<QTemporaryDir> m_directory;
    std::unique_ptr<ModalAnswers> m_answers;
};

void ToolkitTest::initTestCase()
{
    // Must be read before the first init, which moves the process into a temporary directory.
    m_startDirectory = QDir::currentPath();
    // Throwing unwinds out of the toolkit call that failed, back to exitCodeOf. It is installed
    // before the program starts so that a fatal error during the start is reported as well.
    setFatalExit([](int exitCode) { throw ProgramEnded{exitCode}; });
    // Answers any box that appears during the start. m_answers cannot do it, because init has not
    // run yet; this one is gone again before init creates its own.
    ModalAnswers answers;
    // The rows that name "Ventana_1" rely on this start, as no test creates a window of that name.
    QVERIFY2(!exitCodeOf([] { startTovel(); }), "the program ended while starting");

    // A window of our own with a control of each kind the operations act on,
    // and a window it owns with a control of its own.
    m_window = new QWidget;
    m_window->setObjectName(testWindow);
    m_window->resize(400, 300);
    // The font size of 14 and the position (10, 10) are repeated as expected values in
    // valueResizesAutoSizedLabel and must change together with it.
    m_autoLabel =
        createAutoLabel(m_window, QStringLiteral("Label_Prueba"), QStringLiteral("Inicio"),
                        toolkitFont(14, false, QStringLiteral("Times New Roman")), QPoint(10, 10));
    // An ordinary label, not made by createAutoLabel: the counterpart that has to keep its 100 by
    // 20 size whatever text it is given.
    m_fixedLabel = new QLabel(QStringLiteral("Fijo"), m_window);
    m_fixedLabel->setObjectName(QStringLiteral("Label_Fijo"));
    m_fixedLabel->setGeometry(10, 50, 100, 20);
    m_editA = new QLineEdit(m_window);
    m_editA->setObjectName(QStringLiteral("Edit_A"));
    m_editA->setGeometry(10, 80, 100, 24);
    m_editB = new QLineEdit(m_window);
    m_editB->setObjectName(QStringLiteral("Edit_B"));
    m_editB->setGeometry(10, 110, 100, 24);
    // The dialog is a child of the test window yet a window in its own right, and it is never
    // shown. That gives the lookups both a hidden window and a control that sits below the test
    // window without belonging to it.
    auto *owned = new QDialog(m_window);
    owned->setObjectName(QStringLiteral("Ventana_Hija"));
    auto *ownedEdit = new QLineEdit(owned);
    ownedEdit->setObjectName(QStringLiteral("Edit_Hija"));

    m_window->show();
    m_window->activateWindow();
    // A widget has the keyboard focus only while its window is active, so the focus checks in
    // lookupsIgnoreCase could not succeed without this wait.
    QVERIFY(QTest::qWaitForWindowActive(m_window));
}

void ToolkitTest::cleanupTestCase()
{
    // Takes the labels, edits and owned dialog with it. The pointer is null if initTestCase
    // returned early, and deleting null does nothing.
    delete m_window;
}

void ToolkitTest::init()
{
    // Every test gets an empty current directory for the error log.
    m_directory = std::make_unique<QTemporaryDir>();
    QVERIFY(m_directory->isValid());
    QVERIFY(QDir::setCurrent(m_directory->path()));
    // Any box, expected or not, is answered, so that no test hangs on one.
    m_answers = std::make_unique<ModalAnswers>();
}

void ToolkitTest::cleanup()
{
    // Leave the temporary directory before it is removed, as some systems refuse to delete the
    // current directory of a running process.
    QDir::setCurrent(m_startDirectory);
    m_directory.reset();
    m_answers.reset();
}

void ToolkitTest::lookupsIgnoreCase_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QString>("method");
    QTest::addColumn<QString>("mainWindow");
    QTest::addColumn<QString>("windowProperty");

    QTest::newRow("as defined") << "Ventana_Prueba"
                                << "Label_Prueba"
                                << "Edit_A"
                                << "Value"
                                << "SetFocus"
                                << "Ventana_1"
                                << "Width";
    QTest::newRow("lower case") << "ventana_prueba"
                                << "label_prueba"
                                << "edit_a"
                                << "value"
                                << "setfocus"
                                << "ventana_1"
                                << "width";
    QTest::newRow("upper case") << "VENTANA_PRUEBA"
                                << "LABEL_PRUEBA"
                                << "EDIT_A"
                                << "VALUE"
                                << "SETFOCUS"
                                << "VENTANA_1"
                                << "WIDTH";
    QTest::newRow("mixed") << "vEnTaNa_PrUeBa"
                           << "LaBeL_pRuEbA"
                           << "eDiT_a"
                           << "vAlUe"
                           << "sEtFoCuS"
                           << "vEnTaNa_1"
                           << "wIdTh";
}

void ToolkitTest::lookupsIgnoreCase()
{
    QFETCH(QString, window);
    QFETCH(QString, label);
    QFETCH(QString, edit);
    QFETCH(QString, property);
    QFETCH(QString, method);
    QFETCH(QString, mainWindow);
    QFETCH(QString, windowProperty);

    // The row's tag is part of the text, giving for example "Texto lower case", so a call that set
    // nothing could not pass on the text left by the row before.
    const QString text = QStringLiteral("Texto %1").arg(QTest::currentDataTag());
    SETPROPERTY(window, label, property, text);
    QCOMPARE(m_autoLabel->text(), text);
    QCOMPARE(GETPROPERTY(window, label, property).toString(), text);

    // Park the focus on the other edit first. Otherwise Edit_A would still have it from the
    // previous row and the method could pass without doing anything.
    m_editB->setFocus();
    QTRY_VERIFY(m_editB->hasFocus());
    DOMETHOD(window, edit, method);
    QTRY_VERIFY(m_editA->hasFocus());

    QCOMPARE(GETPROPERTY(mainWindow, windowProperty).toInt(), 795);
}

void ToolkitTest::definedWindowsAndControls_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control"); // empty: the window itself
    QTest::addColumn<bool>("defined");

    QTest::newRow("main window") << "Ventana_1"
                                 << "" << true;
    QTest::newRow("main window, lower case") << "ventana_1"
                                             << "" << true;
    QTest::newRow("own window") << "VENTANA_PRUEBA"
                                << "" << true;
    // Being defined does not depend on being visible: this dialog has never been shown.
    QTest::newRow("hidden owned window") << "Ventana_Hija"
                                         << "" << true;
    QTest::newRow("no such window") << "Ventana_Nula"
                                    << "" << false;
    QTest::newRow("tab control") << "Ventana_1"
                                 << "tab_1" << true;
    QTest::newRow("control") << "ventana_prueba"
                             << "EDIT_B" << true;
    QTest::newRow("no such control") << "Ventana_Prueba"
                                     << "Edit_Nulo" << false;
    QTest::newRow("control of another window") << "Ventana_1"
                                               << "Edit_A" << false;
    // Edit_Hija is a descendant of the test window through the dialog, so a plain recursive search
    // of its children would find it. The expected answer is still no, because the control belongs
    // to the nearer window.
    QTest::newRow("control of an owned window") << "Ventana_Prueba"
                                                << "Edit_Hija" << false;
    QTest::newRow("control in owned window") << "Ventana_Hija"
                                             << "Edit_Hija" << true;
    // Asking about an unknown window has to answer false, whereas reading a property of one is a
    // fatal error.
    QTest::newRow("control of no such window") << "Ventana_Nula"
                                               << "Edit_A" << false;
}

void ToolkitTest::definedWindowsAndControls()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(bool, defined);

    // Mind the order of arguments: ISCONTROLDEFINED takes the control first, while the property
    // and method calls take the window first.
    if (control.isEmpty())
        QCOMPARE(ISWINDOWDEFINED(window), defined);
    else
        QCOMPARE(ISCONTROLDEFINED(control, window), defined);
}

void ToolkitTest::releasedWindowIsNoLongerDefined()
{
    // QPointer turns null when the widget is destroyed, which makes the deletion visible to the
    // last check without touching freed memory.
    QPointer<QWidget> temporary = new QWidget;
    temporary->setObjectName(QStringLiteral("Ventana_Temporal"));
    auto *edit = new QLineEdit(temporary);
    edit->setObjectName(QStringLiteral("Edit_Temporal"));
    temporary->show();
    QVERIFY(ISWINDOWDEFINED(QStringLiteral("Ventana_Temporal")));
    QVERIFY(ISCONTROLDEFINED(QStringLiteral("Edit_Temporal"), QStringLiteral("Ventana_Temporal")));

    DOMETHOD(QStringLiteral("ventana_temporal"), QStringLiteral("RELEASE"));
    // Gone at once, before the event loop has run again.
    QVERIFY(!ISWINDOWDEFINED(QStringLiteral("Ventana_Temporal")));
    QVERIFY(!ISCONTROLDEFINED(QStringLiteral("Edit_Temporal"), QStringLiteral("Ventana_Temporal")));
    // The object itself may be destroyed later than its name disappears, so this check lets events
    // run until it is gone.
    QTRY_VERIFY(temporary.isNull());
}

void ToolkitTest::enabledProperty()
{
    SETPROPERTY(testWindow, QStringLiteral("Edit_B"), QStringLiteral("Enabled"), false);
    QVERIFY(!m_editB->isEnabled());
    QCOMPARE(GETPROPERTY(testWindow, QStringLiteral("Edit_B"), QStringLiteral("Enabled")),
             QVariant(false));
    // Besides checking the way back, this leaves the edit enabled for the other tests, since a
    // disabled widget cannot take the focus.
    SETPROPERTY(testWindow, QStringLiteral("Edit_B"), QStringLiteral("Enabled"), true);
    QVERIFY(m_editB->isEnabled());
    QCOMPARE(GETPROPERTY(testWindow, QStringLiteral("Edit_B"), QStringLiteral("Enabled")),
             QVariant(true));
}

void ToolkitTest::sizeProperties()
{
    const QSize before = m_editB->size();
    SETPROPERTY(testWindow, QStringLiteral("Edit_B"), QStringLiteral("Width"), 150);
    SETPROPERTY(testWindow, QStringLiteral("Edit_B"), QStringLiteral("Height"), 31);
    // Both sizes are compared at once, so setting the height must not have disturbed the width set
    // just before.
    QCOMPARE(m_editB->size(), QSize(150, 31));
    QCOMPARE(GETPROPERTY(testWindow, QStringLiteral("Edit_B"), QStringLiteral("Width")).toInt(),
             150);
    QCOMPARE(GETPROPERTY(testWindow, QStringLiteral("Edit_B"), QStringLiteral("Height")).toInt(),
             31);
    m_editB->resize(before);
}

void ToolkitTest::visibleShowsOnlyForTrue_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("visible");

    QTest::newRow("true") << QVariant(true) << true;
    QTest::newRow("false") << QVariant(false) << false;
    QTest::newRow("no value") << QVariant() << false;
    // QVariant would convert this number, and the two texts below, to true. The rows expect them
    // to hide the control, so only a real boolean true may show it.
    QTest::newRow("number 1") << QVariant(1) << false;
    QTest::newRow("text true") << QVariant(QStringLiteral("true")) << false;
    QTest::newRow("text .T.") << QVariant(QStringLiteral(".T.")) << false;
}

void ToolkitTest::visibleShowsOnlyForTrue()
{
    QFETCH(QVariant, value);
    QFETCH(bool, visible);

    // Start from the opposite state so that the call has to change something: for "number 1" the
    // edit is visible first and must end up hidden.
    m_editB->setVisible(!visible);
    SETPROPERTY(testWindow, QStringLiteral("Edit_B"), QStringLiteral("Visible"), value);
    QCOMPARE(m_editB->isVisible(), visible);
    QCOMPARE(GETPROPERTY(testWindow, QStringLiteral("Edit_B"), QStringLiteral("Visible")),
             QVariant(visible));
    m_editB->show();
}

void ToolkitTest::valueResizesAutoSizedLabel_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("longer") << "PASTOREO ROTATIVO: disponibilidad forrajera IGUAL";
    QTest::newRow("shorter") << "Ha";
    QTest::newRow("empty") << "";
}

void ToolkitTest::valueResizesAutoSizedLabel()
{
    QFETCH(QString, text);

    // Gives every row the same starting width, so that the label really has to grow or shrink.
    SETPROPERTY(testWindow, QStringLiteral("Label_Prueba"), QStringLiteral("Value"),
                QStringLiteral("Texto de partida"));
    SETPROPERTY(testWindow, QStringLiteral("Label_Prueba"), QStringLiteral("Value"), text);
    QCOMPARE(m_autoLabel->text(), text);
    const QFont requested(QStringLiteral("Times New Roman"), 14);
    // The width is exactly the advance of the text, with no margin, so the empty row expects 0.
    // The height below is 30 for any text.
    QCOMPARE(m_autoLabel->width(), QFontMetrics(requested).horizontalAdvance(text));
    QCOMPARE(m_autoLabel->height(), 14 + 16);
    QCOMPARE(m_autoLabel->pos(), QPoint(10, 10));
}

void ToolkitTest::valueKeepsSizeOfOtherLabels()
{
    SETPROPERTY(testWindow, QStringLiteral("Label_Fijo"), QStringLiteral("Value"),
                QStringLiteral("Un texto bastante más largo que la etiqueta"));
    QCOMPARE(m_fixedLabel->text(), QStringLiteral("Un texto bastante más largo que la etiqueta"));
    QCOMPARE(m_fixedLabel->geometry(), QRect(10, 50, 100, 20));
}

void ToolkitTest::procedureTextArgument_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("argument");

    // A name with no argument, with or without empty brackets, calls the procedure with true; only
    // an explicit .F. in either case gives false.
    QTest::newRow("name only") << "PRUEBA_ARGUMENTO" << true;
    QTest::newRow("empty list") << "Prueba_Argumento()" << true;
    QTest::newRow("false") << "Prueba_Argumento (.F.)" << false;
    QTest::newRow("true") << "prueba_argumento (.T.)" << true;
    QTest::newRow("lower-case false") << "PRUEBA_ARGUMENTO(.f.)" << false;
}

void ToolkitTest::procedureTextArgument()
{
    QFETCH(QString, text);
    QFETCH(bool, argument);

    QList<bool> calls;
    registerProcedure(QStringLiteral("Prueba_Argumento"), [&calls](bool value) { calls << value; });
    runProcedureText(text);
    // The first handler holds a reference to the local list, so it is replaced before the function
    // ends. This comes ahead of the comparison because a failing QCOMPARE returns at once.
    registerProcedure(QStringLiteral("Prueba_Argumento"), [](bool) {});
    // Comparing the whole list also proves that the procedure ran exactly once.
    QCOMPARE(calls, QList<bool>{argument});
}

void ToolkitTest::msgInfoBreaksLines()
{
    const ModalAnswers &answers = *m_answers;
    MSGINFO(QStringLiteral("ATENCION!\r\nFalta un dato."),
            QStringLiteral("TOVEL - Ingreso de datos"));
    QCOMPARE(answers.boxes().size(), 1);
    const ModalAnswers::Box box = answers.boxes().first();
    QCOMPARE(box.title, QStringLiteral("TOVEL - Ingreso de datos"));
    QCOMPARE(box.text, QStringLiteral("ATENCION!\nFalta un dato."));
    QCOMPARE(box.icon, QMessageBox::Information);
    QCOMPARE(box.buttons.size(), 1);
}

void ToolkitTest::invalidEntryHasNoTitle()
{
    // An empty title would make the window system show the program's name;
    // the box hands it a blank instead, which shows nothing.
    const ModalAnswers &answers = *m_answers;
    MSGINVALIDENTRY();
    QCOMPARE(answers.boxes().size(), 1);
    const ModalAnswers::Box box = answers.boxes().first();
    QCOMPARE(box.text, QStringLiteral("Entrada no válida"));
    // The two titles differ on purpose: this one is recorded as empty, while shownTitle holds the
    // single blank given to the window system.
    QCOMPARE(box.title, QString());
    QCOMPARE(box.shownTitle, QStringLiteral(" "));
    QCOMPARE(box.icon, QMessageBox::Warning);
    QCOMPARE(box.buttons.size(), 1);
}

void ToolkitTest::msgOkCancelAnswers_data()
{
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<bool>("result");

    QTest::newRow("ok") << QMessageBox::Ok << true;
    QTest::newRow("cancel") << QMessageBox::Cancel << false;
}

void ToolkitTest::msgOkCancelAnswers()
{
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(bool, result);

    // Replaces the helper made by init with one that gives this row's answer.
    m_answers = std::make_unique<ModalAnswers>(QList<QMessageBox::StandardButton>{answer});
    const ModalAnswers &answers = *m_answers;
    QCOMPARE(MSGOKCANCEL(QStringLiteral("ADVERTENCIA!\r\n¿Desea continuar?"),
                         QStringLiteral("TOVEL - Prueba")),
             result);
    QCOMPARE(answers.boxes().size(), 1);
    const ModalAnswers::Box box = answers.boxes().first();
    QCOMPARE(box.title, QStringLiteral("TOVEL - Prueba"));
    QCOMPARE(box.text, QStringLiteral("ADVERTENCIA!\n¿Desea continuar?"));
    QCOMPARE(box.icon, QMessageBox::Question);
    QCOMPARE(box.buttons.size(), 2);
}

void ToolkitTest::fatalErrors_data()
{
    QTest::addColumn<Failing>("what");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("message"); // empty: any message naming the control

    // Window messages end in "terminated" and control messages in "Terminated". The comparison is
    // exact, so the difference in case has to be kept.
    const QString noWindow =
        QStringLiteral("Window: Ventana_Nula is not defined. Program terminated");
    QTest::newRow("property of undefined window") << Failing::WindowProperty << "Ventana_Nula"
                                                  << "" << noWindow;
    QTest::newRow("method of undefined window") << Failing::WindowMethod << "Ventana_Nula"
                                                << "" << noWindow;
    // The name contains characters special to HTML, which tests both sides: the box must show them
    // as written and the log must hold them escaped.
    QTest::newRow("set property of undefined control")
        << Failing::ControlSetProperty << "Ventana_Prueba"
        << "Nada<b>&\""
        << "Control: Nada<b>&\" Of Ventana_Prueba Not defined. Program Terminated";
    QTest::newRow("get property of undefined control")
        << Failing::ControlGetProperty << "Ventana_1"
        << "Grid_NULO"
        << "Control: Grid_NULO Of Ventana_1 Not defined. Program Terminated";
    QTest::newRow("method of undefined control")
        << Failing::ControlMethod << "Ventana_Prueba"
        << "Edit_Hija"
        << "Control: Edit_Hija Of Ventana_Prueba Not defined. Program Terminated";
    // No exact wording is required here: the empty message makes the test look only for the
    // procedure's name in the box, ignoring case.
    QTest::newRow("unknown procedure") << Failing::UnknownProcedure << ""
                                       << "CALCULAR_INEXISTENTE"
                                       << "";
}

void ToolkitTest::fatalErrors()
{
    QFETCH(Failing, what);
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QString, message);

    const ModalAnswers &answers = *m_answers;
    LiteralBoxes literal;
    qApp->installEventFilter(&literal);
    // exitCodeOf catches the exit, so control returns here and the filter is removed before any
    // check can leave the function early.
    const std::optional<int> exitCode = exitCodeOf([&] { runFailing(what, window, control); });
    qApp->removeEventFilter(&literal);

    QVERIFY2(exitCode.has_value(), "the program went on");
    QVERIFY(*exitCode != 0);

    QCOMPARE(answers.boxes().size(), 1);
    const ModalAnswers::Box box = answers.boxes().first();
    QCOMPARE(box.title, QStringLiteral("Program Error"));
    if (message.isEmpty())
        QVERIFY2(box.text.contains(control, Qt::CaseInsensitive), qPrintable(box.text));
    else
        QCOMPARE(box.text, message);
    QCOMPARE(literal.literal, QList<bool>{true});

    const QByteArray log = errorLog();
    QVERIFY2(log.contains(escaped(box.text)), log.constData());
    // Applies only where escaping changes the message. For the other rows the raw and the escaped
    // text are the same bytes, and this check would contradict the one above.
    if (escaped(box.text) != box.text.toUtf8())
        QVERIFY2(!log.contains(box.text.toUtf8()), log.constData());
}

void ToolkitTest::errorLogIsAppended()
{
    // A log left by an earlier run is kept as well.
    QFile earlier(QDir::current().filePath(QStringLiteral("ErrorLog.Htm")));
    QVERIFY(earlier.open(QIODevice::WriteOnly));
    earlier.write("<html><body>\n<p>Error de una ejecución anterior</p>\n");
    earlier.close();

    const ModalAnswers &answers = *m_answers;
    for (const char *window : {"Ventana_Uno", "Ventana_Dos"}) {
        const QString name = QLatin1String(window);
        // True when any exit code is present, even 0. The loop goes on after each exit, so both
        // errors are written to the same log.
        QVERIFY(exitCodeOf([&name] { GETPROPERTY(name, QStringLiteral("Width")); }));
    }
    QCOMPARE(answers.boxes().size(), 2);

    const QByteArray log = errorLog();
    // The accented letter is spelled as its two UTF-8 bytes, to match the bytes in the file.
    const qsizetype earlierAt = log.indexOf("Error de una ejecuci\xc3\xb3n anterior");
    const qsizetype firstAt = log.indexOf("Window: Ventana_Uno is not defined. Program terminated");
    const qsizetype secondAt =
        log.indexOf("Window: Ventana_Dos is not defined. Program terminated");
    // A text that is not found has position -1. Requiring the first to be at least 0 and each next
    // one to be greater proves that all three are there, in the order they were written.
    QVERIFY2(earlierAt >= 0 && firstAt > earlierAt && secondAt > firstAt, log.constData());
}

void ToolkitTest::errorBoxShownWhenLogCannotBeWritten()
{
    // Tests may run as root, which writes into read-only directories: a
    // directory in the log's place makes the log unwritable for anyone.
    QVERIFY(QDir::current().mkdir(QStringLiteral("ErrorLog.Htm")));
    // Confirms that writing really fails in this setup; otherwise the rest would test the ordinary
    // case.
    QVERIFY(!appendErrorLog(QDir::currentPath(), QStringLiteral("sin registro")));

    const ModalAnswers &answers = *m_answers;
    const std::optional<int> exitCode =
        exitCodeOf([] { DOMETHOD(QStringLiteral("Ventana_Nula"), QStringLiteral("Show")); });
    QVERIFY(exitCode.has_value());
    QVERIFY(*exitCode != 0);
    QCOMPARE(answers.boxes().size(), 1);
    QCOMPARE(answers.boxes().first().title, QStringLiteral("Program Error"));
    QCOMPARE(answers.boxes().first().text,
             QStringLiteral("Window: Ventana_Nula is not defined. Program terminated"));
    // The handler must leave the obstacle as it found it, neither removing nor replacing the
    // directory.
    QVERIFY(QFileInfo(QDir::current().filePath(QStringLiteral("ErrorLog.Htm"))).isDir());
}

QTEST_MAIN(ToolkitTest)
#include "test_toolkit.moc"
