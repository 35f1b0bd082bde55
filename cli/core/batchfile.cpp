#include "cli/core/batchfile.h"

#include "cli/core/clierror.h"
#include "app/core/csvlines.h"
#include "cli/core/inputassignment.h"
#include "cli/core/quantityargument.h"

#include <algorithm>

namespace tovel {

BatchCases readBatchCsv(const QString &text, const QString &fileName, const CalculationMode &mode)
{
    BatchCases cases;
    bool headerRead = false;
    qsizetype columns = 0;
    forEachCsvLine(text, [&](const CsvLine &line) {
        const QString place = QStringLiteral("%1 línea %2");
        if (!headerRead) {
            headerRead = true;
            const QString headerPlace = place.arg(fileName).arg(line.number);
            cases.header = line.fields;
            columns = line.fields.size();
            for (const QString &name : line.fields) {
                const std::size_t row = assignedRow(mode, name, headerPlace);
                if (std::find(cases.rows.begin(), cases.rows.end(), row) != cases.rows.end()) {
                    throw UsageError{
                        QStringLiteral("%1: %2 aparece dos veces").arg(headerPlace, name)};
                }
                cases.rows.push_back(row);
            }
            return;
        }
        if (line.fields.size() != columns) {
            const auto fields = [](qsizetype n) {
                return n == 1 ? QStringLiteral("1 campo") : QStringLiteral("%1 campos").arg(n);
            };
            throw UsageError{QStringLiteral("%1: se esperaban %2 y hay %3")
                                 .arg(place.arg(fileName).arg(line.number), fields(columns),
                                      fields(line.fields.size()))};
        }
        for (qsizetype k = 0; k < columns; ++k) {
            // The place is only spelt out for a mistake: batches run long.
            const QuantityReading reading = readQuantity(line.fields.at(k), DecimalComma::Refused);
            if (!reading.problem.isEmpty()) {
                throw UsageError{QStringLiteral("%1: %2: %3")
                                     .arg(place.arg(fileName).arg(line.number), cases.header.at(k),
                                          reading.problem)};
            }
            cases.values.push_back(reading.value);
        }
        cases.texts.push_back(line.fields.join(QLatin1Char(',')).toUtf8());
        cases.lineNumbers.push_back(line.number);
    });
    if (!headerRead)
        throw UsageError{QStringLiteral("%1: no hay línea de encabezado").arg(fileName)};
    if (cases.lineNumbers.empty())
        throw UsageError{
            QStringLiteral("%1: no hay líneas de casos después del encabezado").arg(fileName)};
    return cases;
}

} // namespace tovel
