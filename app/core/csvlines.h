#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace tovel {

// Whether "," may separate fields. Text pasted from a spreadsheet never
// uses it that way: there it is the decimal point ("4,5").
enum class CommaSeparator { Allowed, Never };

// One non-blank line of a csv file and its number in the file (from 1).
struct CsvLine
{
    int number;
    QStringList fields;
};

// The non-blank lines of a csv text split into trimmed fields. The separator
// is the one the first non-blank line uses outside quotes: a tab (text pasted
// from a spreadsheet) before ";", and "," when it holds neither. A field in double
// quotes may hold the separator, and "" stands for one quote. A leading byte
// order mark and "\r\n" line ends are accepted.
// With CommaSeparator::Never a line without a tab or ";" is one field.
std::vector<CsvLine> csvLines(const QString &text, CommaSeparator comma = CommaSeparator::Allowed);

// The same, one line at a time, without keeping them: for long files.
void forEachCsvLine(const QString &text, const std::function<void(const CsvLine &)> &visit,
                    CommaSeparator comma = CommaSeparator::Allowed);

// The separator a first line uses, as above.
QChar csvSeparator(QStringView line, CommaSeparator comma = CommaSeparator::Allowed);

// Splits one line at `separator`, as above.
QStringList csvFields(QStringView line, QChar separator);

// A field written for a csv file: quoted when it holds the separator, a
// quote or a line break.
QString csvField(const QString &text, QChar separator = QLatin1Char(','));

} // namespace tovel
