#include "calc/core/paddocklist.h"

#include "app/core/csvlines.h"
#include "app/core/quantitytext.h"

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

[[noreturn]] void refuse(const QString &message, int line)
{
    throw PaddockListError{message, line};
}

QString fieldCount(qsizetype count)
{
    return count == 1 ? QStringLiteral("hay 1 campo") : QStringLiteral("hay %1 campos").arg(count);
}

} // namespace

PaddockList readPaddockList(const QString &text, const QString &source)
{
    std::vector<CsvLine> lines = csvLines(text);
    if (!lines.empty() && isHeader(lines.front().fields))
        lines.erase(lines.begin());
    if (lines.empty())
        refuse(QStringLiteral("%1: no hay líneas de parcelas").arg(source), 0);
    if (lines.size() > std::size_t(MAX_PADDOCK_LINES)) {
        refuse(QStringLiteral("%1: hay más de %2 parcelas").arg(source).arg(MAX_PADDOCK_LINES),
               lines[std::size_t(MAX_PADDOCK_LINES)].number);
    }

    // Whether the figures follow a name is decided by the first paddock line.
    const qsizetype columns = lines.front().fields.size();
    PaddockList list;
    list.paddocks.reserve(lines.size());
    list.names.reserve(qsizetype(lines.size()));
    for (const CsvLine &line : lines) {
        const QString where = QStringLiteral("%1 línea %2").arg(source).arg(line.number);
        if ((columns != 3 && columns != 4) || line.fields.size() != columns) {
            refuse(QStringLiteral("%1: se esperaban superficie, disponibilidad y crecimiento, "
                                  "opcionalmente tras un nombre, y %2")
                       .arg(where, fieldCount(line.fields.size())),
                   line.number);
        }
        const qsizetype first = columns - 3;
        static const std::array<const char *, 3> names = {"superficie", "disponibilidad",
                                                          "crecimiento"};
        std::array<double, 3> figures{};
        for (std::size_t k = 0; k < figures.size(); ++k) {
            const QuantityReading reading = readQuantity(
                line.fields.at(first + static_cast<qsizetype>(k)), DecimalComma::Refused);
            if (!reading.problem.isEmpty()) {
                refuse(QStringLiteral("%1 %2: %3")
                           .arg(where, QLatin1String(names[k]), reading.problem),
                       line.number);
            }
            figures[k] = reading.value;
        }
        list.paddocks.push_back(Paddock{paddockName(static_cast<int>(list.paddocks.size()) + 1),
                                        figures[0], figures[1], figures[2]});
        list.names << (first == 1 ? line.fields.front() : QString());
    }
    return list;
}

PaddockTable readPaddockCsv(const QString &text, const QString &fileName)
{
    return readPaddockList(text, fileName).paddocks;
}

} // namespace tovel
