#pragma once

#include <QObject>
#include <QTimer>

// Presses "Cancelar" on the program's progress dialog as soon as one shows,
// from start() until stop(), as a user who changes their mind would.
class ProgressCancel : public QObject
{
    Q_OBJECT
public:
    ProgressCancel();

    // Looks every 10 ms; pressed() is false again until a dialog is cancelled.
    void start();
    void stop() { m_timer.stop(); }
    // A progress dialog showed with a "Cancelar" button, and it was pressed.
    bool pressed() const { return m_pressed; }

private:
    void poll();

    QTimer m_timer;
    bool m_pressed = false;
};
