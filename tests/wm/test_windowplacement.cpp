// Top-level windows under a real window manager (openbox on Xvfb, started by
// underopenbox.sh). The paddock editors, opened again and again from the
// rotational page's EDITAR button, half of the openings on a busy machine,
// must come up with their frame 760 x 480 and centred on the screen, and
// stay there; they cannot be minimised or maximised. The articles viewer
// keeps its size through maximise and restore; the print preview fits the
// screen; a window built to replace another comes up in its place. Geometry and window-manager
// properties are read with xwininfo and xprop, as a user's tools see them, not through Qt.

#include "tovelfixture.h"

#include "app/gui/windowplacement.h"
#include "calc/gui/paddockeditor.h"
#include "report/gui/reportpreview.h"
#include "viewer/gui/viewerwindow.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace tovel;

namespace {

constexpr int editorWidth = 760;
constexpr int editorHeight = 480;

QString run(const QString &tool, const QStringList &arguments)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(5000))
        return {};
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

QString hex(WId id)
{
    return QStringLiteral("0x") + QString::number(id, 16);
}

// The frame of a managed window is its top-most ancestor below the root.
QString frameOf(WId window)
{
    const QRegularExpression parentLine(
        QStringLiteral("Parent window id: (0x[0-9a-f]+)( \\(the root window\\))?"));
    QString current = hex(window);
    for (int depth = 0; depth < 10; ++depth) {
        const auto match = parentLine.match(run(
            QStringLiteral("xwininfo"), {QStringLiteral("-id"), current, QStringLiteral("-tree")}));
        if (!match.hasMatch())
            return {};
        if (!match.captured(2).isEmpty())
            return current;
        current = match.captured(1);
    }
    return {};
}

// "x y width height" in root coordinates, or empty.
QString geometryOf(const QString &window)
{
    if (window.isEmpty())
        return {};
    const QString info = run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), window});
    const auto number = [&info](const char *label) {
        const QRegularExpression line(QString::fromLatin1(label) + QStringLiteral(":\\s*(-?\\d+)"));
        return line.match(info).captured(1);
    };
    const QStringList parts = {number("Absolute upper-left X"), number("Absolute upper-left Y"),
                               number("\\n\\s*Width"), number("\\n\\s*Height")};
    return parts.contains(QString()) ? QString() : parts.join(QLatin1Char(' '));
}

QString windowProperty(WId window, const char *name)
{
    return run(QStringLiteral("xprop"),
               {QStringLiteral("-id"), hex(window), QString::fromLatin1(name)});
}

// _MOTIF_WM_HINTS: flags, functions, decorations, input mode, status.
constexpr uint motifFunctions = 0x1;
constexpr uint motifMinimise = 0x8;
constexpr uint motifMaximise = 0x10;
constexpr uint motifClose = 0x20;
constexpr uint motifMinimiseBox = 0x20;
constexpr uint motifMaximiseBox = 0x40;

QList<uint> motifHints(WId window)
{
    const QString text = windowProperty(window, "_MOTIF_WM_HINTS");
    QList<uint> values;
    const qsizetype equals = text.indexOf(QLatin1Char('='));
    if (equals < 0)
        return values;
    for (const QString &part : text.mid(equals + 1).split(QLatin1Char(','))) {
        bool ok = false;
        const uint value = part.trimmed().toUInt(&ok, 16);
        if (ok)
            values << value;
    }
    return values;
}

// Keeps both cores busy while it lives.
class BusyMachine
{
public:
    BusyMachine()
    {
        for (auto &loop : m_loops)
            loop.start(QStringLiteral("sh"),
                       {QStringLiteral("-c"), QStringLiteral("while :; do :; done")});
    }
    ~BusyMachine()
    {
        for (auto &loop : m_loops) {
            loop.kill();
            loop.waitForFinished();
        }
    }

private:
    QProcess m_loops[2];
};

} // namespace

class TestWindowPlacement : public QObject
{
    Q_OBJECT

private:
    QString m_wanted;

    // Presses EDITAR Parcelas of `position` and, while the modal editor is
    // open, hands it to `look`; ACEPTAR then closes it.
    void withEditor(int position, const std::function<void(PaddockEditor *)> &look)
    {
        control<QPushButton>(position == 1 ? QStringLiteral("Boton_ROTATIVO_IGUAL")
                                           : QStringLiteral("Boton_ROTATIVO_DIFERENTE"))
            ->click();
        bool looked = false;
        QTimer::singleShot(0, this, [&] {
            PaddockEditor *editor = nullptr;
            const bool active = QTest::qWaitFor(
                [&] {
                    editor = qobject_cast<PaddockEditor *>(QApplication::activeModalWidget());
                    return editor && editor->isActiveWindow();
                },
                10000);
            if (!active)
                return;
            QPointer<PaddockEditor> guard(editor);
            look(editor);
            looked = true;
            if (guard)
                QTest::mouseClick(guard->acceptButton(), Qt::LeftButton);
        });
        QTest::mouseClick(control<QPushButton>(QStringLiteral("Boton_ROTATIVO_PARCELAS")),
                          Qt::LeftButton);
        QVERIFY2(looked, "the editor did not become the active window");
        QVERIFY(!QApplication::activeModalWidget());
    }

    // Opens the editors `count` times, alternating the two modes; returns one
    // line per opening whose frame did not settle where it belongs.
    QStringList openings(int count)
    {
        QStringList wrong;
        for (int i = 0; i < count; ++i) {
            const int position = i % 2 + 1;
            QString seen;
            withEditor(position, [&](PaddockEditor *editor) {
                const WId id = editor->winId();
                QElapsedTimer since;
                // Right from the start and through whatever the window manager
                // does afterwards: half a second in place counts as settled.
                const bool settled = QTest::qWaitFor(
                    [&] {
                        seen = geometryOf(frameOf(id));
                        if (seen != m_wanted) {
                            since.invalidate();
                            return false;
                        }
                        if (!since.isValid())
                            since.start();
                        return since.elapsed() >= 500;
                    },
                    10000);
                if (!settled)
                    wrong << QStringLiteral("opening %1 (%2): frame at %3, wanted %4")
                                 .arg(i + 1)
                                 .arg(editor->objectName(), seen, m_wanted);
            });
        }
        return wrong;
    }

private slots:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        QVERIFY2(!run(QStringLiteral("xprop"),
                      {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")})
                      .contains(QLatin1String("not found")),
                 "no window manager runs on this display");
        // The articles, where the program looks for them.
        {
            QPdfWriter writer(QDir::current().filePath(QStringLiteral("TOVEL_Articulos.pdf")));
            QPainter painter(&writer);
            painter.drawText(100, 100, QStringLiteral("Parte I"));
        }
        MainWindow *window = startTovel();
        QVERIFY(QTest::qWaitForWindowActive(window));
        window->tabs()->setCurrentIndex(window->tabs()->count() - 1);
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        m_wanted = QStringLiteral("%1 %2 %3 %4")
                       .arg((screen.width() - editorWidth) / 2)
                       .arg((screen.height() - editorHeight) / 2)
                       .arg(editorWidth)
                       .arg(editorHeight);
    }

    void viewerKeepsItsSizeThroughMaximise()
    {
        MainWindow *window = startTovel();
        window->tabs()->setCurrentIndex(0);
        QTest::mouseClick(control<QPushButton>(QStringLiteral("Boton_PDF")), Qt::LeftButton);
        auto *viewer = qobject_cast<ViewerWindow *>(findWindow(QStringLiteral("Ventana_PDF")));
        QVERIFY(viewer);
        // The first showing maximises it.
        QTRY_VERIFY(viewer->isMaximized());
        const WId id = viewer->winId();
        QTRY_VERIFY_WITH_TIMEOUT(
            windowProperty(id, "_NET_WM_STATE").contains(QLatin1String("MAXIMIZED")), 15000);
        // Restored by the user a moment later, once it has settled maximised.
        QElapsedTimer still;
        QString last;
        QVERIFY(QTest::qWaitFor(
            [&] {
                const QString now = geometryOf(frameOf(id));
                if (now != last || now.isEmpty()) {
                    last = now;
                    still.start();
                }
                return still.elapsed() >= 1000;
            },
            10000));
        viewer->showNormal();
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        const QString wanted = QStringLiteral("%1 %2 700 500")
                                   .arg((screen.width() - 700) / 2)
                                   .arg((screen.height() - 500) / 2);
        QString seen;
        QVERIFY2(QTest::qWaitFor(
                     [&] {
                         seen = geometryOf(frameOf(id));
                         return seen == wanted;
                     },
                     10000),
                 qPrintable(QStringLiteral("frame at %1, wanted %2").arg(seen, wanted)));
        viewer->close();
        window->tabs()->setCurrentIndex(window->tabs()->count() - 1);
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
    }

    // Maximised by the user through the window manager, then asked for again
    // from the program: it comes back maximised, not at its normal size.
    void viewerComesBackMaximised()
    {
        MainWindow *window = startTovel();
        window->tabs()->setCurrentIndex(0);
        auto *button = control<QPushButton>(QStringLiteral("Boton_PDF"));
        QTest::mouseClick(button, Qt::LeftButton);
        auto *viewer = qobject_cast<ViewerWindow *>(findWindow(QStringLiteral("Ventana_PDF")));
        QVERIFY(viewer);
        const WId id = viewer->winId();
        const auto maximisedOnScreen = [&] {
            return windowProperty(id, "_NET_WM_STATE").contains(QLatin1String("MAXIMIZED_HORZ"));
        };
        // At its normal size first (its very first showing is maximised),
        // then maximised on the window manager's side.
        QVERIFY(QTest::qWaitForWindowExposed(viewer));
        if (viewer->isMaximized())
            viewer->showNormal();
        QTRY_VERIFY_WITH_TIMEOUT(!maximisedOnScreen() && !viewer->isMaximized(), 15000);
        run(QStringLiteral("wmctrl"),
            {QStringLiteral("-i"), QStringLiteral("-r"), hex(id), QStringLiteral("-b"),
             QStringLiteral("add,maximized_vert,maximized_horz")});
        QTRY_VERIFY_WITH_TIMEOUT(maximisedOnScreen() && viewer->isMaximized(), 15000);
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QTest::mouseClick(button, Qt::LeftButton);
        // Shown again and settled: maximised for a whole second.
        QElapsedTimer since;
        const bool settled = QTest::qWaitFor(
            [&] {
                if (!viewer->isVisible() || !maximisedOnScreen()) {
                    since.invalidate();
                    return false;
                }
                if (!since.isValid())
                    since.start();
                return since.elapsed() >= 1000;
            },
            15000);
        QVERIFY2(settled, qPrintable(QStringLiteral("state %1, frame at %2")
                                         .arg(windowProperty(id, "_NET_WM_STATE"),
                                              geometryOf(frameOf(id)))));
        QVERIFY(viewer->isMaximized());
        viewer->close();
        window->tabs()->setCurrentIndex(window->tabs()->count() - 1);
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
    }

    void previewFitsTheScreen()
    {
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        QPointer<ReportPreview> preview =
            new ReportPreview(std::make_unique<QTemporaryDir>(), {}, std::move(printer));
        preview->show();
        QVERIFY(QTest::qWaitForWindowExposed(preview));
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        const WId id = preview->winId();
        QRect frame;
        // Framed by the window manager, the whole window lies on the screen.
        const bool inside = QTest::qWaitFor(
            [&] {
                const QString outer = frameOf(id);
                const QStringList parts = geometryOf(outer).split(QLatin1Char(' '));
                if (parts.size() != 4 || outer == hex(id))
                    return false;
                frame =
                    QRect(parts[0].toInt(), parts[1].toInt(), parts[2].toInt(), parts[3].toInt());
                return screen.contains(frame);
            },
            5000);
        QVERIFY2(inside, qPrintable(QStringLiteral("frame %1,%2 %3x%4 on a %5x%6 screen")
                                        .arg(frame.x())
                                        .arg(frame.y())
                                        .arg(frame.width())
                                        .arg(frame.height())
                                        .arg(screen.width())
                                        .arg(screen.height())));
        // As large as a page where the screen allows it, and centred.
        QCOMPARE(frame.size(), QSize(900, 1000).boundedTo(screen.size()));
        QVERIFY(qAbs(frame.center().x() - screen.center().x()) <= 1);
        QVERIFY(qAbs(frame.center().y() - screen.center().y()) <= 1);
        preview->close();
        QTRY_VERIFY(!preview);
        startTovel()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(startTovel()));
    }

    // A window built anew to replace another (the calendar for a new
    // rotation) comes up where the user left the old one, frame and all,
    // and is not centred when the window manager frames it.
    void replacementTakesThePlace()
    {
        const auto settledFrame = [](QWidget *window) {
            const auto *placement =
                window->findChild<WindowPlacement *>(QString(), Qt::FindDirectChildrenOnly);
            QElapsedTimer still;
            QString last;
            const bool settled = QTest::qWaitFor(
                [&] {
                    const QString now = geometryOf(frameOf(window->winId()));
                    if (now != last || now.isEmpty() || placement->placing()) {
                        last = now;
                        still.start();
                    }
                    return still.elapsed() >= 700;
                },
                15000);
            return settled ? last : QStringLiteral("never settled: ") + last;
        };
        QWidget first;
        first.setWindowTitle(QStringLiteral("Primera"));
        placeResizableWindow(&first, QSize(600, 400));
        first.show();
        QVERIFY(QTest::qWaitForWindowExposed(&first));
        const QString centred = settledFrame(&first);
        first.setGeometry(QRect(first.geometry().topLeft() + QPoint(-90, 70), QSize(520, 300)));
        const QString moved = settledFrame(&first);
        QVERIFY(!moved.isEmpty());
        QVERIFY2(moved != centred, qPrintable(moved));

        QWidget second;
        second.setWindowTitle(QStringLiteral("Segunda"));
        placeResizableWindow(&second, QSize(600, 400));
        takePlaceOf(&second, &first);
        first.hide();
        second.show();
        QVERIFY(QTest::qWaitForWindowExposed(&second));
        QCOMPARE(settledFrame(&second), moved);
        second.hide();
        startTovel()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(startTovel()));
    }

    void centredEveryTime()
    {
        int count = qEnvironmentVariableIntValue("EDITOR_OPENINGS");
        if (count <= 0)
            count = 40;
        QStringList wrong = openings(count / 2);
        {
            BusyMachine busy;
            wrong += openings(count - count / 2);
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    }

    void offersNoMinimiseOrMaximise()
    {
        withEditor(2, [](PaddockEditor *editor) {
            const WId id = editor->winId();
            // The hints say what the window's flags say: a close box, no
            // minimise or maximise box or function.
            const QList<uint> hints = motifHints(id);
            QCOMPARE(hints.size(), 5);
            QVERIFY(hints[0] & motifFunctions);
            QCOMPARE(hints[1] & (motifMinimise | motifMaximise), 0u);
            QVERIFY(hints[1] & motifClose);
            QCOMPARE(hints[2] & (motifMinimiseBox | motifMaximiseBox), 0u);
            const QString actions = windowProperty(id, "_NET_WM_ALLOWED_ACTIONS");
            QVERIFY2(!actions.contains(QLatin1String("MAXIMIZE")), qPrintable(actions));

            // Openbox offers minimising dialogs whatever the hints say; the
            // editor comes straight back, and the main window with it.
            run(QStringLiteral("xdotool"), {QStringLiteral("windowminimize"), hex(id)});
            const auto onScreen = [&] {
                return !windowProperty(id, "_NET_WM_STATE").contains(QLatin1String("HIDDEN"))
                       && !windowProperty(startTovel()->winId(), "_NET_WM_STATE")
                               .contains(QLatin1String("HIDDEN"))
                       && editor->isVisible() && !editor->isMinimized()
                       && !startTovel()->isMinimized();
            };
            // Long enough for the window manager to have done it.
            QTest::qWait(300);
            QTRY_VERIFY_WITH_TIMEOUT(onScreen(), 5000);
            QTRY_VERIFY(editor->isActiveWindow());
        });

        const QList<uint> hints = motifHints(startTovel()->winId());
        QCOMPARE(hints.size(), 5);
        QVERIFY(hints[1] & motifMinimise);
        QCOMPARE(hints[1] & motifMaximise, 0u);
        const QString actions = windowProperty(startTovel()->winId(), "_NET_WM_ALLOWED_ACTIONS");
        QVERIFY2(actions.contains(QLatin1String("_NET_WM_ACTION_MINIMIZE")), qPrintable(actions));
        QVERIFY2(!actions.contains(QLatin1String("MAXIMIZE")), qPrintable(actions));
    }
};

QTEST_MAIN(TestWindowPlacement)
#include "test_windowplacement.moc"
