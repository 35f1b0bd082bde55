#include "app/gui/longtask.h"

#include <QEventLoop>
#include <QMessageBox>
#include <QPointer>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace tovel {

TaskOutcome runLongTask(QWidget *parent, const QString &title, const QString &label,
                        const std::function<void(TaskProgress &progress)> &work, TaskCancel cancel)
{
    TaskProgress progress;
    std::unique_ptr<QThread> thread(QThread::create([&work, &progress] { work(progress); }));

    // Steps of a thousandth: a bar over hundreds of millions of bytes would
    // overflow an int.
    QPointer<QProgressDialog> dialog =
        new QProgressDialog(label, QStringLiteral("Cancelar"), 0, 1000, parent);
    dialog->setObjectName(QStringLiteral("Dialogo_Progreso"));
    dialog->setWindowTitle(title);
    dialog->setWindowModality(cancel == TaskCancel::Allowed ? Qt::WindowModal
                                                            : Qt::ApplicationModal);
    dialog->setMinimumDuration(500);
    dialog->setAutoClose(false);
    dialog->setAutoReset(false);
    if (cancel == TaskCancel::NotAllowed)
        dialog->setCancelButton(nullptr);
    dialog->setValue(0);
    QObject::connect(dialog, &QProgressDialog::canceled, dialog,
                     [&progress] { progress.cancel(); });

    QTimer ticks;
    ticks.setInterval(50);
    QObject::connect(&ticks, &QTimer::timeout, &ticks, [&progress, &dialog] {
        const qint64 total = progress.total();
        if (dialog && total > 0 && !dialog->wasCanceled())
            dialog->setValue(int(std::min<qint64>(999, progress.done() * 1000 / total)));
    });

    QEventLoop loop;
    QObject::connect(thread.get(), &QThread::finished, &loop, &QEventLoop::quit);
    thread->start();
    ticks.start();
    loop.exec();
    // The loop also ends when the program is asked to quit: the work is told
    // to stop, and waited for, since it uses what lives on this stack.
    if (!thread->isFinished())
        progress.cancel();
    thread->wait();
    ticks.stop();
    delete dialog;
    return progress.cancelled() ? TaskOutcome::Cancelled : TaskOutcome::Done;
}

bool confirmLargeFile(QWidget *parent, const QString &title, const QString &what, qint64 bytes)
{
    if (bytes <= LARGE_FILE_BYTES)
        return true;
    QMessageBox box(QMessageBox::Question, title,
                    QStringLiteral("ADVERTENCIA!\n%1 ocupa unos %2 MB.\n¿Exportarlo igual?")
                        .arg(what, QString::number((bytes + 500'000) / 1'000'000)),
                    QMessageBox::Yes | QMessageBox::No, parent);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

} // namespace tovel
