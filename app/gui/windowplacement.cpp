#include "app/gui/windowplacement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace tovel {

namespace {

// How long a window must stay put, with nothing to correct, to count as placed.
constexpr int quietMs = 500;
// A window manager that keeps moving the window gets the last word after these.
constexpr int maxRounds = 20;

} // namespace

WindowPlacement::WindowPlacement(QWidget *window, QSize outerSize, Sizing sizing)
    : QObject(window), m_window(window), m_outerSize(outerSize), m_sizing(sizing)
{
    m_quiet = new QTimer(this);
    m_quiet->setSingleShot(true);
    m_quiet->setInterval(quietMs);
    connect(m_quiet, &QTimer::timeout, this, &WindowPlacement::check);
    window->installEventFilter(this);

    // Placed before it is shown, so that it is mapped in its place. A fixed
    // window's platform window is made when it is first shown; a resizable
    // one has it at once, since a frame it was not placed with moves it.
    if (m_sizing == Sizing::Resizable)
        window->winId();
    const QRect wanted = wantedGeometry();
    if (m_sizing == Sizing::Fixed)
        window->setFixedSize(wanted.size());
    window->setGeometry(wanted);
    m_placedOnce = true;
    m_placedFrame = window->windowHandle() ? window->windowHandle()->frameMargins() : QMargins();
}

// Worked out from the outer size and the frame the platform reports now,
// never from the widget's cached frame geometry: that one joins a client
// rectangle and a frame that are brought up to date at different moments
// while the window manager frames the window.
QRect WindowPlacement::wantedGeometry() const
{
    const QMargins frame =
        m_window->windowHandle() ? m_window->windowHandle()->frameMargins() : QMargins();
    const QScreen *screen =
        m_window->screen() ? m_window->screen() : QGuiApplication::primaryScreen();
    if (m_keptOuter.isValid()) {
        return {m_keptOuter.topLeft() + QPoint(frame.left(), frame.top()),
                QSize(m_keptOuter.width() - frame.left() - frame.right(),
                      m_keptOuter.height() - frame.top() - frame.bottom())};
    }
    QRect area;
    QSize outer = m_outerSize;
    if (m_sizing == Sizing::Fixed) {
        area = screen->geometry();
    } else {
        area = screen->availableGeometry();
        outer = outer.boundedTo(area.size());
    }
    const QPoint outerTopLeft(area.x() + (area.width() - outer.width()) / 2,
                              area.y() + (area.height() - outer.height()) / 2);
    return {outerTopLeft + QPoint(frame.left(), frame.top()),
            QSize(outer.width() - frame.left() - frame.right(),
                  outer.height() - frame.top() - frame.bottom())};
}

void WindowPlacement::start()
{
    m_placing = true;
    m_rounds = 0;
    settle();
    m_quiet->start();
}

void WindowPlacement::keepPlaceOf(const QWidget *other)
{
    // A fixed window's place is always the screen's centre.
    if (m_sizing == Sizing::Fixed)
        return;
    const QMargins frame =
        other->windowHandle() ? other->windowHandle()->frameMargins() : QMargins();
    m_keptOuter = other->normalGeometry().marginsAdded(frame);
    m_window->setGeometry(wantedGeometry());
    m_placedFrame =
        m_window->windowHandle() ? m_window->windowHandle()->frameMargins() : QMargins();
    if (other->windowState() & Qt::WindowMaximized)
        m_window->setWindowState(m_window->windowState() | Qt::WindowMaximized);
}

// Puts the window back where it belongs while it is being placed. Returns
// whether anything had to change.
bool WindowPlacement::settle()
{
    if (!m_placing || m_placingNow || !m_window->windowHandle())
        return false;
    // A maximised or minimised window is the window manager's; the placement
    // waits until it is back to normal.
    if (m_window->windowState()
        & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen))
        return false;
    const QMargins frame = m_window->windowHandle()->frameMargins();
    // A resizable window is placed again only for a frame it was not placed
    // with: a size or place the user or the program gives it stands. Once
    // moved, it is held in place until it stays put, since the window
    // manager may still apply a geometry of its own (a restore from
    // maximised puts back the one it saved).
    if (m_sizing == Sizing::Resizable && !m_holding && m_placedOnce && frame == m_placedFrame)
        return false;
    m_placedOnce = true;
    m_placedFrame = frame;
    const QRect wanted = wantedGeometry();
    const bool sized =
        m_sizing == Sizing::Resizable
        || (m_window->minimumSize() == wanted.size() && m_window->maximumSize() == wanted.size());
    if (m_window->windowHandle()->geometry() == wanted && sized)
        return false;
    // Moving and resizing send their events at once; they must not come back here.
    m_placingNow = true;
    if (m_sizing == Sizing::Fixed)
        m_window->setFixedSize(wanted.size());
    m_window->setGeometry(wanted);
    m_placingNow = false;
    if (m_sizing == Sizing::Resizable && !m_holding) {
        m_holding = true;
        m_rounds = 0;
        m_quiet->start();
    }
    return true;
}

void WindowPlacement::check()
{
    // The window manager answers each change with events of its own; the
    // window counts as placed once a quiet interval passes without any
    // change being needed.
    if (settle() && ++m_rounds < maxRounds) {
        m_quiet->start();
        return;
    }
    m_holding = false;
    // Not yet seen in its normal state: placed when it first gets there.
    if (m_window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        return;
    m_placing = false;
}

// A fixed window keeps its outer size whatever frame the window manager
// gives it later.
void WindowPlacement::fitOuterSize()
{
    if (m_sizing != Sizing::Fixed || m_placingNow)
        return;
    const QSize inside = wantedGeometry().size();
    if (m_window->minimumSize() != inside || m_window->maximumSize() != inside)
        m_window->setFixedSize(inside);
}

void WindowPlacement::refuseMinimise()
{
    const Qt::WindowFlags flags = m_window->windowFlags();
    if (!(flags & Qt::CustomizeWindowHint) || (flags & Qt::WindowMinimizeButtonHint))
        return;
    if (!(m_window->windowState() & Qt::WindowMinimized))
        return;
    // After the window manager has finished with the window.
    QTimer::singleShot(0, this, [this] {
        if (!(m_window->windowState() & Qt::WindowMinimized) || !m_window->isVisible())
            return;
        m_window->setWindowState(m_window->windowState() & ~Qt::WindowMinimized);
        m_window->raise();
        m_window->activateWindow();
    });
}

bool WindowPlacement::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_window)
        return false;
    switch (event->type()) {
    case QEvent::Show:
        if (!m_shown && !event->spontaneous()) {
            m_shown = true;
            start();
        }
        break;
    case QEvent::Move:
    case QEvent::Resize:
        if (!settle())
            fitOuterSize();
        break;
    case QEvent::ActivationChange:
        // With a window manager the frame is known once the window is
        // mapped, at the latest when it is first activated.
        if (m_placing && m_window->isActiveWindow()) {
            settle();
            m_quiet->start();
        }
        break;
    case QEvent::WindowStateChange:
        refuseMinimise();
        if (m_placing && m_window->windowState() == Qt::WindowNoState) {
            settle();
            m_quiet->start();
        }
        break;
    default:
        break;
    }
    return false;
}

void placeFixedWindow(QWidget *window, QSize outerSize)
{
    new WindowPlacement(window, outerSize, WindowPlacement::Sizing::Fixed);
}

void placeResizableWindow(QWidget *window, QSize outerSize)
{
    new WindowPlacement(window, outerSize, WindowPlacement::Sizing::Resizable);
}

void centreWindow(QWidget *window)
{
    auto *placement = window->findChild<WindowPlacement *>(QString(), Qt::FindDirectChildrenOnly);
    if (placement && window->minimumSize() == window->maximumSize()) {
        placement->start();
        return;
    }
    const QMargins frame =
        window->windowHandle() ? window->windowHandle()->frameMargins() : QMargins();
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen->geometry();
    const QSize outer = window->size().grownBy(frame);
    // move() places the frame's corner.
    window->move(area.x() + (area.width() - outer.width()) / 2,
                 area.y() + (area.height() - outer.height()) / 2);
}

void takePlaceOf(QWidget *window, const QWidget *old)
{
    auto *placement = window->findChild<WindowPlacement *>(QString(), Qt::FindDirectChildrenOnly);
    if (placement) {
        placement->keepPlaceOf(old);
        return;
    }
    window->setGeometry(old->normalGeometry());
    if (old->windowState() & Qt::WindowMaximized)
        window->setWindowState(window->windowState() | Qt::WindowMaximized);
}

} // namespace tovel
