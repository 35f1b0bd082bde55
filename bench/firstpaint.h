#pragma once

// The probe the two start-up children share: an application-wide event filter
// that notices the first paint of a given top-level window (the window itself
// or any widget inside it), writes two CLOCK_MONOTONIC readings in
// nanoseconds to stdout and ends the event loop.
//
//   paint <ns>   when that first QEvent::Paint is delivered
//   frame <ns>   when the event that painted it has been handled, that is,
//                every widget of the first frame painted and flushed
//
// The quit is queued, so the frame completes before the loop ends.

#include <QApplication>
#include <QEvent>
#include <QMetaObject>
#include <QObject>
#include <QWidget>

#include <cstdio>
#include <functional>
#include <time.h>

namespace bench {

inline long long monotonicNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

class FirstPaintProbe : public QObject
{
public:
    // `isTarget` tells whether a top-level widget is the window being watched.
    explicit FirstPaintProbe(std::function<bool(const QWidget *)> isTarget)
        : m_isTarget(std::move(isTarget))
    {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!m_seen && event->type() == QEvent::Paint && watched->isWidgetType()) {
            const auto *widget = static_cast<const QWidget *>(watched);
            if (m_isTarget(widget->window())) {
                m_seen = true;
                const long long paint = monotonicNanoseconds();
                QMetaObject::invokeMethod(
                    qApp,
                    [paint] {
                        const long long frame = monotonicNanoseconds();
                        std::printf("paint %lld\nframe %lld\n", paint, frame);
                        std::fflush(stdout);
                        QCoreApplication::quit();
                    },
                    Qt::QueuedConnection);
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<bool(const QWidget *)> m_isTarget;
    bool m_seen = false;
};

} // namespace bench
