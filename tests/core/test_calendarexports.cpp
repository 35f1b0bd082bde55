// A plan's calendar exported again and again: the record of what was sent,
// kept in the plan file; SEQUENCE raised exactly for the events that changed;
// events dropped from the plan sent as cancelled, and brought back.

#include "app/core/exampledata.h"
#include "app/core/grazingmodel.h"
#include "calc/core/calculation.h"
#include "calc/core/calculationmodes.h"
#include "app/core/paddocktable.h"
#include "schedule/core/calendarrecord.h"
#include "schedule/core/grazingschedule.h"
#include "schedule/core/icalendar.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <map>

using namespace tovel;

namespace {

const QDateTime START = scheduleDateTime(QDate(2026, 12, 16), QTime(8, 0));
const QString ID = QStringLiteral("0c1d2e3f-plan");

QDateTime at(int day)
{
    return QDateTime(QDate(2026, 12, day), QTime(9, 0), Qt::UTC);
}

// Example 8's calendar, with paddock 2's availability when given (every stay
// changes), at the stays' exact instants or with the moves at 08:00.
GrazingSchedule example8(int days, double paddock2 = 0, bool fixedHour = false)
{
    PaddockTable table = examplePaddockTable(example(8));
    if (paddock2 > 0)
        table[1].availability = paddock2;
    GrazingModel model;
    const CalculationResult result =
        computeMode(calculationMode(8), model, example(8).values, table);
    ScheduleSettings settings = defaultScheduleSettings(START.date());
    settings.start = START;
    settings.days = days;
    if (!fixedHour)
        settings.fixedHour.reset();
    return buildSchedule(calculationMode(8), &result, settings);
}

// One event of an export as its lines say it.
struct Event
{
    int sequence = -1;
    bool cancelled = false;
    QString start;
    QString body; // every line but DTSTAMP and SEQUENCE
};

// The events of an export by UID (unfolded).
std::map<QString, Event> events(const QByteArray &ics)
{
    std::map<QString, Event> out;
    const QString text = QString::fromUtf8(ics).replace(QStringLiteral("\r\n "), QString());
    for (const QString &block : text.split(QStringLiteral("BEGIN:VEVENT\r\n")).mid(1)) {
        Event event;
        QString uid;
        for (const QString &line : block.split(QStringLiteral("\r\n"))) {
            if (line.startsWith(QLatin1String("UID:")))
                uid = line.mid(4);
            else if (line.startsWith(QLatin1String("SEQUENCE:")))
                event.sequence = line.mid(9).toInt();
            else if (line == QLatin1String("STATUS:CANCELLED"))
                event.cancelled = true;
            else if (line.startsWith(QLatin1String("DTSTART:")))
                event.start = line.mid(8);
            if (!line.startsWith(QLatin1String("DTSTAMP:"))
                && !line.startsWith(QLatin1String("SEQUENCE:")))
                event.body += line + QLatin1Char('\n');
        }
        out[uid] = event;
    }
    return out;
}

QString uidOf(const ScheduleVisit &v)
{
    return QStringLiteral("%1-p%2-v%3@tovel").arg(ID).arg(v.paddock).arg(v.number);
}

// Debian's interpreter, where python3-icalendar installs.
QString python()
{
    const QString debian = QStringLiteral("/usr/bin/python3");
    return QFileInfo::exists(debian) ? debian
                                     : QStandardPaths::findExecutable(QStringLiteral("python3"));
}

} // namespace

class TestCalendarExports : public QObject
{
    Q_OBJECT

private slots:
    void recordRoundTrip_data();
    void recordRoundTrip();
    void recordRefused_data();
    void recordRefused();
    void sequenceRaisedOnlyWhereChanged();
    void droppedMovesCancelledAndBroughtBack();
    void cancellationsReadByARealParser();
    void piecesAndStop();
};

void TestCalendarExports::recordRoundTrip_data()
{
    QTest::addColumn<int>("paddocks");
    QTest::addColumn<int>("days");
    QTest::newRow("example 8, a year") << 6 << 365;
    QTest::newRow("99 999 paddocks, a month") << 99999 << 30;
}

void TestCalendarExports::recordRoundTrip()
{
    QFETCH(int, paddocks);
    QFETCH(int, days);
    GrazingSchedule schedule;
    if (paddocks == 6) {
        schedule = example8(days);
    } else {
        GrazingModel model;
        const PaddockTable table(std::size_t(paddocks), Paddock{QString(), 10, 1200, 8});
        const std::vector<double> inputs = {410, 6.5, double(paddocks), 60};
        const CalculationResult result = computeMode(calculationMode(8), model, inputs, table);
        ScheduleSettings settings = defaultScheduleSettings(START.date());
        settings.days = days;
        settings.fixedHour.reset();
        schedule = buildSchedule(calculationMode(8), &result, settings);
    }
    QVERIFY(schedule.ok());
    CalendarRecord first;
    scheduleICalendar(schedule, ID, at(16), nullptr, &first);
    QCOMPARE(first.moves.size(), schedule.visits.size());
    // A shorter horizon adds cancelled moves to the record.
    CalendarRecord second;
    GrazingSchedule shorter = schedule;
    shorter.visits.resize(schedule.visits.size() / 2);
    scheduleICalendar(shorter, ID, at(17), &first, &second);
    QVERIFY(std::any_of(second.moves.begin(), second.moves.end(),
                        [](const ExportedMove &m) { return m.cancelled; }));

    for (const CalendarRecord *record : {&first, &second}) {
        const QString text = encodeCalendarRecord(*record);
        const std::optional<CalendarRecord> back = decodeCalendarRecord(text);
        QVERIFY(back);
        QVERIFY(*back == *record);
        // Small enough for a plan file: under 10 characters a move, so that
        // a year of 99 999 paddocks (some 800 000 moves) stays well below
        // the 32 MB a plan may hold.
        qInfo("%zu moves: %lld characters", record->moves.size(), qlonglong(text.size()));
        QVERIFY(text.size() < qsizetype(record->moves.size()) * 10 + 200);
    }
}

void TestCalendarExports::recordRefused_data()
{
    QTest::addColumn<QString>("text");
    const auto packed = [](const QByteArray &raw) {
        return QString::fromLatin1(qCompress(raw).toBase64());
    };
    // layout 1, one move: paddock +1, visit +1, sequence 0, entry +5, length 4, fingerprint.
    const QByteArray good("\x01\x01\x02\x02\x00\x0A\x08\x01\x02\x03\x04", 11);
    QVERIFY(decodeCalendarRecord(packed(good)));

    QTest::newRow("empty") << QString();
    QTest::newRow("not base64") << QStringLiteral("%%%%");
    QTest::newRow("not compressed") << QString::fromLatin1(good.toBase64());
    QTest::newRow("another layout") << packed(QByteArray("\x02") + good.mid(1));
    QTest::newRow("cut short") << packed(good.left(9));
    QTest::newRow("bytes left over") << packed(good + '\x00');
    QTest::newRow("more moves than bytes") << packed(QByteArray("\x01\x7F") + good.mid(2));
    QTest::newRow("paddock 0") << packed(QByteArray("\x01\x01\x00", 3) + good.mid(3));
    QTest::newRow("negative length") << packed(good.left(6) + QByteArray("\x07", 1) + good.mid(7));
    QTest::newRow("claims a huge size") << QString::fromLatin1(
        (QByteArray("\x7F\xFF\xFF\xFF", 4) + qCompress(good).mid(4)).toBase64());
}

void TestCalendarExports::recordRefused()
{
    QFETCH(QString, text);
    QVERIFY(!decodeCalendarRecord(text));
}

void TestCalendarExports::sequenceRaisedOnlyWhereChanged()
{
    // Moves at 08:00: a slightly richer paddock 2 moves some of them by a
    // day and leaves others as they were.
    const GrazingSchedule before = example8(120, 0, true);
    CalendarRecord record;
    const auto first = events(scheduleICalendar(before, ID, at(16), nullptr, &record));
    QCOMPARE(first.size(), before.visits.size());
    for (const auto &[uid, event] : first)
        QCOMPARE(event.sequence, 0);

    // The same calendar again: the same events, nothing raised, the same record.
    CalendarRecord again;
    const QByteArray same = scheduleICalendar(before, ID, at(17), &record, &again);
    QVERIFY(again == record);
    for (const auto &[uid, event] : events(same)) {
        QCOMPARE(event.sequence, 0);
        QCOMPARE(event.body, first.at(uid).body);
    }

    // Exactly the events whose text changed go out with SEQUENCE 1.
    const GrazingSchedule after = example8(120, 1400, true);
    CalendarRecord changedRecord;
    const auto changed = events(scheduleICalendar(after, ID, at(18), &again, &changedRecord));
    int raised = 0, kept = 0;
    for (const ScheduleVisit &v : after.visits) {
        const auto it = first.find(uidOf(v));
        const Event &event = changed.at(uidOf(v));
        QVERIFY(!event.cancelled);
        if (it == first.end()) {
            QCOMPARE(event.sequence, 0);
        } else if (it->second.body == event.body) {
            QCOMPARE(event.sequence, 0);
            ++kept;
        } else {
            QCOMPARE(event.sequence, 1);
            ++raised;
        }
    }
    QVERIFY2(kept >= 3 && raised >= 3, qPrintable(QStringLiteral("%1 %2").arg(kept).arg(raised)));

    // Exported again unchanged, nothing is raised further.
    CalendarRecord third;
    const auto unchanged = events(scheduleICalendar(after, ID, at(19), &changedRecord, &third));
    for (const auto &[uid, event] : unchanged)
        QCOMPARE(event.sequence, changed.at(uid).sequence);
    // Changed back: each event goes one above what the last export sent it
    // with, unless it says the same (the record holds every event ever sent).
    for (const auto &[uid, event] : events(scheduleICalendar(before, ID, at(20), &third))) {
        QVERIFY(unchanged.count(uid));
        const Event &last = unchanged.at(uid);
        const bool same = !last.cancelled && !event.cancelled && last.body == event.body;
        QCOMPARE(event.sequence, same ? last.sequence : last.sequence + 1);
    }
}

void TestCalendarExports::droppedMovesCancelledAndBroughtBack()
{
    const GrazingSchedule year = example8(120);
    const GrazingSchedule half = example8(60);
    QVERIFY(half.visits.size() < year.visits.size());
    CalendarRecord record;
    const auto first = events(scheduleICalendar(year, ID, at(16), nullptr, &record));

    // Shortened: the moves after day 60 go out cancelled, one SEQUENCE up, at
    // the times they were sent with.
    CalendarRecord shortened;
    const auto second = events(scheduleICalendar(half, ID, at(17), &record, &shortened));
    QCOMPARE(second.size(), first.size());
    QCOMPARE(qint64(second.size()), scheduleICalendarEvents(half, &record));
    int cancelled = 0;
    for (const auto &[uid, event] : second) {
        const bool dropped = std::none_of(half.visits.begin(), half.visits.end(),
                                          [&](const ScheduleVisit &v) { return uidOf(v) == uid; });
        QCOMPARE(event.cancelled, dropped);
        if (dropped) {
            ++cancelled;
            QCOMPARE(event.sequence, 1);
            QCOMPARE(event.start, first.at(uid).start);
        } else {
            QCOMPARE(event.sequence, 0);
        }
    }
    QCOMPARE(cancelled, int(year.visits.size() - half.visits.size()));

    // Again with the same horizon: still cancelled, nothing raised.
    CalendarRecord still;
    for (const auto &[uid, event] :
         events(scheduleICalendar(half, ID, at(18), &shortened, &still))) {
        QCOMPARE(event.cancelled, second.at(uid).cancelled);
        QCOMPARE(event.sequence, second.at(uid).sequence);
    }

    // The horizon back at 120 days: the cancelled moves come back, one
    // SEQUENCE above their cancellation, and nothing is cancelled.
    CalendarRecord back;
    const auto third = events(scheduleICalendar(year, ID, at(19), &still, &back));
    QCOMPARE(third.size(), year.visits.size());
    for (const auto &[uid, event] : third) {
        QVERIFY(!event.cancelled);
        QCOMPARE(event.sequence, second.at(uid).cancelled ? 2 : 0);
        QCOMPARE(event.body, first.at(uid).body);
    }
    QVERIFY(std::none_of(back.moves.begin(), back.moves.end(),
                         [](const ExportedMove &m) { return m.cancelled; }));
}

void TestCalendarExports::cancellationsReadByARealParser()
{
    CalendarRecord record;
    scheduleICalendar(example8(120), ID, at(16), nullptr, &record);
    const GrazingSchedule half = example8(60);
    const QByteArray ics = scheduleICalendar(half, ID, at(17), &record);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile file(dir.filePath(QStringLiteral("c.ics")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(ics);
    file.close();
    const char *script = R"(
import sys, icalendar
cal = icalendar.Calendar.from_ical(open(sys.argv[1], 'rb').read())
for e in cal.walk('VEVENT'):
    print('|'.join([str(e['UID']), str(e.get('STATUS', '')), str(e['SEQUENCE']),
                    e['DTSTART'].dt.isoformat()]))
)";
    const QString py = python();
    QVERIFY2(!py.isEmpty(), "python3 is needed (scripts/setup.sh installs python3-icalendar)");
    QProcess process;
    process.start(py, {QStringLiteral("-c"), QString::fromLatin1(script), file.fileName()});
    QVERIFY(process.waitForFinished(60000));
    QVERIFY2(process.exitCode() == 0, process.readAllStandardError().constData());
    const QStringList lines =
        QString::fromUtf8(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), qsizetype(record.moves.size()));
    int live = 0;
    for (const QString &line : lines) {
        const QStringList f = line.split('|');
        if (f[1] == QLatin1String("CANCELLED")) {
            QCOMPARE(f[2], QStringLiteral("1"));
        } else {
            QCOMPARE(f[1], QString());
            ++live;
        }
        // Floating times, as the live events have.
        QVERIFY2(!f[3].contains('+') && !f[3].endsWith('Z'), qPrintable(line));
    }
    QCOMPARE(live, int(half.visits.size()));
}

void TestCalendarExports::piecesAndStop()
{
    // A calendar of many events comes in pieces of about a megabyte, and a
    // sink that says stop gets nothing more and no record.
    GrazingModel model;
    const PaddockTable table(5000, Paddock{QString(), 10, 1200, 8});
    const CalculationResult result =
        computeMode(calculationMode(8), model, {410, 6.5, 5000, 60}, table);
    ScheduleSettings settings = defaultScheduleSettings(START.date());
    settings.days = 120;
    const GrazingSchedule schedule = buildSchedule(calculationMode(8), &result, settings);
    QVERIFY(schedule.ok());
    QByteArray whole;
    int pieces = 0;
    qint64 lastDone = 0;
    const std::optional<CalendarRecord> record = writeScheduleICalendar(
        schedule, ID, nullptr, at(16), [&](const QByteArray &piece, qint64 done) {
            whole += piece;
            ++pieces;
            if (done < lastDone)
                return false;
            lastDone = done;
            return true;
        });
    QVERIFY(record);
    QVERIFY(pieces > 2);
    QCOMPARE(lastDone, qint64(schedule.visits.size()));
    QCOMPARE(whole, scheduleICalendar(schedule, ID, at(16)));

    int calls = 0;
    const std::optional<CalendarRecord> stopped =
        writeScheduleICalendar(schedule, ID, nullptr, at(16), [&](const QByteArray &, qint64) {
            ++calls;
            return false;
        });
    QVERIFY(!stopped);
    QCOMPARE(calls, 1);
}

QTEST_GUILESS_MAIN(TestCalendarExports)
#include "test_calendarexports.moc"
