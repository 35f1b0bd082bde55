// The reference chapters: the command line, every message, the file formats,
// troubleshooting, version and licence.

#include "docwriter/core/manualdocument.h"

#include "app/core/credits.h"
#include "calc/core/calculation.h"
#include "cli/core/commandline.h"
#include "docwriter/core/htmlblocks.h"
#include "docwriter/core/manualsamples.h"
#include "viewer/core/viewertexts.h"

#include <QRegularExpression>

namespace tovel {

namespace {

QString p(const QString &html)
{
    return paragraphHtml(html);
}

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
    const qsizetype first = all.indexOf(QRegularExpression(QStringLiteral("MODO .*")));
    for (qsizetype i = first; i >= 0 && i < all.size(); ++i) {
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
    const qsizetype last = usage.lastIndexOf(QStringLiteral("\n\n"));
    return usage.mid(last + 2).simplified();
}

} // namespace

ManualChapter manualCommandLineChapter()
{
    ManualChapter c;
    c.title = QStringLiteral("La línea de órdenes: tovel-calc");
    const QString usage = usageText();
    c.blocks << p(QStringLiteral(
        "<code>tovel-calc</code> hace los cálculos de TOVEL sin ventanas: los mismos modos, "
        "fórmulas, reglas de las planillas y forma de mostrar las cantidades que las páginas. "
        "Sirve para repetir un cálculo con muchos juegos de datos, para calcular los planes "
        "guardados y para escribir los documentos del programa. No necesita pantalla. "
        "<code>tovel-calc --help</code> y <code>man tovel-calc</code> muestran la misma ayuda "
        "que este capítulo."));
    c.blocks << heading(2, QStringLiteral("Formas de uso"));
    c.blocks << manualCode(synopsis(usage));
    c.blocks << heading(2, QStringLiteral("Opciones"));
    const QList<UsageOption> options = usageOptions(usage);
    QList<QStringList> rows;
    for (const UsageOption &option : options)
        rows << QStringList{option.name, option.description.simplified()};
    // Split in two tables, so that each stays on one page.
    const int half = int(rows.size()) / 2;
    c.blocks << table(QString(), {QStringLiteral("Opción"), QStringLiteral("Qué hace")},
                      rows.mid(0, half), {}, 3);
    c.blocks << table(QString(), {QStringLiteral("Opción"), QStringLiteral("Qué hace")},
                      rows.mid(half), {}, 3);
    c.blocks << p(escaped(closingLines(usage)));
    c.blocks << heading(2, QStringLiteral("Ejemplos"));
    c.blocks << manualCode(QStringLiteral(
        "tovel-calc 1 --example                      # el ejemplo del modo 1\n"
        "tovel-calc NOF_CARGA PV=450 NOF=3.5 SUP_POTRERO=5 MSI=1200 \\\n"
        "           CRECIMIENTO=12 PERMANENCIA=6 --format csv\n"
        "tovel-calc 8 --paddocks parcelas.csv PV=410 NOF=6.5 DESCANSO=60\n"
        "tovel-calc 1 --batch casos.csv > resultados.csv\n"
        "tovel-calc 8 --example --report informe.pdf\n"
        "tovel-calc --plan \"La Esperanza 2026.tovel\" --format json\n"
        "tovel-calc --budget \"La Esperanza 2026.tovel\"\n"
        "tovel-calc --schedule \"La Esperanza 2026.tovel\" --from 2026-08-01 --days 90 \\\n"
        "           --format ics > rotacion.ics\n"
        "tovel-calc --manual-document TOVEL_Manual.pdf"));
    c.blocks << p(QStringLiteral(
        "Los errores se dicen en una línea por la salida de error, en español, con el archivo y "
        "la línea cuando vienen de un archivo, por ejemplo "
        "<code>tovel-calc: datos.csv línea 3: NOF: \"4.555\" tiene más de dos decimales</code>. "
        "Los informes, los documentos y este manual los escriben módulos que "
        "<code>tovel-calc</code> carga solo cuando hacen falta "
        "(<code>libtovel-calc-report.so</code> y <code>libtovel-calc-manual.so</code>), de modo "
        "que un cálculo simple arranca rápido. El manual se escribe dibujando las ventanas del "
        "programa sin mostrarlas en pantalla."));
    return c;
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
    ManualChapter c;
    c.title = QStringLiteral("Los mensajes del programa");
    c.blocks << p(QStringLiteral(
        "Los mensajes propios del programa llevan el título «TOVEL - » seguido del contexto, y "
        "su texto empieza con «ATENCION!» (algo no se hizo) o «ADVERTENCIA!» (un aviso: el "
        "trabajo sigue). Los avisos nunca detienen un cálculo. Donde el programa pone un nombre, "
        "un número o un motivo, aquí se lee «…»."));
    for (const ManualMessageGroup &group : manualMessages()) {
        c.blocks << heading(2, group.heading);
        for (const ManualMessage &message : group.messages) {
            QString text = escaped(message.text).replace(QLatin1Char('\n'), QStringLiteral("<br>"));
            c.blocks << QStringLiteral("<p class=\"message\"><b>%1</b><br>%2</p><p>%3</p>")
                            .arg(message.title.isEmpty() ? QStringLiteral("(sin título)")
                                                         : escaped(message.title),
                                 text, escaped(message.meaning));
        }
    }
    c.blocks << p(QStringLiteral(
        "Sin pantalla gráfica, el programa escribe en la terminal «TOVEL necesita una pantalla "
        "gráfica y no se encontró ninguna (DISPLAY no está definida).» y termina."));
    return c;
}

ManualChapter manualFormatsChapter()
{
    ManualChapter c;
    c.title = QStringLiteral("Los formatos de archivo");
    c.blocks << p(QStringLiteral(
        "Todos los archivos que escribe el programa se escriben enteros o no se escriben: primero "
        "en un archivo temporal oculto junto al destino, que se comprueba y luego reemplaza al "
        "destino. Un archivo existente conserva sus permisos; un disco lleno deja el archivo "
        "anterior como estaba."));
    c.blocks << heading(2, QStringLiteral("El archivo de plan (.tovel)"));
    c.blocks << p(QStringLiteral(
        "JSON en UTF-8, con sangría, legible y editable. Arriba, <code>\"format\": "
        "\"tovel-plan\"</code> y la versión del formato (<code>formatVersion</code>; la 2 agregó "
        "el balance forrajero y la 3 el calendario). <code>plan</code> guarda la identidad; "
        "<code>modes</code> cada modo por su clave y cada dato por el nombre de su variable; "
        "<code>selected</code> el modo de cada página; <code>paddocks</code> las tablas de "
        "parcelas, [superficie, disponibilidad, crecimiento] por parcela; <code>budget</code> y "
        "<code>schedule</code> el balance y el calendario. Un modo, un dato o una tabla que "
        "falta se lee como en una página nueva, y los campos desconocidos se ignoran. Este plan "
        "mínimo se abre tal cual:"));
    c.blocks << manualCode(samplePlanFile());
    c.blocks << p(QStringLiteral(
        "Al abrir se comprueba todo antes de cambiar la pantalla: un valor negativo, mayor que "
        "99999.99 o con más de dos decimales, una clave o variable desconocida, un número de "
        "parcelas que no coincide con su tabla o una versión más nueva que la del programa hacen "
        "rechazar el archivo con un mensaje que nombra el campo (por ejemplo "
        "<code>modes.NOF_CARGA.PV</code>). Un plan de una versión anterior se actualiza al "
        "abrirlo."));
    c.blocks << heading(2, QStringLiteral("La lista de parcelas (CSV)"));
    c.blocks << p(QStringLiteral(
        "Una parcela por línea: superficie, disponibilidad y crecimiento, opcionalmente después "
        "de una columna de nombre y debajo de una línea de encabezado (una primera línea sin "
        "ningún número). Los campos se separan con tabulador, «;» o «,», según los use la "
        "primera línea fuera de comillas; un nombre entre comillas puede llevar el separador. Con "
        "«,» entre campos el separador decimal es el punto; con «;» o tabulador, como guarda una "
        "hoja de cálculo en español, vale también la coma, y un punto antes de la coma separa los "
        "miles (1.850,50). Un número con punto y sin coma (1.850) se rechaza, porque puede ser "
        "1850 o 1,850. Los nombres se leen pero no se usan: las parcelas se "
        "nombran por su lugar. La leen «Importar…» del editor de parcelas, el pegado desde una "
        "hoja de cálculo y <code>tovel-calc --paddocks</code>; «Exportar…» la escribe."));
    c.blocks << manualCode(samplePaddockList());
    c.blocks << heading(2, QStringLiteral("El archivo de casos (--batch)"));
    c.blocks << p(QStringLiteral(
        "Para <code>tovel-calc MODO --batch ARCHIVO.csv</code> (modos 1 a 6): la primera línea "
        "nombra variables de entrada del modo y cada línea siguiente es un caso, con «,» o «;» "
        "entre campos y el punto decimal. Las entradas no nombradas quedan como en una planilla "
        "nueva (o como en el ejemplo, con <code>--example</code>). La salida csv repite cada "
        "caso y agrega una columna por resultado. Tres casos del modo 1:"));
    c.blocks << manualCode(sampleBatchFile());
    c.blocks << heading(2, QStringLiteral("El calendario (iCalendar, .ics)"));
    c.blocks << p(QStringLiteral(
        "«Exportar calendario» y <code>tovel-calc --schedule --format ics</code> escriben un "
        "archivo iCalendar: un evento por permanencia, con «Parcela n» como resumen y la entrada "
        "y la salida como comienzo y fin, en la hora local del establecimiento (sin zona "
        "horaria). El identificador de cada evento (UID) nombra el plan, la parcela y la "
        "visita, de modo que un calendario actualizado reemplaza sus eventos. Las líneas se "
        "pliegan a 75 bytes y terminan en CRLF. El calendario del ejemplo en sus primeros 15 "
        "días:"));
    c.blocks << manualCode(QString::fromUtf8(sampleICalendar()).remove(QLatin1Char('\r')));
    c.blocks << heading(2, QStringLiteral("Las salidas de tovel-calc"));
    c.blocks << p(QStringLiteral(
        "<code>text</code> escribe la planilla de resultados como se ve; <code>csv</code> una "
        "línea por resultado (descripción, cantidad mostrada, unidad); <code>json</code> un "
        "objeto con <code>mode</code>, <code>key</code>, <code>inputs</code>, "
        "<code>results</code> (cada uno con <code>value</code> de precisión completa y "
        "<code>shown</code> como lo muestra la planilla), <code>paddocks</code> en los modos "
        "rotativos y <code>warnings</code>. Los informes son PDF A4."));
    return c;
}

ManualChapter manualTroubleChapter()
{
    ManualChapter c;
    c.title = QStringLiteral("Solución de problemas");
    c.blocks << heading(2, QStringLiteral("No hay impresora"));
    c.blocks << p(QStringLiteral(
        "Si el diálogo de impresión no ofrece ninguna impresora, el sistema no tiene colas de "
        "impresión. Elija «Imprimir a archivo (PDF)» y luego imprima el PDF desde otra "
        "computadora, o instale la impresora en el sistema (CUPS: <code>lpadmin</code> o la "
        "configuración de impresoras del escritorio) y vuelva a pulsar IMPRIMIR; no hace falta "
        "reiniciar TOVEL. Para revisar un informe sin imprimirlo, inicie el programa con un "
        "argumento (<code>tovel vista</code>) y use la vista previa."));
    c.blocks << heading(2, QStringLiteral("No se encuentra un documento"));
    c.blocks << p(QStringLiteral(
        "El mensaje «No se encontró el archivo: …» da la ruta donde se buscó primero: la "
        "carpeta actual al iniciar el programa. Después se busca en <code>share/tovel/</code> de "
        "la instalación. Soluciones: instale el programa con <code>cmake --install</code>, que "
        "copia los tres documentos; inicie el programa desde la carpeta que los tiene (como hace "
        "<code>scripts/run.sh</code>); o escríbalos de nuevo con "
        "<code>tovel-calc --examples-document TOVEL_Ejemplos.pdf --guide-document "
        "TOVEL_Articulos.pdf</code> y <code>tovel-calc --manual-document TOVEL_Manual.pdf</code>. "
        "Un documento que se agrega con el programa abierto se encuentra al pedirlo de nuevo."));
    c.blocks << heading(2, QStringLiteral("Un plan que no se abre"));
    c.blocks << p(QStringLiteral(
        "El mensaje dice el archivo, el campo y el motivo. Si el plan fue guardado por una "
        "versión más nueva de TOVEL, ábralo con esa versión. Si el archivo se editó a mano, "
        "corrija el campo nombrado (recuerde: cantidades de 0 a 99999.99 con dos decimales como "
        "máximo, y tantas parcelas en la tabla como diga NRO_POTREROS). "
        "<code>tovel-calc --plan ARCHIVO.tovel</code> da el mismo motivo en una línea, útil para "
        "revisar varios archivos. Un archivo que no es JSON (por ejemplo, cortado por un disco "
        "lleno de otro programa) no se puede recuperar: use una copia anterior."));
    c.blocks << heading(2, QStringLiteral("El programa no arranca"));
    c.blocks << p(QStringLiteral(
        "Sin pantalla gráfica, el programa lo dice en la terminal y termina: inícielo desde el "
        "escritorio o con <code>xvfb-run -a tovel</code>. Si <code>tovel-calc</code> dice que "
        "falta un módulo, el módulo no está junto al programa ni en <code>lib/tovel/</code> de "
        "la instalación: vuelva a instalar con <code>cmake --install</code>."));
    c.blocks << heading(2, QStringLiteral("Resultados en cero o negativos"));
    c.blocks << p(QStringLiteral(
        "Un dato en 0 hace 0 las divisiones en las que interviene, y el resultado suele quedar "
        "en 0: complete los datos. Una permanencia negativa en Pastoreo Rotativo significa que "
        "el rodeo come menos de lo que crece la pastura en la parcela: con esos datos la "
        "parcela no se agota, y conviene aumentar la carga o cerrar parcelas para reservas."));
    return c;
}

ManualChapter manualAboutChapter()
{
    ManualChapter c;
    c.title = QStringLiteral("Versión y licencia");
    c.blocks << p(QStringLiteral("%1. %2. %3, %4.")
                      .arg(escaped(lines(credits::programName)), escaped(lines(credits::authors)),
                           escaped(lines(credits::place)), escaped(lines(credits::period))));
    c.blocks << p(QStringLiteral("Correo: %1. Página web: %2.")
                      .arg(escaped(lines(credits::mail)), escaped(lines(credits::web))));
    c.blocks << p(QStringLiteral(
        "TOVEL es software libre: puede redistribuirlo y modificarlo bajo los términos de la "
        "Licencia Pública General de GNU publicada por la Free Software Foundation, en su "
        "versión 3 o (a su elección) cualquier versión posterior (GPL-3.0-or-later). Se "
        "distribuye con la esperanza de que sea útil, pero SIN NINGUNA GARANTÍA, incluso sin la "
        "garantía implícita de COMERCIABILIDAD o IDONEIDAD PARA UN PROPÓSITO PARTICULAR. El "
        "texto completo de la licencia está en el archivo LICENSE que acompaña al programa."));
    c.blocks << p(QStringLiteral(
        "TOVEL usa Qt 6 (LGPL-3 y, para el gráfico del balance forrajero, Qt Charts bajo GPL-3) "
        "y qpdf (Apache-2.0) para el índice y los enlaces de sus documentos. Este manual lo "
        "escribe el propio programa, y sus figuras son ventanas que el programa dibuja de sí "
        "mismo con los datos de sus ejemplos."));
    return c;
}

} // namespace tovel
