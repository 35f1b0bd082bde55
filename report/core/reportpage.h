#pragma once

#include <QString>

#include <vector>

namespace tovel {

// One drawing operation of a printed page. Positions are millimetres from the
// paper's top-left corner, row downwards and column to the right; every
// element is black.
struct DrawOp
{
    enum class Kind { Text, Line, Rectangle, Picture };

    Kind kind = Kind::Text;
    double row = 0;       // text and picture: top-left corner; line: start;
    double column = 0;    // rectangle: top-left corner
    double row2 = 0;      // line: end; rectangle: bottom-right corner;
    double column2 = 0;   // picture: bottom-right corner of its box
    double lineWidth = 0; // millimetres, lines and rectangle outlines
    QString text;         // the text, or the picture's name
    QString font;
    int pointSize = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;

    bool operator==(const DrawOp &o) const;
};

// A page is what is drawn on it, in drawing order.
struct ReportPage
{
    std::vector<DrawOp> ops;

    bool operator==(const ReportPage &o) const { return ops == o.ops; }
};

} // namespace tovel
