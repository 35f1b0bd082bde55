#include "cli/core/commandline.h"

#include "app/core/printabletext.h"
#include "calc/core/calculationmodes.h"
#include "calc/core/sheetcalculation.h"
#include "cli/core/clierror.h"
#include "cli/core/outputnames.h"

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

// An output's name must not be a slip that swallowed an input, nor one of
// the run's own input files.
void checkOutputName(const QString &option, const QString &name,
                     const std::vector<std::pair<QString, QString>> &inputs)
{
    const QString problem = suspiciousOutputName(name);
    if (!problem.isEmpty()) {
        mistake(QStringLiteral("%1 \"%2\" %3 (si de verdad es el nombre del archivo, escriba "
                               "./%2)")
                    .arg(option, name, problem));
    }
    for (const auto &[what, input] : inputs) {
        if (!input.isEmpty() && sameFile(name, input))
            mistake(QStringLiteral("%1 \"%2\" es también %3").arg(option, name, what));
    }
}

} // namespace

OutputFormat formatArgument(const QString &text)
{
    if (const std::optional<OutputFormat> format = outputFormatNamed(text.trimmed().toLower()))
        return *format;
    mistake(
        QStringLiteral("formato desconocido \"%1\": indique text, csv o json").arg(excerpt(text)));
}

namespace {

// The options and the mode as typed, before they are checked together.
struct GivenArguments
{
    QString modeText;
    std::optional<QString> format;
    std::optional<QString> paddocks;
    std::optional<QString> batch;
    std::optional<QString> report;
};

// An option at arguments[i] ("--name value" moves `i` past the value, or
// "--name=value").
void readOption(const QStringList &arguments, qsizetype &i, CalcRequest &request,
                GivenArguments &given)
{
    const QString &argument = arguments.at(i);
    const qsizetype equals = argument.indexOf(QLatin1Char('='));
    const QString option = equals < 0 ? argument : argument.left(equals);
    if (option == QLatin1String("--example")) {
        if (equals >= 0)
            mistake(QStringLiteral("--example no lleva valor: \"%1\"").arg(excerpt(argument)));
        request.example = true;
        return;
    }
    std::optional<QString> *slot = nullptr;
    if (option == QLatin1String("--format"))
        slot = &given.format;
    else if (option == QLatin1String("--paddocks"))
        slot = &given.paddocks;
    else if (option == QLatin1String("--batch"))
        slot = &given.batch;
    else if (option == QLatin1String("--report"))
        slot = &given.report;
    else
        mistake(QStringLiteral("opción desconocida \"%1\" (vea tovel-calc --help)")
                    .arg(excerpt(argument)));
    if (slot->has_value())
        mistake(QStringLiteral("%1 se indica dos veces").arg(option));
    QString value;
    if (equals >= 0) {
        value = argument.mid(equals + 1);
    } else if (i + 1 < arguments.size() && !arguments.at(i + 1).startsWith(QLatin1String("--"))) {
        value = arguments.at(++i);
    }
    if (value.isEmpty())
        mistake(QStringLiteral("%1 necesita un valor").arg(option));
    *slot = value;
}

// An argument that is no option: an input NOMBRE=VALOR or the mode.
void readPlainArgument(const QString &argument, CalcRequest &request, GivenArguments &given)
{
    if (argument.contains(QLatin1Char('='))) {
        const qsizetype equals = argument.indexOf(QLatin1Char('='));
        const QString name = argument.left(equals).trimmed();
        if (name.isEmpty())
            mistake(QStringLiteral("\"%1\": falta el nombre de la variable antes de \"=\"")
                        .arg(excerpt(argument)));
        request.assignments.push_back({argument, name, argument.mid(equals + 1)});
    } else if (argument.startsWith(QLatin1Char('-')) && argument.size() > 1) {
        mistake(QStringLiteral("opción desconocida \"%1\" (vea tovel-calc --help)")
                    .arg(excerpt(argument)));
    } else if (given.modeText.isNull()) {
        given.modeText = argument;
    } else {
        mistake(QStringLiteral("argumento inesperado \"%1\": un modo por ejecución, y las "
                               "entradas se indican como NOMBRE=VALOR")
                    .arg(excerpt(argument)));
    }
}

// --batch computes one case per line of a file: the inputs, the paddocks and
// a report of a single run do not go with it, nor does the text form.
void applyBatch(CalcRequest &request, const GivenArguments &given)
{
    if (request.mode->usesPaddocks())
        mistake(QStringLiteral("--batch no está disponible para el modo rotativo %1")
                    .arg(request.mode->key));
    if (!request.assignments.empty())
        mistake(QStringLiteral("\"%1\": con --batch las entradas vienen de las columnas del "
                               "archivo de casos")
                    .arg(excerpt(request.assignments.front().argument)));
    if (given.report)
        mistake(
            QStringLiteral("--report no está disponible con --batch: un informe por ejecución"));
    if (!given.format)
        request.format = OutputFormat::Csv;
    else if (request.format == OutputFormat::Text)
        mistake(QStringLiteral("--format text no está disponible con --batch: indique csv o "
                               "json"));
    request.batchFile = *given.batch;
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

    GivenArguments given;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        if (arguments.at(i).startsWith(QLatin1String("--")))
            readOption(arguments, i, request, given);
        else
            readPlainArgument(arguments.at(i), request, given);
    }

    if (given.modeText.isNull())
        mistake(QStringLiteral("no se indicó ningún modo: indique 1 a 8 o una clave de modo (vea "
                               "tovel-calc --help)"));
    request.mode = modeArgument(given.modeText);
    if (!request.mode)
        mistake(QStringLiteral("modo desconocido \"%1\": indique 1 a 8 o una clave de modo (%2)")
                    .arg(excerpt(given.modeText), modeKeys()));

    if (given.format)
        request.format = formatArgument(*given.format);
    if (given.paddocks) {
        if (!request.mode->usesPaddocks()) {
            mistake(QStringLiteral("--paddocks es solo para los modos rotativos "
                                   "(7 ROTATIVO_IGUAL, 8 ROTATIVO_DIFERENTE), no para %1")
                        .arg(request.mode->key));
        }
        request.paddockFile = *given.paddocks;
    }
    if (given.report) {
        checkOutputName(QStringLiteral("--report"), *given.report,
                        {{QStringLiteral("el archivo de parcelas"), request.paddockFile}});
        request.reportFile = *given.report;
    }
    if (given.batch)
        applyBatch(request, given);
    return request;
}

QString usageText()
{
    return QStringLiteral(
        "Uso:\n"
        "  tovel-calc MODO [--example] [NOMBRE=VALOR ...] [--paddocks ARCHIVO.csv]\n"
        "             [--format text|csv|json] [--report ARCHIVO.pdf]\n"
        "  tovel-calc MODO --batch ARCHIVO.csv [--example] [--format csv|json]\n"
        "  tovel-calc --plan ARCHIVO.tovel [MODO] [--format text|csv|json]\n"
        "  tovel-calc --budget ARCHIVO.tovel [--format text|csv|json]\n"
        "  tovel-calc --schedule ARCHIVO.tovel [--from FECHA] [--days N]\n"
        "             [--format text|csv|json|ics]\n"
        "  tovel-calc --season ARCHIVO.tovel [--format text|csv|json]\n"
        "  tovel-calc [--examples-document ARCHIVO.pdf] [--guide-document ARCHIVO.pdf]\n"
        "             [--manual-document ARCHIVO.pdf]\n"
        "  tovel-calc --help\n"
        "\n"
        "Hace un cálculo de TOVEL, como lo hace CALCULAR en las páginas de cálculo.\n"
        "\n"
        "MODO       el número o la clave del modo, en mayúsculas o minúsculas:\n"
        "             1 NOF_CARGA          2 NOF_PERMANENCIA\n"
        "             3 HORAS_CARGA        4 HORAS_SUPERFICIE\n"
        "             5 FRANJA_CARGA       6 FRANJA_SUPERFICIE\n"
        "             7 ROTATIVO_IGUAL     8 ROTATIVO_DIFERENTE\n"
        "--example  parte del ejemplo resuelto del modo en lugar de una planilla\n"
        "           nueva (todo en 0, el número de parcelas en 1)\n"
        "NOMBRE=VALOR\n"
        "           fija la fila de entrada ligada a esa variable del modelo\n"
        "           (PV=550, sup_potrero=18.82). Los valores siguen las reglas de\n"
        "           las planillas: de 0 a 99999.99, con dos decimales como máximo;\n"
        "           \".\" o \",\" como separador decimal.\n"
        "--paddocks ARCHIVO.csv\n"
        "           modos rotativos: una parcela por línea con superficie,\n"
        "           disponibilidad y crecimiento, opcionalmente tras una columna\n"
        "           de nombre y bajo una línea de encabezado; tabulador, \";\" o\n"
        "           \",\" entre campos (un nombre entre comillas puede llevarlos),\n"
        "           \".\" como separador decimal. Sin NRO_POTREROS=..., el\n"
        "           número de parcelas es el que trae el archivo. ROTATIVO_IGUAL\n"
        "           toma la disponibilidad y el crecimiento de sus entradas.\n"
        "--format   text (la planilla de resultados, por omisión), csv (descripción,\n"
        "           cantidad mostrada, unidad) o json\n"
        "--report ARCHIVO.pdf\n"
        "           escribe además el informe del modo, como lo imprime IMPRIMIR (A4)\n"
        "--batch ARCHIVO.csv\n"
        "           un cálculo por línea (no para los modos rotativos): el\n"
        "           encabezado nombra variables de entrada y cada línea siguiente\n"
        "           da sus valores; csv (por omisión) añade una columna por\n"
        "           resultado, json escribe un objeto por línea\n"
        "--plan ARCHIVO.tovel\n"
        "           calcula cada modo del plan guardado por TOVEL con sus entradas\n"
        "           y parcelas, o solo MODO; cada modo bajo su título (text), con\n"
        "           su clave en la primera columna (csv) o en una lista (json)\n"
        "--budget ARCHIVO.tovel\n"
        "           el balance forrajero del plan mes a mes (el que sugiere su modo\n"
        "           rotativo si el plan no tiene uno), con el consumo del rodeo, el\n"
        "           suplemento, el déficit y el excedente: text, csv o json\n"
        "--schedule ARCHIVO.tovel\n"
        "           el calendario de pastoreo del modo rotativo elegido en el plan,\n"
        "           calculado como lo hace CALCULAR: text, csv, json o ics\n"
        "           (iCalendar, para importar en un calendario)\n"
        "--season ARCHIVO.tovel\n"
        "           la rotación del modo rotativo elegido en el plan mes a mes, con\n"
        "           el crecimiento y el remanente del balance: rebrote, descanso,\n"
        "           rotación, permanencias y animales de cada mes: text, csv o json\n"
        "--from FECHA\n"
        "           con --schedule: la entrada a la primera parcela, AAAA-MM-DD (a\n"
        "           la hora del plan) o AAAA-MM-DDTHH:MM\n"
        "--days N   con --schedule: los días que abarca el calendario, de 1 a 1096\n"
        "--examples-document ARCHIVO.pdf\n"
        "           escribe los ejemplos resueltos (el modo n en la página n) y\n"
        "           termina\n"
        "--guide-document ARCHIVO.pdf\n"
        "           escribe los artículos «Planificación del pastoreo\n"
        "           controlado» y termina\n"
        "--manual-document ARCHIVO.pdf\n"
        "           escribe el manual del usuario, con las ventanas del programa\n"
        "           dibujadas por él mismo, y termina\n"
        "\n"
        "Las advertencias van a la salida de error. Código de salida: 0 hecho,\n"
        "2 entrada errónea (no se escribe nada), 1 no se pudo escribir la salida.\n"
        "Un nombre de archivo de salida que parece NOMBRE=VALOR o una opción se\n"
        "rechaza: escriba ./NOMBRE si de verdad es el nombre del archivo.\n");
}

} // namespace tovel
