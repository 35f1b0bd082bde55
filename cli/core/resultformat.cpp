#include "cli/core/resultformat.h"

#include "app/core/grazingmodel.h"
#include "calc/core/calculationmodes.h"
#include "cli/core/csvlines.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace tovel {

QByteArray jsonNumber(double value, bool real)
{
    if (!std::isfinite(value))
        return QByteArrayLiteral("null");
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    QByteArray text(buffer, error == std::errc() ? end - buffer : 0);
    if (real && !text.contains('.') && !text.contains('e'))
        text += ".0";
    return text;
}

QByteArray jsonString(const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    QByteArray out;
    out.reserve(utf8.size() + 2);
    out += '"';
    for (const char c : utf8) {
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
    return out;
}

QString warningLines(const CalculationWarning &warning)
{
    QString text = warning.text;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return text;
}

QByteArray resultText(const CalculationResult &result)
{
    const QString description = QStringLiteral("DESCRIPCION");
    const QString quantity = QStringLiteral("CANTIDAD");
    const QString unit = QStringLiteral("UNIDAD");
    qsizetype descriptionWidth = description.size();
    qsizetype quantityWidth = quantity.size();
    for (const ResultLine &line : result.results) {
        descriptionWidth = std::max(descriptionWidth, line.description.size());
        quantityWidth = std::max(quantityWidth, line.shown.size());
    }
    QString text;
    const auto row = [&](const QString &d, const QString &q, const QString &u) {
        text += d.leftJustified(descriptionWidth) + QLatin1String("  ")
                + q.rightJustified(quantityWidth) + QLatin1String("  ") + u + QLatin1Char('\n');
    };
    row(description, quantity, unit);
    for (const ResultLine &line : result.results)
        row(line.description, line.shown, line.unit);
    return text.toUtf8();
}

QByteArray resultCsv(const CalculationResult &result)
{
    QString text;
    for (const ResultLine &line : result.results) {
        text += csvField(line.description) + QLatin1Char(',') + csvField(line.shown)
                + QLatin1Char(',') + csvField(line.unit) + QLatin1Char('\n');
    }
    return text.toUtf8();
}

QByteArray resultJson(const CalculationMode &mode, const CalculationResult &result,
                      const PaddockTable *paddocks, JsonLayout layout)
{
    const bool indented = layout == JsonLayout::Indented;
    // Between members of the object, and before and between array elements.
    const QByteArray member = indented ? QByteArrayLiteral(",\n  ") : QByteArrayLiteral(", ");
    const QByteArray open = indented ? QByteArrayLiteral("[\n    ") : QByteArrayLiteral("[");
    const QByteArray next = indented ? QByteArrayLiteral(",\n    ") : QByteArrayLiteral(", ");
    const QByteArray close = indented ? QByteArrayLiteral("\n  ]") : QByteArrayLiteral("]");
    const auto array = [&](QByteArray &out, qsizetype count, const auto &element) {
        if (count == 0) {
            out += "[]";
            return;
        }
        out += open;
        for (qsizetype i = 0; i < count; ++i) {
            if (i > 0)
                out += next;
            element(out, i);
        }
        out += close;
    };

    QByteArray out;
    out.reserve(1024);
    out += indented ? "{\n  \"mode\": " : "{\"mode\": ";
    out += QByteArray::number(mode.number);
    out += member + "\"key\": " + jsonString(mode.key);

    out += member + "\"inputs\": ";
    array(out, static_cast<qsizetype>(result.inputs.size()), [&](QByteArray &o, qsizetype i) {
        const SheetRow &row = mode.inputRows.at(static_cast<std::size_t>(i));
        o += "{\"variable\": " + jsonString(GrazingModel::canonicalName(row.variable))
             + ", \"description\": " + jsonString(row.description)
             + ", \"value\": " + jsonNumber(result.inputs[static_cast<std::size_t>(i)])
             + ", \"unit\": " + jsonString(row.unit) + '}';
    });

    out += member + "\"results\": ";
    array(out, static_cast<qsizetype>(result.results.size()), [&](QByteArray &o, qsizetype i) {
        const ResultLine &line = result.results[static_cast<std::size_t>(i)];
        o += "{\"variable\": ";
        o += line.variable.isEmpty() ? QByteArrayLiteral("null")
                                     : jsonString(GrazingModel::canonicalName(line.variable));
        o += ", \"description\": " + jsonString(line.description) + ", \"value\": "
             + jsonNumber(line.value, true) + ", \"shown\": " + jsonString(line.shown)
             + ", \"unit\": " + jsonString(line.unit) + '}';
    });

    if (paddocks) {
        out += member + "\"paddocks\": ";
        array(out, static_cast<qsizetype>(paddocks->size()), [&](QByteArray &o, qsizetype i) {
            const Paddock &p = (*paddocks)[static_cast<std::size_t>(i)];
            o += "{\"name\": " + jsonString(p.name) + ", \"area\": " + jsonNumber(p.area)
                 + ", \"availability\": " + jsonNumber(p.availability)
                 + ", \"growth\": " + jsonNumber(p.growth) + '}';
        });
    }

    out += member + "\"warnings\": ";
    array(out, static_cast<qsizetype>(result.warnings.size()), [&](QByteArray &o, qsizetype i) {
        o += jsonString(warningLines(result.warnings[static_cast<std::size_t>(i)]));
    });
    out += indented ? "\n}" : "}";
    return out;
}

} // namespace tovel
