#include "eventloopwatch.h"

#include <QApplication>
#include <QProgressDialog>

#include <algorithm>
#include <utility>

EventLoopWatch::EventLoopWatch(std::function<bool()> counting) : m_counting(std::move(counting))
{
    m_timer.setInterval(10);
    connect(&m_timer, &QTimer::timeout, this, &EventLoopWatch::tick);
}

void EventLoopWatch::start()
{
    m_last = m_elapsed = m_longest = 0;
    m_ticks = m_late = 0;
    m_label.clear();
    m_clock.start();
    m_timer.start();
}

void EventLoopWatch::stop()
{
    m_timer.stop();
    m_elapsed = m_clock.elapsed();
}

void EventLoopWatch::tick()
{
    const qint64 now = m_clock.elapsed();
    if (!m_counting || m_counting()) {
        m_longest = std::max(m_longest, now - m_last);
        m_late += now - m_last > 100 ? 1 : 0;
        ++m_ticks;
    }
    m_last = now;
    for (QWidget *widget : QApplication::allWidgets()) {
        auto *dialog = qobject_cast<QProgressDialog *>(widget);
        if (dialog && dialog->isVisible())
            m_label = dialog->labelText();
    }
}
