#include "cli/core/commandline.h"

#include "calc/core/calculationmodes.h"
#include "cli/core/clierror.h"
#include "cli/core/sheetcalculation.h"

namespace tovel {

namespace {

[[noreturn]] void mistake(const QString &message)
{
    throw UsageError{message};
}

QString modeKeys()
{
    QStringList keys;
    for (const CalculationMode &mode : calculationModes())
        keys << QStringLiteral("%1 %2").arg(mode.number).arg(mode.key);
    return keys.join(QLatin1String(", "));
}

OutputFormat formatArgument(const QString &text)
{
    const QString name = text.trimmed().toLower();
    if (name == QLatin1String("text"))
        return OutputFormat::Text;
    if (name == QLatin1String("csv"))
        return OutputFormat::Csv;
    if (name == QLatin1String("json"))
        return OutputFormat::Json;
    mistake(QStringLiteral("unknown format \"%1\": use text, csv or json").arg(text));
}

} // namespace

CalcRequest parseCommandLine(const QStringList &arguments)
{
    CalcRequest request;
    for (const QString &argument : arguments) {
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            request.help = true;
            return request;
        }
    }

    QString modeText;
    std::optional<QString> format;
    std::optional<QString> paddocks;
    std::optional<QString> batch;
    std::optional<QString> report;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument.startsWith(QLatin1String("--"))) {
            const qsizetype equals = argument.indexOf(QLatin1Char('='));
            const QString option = equals < 0 ? argument : argument.left(equals);
            if (option == QLatin1String("--example")) {
                if (equals >= 0)
                    mistake(QStringLiteral("--example takes no value: \"%1\"").arg(argument));
                request.example = true;
                continue;
            }
            std::optional<QString> *slot = nullptr;
            if (option == QLatin1String("--format"))
                slot = &format;
            else if (option == QLatin1String("--paddocks"))
                slot = &paddocks;
            else if (option == QLatin1String("--batch"))
                slot = &batch;
            else if (option == QLatin1String("--report"))
                slot = &report;
            else
                mistake(
                    QStringLiteral("unknown option \"%1\" (see tovel-calc --help)").arg(argument));
            if (slot->has_value())
                mistake(QStringLiteral("%1 is given twice").arg(option));
            QString value;
            if (equals >= 0) {
                value = argument.mid(equals + 1);
            } else if (i + 1 < arguments.size()
                       && !arguments.at(i + 1).startsWith(QLatin1String("--"))) {
                value = arguments.at(++i);
            }
            if (value.isEmpty())
                mistake(QStringLiteral("%1 needs a value").arg(option));
            *slot = value;
        } else if (argument.contains(QLatin1Char('='))) {
            const qsizetype equals = argument.indexOf(QLatin1Char('='));
            const QString name = argument.left(equals).trimmed();
            if (name.isEmpty())
                mistake(QStringLiteral("\"%1\": no variable name before \"=\"").arg(argument));
            request.assignments.push_back({argument, name, argument.mid(equals + 1)});
        } else if (argument.startsWith(QLatin1Char('-')) && argument.size() > 1) {
            mistake(QStringLiteral("unknown option \"%1\" (see tovel-calc --help)").arg(argument));
        } else if (modeText.isNull()) {
            modeText = argument;
        } else {
            mistake(QStringLiteral("unexpected argument \"%1\": one mode per run, and inputs "
                                   "are given as NAME=VALUE")
                        .arg(argument));
        }
    }

    if (modeText.isNull())
        mistake(QStringLiteral("no mode given: give 1 to 8 or a mode key (see tovel-calc --help)"));
    request.mode = modeArgument(modeText);
    if (!request.mode)
        mistake(QStringLiteral("unknown mode \"%1\": give 1 to 8 or a mode key (%2)")
                    .arg(modeText, modeKeys()));

    if (format)
        request.format = formatArgument(*format);
    if (paddocks) {
        if (!request.mode->usesPaddocks()) {
            mistake(QStringLiteral("--paddocks is for the rotational modes only "
                                   "(7 ROTATIVO_IGUAL, 8 ROTATIVO_DIFERENTE), not %1")
                        .arg(request.mode->key));
        }
        request.paddockFile = *paddocks;
    }
    if (report)
        request.reportFile = *report;
    if (batch) {
        if (request.mode->usesPaddocks())
            mistake(QStringLiteral("--batch is not available for the rotational mode %1")
                        .arg(request.mode->key));
        if (!request.assignments.empty())
            mistake(QStringLiteral("\"%1\": with --batch the inputs come from the batch file's "
                                   "columns")
                        .arg(request.assignments.front().argument));
        if (report)
            mistake(QStringLiteral("--report is not available with --batch: one report per run"));
        if (!format)
            request.format = OutputFormat::Csv;
        else if (request.format == OutputFormat::Text)
            mistake(QStringLiteral("--format text is not available with --batch: use csv or "
                                   "json"));
        request.batchFile = *batch;
    }
    return request;
}

QString usageText()
{
    return QStringLiteral(
        "Usage:\n"
        "  tovel-calc MODE [--example] [NAME=VALUE ...] [--paddocks FILE.csv]\n"
        "             [--format text|csv|json] [--report FILE.pdf]\n"
        "  tovel-calc MODE --batch FILE.csv [--example] [--format csv|json]\n"
        "  tovel-calc [--examples-document FILE.pdf] [--guide-document FILE.pdf]\n"
        "  tovel-calc --help\n"
        "\n"
        "Runs one calculation of TOVEL, as CALCULAR does on the calculator pages.\n"
        "\n"
        "MODE       the mode number or key, in any letter case:\n"
        "             1 NOF_CARGA          2 NOF_PERMANENCIA\n"
        "             3 HORAS_CARGA        4 HORAS_SUPERFICIE\n"
        "             5 FRANJA_CARGA       6 FRANJA_SUPERFICIE\n"
        "             7 ROTATIVO_IGUAL     8 ROTATIVO_DIFERENTE\n"
        "--example  start from the mode's worked example instead of a fresh sheet\n"
        "           (all 0, the paddock count 1)\n"
        "NAME=VALUE set the input row bound to that model variable (PV=550,\n"
        "           sup_potrero=18.82). Values follow the sheets' rules: 0 to\n"
        "           99999.99, at most two decimals; \".\" or \",\" as decimal point.\n"
        "--paddocks FILE.csv\n"
        "           rotational modes: one paddock per line, area, availability,\n"
        "           growth, optionally after a name column and under a header line;\n"
        "           \",\" or \";\" between fields, \".\" as decimal point. Without\n"
        "           NRO_POTREROS=..., the paddock count is the number of paddocks.\n"
        "           ROTATIVO_IGUAL takes availability and growth from its inputs.\n"
        "--format   text (the result sheet, default), csv (description, shown\n"
        "           quantity, unit) or json\n"
        "--report FILE.pdf\n"
        "           also write the mode's report, as IMPRIMIR prints it (A4)\n"
        "--batch FILE.csv\n"
        "           one calculation per line (not for the rotational modes): the\n"
        "           header names input variables, each further line gives their\n"
        "           values; csv (default) adds one column per result, json writes\n"
        "           one object per line\n"
        "--examples-document FILE.pdf\n"
        "           write the worked examples (mode n on page n) and stop\n"
        "--guide-document FILE.pdf\n"
        "           write the user's guide and stop\n"
        "\n"
        "Warnings go to standard error. Exit status: 0 done, 2 bad input (nothing\n"
        "is written), 1 the output could not be written.\n");
}

} // namespace tovel
