#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

// A timer of the program's own that keeps firing while long work runs: the
// wait between two of its ticks is what a click on another window would
// wait. It also notes the text of the progress dialog showing meanwhile.
class EventLoopWatch : public QObject
{
    Q_OBJECT
public:
    // Ticks count only while `counting` says so (a dialog's own wait for an
    // answer is not the work's); always, without it.
    explicit EventLoopWatch(std::function<bool()> counting = {});

    // Ticks every 10 ms from start() until stop().
    void start();
    void stop();

    qint64 elapsed() const { return m_elapsed; } // ms from start() to stop()
    int ticks() const { return m_ticks; }
    int late() const { return m_late; } // ticks after more than 100 ms
    qint64 longest() const { return m_longest; }
    // The last label of a visible progress dialog, empty when none showed.
    QString progressLabel() const { return m_label; }

private:
    void tick();

    std::function<bool()> m_counting;
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    qint64 m_elapsed = 0;
    qint64 m_longest = 0;
    int m_ticks = 0;
    int m_late = 0;
    QString m_label;
};
