#include "progresscancel.h"

#include <QApplication>
#include <QProgressDialog>
#include <QPushButton>

ProgressCancel::ProgressCancel()
{
    m_timer.setInterval(10);
    connect(&m_timer, &QTimer::timeout, this, &ProgressCancel::poll);
}

void ProgressCancel::start()
{
    m_pressed = false;
    m_timer.start();
}

void ProgressCancel::poll()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        auto *dialog = qobject_cast<QProgressDialog *>(window);
        if (!dialog || !dialog->isVisible())
            continue;
        auto *button = dialog->findChild<QPushButton *>();
        if (button && button->text() == QLatin1String("Cancelar")) {
            button->click();
            m_pressed = true;
        }
    }
}
