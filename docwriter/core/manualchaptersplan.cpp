// The chapters on what leaves the screen and what outlives the run: reports,
// plans, the feed budget and the grazing calendar.

#include "docwriter/core/manualdocument.h"

#include "app/core/exampledata.h"
#include "app/core/quantityformat.h"
#include "app/core/grazingmodel.h"
#include "budget/core/animalunit.h"
#include "budget/core/feedbudget.h"
#include "calc/core/calculationmodes.h"
#include "calc/core/sheetcalculation.h"
#include "docwriter/core/htmlblocks.h"
#include "plan/core/sampleplan.h"
#include "report/core/reportlayout.h"

namespace tovel {

namespace {

QString p(const QString &html)
{
    return paragraphHtml(html);
}

// "julio, agosto y septiembre".
QString spokenList(const QStringList &items)
{
    if (items.size() < 2)
        return items.join(QString());
    return items.mid(0, items.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" y ")
           + items.last();
}

} // namespace

ManualChapter manualReportsChapter()
{
    ManualChapter c;
    c.title = QStringLiteral("Informes, impresión y vista previa");
    c.blocks << p(QStringLiteral(
        "El botón IMPRIMIR de cada modo imprime su informe en hojas A4: el encabezado con el "
        "nombre del programa y la fecha, el título del modo, la planilla de entrada, en Pastoreo "
        "Rotativo la tabla de parcelas y la planilla de resultados; si el informe ocupa más de "
        "una hoja, cada hoja lleva además su número de página; un informe de una sola hoja no "
        "lleva número. El informe muestra las cantidades tal como las muestran las planillas: "
        "una cantidad demasiado grande para la planilla, que allí se ve con asteriscos, se "
        "imprime también con asteriscos («%1»), nunca como 0.")
                      .arg(printedQuantity(formatQuantity(1e9))));
    c.blocks << heading(2, QStringLiteral("A la impresora"));
    c.blocks << p(QStringLiteral(
        "Iniciado sin argumentos, IMPRIMIR abre el diálogo de impresión del sistema: se elige la "
        "impresora (una cola de CUPS), el número de copias y las páginas, y el informe se envía "
        "a la cola. Sin ninguna impresora instalada, el diálogo ofrece solo «Imprimir a archivo "
        "(PDF)», que escribe el informe en un archivo PDF. Mientras se imprime un informe no se "
        "puede empezar otro: el programa pide esperar a que termine o cancelarlo."));
    c.blocks << heading(2, QStringLiteral("La vista previa"));
    c.blocks << p(QStringLiteral(
        "Iniciado con cualquier argumento (por ejemplo <code>tovel vista</code> o "
        "<code>scripts/run.sh vista</code>), IMPRIMIR muestra primero el informe en la ventana "
        "«TOVEL - Vista previa del informe», con los botones «&lt; Anterior» y «Siguiente &gt;» "
        "para recorrer las hojas, «Imprimir» para mandarlo a la impresora y «Cerrar». Las hojas "
        "de la vista previa se guardan mientras tanto en la carpeta temporal del sistema y se "
        "borran al cerrarla. Abrir un plan con <code>tovel ARCHIVO.tovel</code> también cuenta "
        "como argumento."));
    c.blocks << heading(2, QStringLiteral("Otros impresos"));
    c.blocks << p(QStringLiteral(
        "El balance forrajero y el calendario de pastoreo tienen su propio botón «Imprimir» y "
        "pasan por el mismo diálogo. Los visores de documentos imprimen el documento que "
        "muestran. Sin pantalla, <code>tovel-calc MODO --report ARCHIVO.pdf</code> escribe el "
        "mismo informe que IMPRIMIR en un archivo PDF."));
    return c;
}

ManualChapter manualPlansChapter()
{
    ManualChapter c;
    c.title = QStringLiteral("Los planes");
    c.blocks << p(QStringLiteral(
        "Lo escrito en las páginas se pierde al cerrar el programa, salvo que se guarde como un "
        "plan. Un plan es un archivo <code>.tovel</code> que guarda todo lo escrito: los datos "
        "de los ocho modos, el modo que muestra cada página, las dos tablas de parcelas, la "
        "identidad del plan (establecimiento, asesor, fecha y notas), el balance forrajero y los "
        "ajustes del calendario de pastoreo. No guarda resultados: se calculan de nuevo al "
        "abrirlo."));
    c.blocks << manualFigure(QStringLiteral("planificacion"), 500,
                             QStringLiteral("La página Planificación con un plan abierto."));
    c.blocks << heading(2, QStringLiteral("Abrir y guardar"));
    c.blocks << table(
        QString(), {QStringLiteral("Botón"), QStringLiteral("Teclas"), QStringLiteral("Qué hace")},
        {{QStringLiteral("Abrir plan"), QStringLiteral("Ctrl+O"),
          QStringLiteral("Elige un archivo .tovel y lo muestra en las páginas.")},
         {QStringLiteral("Guardar plan"), QStringLiteral("Ctrl+S"),
          QStringLiteral("Guarda en el archivo del plan; si aún no tiene, pregunta el nombre.")},
         {QStringLiteral("Guardar como…"), QStringLiteral("Ctrl+Mayús+S"),
          QStringLiteral("Guarda el plan en otro archivo, que pasa a ser el del plan.")},
         {QStringLiteral("Comparar con…"), QString(),
          QStringLiteral("Muestra otro plan al lado del que está en pantalla.")},
         {QStringLiteral("Balance forrajero"), QString(),
          QStringLiteral("Abre el balance forrajero del plan.")},
         {QStringLiteral("Calendario de pastoreo"), QString(),
          QStringLiteral("Abre el calendario del modo rotativo elegido.")},
         {QStringLiteral("Manual"), QStringLiteral("F1"), QStringLiteral("Abre este manual.")}});
    c.blocks << p(QStringLiteral(
        "Las teclas sirven en todas las páginas. Al abrir un plan, cada modo cuyos datos no "
        "tienen ningún 0 (y, en los modos rotativos, cuyas parcelas tampoco) se calcula sin más "
        "avisos; los demás quedan sin resultados. El título de la ventana muestra el nombre del "
        "archivo y un asterisco cuando hay cambios sin guardar. Si se cierra el programa o se "
        "abre otro plan con cambios sin guardar, el programa pregunta «¿Guardar los cambios del "
        "plan?» con las respuestas Guardar, No guardar y Cancelar. Mientras no se abre ni guarda "
        "un plan, el programa se cierra sin preguntar, como siempre."));
    c.blocks << p(QStringLiteral(
        "Guardar nunca deja un archivo a medio escribir: el plan se escribe primero en un "
        "archivo temporal junto al destino y solo al final lo reemplaza. Si el disco está lleno "
        "o la carpeta no admite escritura, el archivo anterior queda intacto y el programa lo "
        "dice. Un plan también puede abrirse al iniciar: <code>tovel ARCHIVO.tovel</code>, o con "
        "doble clic en el administrador de archivos una vez instalado el programa."));
    c.blocks << heading(2, QStringLiteral("Planes recientes"));
    c.blocks << p(
        QStringLiteral(
            "La lista «Planes recientes» guarda los %1 últimos planes abiertos o guardados, el más "
            "reciente arriba. Doble clic (o Intro) sobre uno lo abre. Si el archivo ya no existe, "
            "el "
            "programa lo dice y lo quita de la lista.")
            .arg(8));
    c.blocks << heading(2, QStringLiteral("Comparar dos planes"));
    c.blocks << p(QStringLiteral(
        "«Comparar con…» elige otro archivo de plan y lo muestra al lado del plan en pantalla en "
        "la ventana «COMPARACIÓN DE PLANES»: la identidad de cada plan, las entradas y los "
        "resultados de cada modo y las tablas de parcelas, en dos columnas, con las diferencias "
        "marcadas. «Solo las diferencias» oculta las filas iguales y «Exportar CSV» escribe la "
        "comparación en un archivo. El otro plan solo se lee: nada de él cambia la pantalla."));
    c.blocks << manualFigure(QStringLiteral("comparacion"), 520,
                             QStringLiteral("Un plan comparado con el de la temporada anterior."));
    return c;
}

ManualChapter manualBudgetChapter()
{
    ManualChapter c;
    c.title = QStringLiteral("El balance forrajero");
    c.blocks << p(QStringLiteral(
        "Las páginas de cálculo responden a una pregunta de un momento. El balance forrajero "
        "responde la pregunta de la temporada: en qué meses el pasto que crece no alcanza para lo "
        "que el rodeo necesita, por cuánto, y cuántos animales puede mantener cada mes. Se abre "
        "con «Balance forrajero» en la página Planificación y se guarda con el plan."));
    c.blocks << manualFigure(QStringLiteral("balance"), 560,
                             QStringLiteral("El balance forrajero del plan de ejemplo: déficit "
                                            "en invierno, pasto de sobra desde la primavera."));
    c.blocks << heading(2, QStringLiteral("Los datos"));
    c.blocks << manualListHtml(
        {QStringLiteral("<b>Período y pastura</b>: el primer mes y la duración (1 a 24 meses), la "
                        "superficie de pastoreo (ha), la disponibilidad inicial y el remanente "
                        "objetivo (kg MS/ha)."),
         QStringLiteral("<b>Rodeo por categoría</b>: nombre, cabezas, peso vivo medio (kg) y "
                        "oferta forrajera (% del peso vivo por día) de cada categoría. «Agregar "
                        "categoría» y «Quitar categoría» cambian la lista."),
         QStringLiteral("<b>Crecimiento</b> de la pastura de cada mes (kg MS/ha/día), en la "
                        "tabla de meses."),
         QStringLiteral("<b>Unidad animal</b>: EV, UG, UA o AU, para expresar la carga.")});
    c.blocks << p(QStringLiteral(
        "Un plan que todavía no tiene balance lo empieza con lo que sugiere el modo rotativo "
        "elegido: su superficie total, un rodeo «Rodeo» con sus animales, PV y NOF, y su "
        "crecimiento y disponibilidad medios en todos los meses, desde el mes actual y por 12 "
        "meses."));
    c.blocks << heading(2, QStringLiteral("Las cuentas de cada mes"));
    c.blocks << manualListHtml(
        {QStringLiteral("necesidad del rodeo = suma de cabezas × PV × NOF / 100 × días del mes;"),
         QStringLiteral("crecimiento = crecimiento del mes × superficie × días del mes;"),
         QStringLiteral("pasto al fin del mes = pasto al inicio + crecimiento − necesidad, "
                        "empezando por la disponibilidad inicial × superficie;"),
         QStringLiteral("si el pasto baja del remanente objetivo × superficie, la diferencia es "
                        "el déficit del mes (pasto a suplementar o animales a retirar) y el "
                        "pasto queda en el remanente;"),
         QStringLiteral("días de pasto por delante = (pasto al fin del mes − remanente) / "
                        "necesidad diaria;"),
         QStringLiteral("carga que sostiene el crecimiento del mes, en cabezas y en unidades "
                        "animales por hectárea.")});
    c.blocks << p(QStringLiteral(
        "Los meses tienen sus días reales (con los años bisiestos). Una división por 0 da 0, "
        "como en todo el programa. El gráfico muestra mes a mes el crecimiento y la necesidad; "
        "los meses con déficit se marcan y su total aparece bajo la tabla. «Imprimir» imprime el "
        "balance en hojas A4; «Exportar CSV» escribe la tabla de meses. Sin pantalla, "
        "<code>tovel-calc --budget ARCHIVO.tovel</code> da la misma tabla."));
    // What the figure shows, read from the same budget.
    const BudgetResult shown = computeBudget(samplePlanSections().budget);
    QStringList shortMonths;
    QStringList surplusMonths;
    for (const BudgetMonth &month : shown.months) {
        const QString name = monthLabel(month.year, month.month).section(u' ', 0, 0).toLower();
        if (month.deficit > 0)
            shortMonths << name;
        else if (month.balance > 0)
            surplusMonths << name;
    }
    c.blocks << p(
        QStringLiteral("En la figura, el rodeo del ejemplo (%1 cabezas, %2 kg MS por día) necesita "
                       "más de lo que da la pastura en %3: esos meses se marcan en rojo y el total "
                       "a suplementar, %4 kg MS, se lee bajo la tabla. En %5 el crecimiento supera "
                       "la necesidad y el pasto se acumula: es el momento de pensar en reservas "
                       "(heno, silo) o en sumar animales, y la columna de carga posible dice "
                       "cuántos.")
            .arg(plainNumber(shown.head, 0), plainNumber(shown.dailyNeed, 1),
                 spokenList(shortMonths), budgetFigure(shown.deficitTotal),
                 spokenList(surplusMonths)));
    c.blocks << heading(2, QStringLiteral("Unidades animales"));
    QList<QStringList> units;
    for (AnimalUnit unit : {AnimalUnit::EV, AnimalUnit::UG, AnimalUnit::UA, AnimalUnit::AU}) {
        units << QStringList{unitDescription(unit),
                             plainNumber(referenceWeight(unit), 1) + QStringLiteral(" kg")};
    }
    c.blocks << table(QString(), {QStringLiteral("Unidad"), QStringLiteral("Peso de referencia")},
                      units, {1}, 3);
    c.blocks << p(QStringLiteral(
        "Cada animal se convierte a unidades por su peso metabólico (peso vivo elevado a 0,75), "
        "relativo al peso de referencia de la unidad elegida."));
    return c;
}

namespace {

// The rotation of the calendar's picture: example 8 as CALCULAR computes it.
struct ExampleRotation
{
    double length = 0; // days
    double rest = 0;   // the mode's DESCANSO
};

ExampleRotation exampleRotation()
{
    const CalculationMode &mode = calculationMode(8);
    GrazingModel model;
    std::vector<double> inputs = example(8).values;
    PaddockTable paddocks = examplePaddockTable(example(8));
    calculateSheet(mode, model, inputs, paddocks);
    return {model.value(QStringLiteral("LR")), model.value(QStringLiteral("DESCANSO"))};
}

} // namespace

ManualChapter manualCalendarChapter()
{
    ManualChapter c;
    c.title = QStringLiteral("El calendario de pastoreo");
    c.blocks << p(QStringLiteral(
        "La página Pastoreo Rotativo da la permanencia en cada parcela; el calendario la "
        "convierte en fechas: cuándo entra y sale el rodeo de cada parcela, semana tras semana. "
        "Se abre con «Calendario de pastoreo» en la página Planificación y sigue al modo "
        "rotativo elegido tal como está calculado: si se vuelve a calcular, el calendario se "
        "dibuja de nuevo; si el modo no está calculado, lo dice en lugar del gráfico."));
    c.blocks << manualFigure(QStringLiteral("calendario"), 560,
                             QStringLiteral("El calendario del modo DIFERENTE del ejemplo."));
    c.blocks << heading(2, QStringLiteral("Cómo se arma"));
    c.blocks << p(QStringLiteral(
        "El rodeo entra a la Parcela 1 en el momento de «Inicio:» (por omisión hoy a las 08:00), "
        "se queda su permanencia, pasa a la Parcela 2 y así hasta la última; después la rotación "
        "empieza otra vez. Los momentos de entrada y salida salen de las permanencias exactas, "
        "no de las redondeadas que muestra la planilla. «Mover a hora fija:» lleva cada cambio a "
        "esa hora del día más cercano, arrastrando el redondeo para que la rotación no se "
        "corra. «Horizonte:» fija los días que abarca (hasta 1096) y «Escala:» muestra días o "
        "semanas."));
    c.blocks << p(QStringLiteral(
        "El gráfico tiene las parcelas hacia abajo y los días hacia la derecha: las barras son "
        "el pastoreo, el sombreado el descanso, y una línea marca hoy. El descanso de cada "
        "parcela entre dos visitas se compara con el «Descanso mínimo:» (por omisión el DESCANSO "
        "del modo): los descansos más cortos se marcan en rojo y el cursor sobre ellos muestra "
        "el descanso y el objetivo. Una parcela con permanencia 0 (sin superficie o sin pasto) "
        "se saltea y se lista como tal. A la derecha, la lista de movimientos da fecha, hora, "
        "parcela de la que sale el rodeo y parcela a la que entra."));
    const ExampleRotation rotation = exampleRotation();
    c.blocks << p(
        QStringLiteral("En la figura, la rotación del ejemplo dura %1 días y el descanso mínimo es "
                       "de %2. Cada parcela descansa la rotación menos su propia permanencia: las "
                       "que tienen más pasto que la media, donde el rodeo se queda más de %3 días, "
                       "descansan menos de %2, y sus visitas aparecen en rojo en la lista.")
            .arg(plainNumber(rotation.length, 1), plainNumber(rotation.rest, 1),
                 plainNumber(rotation.length - rotation.rest, 1)));
    c.blocks << heading(2, QStringLiteral("Imprimir y exportar"));
    c.blocks << manualListHtml(
        {QStringLiteral("<b>Imprimir</b>: el gráfico en hojas A4 apaisadas, repartido en tantas "
                        "hojas como pida el horizonte, con los nombres de las parcelas en cada "
                        "hoja y las referencias. Si son más de 50 hojas, el programa pregunta "
                        "antes."),
         QStringLiteral("<b>Exportar calendario</b>: un archivo iCalendar (.ics) con un evento "
                        "por permanencia, para importar en el calendario del teléfono o de la "
                        "computadora. Cada evento tiene un identificador estable: al importar un "
                        "calendario actualizado del mismo plan, los eventos se reemplazan en "
                        "lugar de duplicarse."),
         QStringLiteral("<b>Exportar CSV</b>: parcela, visita, entrada, salida, días, descanso "
                        "previo y si es corto, una visita por línea.")});
    c.blocks << p(QStringLiteral(
        "Sin pantalla, <code>tovel-calc --schedule ARCHIVO.tovel</code> da el mismo calendario "
        "en texto, csv, json o iCalendar (<code>--format ics</code>)."));
    return c;
}

} // namespace tovel
