#pragma once

#include "app/core/colours.h"
#include "report/core/reportpage.h"

#include <QString>

#include <optional>
#include <vector>

namespace tovel {

// How a printout numbers its pages in the footer.
enum class PageNumbering {
    WhenSeveral, // "Página  N", and nothing when there is one page
    OfTotal,     // "Página N de M" on every page
};

// The footer every page of a printout ends with: a rule between `left` and
// `right`, under it the date and time of printing at `left` and the page's
// number at `numberColumn`, in one font.
struct PageFooter
{
    double ruleRow = 0;
    double textRow = 0;
    double left = 0;
    double right = 0;
    double numberColumn = 0;
    const char *font = "";
    int pointSize = 0;
    PageNumbering numbering = PageNumbering::WhenSeveral;
    QString stamp; // the date and time of printing
};

// Builds a printout's pages one drawing operation at a time: the reports,
// the feed budget and each sheet of the grazing calendar. It keeps the
// running row of text that flows down the pages, breaks pages by one rule
// (need) and gives every page the same footer when the pages are finished.
// Positions are millimetres from the paper's top-left corner.
class PageBuilder
{
public:
    // The running row starts every page at `top`; a line must end by
    // `bottom`. Without a footer the pages end as drawn.
    PageBuilder(double top, double bottom, std::optional<PageFooter> footer = std::nullopt);

    // Where the next line of flowing text goes.
    double row;

    // Room for `height` mm more below the running row on this page, or a new
    // page with the running row at the top: true when a new page was begun.
    bool need(double height);

    void text(double atRow, double column, const QString &text, const char *font, int pointSize,
              bool bold = false, bool underline = false);
    void line(double row1, double column1, double row2, double column2, double width);
    void rectangle(double top, double left, double bottom, double right, double width);
    // The picture `name` in a box of `height` x `width` mm from (atRow, column).
    void picture(const QString &name, double atRow, double column, double height, double width);
    // Coloured boxes lie under the page's texts and lines whatever order they
    // are drawn in, so that a colour never hides a word or a rule.
    void fill(double top, double left, double bottom, double right, Rgb colour);
    // A box covered with thin diagonal lines of `colour`.
    void hatch(double top, double left, double bottom, double right, Rgb colour);

    // Every page, the boxes first, then what was drawn over them, then the
    // footer. Called once, when everything is drawn.
    std::vector<ReportPage> finish();

private:
    struct Page
    {
        std::vector<DrawOp> under;
        std::vector<DrawOp> over;
    };

    void colouredBox(DrawOp::Kind kind, double top, double left, double bottom, double right,
                     Rgb colour);
    void footer(std::vector<DrawOp> &ops, int number, int count) const;

    double m_top;
    double m_bottom;
    std::optional<PageFooter> m_footer;
    std::vector<Page> m_pages;
};

} // namespace tovel
