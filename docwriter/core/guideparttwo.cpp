// Part II of the user's guide: the calculations, system by system.

#include "app/core/grazingmodel.h"
#include "app/core/quantityformat.h"
#include "calc/core/calculationmodes.h"
#include "docwriter/core/guidedocument.h"
#include "docwriter/core/htmlblocks.h"
#include "docwriter/core/modeformulas.h"
#include "docwriter/core/workedexample.h"

#include <QHash>

namespace tovel {

namespace {

// Every variable of two modes' sheets, in sheet order, with its row text,
// unit and role in each mode.
QString variablesTable(const QString &caption, int first, int second)
{
    const CalculationMode &a = calculationMode(first);
    const CalculationMode &b = calculationMode(second);
    QStringList order;
    QHash<QString, QStringList> info;
    auto role = [](const CalculationMode &mode, const QString &name) {
        for (const SheetRow &row : mode.inputRows) {
            if (GrazingModel::canonicalName(row.variable) == name)
                return QStringLiteral("entrada");
        }
        for (const SheetRow &row : mode.resultRows) {
            if (GrazingModel::canonicalName(row.variable) == name)
                return QStringLiteral("resultado");
        }
        return QStringLiteral("—");
    };
    for (const CalculationMode *mode : {&a, &b}) {
        for (const RowList *rows : {&mode->inputRows, &mode->resultRows}) {
            for (const SheetRow &row : *rows) {
                const QString name = GrazingModel::canonicalName(row.variable);
                if (info.contains(name))
                    continue;
                order << name;
                info[name] = {name, row.description, row.unit};
            }
        }
    }
    QList<QStringList> rows;
    for (const QString &name : order)
        rows << (QStringList(info.value(name)) << role(a, name) << role(b, name));
    return table(caption,
                 {QStringLiteral("Variable"), QStringLiteral("Fila de la planilla"),
                  QStringLiteral("Unidad"), a.buttonCaption, b.buttonCaption},
                 rows);
}

QString formulaList(int mode)
{
    QString html = QStringLiteral("<table class=\"formulas\" cellspacing=\"0\" cellpadding=\"2\">");
    for (const Formula &formula : modeFormulas(mode)) {
        html += QStringLiteral("<tr><td><b>%1</b> = %2</td></tr>")
                    .arg(escaped(formula.variable), escaped(formula.expression));
    }
    return html + QStringLiteral("</table>");
}

// The example of a mode in a few lines: the formulas with its numbers.
QString exampleLines(int mode)
{
    const WorkedExample worked(mode);
    QString html = QStringLiteral("<table class=\"formulas\" cellspacing=\"0\" cellpadding=\"2\">");
    for (const WorkedExample::Line &line : worked.lines()) {
        html += QStringLiteral("<tr><td><b>%1</b> = %2 = <b>%3</b></td></tr>")
                    .arg(escaped(line.variable), escaped(line.withNumbers), escaped(line.value));
    }
    html += QStringLiteral("</table>");
    QStringList shown;
    for (const ResultLine &line : worked.result.results)
        shown << QStringLiteral("%1 %2").arg(line.shown, line.unit);
    html += paragraph(QStringLiteral("La planilla de resultados muestra: %1.")
                          .arg(shown.join(QStringLiteral("; "))));
    return html;
}

QString modeSection(int mode, const QString &what)
{
    QString html = heading(3, QStringLiteral("Modo %1 (%2): %3")
                                  .arg(mode)
                                  .arg(calculationMode(mode).buttonCaption, what));
    html += formulaList(mode);
    return html;
}

QString exampleSection(int mode)
{
    QString html = heading(3, QStringLiteral("Ejemplo del modo %1 (%2)")
                                  .arg(mode)
                                  .arg(calculationMode(mode).buttonCaption));
    html += exampleLines(mode);
    return html;
}

const QString commonRules = QStringLiteral(
    "Las fórmulas se evalúan en el orden escrito, cada una con los valores que dejaron las "
    "anteriores, en doble precisión y sin redondear; los productos se evalúan de izquierda "
    "a derecha. Una división por cero da 0 y el cálculo sigue con ese 0. El factor 100 "
    "convierte el nivel de oferta forrajera (NOF), un porcentaje del peso vivo, en una "
    "fracción.");

QString pageSeven()
{
    QString html = partOpening(QStringLiteral("Parte II"), QStringLiteral("Los cálculos"));
    html += paragraph(QStringLiteral(
        "Esta parte da, para cada sistema de pastoreo, las variables de sus planillas con su "
        "unidad y las fórmulas de sus dos modos tal como el programa las calcula. Cada modo "
        "copia las cantidades de su planilla de entrada en las variables del modelo que "
        "nombran sus filas, evalúa sus fórmulas y copia en la planilla de resultados las "
        "variables que nombran las filas de resultados."));
    html += paragraph(commonRules);
    html += heading(2, QStringLiteral("1. Nivel de oferta forrajera"));
    html += paragraph(QStringLiteral(
        "El modo CARGA calcula la carga instantánea y los animales que un potrero soporta "
        "durante el tiempo de pastoreo; el modo PERMANENCIA, el tiempo que un rodeo dado "
        "puede permanecer en el potrero."));
    html +=
        variablesTable(QStringLiteral("Cuadro 1: Variables de Nivel de oferta forrajera"), 1, 2);
    html += modeSection(1, QStringLiteral("determinación de la CARGA"));
    html += modeSection(2, QStringLiteral("determinación de la PERMANENCIA"));
    return html;
}

QString pageEight()
{
    QString html = heading(2, QStringLiteral("1.1 Nivel de oferta forrajera: ejemplos"));
    html += paragraph(QStringLiteral(
        "Los ejemplos siguientes son los que carga el botón \"Cargar Ejemplo\"; las cifras "
        "intermedias se muestran con hasta cuatro decimales y la planilla las muestra con "
        "dos."));
    html += exampleSection(1);
    html += exampleSection(2);
    html += heading(3, QStringLiteral("Observaciones"));
    html += bulletList({
        QStringLiteral("En el modo CARGA, los animales por potrero se calculan con la carga "
                       "instantánea sin redondear."),
        QStringLiteral("En el modo PERMANENCIA, si el crecimiento de la pastura supera el "
                       "consumo diario del rodeo (PV × CARGA_INST × NOF / 100), el divisor es "
                       "negativo y el tiempo de pastoreo se muestra negativo: el programa no "
                       "lo corrige."),
        QStringLiteral("Con todas las entradas en 0, después del aviso todos los resultados "
                       "son 0."),
    });
    return html;
}

QString pageNine()
{
    QString html = heading(2, QStringLiteral("2. Pastoreo por horas"));
    html += paragraph(QStringLiteral(
        "El pastoreo por horas limita el tiempo diario de pastoreo. El modo CARGA calcula la "
        "carga por hectárea para el período y los animales del potrero; el modo SUPERFICIE, "
        "la superficie diaria y total que necesita un número de animales dado. La "
        "utilización de la pastura (%) es la parte del forraje que se considera consumible."));
    html += variablesTable(QStringLiteral("Cuadro 2: Variables de Pastoreo por horas"), 3, 4);
    html += modeSection(3, QStringLiteral("determinación de la CARGA"));
    html += modeSection(4, QStringLiteral("determinación de la SUPERFICIE"));
    html += paragraph(QStringLiteral(
        "ANIM_HA_PERIODO (Carga, en Anim/Ha/período) y AREA_DIA (Superficie diaria, en "
        "Ha/día) existen sólo mientras se calcula su modo; en el modo SUPERFICIE la "
        "superficie total se muestra en Ha/período."));
    return html;
}

QString pageTen()
{
    QString html = heading(2, QStringLiteral("2.1 Pastoreo por horas: ejemplos"));
    html += exampleSection(3);
    html += exampleSection(4);
    html += heading(3, QStringLiteral("Observaciones"));
    html += bulletList({
        QStringLiteral("El forraje del período es la disponibilidad más el crecimiento de "
                       "todos los días del período, por la utilización."),
        QStringLiteral("Con consumo, horas o días en 0 el divisor de la carga es 0 y la carga "
                       "es 0."),
        QStringLiteral("En el modo SUPERFICIE, con utilización 0, o con disponibilidad y "
                       "crecimiento en 0, el divisor es 0 y las superficies son 0."),
    });
    return html;
}

QString pageEleven()
{
    QString html = heading(2, QStringLiteral("3. Pastoreo en franjas"));
    html += paragraph(QStringLiteral(
        "El potrero se divide en franjas que el rodeo pastorea una tras otra, cada una "
        "durante la permanencia en cada franja, y que descansan el resto de la rotación. El "
        "modo CARGA parte de la superficie del potrero; el modo SUPERFICIE, del número de "
        "animales."));
    html += variablesTable(QStringLiteral("Cuadro 3: Variables de Pastoreo en franjas"), 5, 6);
    html += modeSection(5, QStringLiteral("determinación de la CARGA"));
    html += modeSection(6, QStringLiteral("determinación de la SUPERFICIE"));
    html += paragraph(QStringLiteral(
        "Los dos modos comparten las cuatro primeras fórmulas. El número de franjas no se "
        "redondea y puede tener decimales. En el modo SUPERFICIE, \"Animales por franja\" "
        "muestra el número total de animales de la entrada, sin fórmula propia."));
    return html;
}

QString pageTwelve()
{
    QString html = heading(2, QStringLiteral("3.1 Pastoreo en franjas: ejemplos"));
    html += exampleSection(5);
    html += exampleSection(6);
    html += heading(3, QStringLiteral("Observaciones"));
    html += bulletList({
        QStringLiteral("En el ejemplo del modo CARGA los animales por franja se calculan con "
                       "la superficie de la franja y la carga instantánea sin redondear, no "
                       "con las cifras de dos decimales que muestra la planilla."),
        QStringLiteral("Con permanencia 0 el número de franjas es 1 (0 / 0 da 0, más 1), la "
                       "carga instantánea es 0 y la carga global se calcula con LR igual al "
                       "descanso."),
        QStringLiteral("Con todas las entradas en 0, todos los resultados son 0 salvo el "
                       "número de franjas, que es 1."),
    });
    return html;
}

QString pageThirteen()
{
    QString html = heading(2, QStringLiteral("4. Pastoreo rotativo"));
    html += paragraph(QStringLiteral(
        "El rodeo recorre las parcelas una tras otra. El programa calcula la permanencia "
        "media por parcela y el largo de la rotación a partir del descanso medio, y reparte "
        "la rotación entre las parcelas en proporción a la oferta de forraje de cada una. "
        "En el modo IGUAL la disponibilidad y el crecimiento se escriben en la planilla y "
        "valen para todas las parcelas; en el modo DIFERENTE cada parcela tiene los suyos."));
    html += variablesTable(QStringLiteral("Cuadro 4: Variables de Pastoreo rotativo"), 7, 8);
    QList<QStringList> fields = {
        {QStringLiteral("SUPERFICIE(i)"), QStringLiteral("superficie de la parcela i"),
         QStringLiteral("Ha")},
        {QStringLiteral("DISP(i)"), QStringLiteral("disponibilidad de la pastura en la parcela i"),
         QStringLiteral("Kg MS/Ha")},
        {QStringLiteral("CRECIM(i)"), QStringLiteral("crecimiento de la pastura en la parcela i"),
         QStringLiteral("Kg MS/Ha/día")},
        {QStringLiteral("OFERTA(i)"), QStringLiteral("oferta de forraje de la parcela i"),
         QStringLiteral("Kg MS")},
        {QStringLiteral("OFERTA_TOTAL"), QStringLiteral("suma de las ofertas"),
         QStringLiteral("Kg MS")},
        {QStringLiteral("PERMANENCIA(i)"), QStringLiteral("permanencia en la parcela i"),
         QStringLiteral("Días")},
    };
    html += table(
        QStringLiteral("Cuadro 5: Valores por parcela del cálculo rotativo"),
        {QStringLiteral("Valor"), QStringLiteral("Significado"), QStringLiteral("Unidad")}, fields);
    html += paragraph(QStringLiteral(
        "PERMANENCIA (permanencia media), SUP_PARCELA (superficie media de una parcela) y "
        "CARGA_INST (carga instantánea) se calculan pero no se muestran en esta página. En el "
        "modo IGUAL, DISP(i) y CRECIM(i) son la disponibilidad y el crecimiento de la "
        "planilla."));
    return html;
}

QString workedPaddockTable(const QString &caption, const WorkedExample &worked, bool letters)
{
    QList<QStringList> rows;
    for (std::size_t i = 0; i < worked.paddocks.size(); ++i) {
        const Paddock &p = worked.paddocks[i];
        const QString name =
            letters
                ? QStringLiteral("Parcela %1").arg(QChar(QLatin1Char('A' + static_cast<char>(i))))
                : p.name;
        rows << QStringList{name,
                            formatQuantity(p.area),
                            formatQuantity(p.availability),
                            formatQuantity(p.growth),
                            plainNumber(worked.offers[i]),
                            formatQuantity(worked.stays[i])};
    }
    return table(caption,
                 {QStringLiteral("Parcela"), QStringLiteral("Superficie (Ha)"),
                  QStringLiteral("Disp. (Kg MS/Ha)"), QStringLiteral("Crecim. (Kg MS/Ha/día)"),
                  QStringLiteral("Oferta (Kg MS)"), QStringLiteral("Permanencia (Días)")},
                 rows, {1, 2, 3, 4, 5});
}

QString inputTable(const QString &caption, const WorkedExample &worked)
{
    QList<QStringList> rows;
    const RowList &inputs = worked.mode.inputRows;
    for (std::size_t i = 0; i < inputs.size(); ++i)
        rows << QStringList{inputs[i].description, formatQuantity(worked.result.inputs[i]),
                            inputs[i].unit};
    return table(
        caption,
        {QStringLiteral("Descripción"), QStringLiteral("Cantidad"), QStringLiteral("Unidad")}, rows,
        {1});
}

QString pageFourteen()
{
    QString html = heading(2, QStringLiteral("4.1 Las fórmulas del cálculo rotativo"));
    html += paragraph(QStringLiteral(
        "Los dos modos hacen el mismo cálculo, cada uno con su tabla de parcelas, en este "
        "orden (Σ suma sobre las parcelas, en el orden de la tabla):"));
    html += formulaList(7);
    html += heading(2, QStringLiteral("4.2 Ejemplo: disponibilidad IGUAL"));
    const WorkedExample worked(7);
    html += inputTable(QStringLiteral("Cuadro 6: Datos de entrada del ejemplo del modo 7"), worked);
    html += workedPaddockTable(
        QStringLiteral("Cuadro 7: Parcelas del ejemplo del modo 7, con su oferta y su "
                       "permanencia"),
        worked, true);
    html += paragraph(
        QStringLiteral("Las parcelas A a F son las parcelas 1 a 6 de la tabla del programa."));
    return html;
}

QString resultColumns(const QString &caption, const WorkedExample &a, const WorkedExample &b)
{
    QList<QStringList> rows;
    for (std::size_t i = 0; i < a.result.results.size(); ++i) {
        const ResultLine &line = a.result.results[i];
        rows << QStringList{line.description, line.shown,
                            i < b.result.results.size() ? b.result.results[i].shown : QString(),
                            line.unit};
    }
    return table(caption,
                 {QStringLiteral("Descripción"), QStringLiteral("Modo 7"), QStringLiteral("Modo 8"),
                  QStringLiteral("Unidad")},
                 rows, {1, 2});
}

QString pageFifteen()
{
    const WorkedExample equal(7);
    const WorkedExample different(8);
    QString html = heading(2, QStringLiteral("4.3 Ejemplo: disponibilidad DIFERENTE"));
    html += paragraph(
        QStringLiteral(
            "El ejemplo del modo 8 usa las mismas superficies, con NOF %1 y disponibilidad y "
            "crecimiento propios de cada parcela:")
            .arg(plainNumber(different.model.NOF)));
    html += workedPaddockTable(QStringLiteral("Cuadro 8: Parcelas del ejemplo del modo 8"),
                               different, false);
    html +=
        resultColumns(QStringLiteral("Cuadro 9: Planilla de resultados de los ejemplos rotativos"),
                      equal, different);
    return html;
}

QString pageSixteen()
{
    QString html = heading(2, QStringLiteral("4.4 El ejemplo del modo 8, paso a paso"));
    html += exampleLines(8);
    html += heading(2, QStringLiteral("4.5 Casos particulares"));
    html += bulletList({
        QStringLiteral("Las permanencias suman el largo de la rotación siempre que la oferta "
                       "total no sea 0."),
        QStringLiteral("Con una sola parcela, NRO_POTREROS − 1 es 0: la permanencia media, la "
                       "carga instantánea y los animales por parcela son 0, LR es igual al "
                       "descanso y la única permanencia es LR (si la parcela tiene superficie y "
                       "disponibilidad)."),
        QStringLiteral("Con descanso 0, la permanencia media y LR son 0, y también las "
                       "cargas, los animales y las permanencias; la superficie total y las "
                       "medias se calculan igual."),
        QStringLiteral("Con PV o NOF en 0, las cargas y los animales son 0; LR, las medias y "
                       "las permanencias no cambian."),
        QStringLiteral("Una parcela con superficie 0 no entra en las medias y su "
                       "permanencia es 0; con superficie total 0, las medias, las ofertas, "
                       "las cargas, los animales y las permanencias son 0."),
        QStringLiteral("Una parcela con superficie, disponibilidad o crecimiento 0 produce el "
                       "aviso de datos de parcelas en cero después de calcular."),
    });
    return html;
}

} // namespace

QStringList guidePartTwo()
{
    return {pageSeven(),  pageEight(),    pageNine(),     pageTen(),     pageEleven(),
            pageTwelve(), pageThirteen(), pageFourteen(), pageFifteen(), pageSixteen()};
}

} // namespace tovel
