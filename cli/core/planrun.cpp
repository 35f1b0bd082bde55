#include "cli/core/planrun.h"

#include "app/core/csvlines.h"
#include "app/core/grazingmodel.h"
#include "app/core/printabletext.h"
#include "calc/core/calculationmodes.h"
#include "calc/core/sheetcalculation.h"
#include "cli/core/clierror.h"
#include "cli/core/commandline.h"
#include "cli/core/resultformat.h"
#include "plan/core/planfile.h"
#include "plan/core/plansections.h"

#include <QDate>

#include <optional>

namespace tovel {

namespace {

const QString planOption = QStringLiteral("--plan");
const QString formatOption = QStringLiteral("--format");

[[noreturn]] void mistake(const QString &message)
{
    throw UsageError{message};
}

struct PlanRequest
{
    QString file;
    const CalculationMode *mode = nullptr; // null: every mode
    OutputFormat format = OutputFormat::Text;
};

PlanRequest parsePlanArguments(const QStringList &arguments)
{
    PlanRequest request;
    std::optional<QString> file;
    std::optional<QString> format;
    QString modeText;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument.startsWith(QLatin1String("--"))) {
            const qsizetype equals = argument.indexOf(QLatin1Char('='));
            const QString option = equals < 0 ? argument : argument.left(equals);
            std::optional<QString> *slot = nullptr;
            if (option == planOption)
                slot = &file;
            else if (option == formatOption)
                slot = &format;
            else
                mistake(QStringLiteral("\"%1\": con --plan solo se indican un modo y --format")
                            .arg(excerpt(argument)));
            if (slot->has_value())
                mistake(QStringLiteral("%1 se indica dos veces").arg(option));
            QString value;
            if (equals >= 0)
                value = argument.mid(equals + 1);
            else if (i + 1 < arguments.size()
                     && !arguments.at(i + 1).startsWith(QLatin1String("--")))
                value = arguments.at(++i);
            if (value.isEmpty())
                mistake(QStringLiteral("%1 necesita un valor").arg(option));
            *slot = value;
        } else if (argument.contains(QLatin1Char('=')) || argument.startsWith(QLatin1Char('-'))
                   || !modeText.isNull()) {
            mistake(QStringLiteral("\"%1\": con --plan solo se indican un modo y --format; las "
                                   "entradas vienen del plan")
                        .arg(excerpt(argument)));
        } else {
            modeText = argument;
        }
    }
    request.file = *file;
    if (!modeText.isNull()) {
        request.mode = modeArgument(modeText);
        if (!request.mode)
            mistake(QStringLiteral("modo desconocido \"%1\": indique 1 a 8 o una clave de modo")
                        .arg(excerpt(modeText)));
    }
    if (format)
        request.format = formatArgument(*format);
    return request;
}

void write(const OutputSink &sink, const QByteArray &text)
{
    if (!text.isEmpty() && !sink(text))
        throw SystemError{QStringLiteral("no se puede escribir la salida")};
}

struct PlannedResult
{
    const CalculationMode *mode;
    CalculationResult result;
    PaddockTable paddocks;
};

} // namespace

bool asksForPlan(const QStringList &arguments)
{
    bool plan = false;
    for (const QString &argument : arguments) {
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h"))
            return false;
        if (argument == planOption || argument.startsWith(planOption + QLatin1Char('=')))
            plan = true;
    }
    return plan;
}

void runPlan(const QStringList &arguments, const OutputSink &out, const OutputSink &err)
{
    const PlanRequest request = parsePlanArguments(arguments);
    // Checked whole, sections included, as --budget, --schedule and the
    // program check it, though only the pages are computed here.
    const WholePlanReading reading = readWholePlanFile(request.file, QDate::currentDate());
    if (!reading.ok())
        mistake(reading.error.message());
    const Plan &plan = *reading.plan;

    std::vector<PlannedResult> outcomes;
    for (const CalculationMode &mode : calculationModes()) {
        if (request.mode && request.mode != &mode)
            continue;
        std::vector<double> inputs = plan.inputsOf(mode);
        PaddockTable paddocks = mode.usesPaddocks() ? plan.paddocksOf(mode) : PaddockTable();
        GrazingModel model;
        model.RESTABLECER_VALORES_ORIGINALES_MODELO();
        CalculationResult result = calculateSheet(mode, model, inputs, paddocks);
        outcomes.push_back({&mode, std::move(result), std::move(paddocks)});
    }

    const bool every = request.mode == nullptr;
    QByteArray warnings;
    for (const PlannedResult &o : outcomes) {
        for (const CalculationWarning &warning : o.result.warnings) {
            const QString lines = warningLines(warning);
            warnings += (every ? o.mode->key + QLatin1String(": ") + lines : lines).toUtf8() + '\n';
        }
    }

    QByteArray text;
    for (std::size_t i = 0; i < outcomes.size(); ++i) {
        const PlannedResult &o = outcomes[i];
        const PaddockTable *paddocks = o.mode->usesPaddocks() ? &o.paddocks : nullptr;
        switch (request.format) {
        case OutputFormat::Text:
            if (every) {
                if (i > 0)
                    text += '\n';
                text += QStringLiteral("%1 %2: %3\n")
                            .arg(o.mode->number)
                            .arg(o.mode->key, o.mode->activeTitle)
                            .toUtf8();
            }
            text += resultText(o.result);
            break;
        case OutputFormat::Csv:
            if (every) {
                const QByteArray key = csvField(o.mode->key).toUtf8() + ',';
                const QList<QByteArray> lines = resultCsv(o.result).split('\n');
                for (const QByteArray &line : lines) {
                    if (!line.isEmpty())
                        text += key + line + '\n';
                }
            } else {
                text += resultCsv(o.result);
            }
            break;
        case OutputFormat::Json:
            if (every)
                text += i == 0 ? "[\n" : ",\n";
            text += resultJson(*o.mode, o.result, paddocks, JsonLayout::Indented);
            if (!every || i + 1 == outcomes.size())
                text += every ? "\n]\n" : "\n";
            break;
        case OutputFormat::ICalendar: // a calendar's form only, refused when read
            break;
        }
    }
    write(err, warnings);
    write(out, text);
}

} // namespace tovel
