#pragma once

#include <QProcess>
#include <QString>

// A real print queue named "PDF" that writes PDF files, for tests that print
// through CUPS: starts the scheduler when none runs and adds the queue when it
// is missing, and on destruction removes and stops only what it started.
class CupsPdfQueue
{
public:
    CupsPdfQueue();
    ~CupsPdfQueue();
    CupsPdfQueue(const CupsPdfQueue &) = delete;
    CupsPdfQueue &operator=(const CupsPdfQueue &) = delete;

    bool ready() const { return m_error.isEmpty(); }
    const QString &error() const { return m_error; } // why it is not ready

    static QString name() { return QStringLiteral("PDF"); }
    // Where the queue leaves the files it prints: PDF/ in the home folder.
    static QString outputFolder();

private:
    static bool schedulerRunning();
    static bool queueExists();

    QProcess m_scheduler;
    bool m_startedScheduler = false;
    bool m_addedQueue = false;
    QString m_error;
};
