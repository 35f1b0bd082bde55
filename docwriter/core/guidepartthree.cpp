// Part III of the user's guide: reference.

#include "app/core/grazingmodel.h"
#include "app/core/quantityformat.h"
#include "app/core/quantityinput.h"
#include "calc/core/calculation.h"
#include "docwriter/core/guidedocument.h"
#include "docwriter/core/htmlblocks.h"
#include "viewer/core/viewertexts.h"

namespace tovel {

namespace {

// Builds the reference pages as HTML strings, one function per page, and hands them over as a list
// in reading order. The variable tables come from a static array of these records, checked against
// the model as rows are made. The tables of formatted and typed quantities are filled by running
// the program's own formatting, parsing and input functions on sample values, so they follow those
// functions, while the prose around them is fixed text. Some message texts come from the
// calculation and viewer code and others are written out here. The page functions share no mutable
// state and can run in any order.
struct VariableNote
{
    // Used as a lookup key and decoded as Latin-1, so it has to stay plain ASCII. The other three
    // fields are decoded as UTF-8 and may hold accents.
    const char *name;
    const char *meaning;
    const char *unit;
    // Text for the reader only: no range is enforced from it. When an input range changes, this
    // wording has to be changed by hand.
    const char *limits;
};

// Shared by the rows whose values are typed in, so one edit changes the wording of them all. The
// same range is repeated in the mixed input/result rows and in the prose of page seventeen, which
// do not use this constant.
const char *const typed = "0 a 99999.99 al escribirla";
const char *const computed = "sin límites: no se redondea ni se limita";

// Meaning and unit of every model variable, in the model's own order.
const VariableNote variableNotes[] = {
    {"PV", "peso vivo promedio de los animales", "Kg", typed},
    {"NOF", "nivel de oferta forrajera, en porcentaje del peso vivo", "% del PV", typed},
    {"MS_HORA", "consumo de materia seca por animal y por hora", "Kg MS/anim/hora", typed},
    {"NRO_HORAS", "horas de pastoreo por día", "Horas/día", typed},
    {"UTILIZACION", "utilización de la pastura", "%", typed},
    {"DIAS_PERIODO", "duración del pastoreo por horas", "Días", typed},
    {"MSI", "disponibilidad de la pastura, materia seca", "Kg MS/Ha", typed},
    {"CRECIMIENTO", "crecimiento diario de la pastura", "Kg MS/Ha/día", typed},
    {"DESCANSO", "descanso de la pastura (medio en Pastoreo rotativo)", "Días", typed},
    {"PERMANENCIA",
     "tiempo de pastoreo (modos 1, 2), permanencia en cada franja (5, 6), permanencia media "
     "por parcela (7, 8)",
     "Días", "entrada: 0 a 99999.99; resultado: sin límites"},
    {"SUP_POTRERO", "superficie total del potrero, o de todas las parcelas (7, 8)",
     "Ha (Ha/período en el modo 4)", "entrada: 0 a 99999.99; resultado: sin límites"},
    {"NRO_POTREROS", "número de parcelas", "Parcelas",
     "entero de al menos 1: se corrige al calcular"},
    {"NRO_ANIM",
     "número de animales (total como entrada; por potrero, franja o parcela como "
     "resultado)",
     "Animales", "entrada: 0 a 99999.99; resultado: sin límites"},
    {"CARGA_INST", "carga instantánea", "Animales/Ha", computed},
    {"CARGA_GLOBAL", "carga global sobre todo el potrero", "Animales/Ha", computed},
    {"ANIM_PARCELA", "animales por potrero (1) o por franja (5)", "Animales", computed},
    {"MSI_PROM", "disponibilidad media, ponderada por superficie", "Kg MS/Ha", computed},
    {"CRECIM_PROM", "crecimiento medio, ponderado por superficie", "Kg MS/Ha/día", computed},
    {"SUP_PARCELA", "superficie de una franja (5, 6) o superficie media de parcela (7, 8)", "Ha",
     computed},
    {"LR", "largo de la rotación", "Días", computed},
    {"AREA_DIA", "superficie pastoreada por día (sólo en el modo 4)", "Ha/día", computed},
    {"ANIM_HA_PERIODO", "carga por hectárea para el período (sólo en el modo 3)", "Anim/Ha/período",
     computed},
    {"NRO_PARCELA", "número de franjas (sólo en los modos 5 y 6); puede tener decimales", "Franjas",
     computed},
};

// Makes one table from the half-open index range [from, to), so two calls that share a boundary
// neither repeat nor lose a variable. Both bounds must lie within 0 and variableCount, since they
// index the array directly. If from equals to, the table gets its header texts and no rows.
QString variablesRows(int from, int to, const QString &caption)
{
    QList<QStringList> rows;
    for (int i = from; i < to; ++i) {
        // The spelling printed is the one the model returns, not the one in the array, so the
        // guide shows the model's form even if a note is written differently.
        const VariableNote &note = variableNotes[i];
        // Only names the model knows are listed.
        const QString name = GrazingModel::canonicalName(QString::fromLatin1(note.name));
        // An empty result means the model did not recognise the name. The row is dropped without
        // any message, so a misspelt note shows up only as a variable missing from the printed
        // table.
        if (name.isEmpty())
            continue;
        rows << QStringList{name, QString::fromUtf8(note.meaning), QString::fromUtf8(note.unit),
                            QString::fromUtf8(note.limits)};
    }
    return table(caption,
                 {QStringLiteral("Nombre"), QStringLiteral("Significado"), QStringLiteral("Unidad"),
                  QStringLiteral("Límites")},
                 rows);
}

// Computed from the array itself, so a note added at the end is picked up by the second page
// without touching any count.
constexpr int variableCount = sizeof(variableNotes) / sizeof(variableNotes[0]);
// Where the table breaks between its two pages. With 12, indexes 0 to 11 (PV to NRO_POTREROS) go
// on the first page and the rest, from NRO_ANIM on, go on the next. Inserting a note before the
// break pushes NRO_POTREROS to the second page unless this number grows too. It must not exceed
// variableCount.
constexpr int firstPageVariables = 12;

// Opens the part, so it is the one page here that calls partOpening, and it has to stay first in
// the list returned by guidePartThree.
QString pageSeventeen()
{
    QString html = partOpening(QStringLiteral("Parte III"), QStringLiteral("Referencia"));
    html += heading(2, QStringLiteral("1. Las variables del modelo"));
    html += paragraph(QStringLiteral(
        "Todas las cantidades de las planillas son variables de un único modelo de pastoreo "
        "que comparten los ocho modos. Cada cálculo copia en el modelo toda su planilla de "
        "entrada antes de evaluar sus fórmulas, así que el resultado de un modo nunca depende "
        "de otro. Las cantidades que se escriben quedan entre 0 y 99999.99 con dos decimales; "
        "las calculadas no se redondean hasta mostrarlas."));
    html += variablesRows(0, firstPageVariables,
                          QStringLiteral("Cuadro 10: Variables del modelo de pastoreo"));
    return html;
}

// Starts directly with the rest of the variables table, without a heading, because it continues
// the table of the page before. Its caption repeats the number 10 for that reason. The start
// values in the paragraph below are written by hand, not read from the model.
QString pageEighteen()
{
    QString html = variablesRows(firstPageVariables, variableCount,
                                 QStringLiteral("Cuadro 10 (continuación)"));
    html += paragraph(QStringLiteral(
        "AREA_DIA, ANIM_HA_PERIODO y NRO_PARCELA sólo existen mientras se calcula su modo. "
        "Al iniciar el programa todas las variables valen 0, salvo NRO_POTREROS, que vale 1."));
    html += heading(3, QStringLiteral("Nombres en las filas"));
    html += paragraph(QStringLiteral(
        "Las filas de las planillas nombran su variable sin distinguir mayúsculas y "
        "minúsculas ni espacios alrededor: \"sup_potrero\", \"MSi\" o \"MSi \" llegan a "
        "SUP_POTRERO y MSI."));
    return html;
}

// The rules in the prose are fixed text, while the table under them is computed. If the formatting
// changes, the rows follow by themselves and the paragraph has to be brought into line.
QString pageNineteen()
{
    QString html = heading(2, QStringLiteral("2. La forma de mostrar las cantidades"));
    html += paragraph(QStringLiteral(
        "Toda cantidad de una planilla se muestra con la forma \"99999.99\": alineada a la "
        "derecha, hasta cinco cifras enteras, un punto y dos decimales, y un signo menos "
        "delante si es negativa. Se redondea a dos decimales sobre el número decimal, con las "
        "mitades hacia afuera del cero. Una cantidad que no cabe (100000 o más, o -10000 o "
        "menos una vez redondeada) se muestra con un asterisco en lugar de cada cifra."));
    QList<QStringList> rows;
    // Samples chosen around the rules stated above: halves, a negative half, zero, and both sides
    // of each limit. By those rules 99999.996 rounds to 100000.00 and no longer fits, while
    // -9999.99 still fits because its sign takes the place of one digit. Keep every entry a
    // floating-point literal: a plain 0 among them would stop the list's type from being deduced.
    for (double value : {9.5, 2.345678, 2.345, -2.125, -12.5, 0.0, 99999.99, 99999.996, 100000.0,
                         -9999.99, -10000.0}) {
        // The last column parses this displayed string, not the original value, so the row shows
        // what is lost on the way. For example, 2.345678 is shown as 2.35 and reads back as 2.35.
        const QString shown = formatQuantity(value);
        rows << QStringList{plainNumber(value), shown, plainNumber(parseQuantity(shown))};
    }
    html += table(QStringLiteral("Cuadro 11: Cantidades y cómo se muestran"),
                  {QStringLiteral("Valor calculado"), QStringLiteral("Se muestra"),
                   QStringLiteral("Se lee de vuelta")},
                  rows, {0, 1, 2});
    html += paragraph(QStringLiteral(
        "Una cantidad se lee de vuelta desde lo que muestra la planilla, así que un valor en "
        "asteriscos se lee como 0. El informe impreso no la lee de vuelta: repite los "
        "asteriscos, de modo que nunca imprime 0 en lugar de un valor que no cabe. El modelo, "
        "en cambio, conserva el valor sin redondear hasta el próximo cálculo."));
    return html;
}

// Each sample goes through the program's own input checks, so the outcomes listed are the real
// ones. The quoted rejection message is a literal, however, and appears again in the messages
// table below: both copies must change together.
QString pageTwenty()
{
    QString html = heading(2, QStringLiteral("3. Lo que se puede escribir"));
    QList<QStringList> rows;
    for (const char *text :
         {"420", "9.5", "4,5", "99999.99", "0", "-5", "123456", "1.234", "12a"}) {
        const QString typedText = QString::fromLatin1(text);
        const std::optional<double> value = typedQuantity(typedText);
        QString outcome;
        // The order of the tests matters. An empty optional means the text gave no quantity, and
        // only after ruling that out may the value be dereferenced. The second test then separates
        // a number that can be typed but is refused on confirming from one that is accepted and
        // shown formatted.
        if (!value)
            outcome = QStringLiteral("no se puede escribir");
        else if (!acceptableQuantity(*value))
            outcome = QStringLiteral("rechazada al confirmar: \"Entrada no válida\"");
        else
            outcome = QStringLiteral("aceptada, se muestra %1").arg(formatQuantity(*value));
        rows << QStringList{typedText, outcome};
    }
    html += table(QStringLiteral("Cuadro 12: Entradas en una celda de cantidad"),
                  {QStringLiteral("Se escribe"), QStringLiteral("Resultado")}, rows);
    html += heading(2, QStringLiteral("4. Los mensajes del programa"));
    html += paragraph(QStringLiteral(
        "Los avisos del programa se muestran en ventanas que hay que cerrar para seguir. Los "
        "que empiezan con ADVERTENCIA! sólo informan: el cálculo se completa al cerrarlos."));
    // Both warnings are taken from the calculation code, so the guide quotes the titles and texts
    // held there. Only the explanations in the right-hand column are written here.
    const CalculationWarning zero = zeroInputWarning();
    const CalculationWarning paddocks = zeroPaddockDataWarning();
    // Turns each CR LF pair into one space so that a message of several lines reads as running
    // text in its table cell. A lone line feed is left as it is. The parameter is taken by value
    // because replace works in place, which leaves the warning itself unchanged.
    auto oneLine = [](QString text) {
        return text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    };
    html +=
        table(QStringLiteral("Cuadro 13: Mensajes al ingresar datos y calcular"),
              {QStringLiteral("Título y texto"), QStringLiteral("Cuándo aparece y qué hacer")},
              {{QStringLiteral("(sin título) Entrada no válida"),
                QStringLiteral("Se confirmó una cantidad negativa. Corrija la cantidad o abandone "
                               "la edición con Escape; la celda conserva su valor.")},
               {zero.title + QStringLiteral(": ") + oneLine(zero.text),
                QStringLiteral("Al calcular, alguna cantidad de entrada vale 0. El cálculo se hace "
                               "igual; revise si el 0 es intencional.")},
               {paddocks.title + QStringLiteral(": ") + oneLine(paddocks.text),
                QStringLiteral("En Pastoreo Rotativo alguna parcela tiene superficie, "
                               "disponibilidad o crecimiento 0. Los resultados se muestran al "
                               "cerrar el aviso; complete la tabla con EDITAR Parcelas.")}});
    return html;
}

// Continues the messages of the page before under its own table number. The document and errata
// texts come from the viewer's constants; the other titles are literals here and have to be kept
// equal to what the program shows.
QString pageTwentyOne()
{
    // Joined directly to "(ruta)" further down, with nothing put between them, so any space or
    // line break before the path has to come from the constant itself. One row covers both
    // documents: their two titles are joined by a slash and share this text.
    const QString missing = QString::fromUtf8(MISSING_DOCUMENT_TEXT);
    QString html =
        table(QStringLiteral("Cuadro 14: Otros mensajes"),
              {QStringLiteral("Título y texto"), QStringLiteral("Cuándo aparece y qué hacer")},
              {{QStringLiteral("TOVEL - Cerar datos: ATENCION! ¿Está seguro que desea borrar los "
                               "datos?"),
                QStringLiteral("Se presionó Borrar. Aceptar pone la planilla de entrada en cero; "
                               "Cancelar no cambia nada.")},
               {QStringLiteral("TOVEL - Cargar Ejemplos: ATENCION! Al cargar el ejemplo se "
                               "perderán los datos ya ingresados"),
                QStringLiteral("Se presionó Cargar Ejemplo. Aceptar reemplaza los datos del modo "
                               "por los del ejemplo; Cancelar no cambia nada.")},
               {QStringLiteral("TOVEL - Impresión de Informes: ATENCION: Para imprimir un nuevo "
                               "informe espere la finalización o cancele la impresión del informe "
                               "en curso"),
                QStringLiteral("Se pidió un informe mientras otro sigue en curso. Cierre la vista "
                               "previa o termine la impresión y vuelva a presionar IMPRIMIR.")},
               {QString::fromUtf8(ARTICLES_MISSING_TITLE) + QStringLiteral(" / ")
                    + QString::fromUtf8(EXAMPLES_MISSING_TITLE) + QStringLiteral(": ") + missing
                    + QStringLiteral("(ruta)"),
                QStringLiteral("El documento no está en la carpeta desde la que se inició el "
                               "programa. Escríbalo allí (Parte I, sección 16); el primer pedido "
                               "después prepara la ventana y el siguiente la muestra.")},
               {QStringLiteral("No se pudo abrir el documento: (ruta y motivo)"),
                QStringLiteral("Aparece dentro de la ventana del documento cuando el archivo está "
                               "dañado, no es un PDF o no se puede leer. Vuelva a escribir el "
                               "documento y reinicie el programa.")},
               {QString::fromUtf8(ERRATA_TITLE) + QStringLiteral(": ")
                    + QString::fromUtf8(ERRATA_FIRST_PARAGRAPH) + QStringLiteral(" ")
                    + QString::fromUtf8(ERRATA_SECOND_PARAGRAPH),
                QStringLiteral("Se presionó Fe de Errata en la ventana de la guía. Al cerrar el "
                               "aviso se muestra la página %1.")
                    .arg(PAGE_ERRATA)},
               {QStringLiteral("Program Error: (descripción del error)"),
                QStringLiteral("Un error interno del programa. El texto se agrega al archivo "
                               "\"ErrorLog.Htm\" de la carpeta actual y el programa termina al "
                               "cerrar el aviso. Inicie el programa de nuevo; conserve ese archivo "
                               "para informar el problema.")}});
    return html;
}

// The definitions are fixed text and have to agree with the model's formulas. With a rest of 30
// days and a stay of 2, the rotation length defined here is 32 days. The supply of a 2 Ha paddock
// with 1500 Kg MS/Ha, a growth of 20 a day and a mean stay of 3 days is 2 x (1500 + 20 x 3) = 3120
// Kg MS.
QString pageTwentyTwo()
{
    QString html = heading(2, QStringLiteral("5. Glosario"));
    // Rows keep the order written here, as nothing sorts them. Related terms stand together, so a
    // new one belongs beside its neighbours in meaning.
    const QList<QStringList> terms = {
        {QStringLiteral("Carga instantánea"),
         QStringLiteral("animales por hectárea en el potrero, franja o parcela que se "
                        "pastorea.")},
        {QStringLiteral("Carga global"),
         QStringLiteral("animales por hectárea sobre toda la superficie del potrero o de "
                        "todas las parcelas, a lo largo de la rotación.")},
        {QStringLiteral("Disponibilidad (MS)"),
         QStringLiteral("materia seca de la pastura por hectárea.")},
        {QStringLiteral("Crecimiento"),
         QStringLiteral("materia seca que la pastura agrega por hectárea y por día.")},
        {QStringLiteral("Nivel de oferta forrajera (NOF)"),
         QStringLiteral("forraje ofrecido por día, en porcentaje del peso vivo.")},
        {QStringLiteral("Descanso"),
         QStringLiteral("días que una franja o parcela queda sin animales entre dos "
                        "pastoreos.")},
        {QStringLiteral("Permanencia"),
         QStringLiteral("días que los animales permanecen en un potrero, franja o parcela.")},
        {QStringLiteral("Largo de la rotación (LR)"),
         QStringLiteral("descanso más permanencia: días hasta volver a la misma franja o "
                        "parcela.")},
        {QStringLiteral("Franja"), QStringLiteral("cada parte del potrero en el pastoreo en "
                                                  "franjas.")},
        {QStringLiteral("Parcela"), QStringLiteral("cada potrero que recorre el rodeo en el "
                                                   "pastoreo rotativo.")},
        {QStringLiteral("Oferta de una parcela"),
         QStringLiteral("superficie por (disponibilidad más crecimiento por la permanencia "
                        "media), en Kg MS.")},
        {QStringLiteral("Utilización"),
         QStringLiteral("porcentaje del forraje que se considera consumible en el pastoreo "
                        "por horas.")},
        {QStringLiteral("Planilla"),
         QStringLiteral("la tabla de tres columnas de un modo: de entrada o de resultados.")},
        {QStringLiteral("Modo"), QStringLiteral("cada uno de los ocho cálculos, numerados del "
                                                "1 al 8 en el orden de las páginas.")},
        {QStringLiteral("MS"), QStringLiteral("materia seca.")},
        {QStringLiteral("Ha"), QStringLiteral("hectárea.")},
    };
    // The glossary has no "Cuadro" number, so the numbered series of this part ends at 14. Those
    // numbers are typed into the captions: a table added earlier means renumbering the ones after
    // it by hand.
    html += table(QString(), {QStringLiteral("Término"), QStringLiteral("En esta guía")}, terms);
    html += paragraph(QStringLiteral(
        "Esta guía y los Ejemplos de Aplicación los genera el propio programa; sus cifras "
        "son las que el programa calcula con sus fórmulas en el momento de escribirlos."));
    return html;
}

} // namespace

// The only function here visible outside the file. The order of the list is the reading order,
// which the text relies on: the variables table and the message tables each run over two
// consecutive pages. Every call builds the pages afresh, so the computed tables reflect the
// program at that moment.
QStringList guidePartThree()
{
    return {pageSeventeen(), pageEighteen(),  pageNineteen(),
            pageTwenty(),    pageTwentyOne(), pageTwentyTwo()};
}

} // namespace tovel
