#include "report/core/pagebuilder.h"

#include <iterator>
#include <utility>

namespace tovel {

PageBuilder::PageBuilder(double top, double bottom, std::optional<PageFooter> footer)
    : row(top), m_top(top), m_bottom(bottom), m_footer(std::move(footer))
{
    m_pages.emplace_back();
}

bool PageBuilder::need(double height)
{
    if (row + height <= m_bottom)
        return false;
    m_pages.emplace_back();
    row = m_top;
    return true;
}

void PageBuilder::text(double atRow, double column, const QString &text, const char *font,
                       int pointSize, bool bold, bool underline)
{
    m_pages.back().over.push_back(
        textOp(atRow, column, text, QString::fromLatin1(font), pointSize, bold, underline));
}

void PageBuilder::line(double row1, double column1, double row2, double column2, double width)
{
    m_pages.back().over.push_back(shapeOp(DrawOp::Kind::Line, row1, column1, row2, column2, width));
}

void PageBuilder::rectangle(double top, double left, double bottom, double right, double width)
{
    m_pages.back().over.push_back(
        shapeOp(DrawOp::Kind::Rectangle, top, left, bottom, right, width));
}

void PageBuilder::picture(const QString &name, double atRow, double column, double height,
                          double width)
{
    DrawOp op = shapeOp(DrawOp::Kind::Picture, atRow, column, atRow + height, column + width);
    op.text = name;
    m_pages.back().over.push_back(std::move(op));
}

void PageBuilder::fill(double top, double left, double bottom, double right, Rgb colour)
{
    colouredBox(DrawOp::Kind::Fill, top, left, bottom, right, colour);
}

void PageBuilder::hatch(double top, double left, double bottom, double right, Rgb colour)
{
    colouredBox(DrawOp::Kind::Hatch, top, left, bottom, right, colour);
}

void PageBuilder::colouredBox(DrawOp::Kind kind, double top, double left, double bottom,
                              double right, Rgb colour)
{
    DrawOp op = shapeOp(kind, top, left, bottom, right);
    op.colour = colour;
    m_pages.back().under.push_back(std::move(op));
}

std::vector<ReportPage> PageBuilder::finish()
{
    const int count = static_cast<int>(m_pages.size());
    std::vector<ReportPage> pages(m_pages.size());
    for (int i = 0; i < count; ++i) {
        Page &drawn = m_pages[static_cast<std::size_t>(i)];
        std::vector<DrawOp> &ops = pages[static_cast<std::size_t>(i)].ops;
        ops = std::move(drawn.under);
        ops.insert(ops.end(), std::make_move_iterator(drawn.over.begin()),
                   std::make_move_iterator(drawn.over.end()));
        footer(ops, i + 1, count);
    }
    m_pages.clear();
    return pages;
}

void PageBuilder::footer(std::vector<DrawOp> &ops, int number, int count) const
{
    if (!m_footer)
        return;
    const PageFooter &f = *m_footer;
    const QString font = QString::fromLatin1(f.font);
    ops.push_back(shapeOp(DrawOp::Kind::Line, f.ruleRow, f.left, f.ruleRow, f.right, 0.1));
    ops.push_back(textOp(f.textRow, f.left, f.stamp, font, f.pointSize));
    if (f.numbering == PageNumbering::OfTotal)
        ops.push_back(textOp(f.textRow, f.numberColumn,
                             QStringLiteral("Página %1 de %2").arg(number).arg(count), font,
                             f.pointSize));
    else if (count > 1)
        ops.push_back(textOp(f.textRow, f.numberColumn,
                             QStringLiteral("Página  ") + QString::number(number), font,
                             f.pointSize));
}

} // namespace tovel
