#include "report/core/reportpage.h"

namespace tovel {

bool DrawOp::operator==(const DrawOp &o) const
{
    return kind == o.kind && row == o.row && column == o.column && row2 == o.row2
           && column2 == o.column2 && lineWidth == o.lineWidth && text == o.text && font == o.font
           && pointSize == o.pointSize && bold == o.bold && italic == o.italic
           && underline == o.underline && colour == o.colour;
}

} // namespace tovel
