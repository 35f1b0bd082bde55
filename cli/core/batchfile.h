#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

namespace tovel {

struct CalculationMode;

// The cases of a batch file: a header line naming input variables of the
// mode, then one case per line with a quantity for each named input.
struct BatchCases
{
    QStringList header;            // the names as written
    std::vector<std::size_t> rows; // the input row each column sets
    std::vector<int> lineNumbers;  // of each case in the file
    std::vector<double> values;    // case after case, one per column
    std::vector<QByteArray> texts; // each case's fields as written, joined by ","
};

// Reads and checks every line of a batch file's text ("," or ";" between
// fields, "." as the decimal point, the rules of a typed quantity). Throws
// UsageError naming the file and line of the first mistake: an unknown name
// or one that is no input of the mode, a name given twice, a line with a
// different number of fields, a bad quantity, or no case at all.
BatchCases readBatchCsv(const QString &text, const QString &fileName, const CalculationMode &mode);

} // namespace tovel
