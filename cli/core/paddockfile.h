#pragma once

#include "calc/core/paddocktable.h"

#include <QString>

namespace tovel {

// Reads a paddock table from the text of a csv file: one paddock per line
// with its area, availability and growth, optionally after a name column,
// "," or ";" between fields and "." as the decimal point. A first line
// without a single number is a header and is skipped. Every figure follows
// the rules of a typed quantity. Paddocks are named by their position, as the
// program names them; a name column is read past.
// Throws UsageError naming the file and line of the first mistake, and when
// the file holds no paddock line.
PaddockTable readPaddockCsv(const QString &text, const QString &fileName);

} // namespace tovel
