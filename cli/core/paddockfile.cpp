#include "cli/core/paddockfile.h"

#include "cli/core/clierror.h"
#include "cli/core/csvlines.h"
#include "cli/core/quantityargument.h"

#include <array>

namespace tovel {

namespace {

bool isHeader(const QStringList &fields)
{
    for (const QString &field : fields) {
        if (looksNumeric(field))
            return false;
    }
    return true;
}

} // namespace

PaddockTable readPaddockCsv(const QString &text, const QString &fileName)
{
    std::vector<CsvLine> lines = csvLines(text);
    if (!lines.empty() && isHeader(lines.front().fields))
        lines.erase(lines.begin());
    if (lines.empty())
        throw UsageError{QStringLiteral("%1: no hay líneas de parcelas").arg(fileName)};

    // Whether the figures follow a name is decided by the first paddock line.
    const qsizetype columns = lines.front().fields.size();
    PaddockTable table;
    table.reserve(lines.size());
    for (const CsvLine &line : lines) {
        const QString where = QStringLiteral("%1 línea %2").arg(fileName).arg(line.number);
        if ((columns != 3 && columns != 4) || line.fields.size() != columns) {
            throw UsageError{QStringLiteral("%1: se esperaban superficie, disponibilidad y "
                                            "crecimiento, opcionalmente tras un nombre, y hay "
                                            "%2 campos")
                                 .arg(where)
                                 .arg(line.fields.size())};
        }
        const qsizetype first = columns - 3;
        static const std::array<const char *, 3> names = {"superficie", "disponibilidad",
                                                          "crecimiento"};
        std::array<double, 3> figures{};
        for (std::size_t k = 0; k < figures.size(); ++k) {
            figures[k] = quantityArgument(line.fields.at(first + static_cast<qsizetype>(k)),
                                          where + QLatin1Char(' ') + QLatin1String(names[k]),
                                          DecimalComma::Refused);
        }
        table.push_back(Paddock{paddockName(static_cast<int>(table.size()) + 1), figures[0],
                                figures[1], figures[2]});
    }
    return table;
}

} // namespace tovel
