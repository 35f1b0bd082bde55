#include "app/core/outputforms.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace tovel {

void appendJsonNumber(QByteArray &out, double value, bool real)
{
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    const qsizetype length = error == std::errc() ? end - buffer : 0;
    out.append(buffer, length);
    if (real && std::find_if(buffer, buffer + length, [](char c) {
                    return c == '.' || c == 'e';
                }) == buffer + length)
        out += ".0";
}

void appendJsonString(QByteArray &out, const QString &text)
{
    out += '"';
    for (const char c : text.toUtf8()) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char escape[8];
                std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned char>(c));
                out += escape;
            } else {
                out += c;
            }
        }
    }
    out += '"';
}

std::optional<OutputFormat> outputFormatNamed(const QString &name, bool calendar)
{
    if (name == QLatin1String("text"))
        return OutputFormat::Text;
    if (name == QLatin1String("csv"))
        return OutputFormat::Csv;
    if (name == QLatin1String("json"))
        return OutputFormat::Json;
    if (calendar && name == QLatin1String("ics"))
        return OutputFormat::ICalendar;
    return std::nullopt;
}

QByteArray jsonNumber(double value, bool real)
{
    QByteArray text;
    appendJsonNumber(text, value, real);
    return text;
}

QByteArray jsonString(const QString &text)
{
    QByteArray out;
    out.reserve(text.size() + 2);
    appendJsonString(out, text);
    return out;
}

} // namespace tovel
