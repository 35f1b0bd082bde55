#include "app/gui/mainwindow.h"

#include "app/gui/programvalues.h"
#include "app/gui/labels.h"
#include "app/gui/pictures.h"
#include "app/gui/statusbar.h"
#include "app/gui/toolkit.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDate>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTime>
#include <QTimer>
#include <QWindow>

namespace tovel {

namespace {

constexpr int windowWidth = 795;
constexpr int windowHeight = 595;
constexpr int clockWidth = 70;

} // namespace

MainWindow::MainWindow(const QDate &startDate)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                               | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                               | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("Ventana_1"));
    setWindowTitle(QStringLiteral("Marvesta"));
    setWindowIcon(tovel::windowIcon(QStringLiteral("icono1")));
    // The window's size is its outer size, frame included; the frame is
    // known once the platform window exists.
    create();
    fitOuterSize();

    m_placementTimer = new QTimer(this);
    m_placementTimer->setSingleShot(true);
    m_placementTimer->setInterval(500);
    connect(m_placementTimer, &QTimer::timeout, this, &MainWindow::placementCheck);

    auto *central = new QWidget(this);
    central->setObjectName(QStringLiteral("client"));
    setCentralWidget(central);

    m_tabs = new QTabWidget(central);
    m_tabs->setObjectName(QStringLiteral("Tab_1"));
    m_tabs->setGeometry(10, 10, 775, 520);
    m_tabs->setDocumentMode(false);
    m_tabs->tabBar()->setFont(toolkitFont(10));
    m_tabs->tabBar()->setExpanding(false);
    m_tabs->setUsesScrollButtons(false);

    buildStatusBar(startDate);
}

void MainWindow::buildStatusBar(const QDate &startDate)
{
    auto *bar = new StatusBar(this);
    bar->setFont(toolkitFont(9));
    setStatusBar(bar);

    const QString dateFormat = QString::fromLatin1(DATE_FORMAT);
    // The date item is wider when the year is written with four digits.
    const bool longYear = dateFormat.startsWith(QLatin1String("yyyy"), Qt::CaseInsensitive)
                          || dateFormat.endsWith(QLatin1String("yyyy"), Qt::CaseInsensitive);
    const int dateWidth = longYear ? 90 : 70;

    bar->addItem(QStringLiteral("StatusItem1"), QStringLiteral(" TOVEL - Marvesta"),
                 windowWidth - dateWidth - clockWidth);
    bar->addItem(QStringLiteral("StatusItem2"), startDate.toString(dateFormat), dateWidth);
    m_clock = bar->addItem(QStringLiteral("StatusItem3"), QString(), clockWidth);
    m_clock->setToolTip(QStringLiteral("Clock"));
    updateClock();

    m_clockTimer = new QTimer(this);
    m_clockTimer->setObjectName(QStringLiteral("StatusTimer"));
    m_clockTimer->setInterval(1000);
    connect(m_clockTimer, &QTimer::timeout, this, &MainWindow::updateClock);
    m_clockTimer->start();
}

void MainWindow::updateClock()
{
    m_clock->setText(QTime::currentTime().toString(QStringLiteral("HH:mm:ss")));
}

// Where the window's inside goes so that its outer rectangle, frame included,
// is 795 x 595 and centred on the screen. Worked out from the fixed outer size
// and the frame the platform reports now, never from the widget's cached
// frame geometry: that one joins a client rectangle and a frame strut that
// are brought up to date at different moments while the window manager
// frames the window, and deciding from it placed the window wrongly on some
// starts (centred as if the window were its borders alone, or left with the
// frame added around the full outer size).
QRect MainWindow::wantedGeometry() const
{
    const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    const QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen->geometry();
    const QPoint outerTopLeft(area.x() + (area.width() - windowWidth) / 2,
                              area.y() + (area.height() - windowHeight) / 2);
    return {outerTopLeft + QPoint(frame.left(), frame.top()),
            QSize(windowWidth - frame.left() - frame.right(),
                  windowHeight - frame.top() - frame.bottom())};
}

void MainWindow::fitOuterSize()
{
    const QSize inside = wantedGeometry().size();
    if (minimumSize() != inside || maximumSize() != inside)
        setFixedSize(inside);
}

// Until the window is framed and has stayed where it belongs, every event that
// may follow the window manager's work puts it back in place. Returns whether
// anything had to change.
bool MainWindow::settlePlacement()
{
    if (!m_placing || m_placingNow || !windowHandle())
        return false;
    const QRect wanted = wantedGeometry();
    if (windowHandle()->geometry() == wanted && minimumSize() == wanted.size()
        && maximumSize() == wanted.size())
        return false;
    // Moving and resizing send their events at once; they must not come back here.
    m_placingNow = true;
    setFixedSize(wanted.size());
    setGeometry(wanted);
    m_placingNow = false;
    return true;
}

void MainWindow::placementCheck()
{
    // The window manager answers each change with events of its own; the
    // window counts as placed once a quiet interval passes without any
    // change being needed.
    if (settlePlacement() && ++m_placementRounds < 20) {
        m_placementTimer->start();
        return;
    }
    m_placing = false;
}

void MainWindow::moveEvent(QMoveEvent *event)
{
    QMainWindow::moveEvent(event);
    if (!settlePlacement())
        fitOuterSize();
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    if (!settlePlacement())
        fitOuterSize();
}

// With a window manager the frame is known once the window is mapped, at
// the latest when it is first activated.
void MainWindow::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && m_placing && isActiveWindow()) {
        settlePlacement();
        m_placementTimer->start();
    }
}

void MainWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (!m_initialised) {
        m_initialised = true;
        settlePlacement();
        m_placementTimer->start();
        emit initialised();
    }
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // Closing asks nothing and ends the program, unless an opened plan has
    // unsaved changes and the user cancels.
    if (m_closeGuard && !m_closeGuard()) {
        event->ignore();
        return;
    }
    event->accept();
    QApplication::closeAllWindows();
    QCoreApplication::exit(0);
}

} // namespace tovel
