#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace tovel {

// The forms every output of figures takes (tovel-calc's results, the feed
// budget, the season table, the grazing calendar), and the JSON pieces they
// are written with. A calendar also comes as an iCalendar file; nothing else
// does.
enum class OutputFormat { Text, Csv, Json, ICalendar };

// "text", "csv", "json" and, with `calendar`, "ics"; nullopt for anything
// else (callers trim and lower the name as they accept it).
std::optional<OutputFormat> outputFormatNamed(const QString &name, bool calendar = false);

// A double in JSON with its full precision: the shortest text that reads back
// as the same number. With `real`, a whole number keeps a decimal point
// ("42.0"). JSON has no infinities or NaN: those are written as null.
QByteArray jsonNumber(double value, bool real = false);
void appendJsonNumber(QByteArray &out, double value, bool real = false);

// A JSON string literal, UTF-8, with quotes, backslashes and control
// characters escaped.
QByteArray jsonString(const QString &text);
void appendJsonString(QByteArray &out, const QString &text);

} // namespace tovel
