#include "report/core/reportpage.h"

namespace tovel {

bool DrawOp::operator==(const DrawOp &o) const
{
    return kind == o.kind && row == o.row && column == o.column && row2 == o.row2
           && column2 == o.column2 && lineWidth == o.lineWidth && text == o.text && font == o.font
           && pointSize == o.pointSize && bold == o.bold && italic == o.italic
           && underline == o.underline && colour == o.colour;
}

DrawOp textOp(double row, double column, const QString &text, const QString &font, int pointSize,
              bool bold, bool underline)
{
    DrawOp op;
    op.kind = DrawOp::Kind::Text;
    op.row = row;
    op.column = column;
    op.text = text;
    op.font = font;
    op.pointSize = pointSize;
    op.bold = bold;
    op.underline = underline;
    return op;
}

DrawOp shapeOp(DrawOp::Kind kind, double row, double column, double row2, double column2,
               double lineWidth)
{
    DrawOp op;
    op.kind = kind;
    op.row = row;
    op.column = column;
    op.row2 = row2;
    op.column2 = column2;
    op.lineWidth = lineWidth;
    return op;
}

} // namespace tovel
