#include "cupspdfqueue.h"

#include <QDir>
#include <QStandardPaths>
#include <QTest>

namespace {

int run(const QString &program, const QStringList &arguments, QString *output = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000))
        return -1;
    if (output)
        *output = QString::fromLocal8Bit(process.readAllStandardOutput());
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

} // namespace

bool CupsPdfQueue::schedulerRunning()
{
    QString out;
    // Answers "scheduler is running" / "scheduler is not running".
    return run(QStringLiteral("lpstat"), {QStringLiteral("-r")}, &out) == 0
           && !out.contains(QLatin1String("not"));
}

bool CupsPdfQueue::queueExists()
{
    return run(QStringLiteral("lpstat"), {QStringLiteral("-p"), name()}) == 0;
}

QString CupsPdfQueue::outputFolder()
{
    return QDir::home().filePath(QStringLiteral("PDF"));
}

CupsPdfQueue::CupsPdfQueue()
{
    const QString cupsd = QStringLiteral("/usr/sbin/cupsd");
    if (!QFile::exists(cupsd)
        || QStandardPaths::findExecutable(QStringLiteral("lpadmin")).isEmpty()) {
        m_error = QStringLiteral("CUPS is not installed");
        return;
    }
    if (!schedulerRunning()) {
        // In front (-f) so that it stays our child and can be stopped by its id.
        m_scheduler.start(cupsd, {QStringLiteral("-f")});
        if (!m_scheduler.waitForStarted(10000)) {
            m_error = QStringLiteral("cupsd did not start");
            return;
        }
        m_startedScheduler = true;
        if (!QTest::qWaitFor([] { return schedulerRunning(); }, 20000)) {
            m_error = QStringLiteral("cupsd did not come up");
            return;
        }
    }
    if (!queueExists()) {
        const int rc =
            run(QStringLiteral("lpadmin"),
                {QStringLiteral("-p"), name(), QStringLiteral("-v"), QStringLiteral("cups-pdf:/"),
                 QStringLiteral("-m"), QStringLiteral("lsb/usr/cups-pdf/CUPS-PDF_opt.ppd"),
                 QStringLiteral("-E")});
        if (rc != 0) {
            m_error = QStringLiteral("lpadmin could not add the queue (is printer-driver-cups-pdf "
                                     "installed, and are we allowed to?)");
            return;
        }
        m_addedQueue = true;
    }
}

CupsPdfQueue::~CupsPdfQueue()
{
    if (m_addedQueue)
        run(QStringLiteral("lpadmin"), {QStringLiteral("-x"), name()});
    if (m_startedScheduler) {
        m_scheduler.terminate();
        if (!m_scheduler.waitForFinished(10000))
            m_scheduler.kill();
        m_scheduler.waitForFinished(5000);
    }
}
