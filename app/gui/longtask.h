#pragma once

#include <QString>
#include <QtGlobal>

#include <atomic>
#include <functional>

class QWidget;

namespace tovel {

// How far work running off the GUI thread has gone, and whether the user
// asked it to stop. Written by the work, read by the dialog.
class TaskProgress
{
public:
    void setTotal(qint64 total) { m_total.store(total); }
    void setDone(qint64 done) { m_done.store(done); }
    qint64 total() const { return m_total.load(); }
    qint64 done() const { return m_done.load(); }

    // The work looks at this between pieces and stops, leaving nothing
    // behind, once it is set.
    bool cancelled() const { return m_cancelled.load(); }
    void cancel() { m_cancelled.store(true); }

private:
    std::atomic<qint64> m_total{0};
    std::atomic<qint64> m_done{0};
    std::atomic<bool> m_cancelled{false};
};

enum class TaskOutcome { Done, Cancelled };

// Runs `work` on a thread of its own, so that the program's windows go on
// being drawn and answering while it runs. Work that lasts more than half a
// second shows a progress dialog over `parent`'s window (only that window is
// blocked) with `label` and "Cancelar"; cancelling sets the progress's flag.
// Returns once the work has ended: Cancelled when the user cancelled it (or
// the program was asked to quit meanwhile). The work must not touch widgets.
//
// `parent` may be deleted while the work runs; the caller then checks it
// (QPointer) before using it again. Work that cannot stop halfway (a plan
// written whole) runs without "Cancelar", and its dialog holds every
// window: nothing may change what it writes meanwhile.
enum class TaskCancel { Allowed, NotAllowed };
TaskOutcome runLongTask(QWidget *parent, const QString &title, const QString &label,
                        const std::function<void(TaskProgress &progress)> &work,
                        TaskCancel cancel = TaskCancel::Allowed);

// Files larger than this are written only after the user says so.
inline constexpr qint64 LARGE_FILE_BYTES = 50LL * 1000 * 1000;

// Asks "ADVERTENCIA!…¿Exportarlo igual?" over `parent` when a file of about
// `bytes` is larger than LARGE_FILE_BYTES; true when it is not, or the user
// answers yes. `what` names it ("El calendario").
bool confirmLargeFile(QWidget *parent, const QString &title, const QString &what, qint64 bytes);

} // namespace tovel
