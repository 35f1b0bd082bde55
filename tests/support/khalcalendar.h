#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A calendar of khal's (Debian's calendar program) in a folder of its own,
// standing in for a user's phone calendar: exports are imported into it as a
// user imports them, and it says which events it keeps.
class KhalCalendar
{
public:
    KhalCalendar();
    // Why the calendar cannot be used (khal missing, no folder); empty when it can.
    QString problem() const { return m_problem; }

    // Imports an .ics file; the error khal gave, or an empty text.
    QString import(const QString &path);
    // The events it keeps, as "UID|dd/MM/yyyy HH:mm" (the start), sorted:
    // those it shows as planned, and those it marks cancelled.
    QStringList liveEvents() const { return events(false); }
    QStringList cancelledEvents() const { return events(true); }
    // One file per event: how many UIDs it holds.
    int storedEvents() const;

private:
    QStringList events(bool cancelled) const;

    QTemporaryDir m_dir;
    QString m_khal;
    QString m_config;
    QString m_problem;
};
