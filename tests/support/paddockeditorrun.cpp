#include "paddockeditorrun.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

using namespace tovel;

bool runPaddockEditor(PaddockEditorKind kind, PaddockTable &table, double &valorCambios,
                      const std::function<void(PaddockEditor *)> &drive)
{
    QTimer timer;
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, &timer, [&] {
        auto *editor = qobject_cast<PaddockEditor *>(QApplication::activeModalWidget());
        if (!editor)
            return;
        timer.stop();
        QPointer<PaddockEditor> guard(editor);
        drive(editor);
        if (guard && guard->isVisible())
            guard->acceptButton()->click();
    });
    timer.start();
    return editPaddocks(kind, table, valorCambios, nullptr);
}
