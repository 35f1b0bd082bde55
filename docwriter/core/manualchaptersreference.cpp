// The reference chapters: the command line, every message, the file formats,
// troubleshooting, version and licence. The words are in resources/documents
// (manual-10 to manual-14); the options, messages and samples come from the
// program itself.

#include "docwriter/core/manualdocument.h"

#include "app/core/credits.h"
#include "calc/core/calculation.h"
#include "cli/core/commandline.h"
#include "docwriter/core/documenttext.h"
#include "docwriter/core/htmlblocks.h"
#include "docwriter/core/manualsamples.h"
#include "viewer/core/viewertexts.h"

#include <QRegularExpression>

namespace tovel {

namespace {

QString lines(const char *text)
{
    return QString::fromUtf8(text);
}

// A message as the program keeps it, its "\r\n" line breaks as "\n".
QString shown(const QString &text)
{
    return QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

struct UsageOption
{
    QString name;
    QString description;
};

// The options as --help explains them: an entry starts at the left margin,
// its explanation follows on the same line or on the indented lines below.
QList<UsageOption> usageOptions(const QString &usage)
{
    QList<UsageOption> options;
    const QStringList all = usage.split(QLatin1Char('\n'));
    const int first = all.indexOf(QRegularExpression(QStringLiteral("MODO .*")));
    for (int i = first; i >= 0 && i < all.size(); ++i) {
        const QString &line = all[i];
        if (line.isEmpty())
            break;
        if (!line.startsWith(QLatin1Char(' '))) {
            // "--format   text (...)": the name, then the explanation.
            static const QRegularExpression head(
                QStringLiteral("^(\\S+(?: [A-Z][A-Za-z.]*)?)\\s*(.*)$"));
            const QRegularExpressionMatch m = head.match(line);
            options.append({m.captured(1), m.captured(2)});
        } else if (!options.isEmpty()) {
            QString &text = options.last().description;
            text += (text.isEmpty() ? QString() : QStringLiteral(" ")) + line.trimmed();
        }
    }
    return options;
}

QString synopsis(const QString &usage)
{
    const QStringList all = usage.split(QLatin1Char('\n'));
    QStringList out;
    for (int i = 1; i < all.size() && !all[i].isEmpty(); ++i)
        out << all[i].mid(2);
    return out.join(QLatin1Char('\n'));
}

QString closingLines(const QString &usage)
{
    const int last = usage.lastIndexOf(QStringLiteral("\n\n"));
    return usage.mid(last + 2).simplified();
}

} // namespace

ManualChapter manualCommandLineChapter()
{
    const QString usage = usageText();
    QList<QStringList> rows;
    for (const UsageOption &option : usageOptions(usage))
        rows << QStringList{option.name, option.description.simplified()};
    // Split in two tables, so that each stays on one page.
    const int half = int(rows.size()) / 2;
    const QStringList headers = {QStringLiteral("Opción"), QStringLiteral("Qué hace")};
    return manualChapterFromText(
        QStringLiteral("manual-10-linea-de-ordenes.md"),
        TextValues()
            .html(QStringLiteral("formas"), manualCode(synopsis(usage)))
            .blocks(QStringLiteral("opciones"), {table(QString(), headers, rows.mid(0, half), {}, 3),
                                                 table(QString(), headers, rows.mid(half), {}, 3)})
            .html(QStringLiteral("cierre"), paragraph(closingLines(usage))));
}

QList<ManualMessageGroup> manualMessages()
{
    const CalculationWarning zero = zeroInputWarning();
    const CalculationWarning paddocks = zeroPaddockDataWarning();
    const QString missing = lines(MISSING_DOCUMENT_TEXT) + QStringLiteral("…");
    return {
        {QStringLiteral("Al escribir y calcular"),
         {{QString(), QStringLiteral("Entrada no válida"),
           QStringLiteral("Se escribió un número negativo, con más de dos decimales, mayor que "
                          "99999.99 o algo que no es un número. La celda queda en edición: "
                          "corrija el valor o pulse Esc.")},
          {zero.title, shown(zero.text),
           QStringLiteral("Algún dato de la planilla vale 0. El cálculo se hace igual; revise si "
                          "el 0 es correcto, porque un dato en 0 suele dar resultados en 0.")},
          {paddocks.title, shown(paddocks.text),
           QStringLiteral("Alguna parcela tiene superficie, disponibilidad o crecimiento 0. "
                          "Complete la tabla de parcelas.")},
          {QStringLiteral("TOVEL - Cargar Ejemplos"),
           QStringLiteral("ATENCION!\nAl cargar el ejemplo se perderán los datos ya ingresados"),
           QStringLiteral("Aceptar reemplaza los datos del modo por los del ejemplo.")},
          {QStringLiteral("TOVEL - Cerar datos"),
           QStringLiteral("ATENCION!\n¿Está seguro que desea borrar los datos?"),
           QStringLiteral("Aceptar pone en 0 los datos del modo.")}}},
        {QStringLiteral("Documentos"),
         {{lines(ARTICLES_MISSING_TITLE), missing,
           QStringLiteral("El documento no está en la carpeta actual ni en la instalación; el "
                          "mensaje da la ruta donde se buscó primero. Lo mismo dicen "
                          "«%1», «%2» y «%3» para sus documentos (vea Solución de problemas).")
               .arg(lines(EXAMPLES_MISSING_TITLE), lines(MANUAL_MISSING_TITLE),
                    lines(ARTICLES_MISSING_TITLE))},
          {lines(ERRATA_TITLE),
           lines(ERRATA_FIRST_PARAGRAPH) + QStringLiteral("\n\n") + lines(ERRATA_SECOND_PARAGRAPH),
           QStringLiteral("El botón «Fe de Errata» del visor de los artículos.")},
          {QStringLiteral("TOVEL - Impresión del documento"),
           QStringLiteral("ATENCION!\nNo se pudo completar la impresión del documento"),
           QStringLiteral("La impresión de un documento desde su visor falló o se canceló en la "
                          "cola.")}}},
        {QStringLiteral("Informes"),
         {{QStringLiteral("TOVEL - Impresión de Informes"),
           QStringLiteral("ATENCION: Para imprimir un nuevo informe espere la finalización o "
                          "cancele la impresión del informe en curso"),
           QStringLiteral("Todavía hay un informe en impresión o en la vista previa.")},
          {QStringLiteral("TOVEL - Impresión de Informes"),
           QStringLiteral("ATENCION!\nNo se pudo completar la impresión del informe"),
           QStringLiteral("La impresora o la cola rechazó el informe.")},
          {QStringLiteral("TOVEL - Impresión de Informes"),
           QStringLiteral("ATENCION!\nNo se pudo preparar la vista previa del informe: …"),
           QStringLiteral("No se pudieron escribir las hojas en la carpeta temporal (por ejemplo, "
                          "está llena).")},
          {QStringLiteral("TOVEL - Impresión de Informes"),
           QStringLiteral("ATENCION!\nNo se pudo imprimir el informe"),
           QStringLiteral("El botón «Imprimir» de la vista previa no llegó a la impresora.")}}},
        {QStringLiteral("Editores de parcelas"),
         {{QStringLiteral("TOVEL - Editar Parcelas"),
           QStringLiteral("ATENCION!\nNo se puede leer el archivo \"…\": …"),
           QStringLiteral("El archivo elegido en «Importar…» no se puede abrir o es demasiado "
                          "grande.")},
          {QStringLiteral("TOVEL - Editar Parcelas"),
           QStringLiteral("ATENCION!\nEl archivo \"…\" no se ha importado:"),
           QStringLiteral("Sigue una línea por cada error, con su número de línea; la tabla no "
                          "cambia.")},
          {QStringLiteral("TOVEL - Editar Parcelas"),
           QStringLiteral("ADVERTENCIA!\nEn esta ventana la disponibilidad (…) y el crecimiento "
                          "(…) son los de la hoja de datos:\ndel archivo \"…\" se tomaron solo "
                          "las superficies."),
           QStringLiteral("En el modo IGUAL solo se importan las superficies.")},
          {QStringLiteral("TOVEL - Editar Parcelas"),
           QStringLiteral("ATENCION!\nNo se han exportado las parcelas: …"),
           QStringLiteral("El archivo no se pudo escribir; si existía, quedó como estaba.")}}},
        {QStringLiteral("Planes"),
         {{QStringLiteral("Abrir plan"), QStringLiteral("No se puede abrir el plan \"…\".\n\n…"),
           QStringLiteral("El archivo no es un plan válido: el mensaje nombra el campo y el "
                          "motivo (por ejemplo, que fue guardado con una versión más nueva de "
                          "TOVEL). La pantalla no cambia. «Comparar con…» dice lo mismo.")},
          {QStringLiteral("Guardar plan"), QStringLiteral("No se pudo guardar el plan.\n\n…"),
           QStringLiteral("El archivo anterior, si lo había, queda intacto.")},
          {QStringLiteral("Planes recientes"),
           QStringLiteral("El plan \"…\" ya no existe; se quita de la lista de planes "
                          "recientes."),
           QStringLiteral("El archivo se borró o se movió.")},
          {QStringLiteral("Marvesta"), QStringLiteral("¿Guardar los cambios del plan?"),
           QStringLiteral("Al cerrar o al abrir otro plan con cambios sin guardar: Guardar, No "
                          "guardar o Cancelar.")},
          {QStringLiteral("Exportar CSV"),
           QStringLiteral("No se pudo exportar la comparación.\n\n…"),
           QStringLiteral("La comparación no se pudo escribir.")}}},
        {QStringLiteral("Balance forrajero y calendario"),
         {{QStringLiteral("TOVEL - Balance forrajero"),
           QStringLiteral("ATENCION!\nNo se pudo exportar el balance.\n…"),
           QStringLiteral("El archivo CSV no se pudo escribir.")},
          {QStringLiteral("TOVEL - Calendario de pastoreo"), QStringLiteral("ATENCION!\n…"),
           QStringLiteral("El archivo iCalendar o CSV no se pudo escribir; sigue el motivo.")},
          {QStringLiteral("TOVEL - Calendario de pastoreo"),
           QStringLiteral("ADVERTENCIA!\nEl calendario ocupa … hojas A4 (… de ancho por … de "
                          "alto).\n¿Imprimirlo igual?"),
           QStringLiteral("Un horizonte largo en escala de días llena muchas hojas; reduzca el "
                          "horizonte o use la escala de semanas.")}}},
        {QStringLiteral("Errores graves"),
         {{QStringLiteral("Program Error"), QStringLiteral("…"),
           QStringLiteral("Un error interno que el programa no puede superar: muestra el error, "
                          "lo agrega al archivo ErrorLog.Htm de la carpeta actual y se cierra. "
                          "Envíe ese archivo a los autores.")}}},
    };
}

ManualChapter manualMessagesChapter()
{
    QStringList blocks;
    for (const ManualMessageGroup &group : manualMessages()) {
        blocks << heading(2, group.heading);
        for (const ManualMessage &message : group.messages) {
            QString text = escaped(message.text).replace(QLatin1Char('\n'), QStringLiteral("<br>"));
            blocks << QStringLiteral("<p class=\"message\"><b>%1</b><br>%2</p><p>%3</p>")
                          .arg(message.title.isEmpty() ? QStringLiteral("(sin título)")
                                                       : escaped(message.title),
                               text, escaped(message.meaning));
        }
    }
    return manualChapterFromText(QStringLiteral("manual-11-mensajes.md"),
                                 TextValues().blocks(QStringLiteral("mensajes"), blocks));
}

ManualChapter manualFormatsChapter()
{
    return manualChapterFromText(
        QStringLiteral("manual-12-formatos.md"),
        TextValues()
            .html(QStringLiteral("ejemplo.plan"), manualCode(samplePlanFile()))
            .html(QStringLiteral("ejemplo.parcelas"), manualCode(samplePaddockList()))
            .html(QStringLiteral("ejemplo.casos"), manualCode(sampleBatchFile()))
            .html(QStringLiteral("ejemplo.casosOrden"), manualCode(sampleBatchCommand()))
            .html(QStringLiteral("ejemplo.casosSalida"), manualCode(sampleBatchOutput()))
            .text(QStringLiteral("calendario.dias"), QString::number(SAMPLE_CALENDAR_DAYS))
            .html(QStringLiteral("ejemplo.calendario"),
                  manualCode(QString::fromUtf8(sampleICalendar()).remove(QLatin1Char('\r')))));
}

ManualChapter manualTroubleChapter()
{
    return manualChapterFromText(QStringLiteral("manual-13-problemas.md"),
                                 TextValues().text(QStringLiteral("negativos"), negativeResults()));
}

ManualChapter manualAboutChapter()
{
    return manualChapterFromText(
        QStringLiteral("manual-14-version.md"),
        TextValues()
            .text(QStringLiteral("programa"), lines(credits::programName))
            .text(QStringLiteral("autores"), lines(credits::authors))
            .text(QStringLiteral("lugar"), lines(credits::place))
            .text(QStringLiteral("periodo"), lines(credits::period))
            .text(QStringLiteral("correo"), lines(credits::mail))
            .text(QStringLiteral("web"), lines(credits::web)));
}

} // namespace tovel
