#include "app/core/csvlines.h"

namespace tovel {

QStringList csvFields(QStringView line, QChar separator)
{
    QStringList fields;
    if (!line.contains(QLatin1Char('"'))) {
        // The usual line, without quotes.
        for (const QStringView field : line.split(separator))
            fields << field.trimmed().toString();
        return fields;
    }
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (quoted) {
            if (c == QLatin1Char('"')) {
                if (i + 1 < line.size() && line.at(i + 1) == QLatin1Char('"')) {
                    field += c;
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                field += c;
            }
        } else if (c == separator) {
            fields << field.trimmed();
            field.clear();
        } else if (c == QLatin1Char('"') && field.trimmed().isEmpty()) {
            field.clear();
            quoted = true;
        } else {
            field += c;
        }
    }
    fields << field.trimmed();
    return fields;
}

std::vector<CsvLine> csvLines(const QString &text, CommaSeparator comma)
{
    std::vector<CsvLine> lines;
    forEachCsvLine(
        text, [&lines](const CsvLine &line) { lines.push_back(line); }, comma);
    return lines;
}

QChar csvSeparator(QStringView line, CommaSeparator comma)
{
    // Only what stands outside quotes counts: a name may hold any of them.
    bool quoted = false;
    bool semicolon = false;
    for (const QChar c : line) {
        if (c == QLatin1Char('"'))
            quoted = !quoted;
        else if (!quoted && c == QLatin1Char('\t'))
            return c;
        else if (!quoted && c == QLatin1Char(';'))
            semicolon = true;
    }
    if (semicolon)
        return QLatin1Char(';');
    // A tab splits nothing here: the line is one field.
    return comma == CommaSeparator::Allowed ? QLatin1Char(',') : QLatin1Char('\t');
}

void forEachCsvLine(const QString &text, const std::function<void(const CsvLine &)> &visit,
                    CommaSeparator comma)
{
    QStringView rest(text);
    if (rest.startsWith(QChar(0xFEFF)))
        rest = rest.mid(1);

    QChar separator;
    int number = 0;
    while (!rest.isEmpty()) {
        const qsizetype end = rest.indexOf(QLatin1Char('\n'));
        QStringView line = end < 0 ? rest : rest.left(end);
        rest = end < 0 ? QStringView() : rest.mid(end + 1);
        ++number;
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.trimmed().isEmpty())
            continue;
        if (separator.isNull())
            separator = csvSeparator(line, comma);
        visit({number, csvFields(line, separator)});
    }
}

QString csvField(const QString &text, QChar separator)
{
    if (!text.contains(separator) && !text.contains(QLatin1Char('"'))
        && !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

} // namespace tovel
