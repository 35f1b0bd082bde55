#include "cli/core/plansectionrun.h"

#include "app/core/grazingmodel.h"
#include "app/core/printabletext.h"
#include "budget/core/budgetformat.h"
#include "calc/core/calculationmodes.h"
#include "calc/core/sheetcalculation.h"
#include "cli/core/clierror.h"
#include "cli/core/commandline.h"
#include "cli/core/resultformat.h"
#include "plan/core/planfile.h"
#include "plan/core/plansections.h"
#include "schedule/core/schedulerun.h"
#include "budget/core/seasonformat.h"
#include "budget/core/seasontable.h"

#include <QDateTime>

#include <map>
#include <optional>

namespace tovel {

namespace {

const QString budgetOption = QStringLiteral("--budget");
const QString scheduleOption = QStringLiteral("--schedule");
const QString seasonOption = QStringLiteral("--season");
const QString formatOption = QStringLiteral("--format");
const QString fromOption = QStringLiteral("--from");
const QString daysOption = QStringLiteral("--days");

[[noreturn]] void mistake(const QString &message)
{
    throw UsageError{message};
}

void write(const OutputSink &sink, const QByteArray &text)
{
    if (!text.isEmpty() && !sink(text))
        throw SystemError{QStringLiteral("no se puede escribir la salida")};
}

bool asksFor(const QStringList &arguments, const QString &option)
{
    bool asked = false;
    for (const QString &argument : arguments) {
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h"))
            return false;
        if (argument == option || argument.startsWith(option + QLatin1Char('=')))
            asked = true;
    }
    return asked;
}

// The options of a command over a plan file, "--name value" or
// "--name=value", each at most once; `command` names the file and
// `allowed` the others. Nothing else is taken: the figures come from the plan.
std::map<QString, QString> planOptions(const QStringList &arguments, const QString &command,
                                       const QStringList &allowed, const QString &usage)
{
    std::map<QString, QString> values;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        const qsizetype equals = argument.indexOf(QLatin1Char('='));
        const QString option = equals < 0 ? argument : argument.left(equals);
        if (!argument.startsWith(QLatin1String("--"))
            || (option != command && !allowed.contains(option))) {
            mistake(QStringLiteral("\"%1\": con %2 solo se indican %3; los datos vienen del plan")
                        .arg(excerpt(argument), command, usage));
        }
        if (values.count(option))
            mistake(QStringLiteral("%1 se indica dos veces").arg(option));
        QString value;
        if (equals >= 0)
            value = argument.mid(equals + 1);
        else if (i + 1 < arguments.size() && !arguments.at(i + 1).startsWith(QLatin1String("--")))
            value = arguments.at(++i);
        if (value.isEmpty())
            mistake(QStringLiteral("%1 necesita un valor").arg(option));
        values[option] = value;
    }
    return values;
}

QString valueOf(const std::map<QString, QString> &values, const QString &option)
{
    const auto it = values.find(option);
    return it == values.end() ? QString() : it->second;
}

// The --format given, text when none is.
OutputFormat formatOf(const std::map<QString, QString> &values)
{
    const QString name = valueOf(values, formatOption);
    return name.isNull() ? OutputFormat::Text : formatArgument(name);
}

struct PlanWithSections
{
    Plan plan;
    PlanSections sections;
};

// The plan file read whole, or the line that refuses it.
PlanWithSections readPlanWithSections(const QString &path)
{
    WholePlanReading reading = readWholePlanFile(path, QDate::currentDate());
    if (!reading.ok())
        mistake(reading.error.message());
    return {std::move(*reading.plan), std::move(reading.sections)};
}

} // namespace

bool asksForBudget(const QStringList &arguments)
{
    return asksFor(arguments, budgetOption);
}

bool asksForSchedule(const QStringList &arguments)
{
    return asksFor(arguments, scheduleOption);
}

bool asksForSeason(const QStringList &arguments)
{
    return asksFor(arguments, seasonOption);
}

void runSeason(const QStringList &arguments, const OutputSink &out)
{
    const auto values =
        planOptions(arguments, seasonOption, {formatOption}, QStringLiteral("--format"));
    const OutputFormat format = formatOf(values);
    const PlanWithSections plan = readPlanWithSections(valueOf(values, seasonOption));
    const CalculationMode &mode = selectedRotationalMode(plan.plan);
    const SeasonTable table =
        computeSeason(mode, plan.plan.inputsOf(mode), plan.plan.paddocksOf(mode),
                      plan.sections.budget, plan.sections.season);
    write(out, seasonOutput(table, format));
}

void runBudget(const QStringList &arguments, const OutputSink &out)
{
    const auto values =
        planOptions(arguments, budgetOption, {formatOption}, QStringLiteral("--format"));
    const OutputFormat format = formatOf(values);
    const PlanWithSections plan = readPlanWithSections(valueOf(values, budgetOption));
    write(out, budgetOutput(plan.sections.budget, format));
}

ScheduleRun planSchedule(const Plan &plan, const PlanSections &sections,
                         const ScheduleSettings &settings, OutputFormat format,
                         const QDateTime &exportedAt, QByteArray *warnings)
{
    const CalculationMode &mode = selectedRotationalMode(plan);
    std::vector<double> inputs = plan.inputsOf(mode);
    PaddockTable paddocks = plan.paddocksOf(mode);
    GrazingModel model;
    model.RESTABLECER_VALORES_ORIGINALES_MODELO();
    const CalculationResult result = calculateSheet(mode, model, inputs, paddocks);
    if (warnings) {
        for (const CalculationWarning &warning : result.warnings)
            *warnings += (mode.key + QLatin1String(": ") + warningLines(warning)).toUtf8() + '\n';
    }
    // The stays follow the season of the plan's budget.
    const SeasonTable season = computeSeason(mode, plan.inputsOf(mode), plan.paddocksOf(mode),
                                             sections.budget, sections.season);
    return runSchedule(mode, &result, settings, format, planCalendarId(settings, plan.identity),
                       exportedAt, &season);
}

void runScheduleCommand(const QStringList &arguments, const OutputSink &out, const OutputSink &err)
{
    const auto values =
        planOptions(arguments, scheduleOption, {fromOption, daysOption, formatOption},
                    QStringLiteral("--from, --days y --format"));
    OutputFormat format = OutputFormat::Text;
    if (const QString name = valueOf(values, formatOption); !name.isNull()) {
        const std::optional<OutputFormat> known = outputFormatNamed(name.trimmed().toLower(), true);
        if (!known)
            mistake(QStringLiteral("formato desconocido \"%1\": indique text, csv, json o ics")
                        .arg(excerpt(name)));
        format = *known;
    }
    const QString path = valueOf(values, scheduleOption);
    PlanWithSections plan = readPlanWithSections(path);
    ScheduleSettings settings = plan.sections.schedule;
    const QString wrong =
        applyScheduleArguments(settings, valueOf(values, fromOption), valueOf(values, daysOption));
    if (!wrong.isEmpty())
        mistake(wrong);

    QByteArray warnings;
    const ScheduleRun run = planSchedule(plan.plan, plan.sections, settings, format,
                                         QDateTime::currentDateTimeUtc(), &warnings);
    if (!run.error.isEmpty())
        mistake(QStringLiteral("%1: %2").arg(path, run.error));
    write(err, warnings);
    write(out, run.output);
}

} // namespace tovel
