#include "budget/core/seasonformat.h"

#include "app/core/csvlines.h"
#include "budget/core/feedbudget.h"

#include <algorithm>

namespace tovel {

namespace {

QString regrowthText(const SeasonMonth &m)
{
    return m.regrowthDays ? budgetFigure(*m.regrowthDays) : QStringLiteral("sin rebrote");
}

} // namespace

QByteArray seasonText(const SeasonTable &table)
{
    QString text = QStringLiteral("ROTACIÓN MES A MES: %1\n").arg(table.modeKey);
    text += QStringLiteral("Cobertura de entrada: %1 kg MS/ha; remanente: %2 kg MS/ha\n\n")
                .arg(budgetFigure(table.entryCover), budgetFigure(table.residual));
    const QStringList titles = {QStringLiteral("Mes"),      QStringLiteral("Crecimiento"),
                                QStringLiteral("Rebrote"),  QStringLiteral("Descanso"),
                                QStringLiteral("Rotación"), QStringLiteral("Animales"),
                                QStringLiteral("Rodeo"),    QString()};
    const QStringList units = {QString(),
                               QStringLiteral("kg MS/ha/día"),
                               QStringLiteral("Días"),
                               QStringLiteral("Días"),
                               QStringLiteral("Días"),
                               QStringLiteral("Cabezas"),
                               QStringLiteral("Cabezas"),
                               QString()};
    std::vector<QStringList> rows;
    for (const SeasonMonth &m : table.months) {
        QStringList marks;
        if (m.noRegrowth)
            marks << QStringLiteral("NO REBROTA");
        if (m.overstocked)
            marks << QStringLiteral("SOBRECARGA");
        rows.push_back({monthLabel(m.year, m.month), budgetFigure(m.growth), regrowthText(m),
                        budgetFigure(m.rest), budgetFigure(m.rotation), budgetFigure(m.animals),
                        budgetFigure(m.herd), marks.join(QLatin1String(", "))});
    }
    std::vector<qsizetype> width(static_cast<std::size_t>(titles.size()));
    for (qsizetype c = 0; c < titles.size(); ++c) {
        width[c] = std::max(titles[c].size(), units[c].size());
        for (const QStringList &row : rows)
            width[c] = std::max(width[c], row[c].size());
    }
    const auto line = [&](const QStringList &cells) {
        QString row;
        for (qsizetype c = 0; c < cells.size(); ++c) {
            if (c > 0)
                row += QLatin1String("  ");
            row += c == 0 || c == cells.size() - 1 ? cells[c].leftJustified(width[c])
                                                   : cells[c].rightJustified(width[c]);
        }
        while (row.endsWith(QLatin1Char(' ')))
            row.chop(1);
        text += row + QLatin1Char('\n');
    };
    line(titles);
    line(units);
    for (const QStringList &row : rows)
        line(row);
    return text.toUtf8();
}

QByteArray seasonCsv(const SeasonTable &table)
{
    QString text =
        QStringLiteral("Mes,Crecimiento (kg MS/ha/día),Rebrote (Días),Descanso (Días),No rebrota,"
                       "Rotación (Días),Animales,Rodeo,Sobrecarga");
    const std::size_t paddocks = table.months.empty() ? 0 : table.months.front().stays.size();
    for (std::size_t i = 0; i < paddocks; ++i)
        text += QStringLiteral(",Permanencia %1 (Días)").arg(i + 1);
    text += QLatin1Char('\n');
    for (const SeasonMonth &m : table.months) {
        text += monthKey(m.year, m.month) + QLatin1Char(',') + budgetFigure(m.growth)
                + QLatin1Char(',')
                + csvField(m.regrowthDays ? budgetFigure(*m.regrowthDays) : QString())
                + QLatin1Char(',') + budgetFigure(m.rest) + QLatin1Char(',')
                + (m.noRegrowth ? QStringLiteral("sí") : QStringLiteral("no")) + QLatin1Char(',')
                + budgetFigure(m.rotation) + QLatin1Char(',') + budgetFigure(m.animals)
                + QLatin1Char(',') + budgetFigure(m.herd) + QLatin1Char(',')
                + (m.overstocked ? QStringLiteral("sí") : QStringLiteral("no"));
        for (double stay : m.stays)
            text += QLatin1Char(',') + budgetFigure(stay);
        text += QLatin1Char('\n');
    }
    return text.toUtf8();
}

QByteArray seasonJson(const SeasonTable &table)
{
    QByteArray out = "{\n  \"mode\": " + jsonString(table.modeKey) + ",\n  \"months\": [";
    bool first = true;
    for (const SeasonMonth &m : table.months) {
        out += first ? "\n    " : ",\n    ";
        first = false;
        out += "{\"month\": " + jsonString(monthKey(m.year, m.month));
        out += ", \"growth\": " + jsonNumber(m.growth);
        out += ", \"regrowthDays\": "
               + (m.regrowthDays ? jsonNumber(*m.regrowthDays) : QByteArray("null"));
        out += ", \"rest\": " + jsonNumber(m.rest);
        out += ", \"noRegrowth\": " + QByteArray(m.noRegrowth ? "true" : "false");
        out += ", \"rotation\": " + jsonNumber(m.rotation);
        out += ", \"stays\": [";
        for (std::size_t i = 0; i < m.stays.size(); ++i) {
            if (i > 0)
                out += ", ";
            out += jsonNumber(m.stays[i]);
        }
        out += "]";
        out += ", \"animals\": " + jsonNumber(m.animals);
        out += ", \"herd\": " + jsonNumber(m.herd);
        out += ", \"overstocked\": " + QByteArray(m.overstocked ? "true" : "false");
        out += '}';
    }
    out += table.months.empty() ? "]" : "\n  ]";
    out += "\n}\n";
    return out;
}

QByteArray seasonOutput(const SeasonTable &table, OutputFormat format)
{
    switch (format) {
    case OutputFormat::Text:
        return seasonText(table);
    case OutputFormat::Csv:
        return seasonCsv(table);
    case OutputFormat::Json:
        return seasonJson(table);
    case OutputFormat::ICalendar: // a calendar's form only, refused when read
        break;
    }
    return {};
}

} // namespace tovel
