#include "khalcalendar.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

KhalCalendar::KhalCalendar()
{
    m_khal = QStandardPaths::findExecutable(QStringLiteral("khal"));
    if (m_khal.isEmpty()) {
        m_problem = QStringLiteral("khal is needed (scripts/setup.sh installs it)");
        return;
    }
    if (!m_dir.isValid() || !QDir(m_dir.path()).mkpath(QStringLiteral("cal"))) {
        m_problem = QStringLiteral("no temporary folder");
        return;
    }
    m_config = m_dir.filePath(QStringLiteral("config"));
    QFile config(m_config);
    if (!config.open(QIODevice::WriteOnly)) {
        m_problem = QStringLiteral("cannot write khal's configuration");
        return;
    }
    // Times without a zone are the farm's wall-clock times: UTC shows them
    // as they are.
    config.write("[calendars]\n[[pastoreo]]\npath = "
                 + m_dir.filePath(QStringLiteral("cal")).toUtf8()
                 + "\ntype = calendar\n[locale]\nlocal_timezone = UTC\ndefault_timezone = UTC\n"
                   "timeformat = %H:%M\ndateformat = %d/%m/%Y\nlongdateformat = %d/%m/%Y\n"
                   "datetimeformat = %d/%m/%Y %H:%M\nlongdatetimeformat = %d/%m/%Y %H:%M\n"
                   "[sqlite]\npath = "
                 + m_dir.filePath(QStringLiteral("khal.db")).toUtf8() + "\n");
}

QString KhalCalendar::import(const QString &path)
{
    if (!m_problem.isEmpty())
        return m_problem;
    QProcess process;
    process.start(m_khal, {QStringLiteral("-c"), m_config, QStringLiteral("import"),
                           QStringLiteral("--batch"), QStringLiteral("-a"),
                           QStringLiteral("pastoreo"), path});
    if (!process.waitForFinished(180000) || process.exitCode() != 0)
        return QStringLiteral("khal import: ") + QString::fromUtf8(process.readAllStandardError());
    return QString();
}

QStringList KhalCalendar::events(bool cancelled) const
{
    if (!m_problem.isEmpty())
        return {m_problem};
    // Every event once, from long before to long after any calendar of the tests.
    QProcess process;
    process.start(m_khal, {QStringLiteral("-c"), m_config, QStringLiteral("list"),
                           QStringLiteral("--once"), QStringLiteral("--day-format"), QString(),
                           QStringLiteral("-f"), QStringLiteral("{uid}|{status}|{start}"),
                           QStringLiteral("01/01/2025"), QStringLiteral("2000d")});
    if (!process.waitForFinished(180000) || process.exitCode() != 0)
        return {QStringLiteral("khal list: ") + QString::fromUtf8(process.readAllStandardError())};
    QStringList out;
    for (const QString &line :
         QString::fromUtf8(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts)) {
        const QStringList fields = line.split('|');
        if (fields.size() != 3)
            continue;
        if ((fields[1].trimmed() == QLatin1String("CANCELLED")) != cancelled)
            continue;
        out << fields[0] + QLatin1Char('|') + fields[2];
    }
    out.sort();
    return out;
}

int KhalCalendar::storedEvents() const
{
    return int(QDir(m_dir.filePath(QStringLiteral("cal"))).entryList(QDir::Files).size());
}
