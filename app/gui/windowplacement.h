#pragma once

#include <QMargins>
#include <QObject>
#include <QRect>
#include <QSize>

class QTimer;
class QWidget;

namespace tovel {

// Puts a top-level window where it belongs and keeps it there while the
// window manager frames it. Every top-level window of the program is placed
// through it:
//
//   placeFixedWindow(window, {760, 480});     // fixed outer size, centred exactly
//   placeResizableWindow(window, {700, 500}); // centred on first show, within the screen
//
// Sizes are outer sizes, frame included. Call it once, from the window's
// constructor after its flags are set; the placement is a child of the window.
//
// - Fixed: the window can never be resized; its frame is the given size and
//   is centred on the whole screen when the window is first shown.
// - Resizable: the window gets the given size, cut down to the screen's
//   available area, centred in that area, and is placed again only when the
//   window manager gives it a frame it was not placed with (its first
//   framing); otherwise the user's and the program's moves and sizes stand.
//   Shown first maximised, it gets that size when it is first restored.
//
// The frame is known only once the window manager has framed the window, at
// a moment that varies from run to run. Deciding once from the frame Qt
// reports at some event placed windows wrongly on some starts; instead every
// move, resize and activation puts the window back until it has stayed in
// place for a quiet interval.
//
// A window whose flags give no minimise box cannot be minimised: when a
// window manager that offers minimising anyway does it, the window comes
// straight back (with the windows it belongs to).
class WindowPlacement : public QObject
{
    Q_OBJECT
public:
    enum class Sizing { Fixed, Resizable };

    WindowPlacement(QWidget *window, QSize outerSize, Sizing sizing);

    // The client rectangle that puts the frame where it belongs now.
    QRect wantedGeometry() const;
    // The outer size the program gives the window, before any screen cuts it.
    QSize outerSize() const { return m_outerSize; }
    // True from the first show until the window has stayed in place.
    bool placing() const { return m_placing; }
    // Places the window again as on its first show.
    void start();
    // From now on the window belongs where `other` is (its frame's place and
    // size, and its maximised state) rather than centred.
    void keepPlaceOf(const QWidget *other);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool settle();
    void check();
    void fitOuterSize();
    void refuseMinimise();

    QWidget *m_window;
    QSize m_outerSize;
    Sizing m_sizing;
    QTimer *m_quiet;
    bool m_shown = false;
    bool m_placing = false;
    bool m_placingNow = false;
    bool m_placedOnce = false;
    bool m_holding = false; // a resizable window moved, held until it stays put
    QMargins m_placedFrame; // the frame the window was last placed with
    QRect m_keptOuter;      // the frame's place and size taken from another window
    int m_rounds = 0;
};

void placeFixedWindow(QWidget *window, QSize outerSize);
void placeResizableWindow(QWidget *window, QSize outerSize);

// Centres any top-level window on its screen, its size unchanged: a fixed
// window is placed again as on its first show.
void centreWindow(QWidget *window);

// A window built anew to replace `old` (before it is shown) takes the old
// one's place, size and maximised state, and keeps them through its first
// show and framing instead of being centred.
void takePlaceOf(QWidget *window, const QWidget *old);

} // namespace tovel
