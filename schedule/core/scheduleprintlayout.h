#pragma once

#include "app/core/colours.h"
#include "report/core/reportpage.h"

#include <QDateTime>
#include <QString>

#include <vector>

namespace tovel {

struct GrazingSchedule;

// A filled box of the printed chart, in millimetres from the paper's top-left
// corner; drawn before the page's texts and lines.
struct ChartBox
{
    double row = 0;
    double column = 0;
    double row2 = 0;
    double column2 = 0;
    Rgb fill{0, 0, 0};
    bool hatched = false; // diagonal lines instead of a solid fill
};

// One printed page of the chart: its boxes, then its texts and lines.
struct SchedulePrintPage
{
    std::vector<ChartBox> boxes;
    ReportPage page;
};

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
// numbered across, then down. A sheet is laid out only when asked for, so
// that 99 999 paddocks cost nothing until printed.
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

    // `printed` is the date on each sheet's foot.
    SchedulePrintLayout(const GrazingSchedule &schedule, const QDateTime &printed);

    int daysPerPage() const { return m_daysPerPage; }
    int rowsPerPage() const { return m_rowsPerPage; }
    int pagesAcross() const { return m_across; }
    int pagesDown() const { return m_down; }
    int pageCount() const { return m_across * m_down; }

    // Sheet 1 to pageCount().
    SchedulePrintPage page(int number) const;
    // The same sheet as the report layer prints it: the boxes as filled or
    // hatched rectangles first, then the texts and lines over them.
    ReportPage sheet(int number) const;
    // Every sheet, numbered across, then down.
    std::vector<ReportPage> sheets() const;

private:
    const GrazingSchedule &m_schedule;
    QDateTime m_printed;
    int m_daysPerPage = 0;
    int m_rowsPerPage = 0;
    int m_across = 0;
    int m_down = 0;
};

} // namespace tovel
