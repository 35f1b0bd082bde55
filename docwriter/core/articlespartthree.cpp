// Part III of the articles: reading results together, adjusting the plan
// through the seasons, common mistakes, and the bibliography.

#include "app/core/exampledata.h"
#include "app/core/grazingmodel.h"
#include "calc/core/calculation.h"
#include "calc/core/calculationmodes.h"
#include "app/core/paddocktable.h"
#include "docwriter/core/articlesdocument.h"
#include "docwriter/core/htmlblocks.h"

namespace tovel {

namespace {

// The rotational case of Part II planned again with another growth and rest.
struct SeasonPlan
{
    const char *season;
    double growth;
    double rest;
};

const SeasonPlan seasonPlans[] = {
    {"Invierno", 4, 90},
    {"Primavera", 25, 30},
    {"Verano", 12, 45},
    {"Otoño", 8, 60},
};

QString seasonTable()
{
    const Example &base = example(7);
    const CalculationMode &mode = calculationMode(7);
    QList<QStringList> rows;
    for (const SeasonPlan &plan : seasonPlans) {
        std::vector<double> inputs = base.values; // PV, NOF, parcelas, disp., crec., descanso
        inputs[4] = plan.growth;
        inputs[5] = plan.rest;
        PaddockTable paddocks = examplePaddockTable(base);
        sizeEqualTable(paddocks, int(paddocks.size()), inputs[3], plan.growth);
        GrazingModel model;
        computeMode(mode, model, inputs, paddocks);
        rows << QStringList{QString::fromUtf8(plan.season),   plainNumber(plan.growth),
                            plainNumber(plan.rest),           articleFigure(model.PERMANENCIA),
                            articleFigure(model.LR),          articleFigure(model.NRO_ANIM),
                            articleFigure(model.CARGA_GLOBAL)};
    }
    return table(QStringLiteral("Cuadro 1: El caso de las seis parcelas iguales con otros "
                                "crecimientos y descansos (cifras supuestas)"),
                 {QStringLiteral("Época"), QStringLiteral("Crecimiento (kg MS/ha/día)"),
                  QStringLiteral("Descanso (días)"), QStringLiteral("Permanencia media (días)"),
                  QStringLiteral("Rotación (días)"), QStringLiteral("Animales por parcela"),
                  QStringLiteral("Carga global (animales/ha)")},
                 rows, {1, 2, 3, 4, 5, 6}, ARTICLES_CELL_PADDING)
           + afterTable();
}

QString pageSeventeen()
{
    QString html =
        partOpening(QStringLiteral("Parte III"), QString::fromUtf8(ARTICLES_PART_THREE_TITLE));
    html += articleParagraph(QStringLiteral(
        "Las Partes I y II mostraron cómo se miden los datos y qué calcula cada sistema. Esta "
        "última parte trata del plan de una temporada: cómo leer los resultados en conjunto, "
        "cómo rehacer el plan cuando cambia la pastura y qué errores conviene evitar."));
    html += heading(2, QStringLiteral("1. Leer los resultados en conjunto"));
    html += articleParagraph(QStringLiteral(
        "Un resultado aislado dice poco. Antes de llevar un plan al campo conviene repasarlo "
        "con estas preguntas, que son las leyes de Voisin (1959) y los criterios de la "
        "Parte I puestos en orden:"));
    html += articleList({
        QStringLiteral("¿La carga global cabe en el campo? Es la que sostiene la superficie a "
                       "lo largo de la rotación, y la que más pesa en el resultado del "
                       "pastoreo (Briske et al., 2008). Si el rodeo del campo es mayor que los "
                       "animales que da el plan, falta forraje; si es menor, sobra."),
        QStringLiteral("¿La permanencia es corta? Tiene que serlo lo bastante para que el "
                       "rebrote no se coma en la misma ocupación, y para las vacas no pasar de "
                       "tres días (Voisin, 1959)."),
        QStringLiteral("¿El descanso es el de la pastura en esta estación? En raigrás, el que "
                       "lleva a 2 o 3 hojas por macollo (Fulkerson y Donaghy, 2001)."),
        QStringLiteral("¿La oferta es la que corresponde a la clase de animal y al objetivo? "
                       "Una oferta baja sube la producción por hectárea a costa de la ganancia "
                       "por animal, hasta que caen las dos (Mott, 1960; Hodgson, 1990)."),
        QStringLiteral("¿Los datos son medidos? Una disponibilidad sin altura de corte o un "
                       "plato sin calibrar hacen que todas las cifras del plan cambien con "
                       "ellos (Sollenberger et al., 2005; Earle y McGowan, 1979)."),
    });
    html += heading(2, QStringLiteral("2. A lo largo de las estaciones"));
    html += articleParagraph(QStringLiteral(
        "El crecimiento de la pastura cambia mucho a lo largo del año (Holmes et al., 2002) y "
        "el descanso tiene que cambiar con él (Voisin, 1959). Un plan se rehace, entonces, "
        "cada vez que cambia la estación. El cuadro 1 toma el caso de las seis parcelas "
        "iguales de la Parte II (cuadro 7) y lo calcula de nuevo con otros crecimientos y "
        "descansos; las cifras son supuestas, para mostrar el sentido de los cambios, y en "
        "cada campo se reemplazan por las medidas."));
    html += seasonTable();
    html += articleParagraph(QStringLiteral(
        "Con la misma disponibilidad de entrada, un descanso corto acorta la permanencia y "
        "la rotación, y el mismo pasto sostiene más animales por parcela durante menos días; "
        "un descanso largo hace lo contrario. La disponibilidad también cambia con la "
        "estación, y el plan de cada época se hace con la medida en ella."));
    return html;
}

QString pageEighteen()
{
    QString html = heading(2, QStringLiteral("3. El presupuesto forrajero"));
    html += articleParagraph(QStringLiteral(
        "Un presupuesto forrajero pone lado a lado lo que pide el rodeo y lo que crece el "
        "campo, mes por mes (Holmes et al., 2002). TOVEL hace la cuenta de un momento; "
        "repetida con el crecimiento y la disponibilidad de cada mes, da el presupuesto. Cuando "
        "el cálculo muestra que sobra forraje (el rodeo es menor que los animales que "
        "sostiene el plan, o un tiempo de pastoreo sale negativo) hay tres salidas: más "
        "animales, menos superficie para el mismo rodeo cerrando el resto, o guardar el "
        "excedente como heno o silo. Cuando falta, las salidas son menos animales, un "
        "descanso más largo para dejar crecer a la pastura o alimento de reserva. En ambos "
        "casos conviene decidir con semanas de anticipación, y por eso el plan se mira antes "
        "de que cambie la estación, no después."));
    html += articleParagraph(QStringLiteral(
        "El balance forrajero de TOVEL cobra a cada categoría lo que come, no lo que se le "
        "ofrece: su consumo, 2,5 % del peso vivo por día si no se indica otro (NRC, 2000). El "
        "suplemento previsto cubre primero parte de ese consumo; el pasto da el resto hasta el "
        "remanente, y lo que falta es el déficit, nunca mayor que el consumo. El pasto que "
        "pasaría de la cobertura máxima no se acumula: es el excedente del mes, para heno o "
        "silo. La rotación de cada mes toma el descanso que la pastura necesita para volver "
        "del remanente a la disponibilidad de entrada, (entrada − remanente) / crecimiento, "
        "entre un descanso mínimo y uno máximo: 25 y 73 días si no se indican otros; 73 días es "
        "el descanso de invierno que se da para las pasturas de Uruguay (Fedegán, 2019). Un "
        "mes que necesitaría más que el máximo se marca: la pastura no rebrota a tiempo."));
    html += heading(2, QStringLiteral("4. Errores frecuentes"));
    html += articleList({
        QStringLiteral("Usar una disponibilidad sin decir cómo se midió. Dos cifras medidas "
                       "a distinta altura de corte no se pueden comparar, ni con un ensayo ni "
                       "con el año anterior (Sollenberger et al., 2005)."),
        QStringLiteral("Usar el plato medidor con la ecuación de otro campo. La lectura del "
                       "plato es una altura; sólo la calibración con cortes propios la "
                       "convierte en kg MS/ha (Earle y McGowan, 1979)."),
        QStringLiteral("Cortar pocos marcos, o elegir dónde cortar. La media tiene que "
                       "representar todo el potrero ('t Mannetje y Jones, 2000)."),
        QStringLiteral("Planificar todo el año con un solo crecimiento. El de invierno y el de "
                       "primavera son muy distintos (Holmes et al., 2002)."),
        QStringLiteral("Confundir la oferta con el consumo. Una oferta de 4 % no es lo que "
                       "comen los animales: el consumo ronda el 2 a 3 % del peso vivo (NRC, "
                       "2000) y baja con forraje de menor digestibilidad (Minson, 1990)."),
        QStringLiteral("Confundir la carga instantánea con la carga global. La primera dice "
                       "cuántos animales entran en la franja o parcela; la segunda, si el "
                       "campo alcanza para el rodeo."),
        QStringLiteral("Redondear los animales hacia arriba. Cada animal de más baja la "
                       "oferta de todos por debajo de la elegida."),
        QStringLiteral("Leer una permanencia negativa como un error. Es la señal de que el "
                       "rodeo es chico para lo que crece la pastura (Parte II, sección 1)."),
        QStringLiteral("Dejar fijo el descanso. Tiene que seguir a la pastura y a la estación "
                       "(Voisin, 1959; Carámbula, 1977)."),
        QStringLiteral("Esperar que la rotación produzca más pasto por sí sola. Lo que decide "
                       "es la carga (Briske et al., 2008); la rotación ayuda a ajustarla y a "
                       "cumplir los descansos."),
    });
    html += heading(2, QStringLiteral("5. Los registros del campo"));
    html += articleParagraph(QStringLiteral(
        "Cada plan deja datos para el siguiente si se anotan. Por cada ocupación conviene "
        "registrar la fecha de entrada y de salida, la parcela o franja, el lote y su peso, "
        "la disponibilidad al entrar y el remanente al salir. Con esos registros se calcula "
        "el crecimiento de cada parcela entre dos pastoreos, la utilización real y el "
        "consumo del lote, y al cabo de un año el campo tiene su propia serie de "
        "crecimiento por mes, mejor que cualquier serie regional para planificar el año "
        "siguiente (Holmes et al., 2002)."));
    html += articleParagraph(QStringLiteral(
        "Un plan de pastoreo es una hipótesis sobre el campo: se escribe con lo medido, se "
        "lleva al campo y se corrige con lo que se mide en cada vuelta. Las cuentas de TOVEL "
        "son exactas; la calidad del plan depende de las mediciones que entran en ellas."));
    return html;
}

QString pageNineteen()
{
    QString html = heading(2, QStringLiteral("BIBLIOGRAFÍA"));
    for (const ArticleReference &work : articlesBibliography())
        html += QStringLiteral("<p class=\"reference\" style=\"margin-left: 24px; "
                               "text-indent: -24px; margin-bottom: 5px\">")
                + escaped(work.entry) + QStringLiteral("</p>");
    return html;
}

} // namespace

QStringList articlesPartThree()
{
    return {pageSeventeen(), pageEighteen(), pageNineteen()};
}

} // namespace tovel
