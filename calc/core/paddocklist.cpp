#include "calc/core/paddocklist.h"

#include "app/core/csvlines.h"
#include "app/core/quantityformat.h"
#include "app/core/quantityreading.h"

#include <QRegularExpression>

namespace tovel {

namespace {

const std::array<const char *, 3> figureNames = {"superficie", "disponibilidad", "crecimiento"};

bool isHeader(const QStringList &fields)
{
    for (const QString &field : fields) {
        if (looksNumeric(field))
            return false;
    }
    return true;
}

QString fieldCount(qsizetype count)
{
    return count == 1 ? QStringLiteral("hay 1 campo") : QStringLiteral("hay %1 campos").arg(count);
}

// Whether a first paddock line of `columns` fields has a shape the form allows.
bool shapeAllowed(qsizetype columns, PaddockListForm form)
{
    if (form == PaddockListForm::File)
        return columns == 3 || columns == 4;
    return columns >= 1 && columns <= 4;
}

QString expected(qsizetype columns, PaddockListForm form)
{
    if (form == PaddockListForm::File) {
        return QStringLiteral("se esperaban superficie, disponibilidad y crecimiento, "
                              "opcionalmente tras un nombre");
    }
    if (!shapeAllowed(columns, form))
        return QStringLiteral("se esperaban de 1 a 3 cifras, o un nombre y 3 cifras");
    return QStringLiteral("se esperaban %1 campos, como en la primera línea").arg(columns);
}

// Whether a list's figures may use "," as the decimal point: always when
// pasted, and in a file whose fields "," does not separate (a spreadsheet
// set to Spanish saves ";" between fields and "," in the numbers).
DecimalComma decimalCommaOf(const QString &text, PaddockListForm form)
{
    if (form == PaddockListForm::Pasted)
        return DecimalComma::Accepted;
    for (QStringView line : QStringView(text).split(QLatin1Char('\n'))) {
        if (!line.trimmed().isEmpty())
            return csvSeparator(line) == QLatin1Char(',') ? DecimalComma::Refused
                                                          : DecimalComma::Accepted;
    }
    return DecimalComma::Refused;
}

// One figure of a list. With a decimal comma, points before it can only
// group thousands ("1.850,50"), and go; a figure with points alone
// ("1.850") could be either, and is refused saying so.
QuantityReading readFigure(const QString &field, DecimalComma comma)
{
    if (comma == DecimalComma::Accepted) {
        static const QRegularExpression grouped(
            QStringLiteral("^\\s*-?\\d{1,3}(\\.\\d{3})+,\\d*\\s*$"));
        static const QRegularExpression pointsOnly(
            QStringLiteral("^\\s*-?\\d{1,3}(\\.\\d{3})+\\s*$"));
        if (grouped.match(field).hasMatch())
            return readQuantity(QString(field).remove(QLatin1Char('.')), comma);
        if (pointsOnly.match(field).hasMatch() && field.count(QLatin1Char('.')) == 1) {
            const QString digits = QString(field).trimmed().remove(QLatin1Char('.'));
            const QString asDecimal =
                QString(field).trimmed().replace(QLatin1Char('.'), QLatin1Char(','));
            return {0, QStringLiteral("\"%1\" puede ser %2 o %3: escríbalo sin el punto (%2) o con "
                                      "coma decimal (%3)")
                           .arg(field.trimmed(), digits, asDecimal)};
        }
    }
    return readQuantity(field, comma);
}

} // namespace

PaddockRows readPaddockRows(const QString &text, const QString &source, PaddockListForm form)
{
    const bool pasted = form == PaddockListForm::Pasted;
    std::vector<CsvLine> lines =
        csvLines(text, pasted ? CommaSeparator::Never : CommaSeparator::Allowed);
    if (!lines.empty() && isHeader(lines.front().fields))
        lines.erase(lines.begin());

    PaddockRows rows;
    const auto wholeList = [&rows, &source](const QString &reason, int line) {
        rows.mistakes.push_back(
            PaddockListError{QStringLiteral("%1: %2").arg(source, reason), line, -1, -1, reason});
    };
    if (lines.empty()) {
        wholeList(QStringLiteral("no hay líneas de parcelas"), 0);
        return rows;
    }
    if (lines.size() > std::size_t(MAX_PADDOCK_LINES)) {
        wholeList(QStringLiteral("hay más de %1 parcelas").arg(MAX_PADDOCK_LINES),
                  lines[std::size_t(MAX_PADDOCK_LINES)].number);
        return rows;
    }

    // Whether the figures follow a name, and how many there are, is decided
    // by the first paddock line.
    const qsizetype columns = lines.front().fields.size();
    const bool named = columns == 4;
    const qsizetype first = named ? 1 : 0;
    rows.figuresPerLine = static_cast<int>(named ? 3 : columns);
    rows.figures.reserve(lines.size());
    rows.names.reserve(qsizetype(lines.size()));
    const DecimalComma comma = decimalCommaOf(text, form);
    int paddockLine = -1;
    for (const CsvLine &line : lines) {
        ++paddockLine;
        const QString where = QStringLiteral("%1 línea %2").arg(source).arg(line.number);
        if (!shapeAllowed(columns, form) || line.fields.size() != columns) {
            const QString reason =
                QStringLiteral("%1, y %2")
                    .arg(expected(columns, form), fieldCount(line.fields.size()));
            rows.mistakes.push_back(PaddockListError{QStringLiteral("%1: %2").arg(where, reason),
                                                     line.number, -1, paddockLine, reason});
            continue;
        }
        std::array<double, 3> figures{};
        bool good = true;
        for (int k = 0; k < rows.figuresPerLine; ++k) {
            const QuantityReading reading = readFigure(line.fields.at(first + k), comma);
            if (!reading.problem.isEmpty()) {
                // Pasted figures have no fixed meaning: the window names the column.
                const QString place =
                    pasted ? where
                           : where + QLatin1Char(' ') + QLatin1String(figureNames[std::size_t(k)]);
                rows.mistakes.push_back(
                    PaddockListError{QStringLiteral("%1: %2").arg(place, reading.problem),
                                     line.number, k, paddockLine, reading.problem});
                good = false;
                break;
            }
            figures[std::size_t(k)] = reading.value;
        }
        if (!good)
            continue;
        rows.figures.push_back(figures);
        rows.names << (named ? line.fields.front() : QString());
    }
    return rows;
}

PaddockList readPaddockList(const QString &text, const QString &source)
{
    PaddockRows rows = readPaddockRows(text, source, PaddockListForm::File);
    if (!rows.mistakes.empty())
        throw rows.mistakes.front();
    PaddockList list;
    list.paddocks.reserve(rows.figures.size());
    for (const std::array<double, 3> &f : rows.figures) {
        list.paddocks.push_back(
            Paddock{paddockName(static_cast<int>(list.paddocks.size()) + 1), f[0], f[1], f[2]});
    }
    list.names = std::move(rows.names);
    return list;
}

PaddockTable readPaddockCsv(const QString &text, const QString &fileName)
{
    return readPaddockList(text, fileName).paddocks;
}

ExportTable paddockListTable(const PaddockTable &table)
{
    ExportTable list;
    list.header = QStringList{QStringLiteral("parcela"), QStringLiteral("superficie"),
                              QStringLiteral("disponibilidad"), QStringLiteral("crecimiento")};
    list.rowCount = table.size();
    list.row = [&table](std::size_t row, std::vector<TableCell> &cells) {
        const Paddock &p = table[row];
        const auto figure = [](double value) {
            return TableCell::number(QString::number(shownQuantity(value), 'f', 2));
        };
        cells.push_back(TableCell::word(p.name));
        cells.push_back(figure(p.area));
        cells.push_back(figure(p.availability));
        cells.push_back(figure(p.growth));
    };
    return list;
}

QString paddockListCsv(const PaddockTable &table, TableFormat format)
{
    return QString::fromUtf8(tableCsv(paddockListTable(table), format));
}

} // namespace tovel
