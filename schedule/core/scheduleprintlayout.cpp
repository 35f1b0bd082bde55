#include "schedule/core/scheduleprintlayout.h"

#include "calc/core/calculationmodes.h"
#include "report/core/pagebuilder.h"
#include "schedule/core/grazingschedule.h"
#include "schedule/core/scheduleformat.h"
#include "schedule/core/schedulemoves.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace tovel {

namespace {

constexpr qint64 MINUTES_PER_DAY = 24 * 60;
const char *const CHART_FONT = "Arial";
const char *const TITLE_FONT = "Times New Roman";

// A sheet is a fixed page: nothing on it breaks to another, and it has no
// footer but its own date of printing.
PageBuilder sheetBuilder()
{
    return PageBuilder(SchedulePrintLayout::MARGIN,
                       SchedulePrintLayout::PAGE_HEIGHT - SchedulePrintLayout::MARGIN);
}

ReportPage finishSheet(PageBuilder &b)
{
    return std::move(b.finish().front());
}

// The title with the mode in words, the sheet's number and place, and the
// farm line under the title when there is one; returns the row below them.
double heading(PageBuilder &b, const QString &title, const QString &place, const QString &farmLine)
{
    const double margin = SchedulePrintLayout::MARGIN;
    b.text(margin, margin, title, TITLE_FONT, 12, true);
    b.text(margin, SchedulePrintLayout::PAGE_WIDTH - margin - 62, place, TITLE_FONT, 9);
    if (farmLine.isEmpty())
        return margin + 6;
    b.text(margin + 5.3, margin, farmLine, TITLE_FONT, 8);
    return margin + 8.6;
}

// The sheet's date of printing, at the right of its foot.
void printedOn(PageBuilder &b, double row, const QDateTime &printed)
{
    const QLocale spanish(QLocale::Spanish, QLocale::Spain);
    b.text(row, SchedulePrintLayout::PAGE_WIDTH - SchedulePrintLayout::MARGIN - 48,
           QStringLiteral("Impreso el %1")
               .arg(spanish.toString(printed, QStringLiteral("dd/MM/yyyy HH:mm"))),
           TITLE_FONT, 7);
}

// The month's name where it begins on a sheet, as long as there is room
// before the next one: "marzo 2027", else "mar", else nothing.
QString monthLabel(const QLocale &spanish, const QDate &date, double room)
{
    const QString full = spanish.toString(date, QStringLiteral("MMMM yyyy"));
    if (double(full.size()) * SchedulePrintLayout::MONTH_LETTER_WIDTH <= room)
        return full;
    const QString brief = spanish.toString(date, QStringLiteral("MMM")).remove(QLatin1Char('.'));
    if (double(brief.size()) * SchedulePrintLayout::MONTH_LETTER_WIDTH <= room)
        return brief;
    return {};
}

} // namespace

SchedulePrintLayout::SchedulePrintLayout(const GrazingSchedule &schedule, const QDateTime &printed,
                                         const QString &farmLine)
    : m_schedule(schedule), m_printed(printed), m_farmLine(farmLine)
{
    const double chartLeft = MARGIN + NAMES_WIDTH;
    m_daysPerPage = int((PAGE_WIDTH - MARGIN - chartLeft) / MM_PER_DAY);
    m_rowsPerPage = int((CHART_BOTTOM - CHART_TOP) / ROW_HEIGHT);
    m_movesPerPage = MOVE_BLOCKS * int((CHART_BOTTOM - CHART_TOP) / MOVE_ROW_HEIGHT);
    if (!schedule.ok()) {
        m_across = m_down = 0;
        return;
    }
    m_across = std::max(1, (schedule.days + m_daysPerPage - 1) / m_daysPerPage);
    m_down = std::max(1, (schedule.paddockCount + m_rowsPerPage - 1) / m_rowsPerPage);
    const qint64 moves = qint64(schedule.visits.size());
    m_movePages = int((moves + m_movesPerPage - 1) / m_movesPerPage);
}

ReportPage SchedulePrintLayout::chartPage(int number) const
{
    PageBuilder b = sheetBuilder();
    const GrazingSchedule &s = m_schedule;
    const int across = (number - 1) % m_across;
    const int down = (number - 1) / m_across;
    const int firstDay = across * m_daysPerPage;
    const int lastDay = std::min(s.days, firstDay + m_daysPerPage); // exclusive
    const int firstRow = down * m_rowsPerPage;                      // from 0
    const int lastRow = std::min(s.paddockCount, firstRow + m_rowsPerPage);
    const double chartLeft = MARGIN + NAMES_WIDTH;
    const double chartRight = chartLeft + (lastDay - firstDay) * MM_PER_DAY;
    const double chartBottom = CHART_TOP + (lastRow - firstRow) * ROW_HEIGHT;
    // Days start at the start's hour: day d runs from d * 24 h after the start.
    const qint64 pageStart = qint64(firstDay) * MINUTES_PER_DAY;
    const qint64 pageEnd = qint64(lastDay) * MINUTES_PER_DAY;
    const auto columnOf = [&](qint64 minute) {
        const qint64 clamped = std::clamp(minute, pageStart, pageEnd);
        return chartLeft + double(clamped - pageStart) / MINUTES_PER_DAY * MM_PER_DAY;
    };

    // Title and place in the tiling.
    const double settingsRow =
        heading(b, QStringLiteral("Calendario de pastoreo - %1").arg(modeInWords(s.modeKey)),
                QStringLiteral("Hoja %1 de %2 (columna %3, fila %4)")
                    .arg(number)
                    .arg(pageCount())
                    .arg(across + 1)
                    .arg(down + 1),
                m_farmLine);
    b.text(settingsRow, MARGIN,
           QStringLiteral("Inicio: %1   Horizonte: %2 días   Largo de la rotación: %3 días   "
                          "Rebrote necesario: %4 kg MS/ha%5")
               .arg(scheduleShownTime(s, 0))
               .arg(s.days)
               .arg(scheduleShownDays(s.rotationLength), scheduleShownDays(s.regrowthNeeded),
                    s.fixedHour ? QStringLiteral("   Movimientos a hora fija") : QString()),
           TITLE_FONT, 8);

    // Dates: the month where it begins (and at the sheet's left edge), each
    // Monday's day number, and a grey line for every day, under the bars.
    const QLocale spanish(QLocale::Spanish, QLocale::Spain);
    const QDate startDate = s.start.date();
    const double monthRow = CHART_TOP - 8;
    const double dayRow = CHART_TOP - 4;
    const auto gridLine = [&](double column, double top, double width, int grey) {
        b.fill(top, column - width / 2, chartBottom, column + width / 2, Rgb{grey, grey, grey});
    };
    for (int day = firstDay; day < lastDay; ++day) {
        const QDate date = startDate.addDays(day);
        const double column = chartLeft + (day - firstDay) * MM_PER_DAY;
        if (day == firstDay || date.day() == 1) {
            // Room up to the next month's name on this sheet, or the paper's margin.
            const int nextMonth = int(date.daysTo(date.addMonths(1).addDays(1 - date.day())));
            const double room = day + nextMonth < lastDay ? nextMonth * MM_PER_DAY - 1
                                                          : PAGE_WIDTH - MARGIN - column - 0.5;
            const QString label = monthLabel(spanish, date, room);
            if (!label.isEmpty())
                b.text(monthRow, column + 0.5, label, CHART_FONT, 7, true);
            gridLine(column, monthRow, 0.25, 90);
        } else if (date.dayOfWeek() == 1) {
            gridLine(column, dayRow, 0.15, 150);
        } else {
            gridLine(column, dayRow + 3, 0.1, 215);
        }
        if (date.dayOfWeek() == 1)
            b.text(dayRow, column + 0.3, QString::number(date.day()), CHART_FONT, 6);
    }

    // Rows: the name, then the bars and the rests inside the sheet's days.
    for (int row = firstRow; row < lastRow; ++row) {
        const int paddock = row + 1;
        const double top = CHART_TOP + (row - firstRow) * ROW_HEIGHT;
        b.text(top + 0.9, MARGIN + 1, QStringLiteral("Parcela %1").arg(paddock), CHART_FONT, 7);
        b.fill(top + ROW_HEIGHT - 0.05, MARGIN, top + ROW_HEIGHT + 0.05, chartRight,
               Rgb{190, 190, 190});
        const int visits = s.visitCount(paddock);
        if (visits == 0) {
            b.hatch(top + 1, chartLeft, top + ROW_HEIGHT - 1, chartRight, CHART_PASSED_OVER);
            continue;
        }
        for (int k = 0; k < visits; ++k) {
            const ScheduleVisit &v = s.visits[std::size_t(s.visitIndex(paddock, k))];
            if (k > 0) {
                const ScheduleVisit &previous = s.visits[std::size_t(s.visitIndex(paddock, k - 1))];
                if (previous.exitMinute < pageEnd && v.entryMinute > pageStart)
                    b.fill(top + 1.5, columnOf(previous.exitMinute), top + ROW_HEIGHT - 1.5,
                           columnOf(v.entryMinute), v.shortRest ? CHART_SHORT_REST : CHART_REST);
            }
            if (k + 1 == visits && v.exitMinute < pageEnd)
                b.fill(top + 1.5, columnOf(v.exitMinute), top + ROW_HEIGHT - 1.5, chartRight,
                       CHART_REST);
            if (v.exitMinute >= pageStart && v.entryMinute < pageEnd) {
                const double left = columnOf(v.entryMinute);
                // A stay of minutes still shows as a hair line.
                const double right = std::max(left + 0.2, columnOf(v.exitMinute));
                b.fill(top + 0.5, left, top + ROW_HEIGHT - 0.5, right, CHART_GRAZING);
            }
        }
    }
    b.rectangle(CHART_TOP, MARGIN, chartBottom, chartRight, 0.3);
    b.line(CHART_TOP, chartLeft, chartBottom, chartLeft, 0.3);

    // Legend and foot.
    const double legendRow = CHART_BOTTOM + 5;
    double column = MARGIN;
    const struct
    {
        Rgb colour;
        bool hatched;
        const char *text;
    } entries[] = {{CHART_GRAZING, false, "Pastoreo"},
                   {CHART_REST, false, "Descanso"},
                   {CHART_SHORT_REST, false, "No rebrota a tiempo"},
                   {CHART_PASSED_OVER, true, "Parcela salteada (permanencia 0)"}};
    for (const auto &entry : entries) {
        if (entry.hatched)
            b.hatch(legendRow, column, legendRow + 3, column + 6, entry.colour);
        else
            b.fill(legendRow, column, legendRow + 3, column + 6, entry.colour);
        b.rectangle(legendRow, column, legendRow + 3, column + 6, 0.1);
        const QString text = QString::fromUtf8(entry.text);
        b.text(legendRow - 0.2, column + 8, text, CHART_FONT, 7);
        column += 12 + double(text.size()) * 1.5;
    }
    printedOn(b, legendRow - 0.2, m_printed);
    return finishSheet(b);
}

ReportPage SchedulePrintLayout::movePage(int number) const
{
    PageBuilder b = sheetBuilder();
    const GrazingSchedule &s = m_schedule;
    const int sheet = number - chartPageCount(); // from 1
    const double top =
        heading(b, QStringLiteral("Movimientos del rodeo - %1").arg(modeInWords(s.modeKey)),
                QStringLiteral("Hoja %1 de %2 (movimientos, %3 de %4)")
                    .arg(number)
                    .arg(pageCount())
                    .arg(sheet)
                    .arg(m_movePages),
                m_farmLine);
    const int rowsPerBlock = m_movesPerPage / MOVE_BLOCKS;
    const double blockWidth = (PAGE_WIDTH - 2 * MARGIN) / MOVE_BLOCKS;
    // Date, hour, from and to, from each block's left edge.
    const double columns[] = {1, 20, 32, 56};
    const std::size_t first = std::size_t(sheet - 1) * std::size_t(m_movesPerPage);
    const std::size_t end = std::min(s.visits.size(), first + std::size_t(m_movesPerPage));
    bool anyShort = false;
    for (int block = 0; block < MOVE_BLOCKS; ++block) {
        const std::size_t blockFirst = first + std::size_t(block * rowsPerBlock);
        if (blockFirst >= end)
            break;
        const double left = MARGIN + block * blockWidth;
        const double headRow = std::max(top + 2, CHART_TOP - 6);
        const char *const heads[] = {"Fecha", "Hora", "De", "A"};
        for (int c = 0; c < 4; ++c)
            b.text(headRow, left + columns[c], QString::fromLatin1(heads[c]), CHART_FONT, 8, true);
        b.line(CHART_TOP - 1.5, left, CHART_TOP - 1.5, left + blockWidth - 4, 0.2);
        const std::size_t blockEnd = std::min(end, blockFirst + std::size_t(rowsPerBlock));
        for (std::size_t i = blockFirst; i < blockEnd; ++i) {
            const ScheduleMove move = scheduleMove(s, i);
            const double row = CHART_TOP + double(i - blockFirst) * MOVE_ROW_HEIGHT;
            b.text(row, left + columns[0], move.date, CHART_FONT, 8);
            b.text(row, left + columns[1], move.time, CHART_FONT, 8);
            b.text(row, left + columns[2], move.from, CHART_FONT, 8);
            b.text(row, left + columns[3],
                   move.shortRest ? move.to + QStringLiteral(" *") : move.to, CHART_FONT, 8,
                   move.shortRest);
            anyShort = anyShort || move.shortRest;
        }
    }
    if (anyShort)
        b.text(CHART_BOTTOM + 4.8, MARGIN,
               QStringLiteral("* No rebrota a tiempo: la parcela no recupera el pasto necesario "
                              "antes de esta entrada."),
               CHART_FONT, 7);
    printedOn(b, CHART_BOTTOM + 4.8, m_printed);
    return finishSheet(b);
}

ReportPage SchedulePrintLayout::sheet(int number) const
{
    if (number < 1 || number > pageCount())
        return {};
    return number <= chartPageCount() ? chartPage(number) : movePage(number);
}

std::vector<ReportPage> SchedulePrintLayout::sheets() const
{
    std::vector<ReportPage> out;
    out.reserve(std::size_t(pageCount()));
    for (int number = 1; number <= pageCount(); ++number)
        out.push_back(sheet(number));
    return out;
}

} // namespace tovel
