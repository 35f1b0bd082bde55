#include "schedule/core/calendarrecord.h"

#include <QByteArray>

namespace tovel {

namespace {

// The first byte of an encoded record, so that another layout can follow.
constexpr char LAYOUT = 1;

quint64 key(int paddock, int visit)
{
    return (quint64(quint32(paddock)) << 32) | quint32(visit);
}

// Writes into a buffer sized beforehand: appending byte by byte to a
// QByteArray costs more than the compression itself.
char *putUnsigned(char *out, quint64 value)
{
    while (value >= 0x80) {
        *out++ = char((value & 0x7F) | 0x80);
        value >>= 7;
    }
    *out++ = char(value);
    return out;
}

char *putSigned(char *out, qint64 value)
{
    return putUnsigned(out, (quint64(value) << 1) ^ quint64(value >> 63));
}

class Reader
{
public:
    explicit Reader(const QByteArray &data) : m_data(data) {}

    bool getUnsigned(quint64 &value)
    {
        value = 0;
        for (int shift = 0; shift < 64; shift += 7) {
            if (m_at >= m_data.size())
                return false;
            const auto byte = static_cast<unsigned char>(m_data[m_at++]);
            value |= quint64(byte & 0x7F) << shift;
            if (!(byte & 0x80))
                return true;
        }
        return false;
    }

    bool getSigned(qint64 &value)
    {
        quint64 raw = 0;
        if (!getUnsigned(raw))
            return false;
        value = qint64(raw >> 1) ^ -qint64(raw & 1);
        return true;
    }

    bool getWord(quint32 &value)
    {
        if (m_data.size() - m_at < 4)
            return false;
        value = 0;
        for (int i = 0; i < 4; ++i)
            value |= quint32(static_cast<unsigned char>(m_data[m_at++])) << (8 * i);
        return true;
    }

    bool atEnd() const { return m_at == m_data.size(); }

private:
    const QByteArray &m_data;
    qsizetype m_at = 0;
};

} // namespace

CalendarRecordIndex::CalendarRecordIndex(const CalendarRecord *record) : m_record(record)
{
    if (!record)
        return;
    m_index.reserve(record->moves.size());
    for (std::size_t i = 0; i < record->moves.size(); ++i)
        m_index.emplace(key(record->moves[i].paddock, record->moves[i].visit), i);
}

const ExportedMove *CalendarRecordIndex::find(int paddock, int visit) const
{
    const auto it = m_index.find(key(paddock, visit));
    return it == m_index.end() ? nullptr : &m_record->moves[it->second];
}

quint32 eventFingerprint(const char *data, qsizetype size)
{
    quint32 hash = 2166136261u;
    for (qsizetype i = 0; i < size; ++i) {
        hash ^= static_cast<unsigned char>(data[i]);
        hash *= 16777619u;
    }
    return hash;
}

QString encodeCalendarRecord(const CalendarRecord &record)
{
    // Moves are kept in the order they were sent (time order): from one to the
    // next the paddock, visit and entry change little, and small differences
    // take a byte or two before compression.
    // At most 10 bytes a number, 4 for the fingerprint.
    QByteArray raw(qsizetype(record.moves.size()) * 54 + 16, Qt::Uninitialized);
    char *at = raw.data();
    *at++ = LAYOUT;
    at = putUnsigned(at, record.moves.size());
    ExportedMove previous;
    for (const ExportedMove &m : record.moves) {
        at = putSigned(at, qint64(m.paddock) - previous.paddock);
        at = putSigned(at, qint64(m.visit) - previous.visit);
        at = putUnsigned(at, quint64(m.sequence) << 1 | (m.cancelled ? 1 : 0));
        at = putSigned(at, m.entry - previous.entry);
        at = putSigned(at, m.exit - m.entry);
        for (int i = 0; i < 4; ++i)
            *at++ = char((m.fingerprint >> (8 * i)) & 0xFF);
        previous = m;
    }
    raw.truncate(at - raw.data());
    // The fastest compression: the stronger ones save a tenth of the size at
    // several times the time, and the plan is saved on the window's thread.
    return QString::fromLatin1(qCompress(raw, 1).toBase64());
}

std::optional<CalendarRecord> decodeCalendarRecord(const QString &text)
{
    const QByteArray::FromBase64Result base64 =
        QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!base64 || base64.decoded.size() < 4)
        return std::nullopt;
    // qCompress keeps the expected size in front: refuse a record that claims
    // more than a plan file could hold before uncompressing it.
    const QByteArray &packed = base64.decoded;
    const quint32 expected = (quint32(static_cast<unsigned char>(packed[0])) << 24)
                             | (quint32(static_cast<unsigned char>(packed[1])) << 16)
                             | (quint32(static_cast<unsigned char>(packed[2])) << 8)
                             | quint32(static_cast<unsigned char>(packed[3]));
    if (expected > 512u * 1024 * 1024)
        return std::nullopt;
    const QByteArray raw = qUncompress(packed);
    if (raw.isEmpty() || raw[0] != LAYOUT)
        return std::nullopt;
    Reader reader(raw);
    quint64 skip = 0;
    reader.getUnsigned(skip); // the layout byte
    quint64 count = 0;
    // Every move takes at least 9 bytes.
    if (!reader.getUnsigned(count) || count > quint64(raw.size()) / 9)
        return std::nullopt;
    CalendarRecord record;
    record.moves.reserve(count);
    ExportedMove previous;
    for (quint64 i = 0; i < count; ++i) {
        qint64 paddock = 0, visit = 0, entry = 0, length = 0;
        quint64 sequence = 0;
        ExportedMove m;
        if (!reader.getSigned(paddock) || !reader.getSigned(visit) || !reader.getUnsigned(sequence)
            || !reader.getSigned(entry) || !reader.getSigned(length)
            || !reader.getWord(m.fingerprint))
            return std::nullopt;
        const qint64 p = previous.paddock + paddock;
        const qint64 v = previous.visit + visit;
        // Minutes of the years a calendar may reach, with room to spare.
        constexpr qint64 REACH = qint64(400) * 366 * 24 * 60;
        if (p < 1 || p > 0x7FFFFFFF || v < 1 || v > 0x7FFFFFFF || (sequence >> 1) > 0x7FFFFFFF
            || entry < -2 * REACH || entry > 2 * REACH || length < 0 || length > REACH
            || previous.entry + entry < -REACH || previous.entry + entry > REACH)
            return std::nullopt;
        m.paddock = int(p);
        m.visit = int(v);
        m.sequence = int(sequence >> 1);
        m.cancelled = sequence & 1;
        m.entry = previous.entry + entry;
        m.exit = m.entry + length;
        record.moves.push_back(m);
        previous = m;
    }
    if (!reader.atEnd())
        return std::nullopt;
    return record;
}

} // namespace tovel
