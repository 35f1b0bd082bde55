#include "cli/core/batchfile.h"

#include "cli/core/clierror.h"
#include "cli/core/csvlines.h"
#include "cli/core/inputassignment.h"
#include "cli/core/quantityargument.h"

namespace tovel {

BatchCases readBatchCsv(const QString &text, const QString &fileName, const CalculationMode &mode)
{
    const std::vector<CsvLine> lines = csvLines(text);
    if (lines.empty())
        throw UsageError{QStringLiteral("%1: no header line").arg(fileName)};

    BatchCases cases;
    const CsvLine &header = lines.front();
    const QString headerPlace = QStringLiteral("%1 line %2").arg(fileName).arg(header.number);
    cases.header = header.fields;
    for (const QString &name : header.fields) {
        const std::size_t row = assignedRow(mode, name, headerPlace);
        for (std::size_t earlier : cases.rows) {
            if (earlier == row) {
                throw UsageError{QStringLiteral("%1: %2 is named twice").arg(headerPlace, name)};
            }
        }
        cases.rows.push_back(row);
    }
    if (lines.size() < 2)
        throw UsageError{QStringLiteral("%1: no case lines after the header").arg(fileName)};

    const qsizetype columns = header.fields.size();
    cases.lineNumbers.reserve(lines.size() - 1);
    cases.values.reserve((lines.size() - 1) * static_cast<std::size_t>(columns));
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const CsvLine &line = lines[i];
        if (line.fields.size() != columns) {
            throw UsageError{QStringLiteral("%1 line %2: expected %3 fields, found %4")
                                 .arg(fileName)
                                 .arg(line.number)
                                 .arg(columns)
                                 .arg(line.fields.size())};
        }
        for (qsizetype k = 0; k < columns; ++k) {
            // The place is only spelt out for a mistake: batches run long.
            const QuantityReading reading = readQuantity(line.fields.at(k), DecimalComma::Refused);
            if (!reading.problem.isEmpty()) {
                throw UsageError{QStringLiteral("%1 line %2: %3: %4")
                                     .arg(fileName)
                                     .arg(line.number)
                                     .arg(cases.header.at(k), reading.problem)};
            }
            cases.values.push_back(reading.value);
        }
        cases.lineNumbers.push_back(line.number);
    }
    return cases;
}

} // namespace tovel
