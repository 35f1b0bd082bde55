#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>
#include <unordered_map>
#include <vector>

namespace tovel {

// One event a plan's calendar export has sent out: its UID's paddock and
// visit, the SEQUENCE it went with, its times (minutes since 1970-01-01 in
// the farm's wall-clock time), a fingerprint of what it said, and whether it
// went out cancelled.
struct ExportedMove
{
    int paddock = 0;
    int visit = 0;
    int sequence = 0;
    bool cancelled = false;
    qint64 entry = 0;
    qint64 exit = 0;
    quint32 fingerprint = 0;

    bool operator==(const ExportedMove &o) const
    {
        return paddock == o.paddock && visit == o.visit && sequence == o.sequence
               && cancelled == o.cancelled && entry == o.entry && exit == o.exit
               && fingerprint == o.fingerprint;
    }
};

// What the user's calendar holds of a plan after its last export: every
// event ever sent under the plan's calendar id, the ones no longer in the
// plan as cancelled. The next export compares against it, so that an event
// keeps its SEQUENCE while unchanged, goes out with a higher one when it
// changed, and an event dropped from the plan goes out cancelled instead of
// staying in the calendar.
struct CalendarRecord
{
    std::vector<ExportedMove> moves;

    bool operator==(const CalendarRecord &o) const { return moves == o.moves; }
};

// Finds a recorded move by its paddock and visit.
class CalendarRecordIndex
{
public:
    explicit CalendarRecordIndex(const CalendarRecord *record);
    const ExportedMove *find(int paddock, int visit) const;

private:
    std::unordered_map<quint64, std::size_t> m_index;
    const CalendarRecord *m_record;
};

// The record as the plan file keeps it: compact binary, compressed, in
// base64, since a calendar of 99 999 paddocks sends hundreds of thousands of
// events. nullopt for a text that is not such a record.
QString encodeCalendarRecord(const CalendarRecord &record);
std::optional<CalendarRecord> decodeCalendarRecord(const QString &text);

// A fingerprint of an event's text that is the same in every run (FNV-1a).
quint32 eventFingerprint(const char *data, qsizetype size);

} // namespace tovel
