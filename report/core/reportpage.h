#pragma once

#include "app/core/colours.h"

#include <QString>

#include <vector>

namespace tovel {

// One drawing operation of a printed page. Positions are millimetres from the
// paper's top-left corner, row downwards and column to the right. Texts,
// lines and outlines are black; only the filled kinds take a colour.
struct DrawOp
{
    // Fill: a rectangle filled solid; Hatch: one covered with thin diagonal
    // lines (no pattern brush: print queues turn a patterned page into pixels).
    enum class Kind { Text, Line, Rectangle, Picture, Fill, Hatch };

    Kind kind = Kind::Text;
    double row = 0;       // text and picture: top-left corner; line: start;
    double column = 0;    // rectangle: top-left corner
    double row2 = 0;      // line: end; rectangles: bottom-right corner;
    double column2 = 0;   // picture: bottom-right corner of its box
    double lineWidth = 0; // millimetres, lines and rectangle outlines
    QString text;         // the text, or the picture's name
    QString font;
    int pointSize = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    Rgb colour{0, 0, 0}; // Fill and Hatch

    bool operator==(const DrawOp &o) const;
};

// A text placed with its top-left corner at (row, column).
DrawOp textOp(double row, double column, const QString &text, const QString &font, int pointSize,
              bool bold = false, bool underline = false);
// A line from (row, column) to (row2, column2), or a rectangle's outline or
// fill between those corners.
DrawOp shapeOp(DrawOp::Kind kind, double row, double column, double row2, double column2,
               double lineWidth = 0);

// A page is what is drawn on it, in drawing order.
struct ReportPage
{
    std::vector<DrawOp> ops;

    bool operator==(const ReportPage &o) const { return ops == o.ops; }
};

} // namespace tovel
