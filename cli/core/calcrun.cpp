#include "cli/core/calcrun.h"

#include "app/core/exampledata.h"
#include "app/core/grazingmodel.h"
#include "app/core/inputfile.h"
#include "app/core/printabletext.h"
#include "app/core/quantityformat.h"
#include "app/core/quantityinput.h"
#include "calc/core/calculationmodes.h"
#include "calc/core/paddocklist.h"
#include "cli/core/batchfile.h"
#include "cli/core/clierror.h"
#include "cli/core/commandline.h"
#include "app/core/csvlines.h"
#include "cli/core/inputassignment.h"
#include "cli/core/planrun.h"
#include "cli/core/plansectionrun.h"
#include "cli/core/quantityargument.h"
#include "cli/core/resultformat.h"
#include "calc/core/sheetcalculation.h"
#include "calc/core/reportcontent.h"

namespace tovel {

namespace {

// The largest legal batch, with room to spare. Anything longer is a mistake.
constexpr InputLimits batchFileLimits{256 << 20, 4096, 5, 300};

QString readTextFile(const QString &path, const QString &what, const InputLimits &limits)
{
    const InputReading reading = readInputFile(path, limits);
    if (!reading.problem.isEmpty()) {
        throw UsageError{
            QStringLiteral("no se puede leer el %1 \"%2\": %3").arg(what, path, reading.problem)};
    }
    return QString::fromUtf8(reading.bytes);
}

void write(const OutputSink &sink, const QByteArray &text)
{
    if (!sink(text))
        throw SystemError{QStringLiteral("no se puede escribir la salida")};
}

QByteArray warningsText(const CalculationResult &result, const QString &place)
{
    QByteArray text;
    for (const CalculationWarning &warning : result.warnings) {
        const QString lines = warningLines(warning);
        text += (place.isEmpty() ? lines : place + QLatin1String(": ") + lines).toUtf8() + '\n';
    }
    return text;
}

std::vector<double> startingInputs(const CalcRequest &request)
{
    return request.example ? example(request.mode->number).values : freshInputs(*request.mode);
}

void runSingle(const CalcRequest &request, const OutputSink &out, const OutputSink &err,
               const ReportWriter &writeReport)
{
    const CalculationMode &mode = *request.mode;
    std::vector<double> inputs = startingInputs(request);
    std::vector<bool> given(inputs.size(), false);
    for (const Assignment &a : request.assignments) {
        const QString place = QStringLiteral("\"%1\"").arg(excerpt(a.argument));
        const std::size_t row = assignedRow(mode, a.name, place);
        if (given[row]) {
            throw UsageError{QStringLiteral("%1: %2 se indica dos veces")
                                 .arg(place, GrazingModel::canonicalName(a.name))};
        }
        given[row] = true;
        inputs[row] = quantityArgument(a.value, place, DecimalComma::Accepted);
    }

    PaddockTable paddocks = startingPaddocks(mode, request.example);
    if (!request.paddockFile.isEmpty()) {
        const QString text = readTextFile(
            request.paddockFile, QStringLiteral("archivo de parcelas"), PADDOCK_FILE_LIMITS);
        try {
            paddocks = readPaddockCsv(text, request.paddockFile);
        } catch (const PaddockListError &e) {
            throw UsageError{e.message};
        }
        const std::size_t countRow = assignedRow(mode, QStringLiteral("NRO_POTREROS"), QString());
        if (!given[countRow]) {
            if (paddocks.size() > static_cast<std::size_t>(MAX_QUANTITY)) {
                throw UsageError{
                    QStringLiteral("%1: hay más parcelas de las que admite el número de "
                                   "parcelas (%2)")
                        .arg(request.paddockFile)
                        .arg(static_cast<int>(MAX_QUANTITY))};
            }
            inputs[countRow] = static_cast<double>(paddocks.size());
        }
    }

    GrazingModel model;
    model.RESTABLECER_VALORES_ORIGINALES_MODELO();
    const CalculationResult result = calculateSheet(mode, model, inputs, paddocks);

    // The report first: a run that fails writes nothing on standard output.
    if (!request.reportFile.isEmpty()) {
        QString error = QStringLiteral("esta compilación no puede escribir informes");
        if (!writeReport
            || !writeReport(request.reportFile, reportContentOf(mode, result, paddocks), &error)) {
            throw SystemError{QStringLiteral("no se puede escribir el informe: %1").arg(error)};
        }
    }

    write(err, warningsText(result, QString()));
    switch (request.format) {
    case OutputFormat::Text:
        write(out, resultText(result));
        break;
    case OutputFormat::Csv:
        write(out, resultCsv(result));
        break;
    case OutputFormat::Json:
        write(out, resultJson(mode, result, mode.usesPaddocks() ? &paddocks : nullptr,
                              JsonLayout::Indented)
                       + '\n');
        break;
    case OutputFormat::ICalendar: // a calendar's form only, refused when read
        break;
    }
}

void runBatch(const CalcRequest &request, const OutputSink &out, const OutputSink &err)
{
    const CalculationMode &mode = *request.mode;
    const BatchCases cases = readBatchCsv(
        readTextFile(request.batchFile, QStringLiteral("archivo de casos"), batchFileLimits),
        request.batchFile, mode);
    const std::vector<double> start = startingInputs(request);
    const std::size_t columns = cases.rows.size();
    const bool json = request.format == OutputFormat::Json;

    constexpr qsizetype flushSize = 1 << 16;
    QByteArray buffer;
    buffer.reserve(flushSize + 8192);
    if (!json) {
        QStringList header;
        for (const QString &name : cases.header)
            header << csvField(name);
        for (const SheetRow &row : mode.resultRows)
            header << csvField(GrazingModel::canonicalName(row.variable));
        buffer += header.join(QLatin1Char(',')).toUtf8() + '\n';
    }

    GrazingModel model;
    model.RESTABLECER_VALORES_ORIGINALES_MODELO();
    PaddockTable noPaddocks;
    std::vector<double> inputs;
    for (std::size_t c = 0; c < cases.lineNumbers.size(); ++c) {
        inputs = start;
        for (std::size_t k = 0; k < columns; ++k)
            inputs[cases.rows[k]] = cases.values[c * columns + k];
        const CalculationResult result = calculateSheet(mode, model, inputs, noPaddocks);
        if (!result.warnings.empty()) {
            write(err, warningsText(result, QStringLiteral("%1 línea %2")
                                                .arg(request.batchFile)
                                                .arg(cases.lineNumbers[c])));
        }
        if (json) {
            appendResultJson(buffer, mode, result, nullptr, JsonLayout::OneLine);
        } else {
            buffer += cases.texts[c];
            for (const ResultLine &line : result.results)
                buffer += ',' + line.shown.toLatin1();
        }
        buffer += '\n';
        if (buffer.size() > flushSize) {
            write(out, buffer);
            buffer.resize(0); // keeps its capacity
        }
    }
    write(out, buffer);
}

} // namespace

int runCalc(const QStringList &arguments, const OutputSink &out, const OutputSink &err,
            const ReportWriter &writeReport)
{
    const QByteArray name = QByteArrayLiteral("tovel-calc: ");
    try {
        // A plan's feed budget, its grazing calendar or its season.
        if (asksForBudget(arguments)) {
            runBudget(arguments, out);
            return 0;
        }
        if (asksForSchedule(arguments)) {
            runScheduleCommand(arguments, out, err);
            return 0;
        }
        if (asksForSeason(arguments)) {
            runSeason(arguments, out);
            return 0;
        }
        // A plan file: every mode of it, or one.
        if (asksForPlan(arguments)) {
            runPlan(arguments, out, err);
            return 0;
        }
        const CalcRequest request = parseCommandLine(arguments);
        if (request.help) {
            write(out, usageText().toUtf8());
            return 0;
        }
        if (request.batchFile.isEmpty())
            runSingle(request, out, err, writeReport);
        else
            runBatch(request, out, err);
        return 0;
    } catch (const UsageError &e) {
        err(name + escapeControlCharacters(e.message).toUtf8() + '\n');
        return 2;
    } catch (const SystemError &e) {
        err(name + escapeControlCharacters(e.message).toUtf8() + '\n');
        return 1;
    }
}

} // namespace tovel
