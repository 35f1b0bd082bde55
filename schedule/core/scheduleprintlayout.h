#pragma once

#include "app/core/colours.h"
#include "report/core/reportpage.h"

#include <QDateTime>
#include <QString>

#include <vector>

namespace tovel {

struct GrazingSchedule;

// The colours of the chart, on screen and on paper.
inline constexpr Rgb CHART_GRAZING{46, 125, 50};
inline constexpr Rgb CHART_REST{200, 230, 201};
inline constexpr Rgb CHART_SHORT_REST{229, 57, 53};
inline constexpr Rgb CHART_PASSED_OVER{150, 150, 150};
inline constexpr Rgb CHART_TODAY{21, 101, 192}; // on screen only

// The grazing chart on A4 landscape sheets (297 x 210 mm): the days run
// across as many sheets as the horizon needs and the paddocks down as many as
// their number needs, each sheet with the paddock names, the dates above,
// a title line with its place in the tiling, and the legend below. Sheets are
// numbered across, then down. After the chart come the sheets of moves (date,
// hour, from, to), a list for whoever moves the herd. A sheet is laid out only
// when asked for, so that 99 999 paddocks cost nothing until printed.
class SchedulePrintLayout
{
public:
    static constexpr double PAGE_WIDTH = 297;
    static constexpr double PAGE_HEIGHT = 210;
    static constexpr double MARGIN = 10;
    static constexpr double NAMES_WIDTH = 24;
    static constexpr double MM_PER_DAY = 3;
    static constexpr double ROW_HEIGHT = 5;
    static constexpr double CHART_TOP = 30;     // below the title and the dates
    static constexpr double CHART_BOTTOM = 190; // above the legend
    // The moves: blocks of four columns side by side, a line per move.
    static constexpr double MOVE_ROW_HEIGHT = 4.5;
    static constexpr int MOVE_BLOCKS = 3;
    // Width of a 7 pt bold letter of the month names, generous, in mm.
    static constexpr double MONTH_LETTER_WIDTH = 1.6;

    // `printed` is the date on each sheet's foot; `farmLine` (the plan's
    // establishment, adviser and date) goes under the title when not empty.
    SchedulePrintLayout(const GrazingSchedule &schedule, const QDateTime &printed,
                        const QString &farmLine = {});

    int daysPerPage() const { return m_daysPerPage; }
    int rowsPerPage() const { return m_rowsPerPage; }
    int pagesAcross() const { return m_across; }
    int pagesDown() const { return m_down; }
    int chartPageCount() const { return m_across * m_down; }
    int movesPerPage() const { return m_movesPerPage; }
    int movePageCount() const { return m_movePages; }
    int pageCount() const { return chartPageCount() + m_movePages; }

    // Sheet 1 to pageCount(), the chart's, then the moves', as it is
    // printed: the boxes as filled or hatched rectangles first, then the
    // texts and lines over them. Nothing for any other number.
    ReportPage sheet(int number) const;
    // Every sheet, numbered across, then down, then the moves.
    std::vector<ReportPage> sheets() const;

private:
    ReportPage chartPage(int number) const;
    ReportPage movePage(int number) const;

    const GrazingSchedule &m_schedule;
    QDateTime m_printed;
    QString m_farmLine;
    int m_daysPerPage = 0;
    int m_rowsPerPage = 0;
    int m_across = 0;
    int m_down = 0;
    int m_movesPerPage = 0;
    int m_movePages = 0;
};

} // namespace tovel
