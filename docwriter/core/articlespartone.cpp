// Part I of the articles: the bases of controlled grazing and how each figure
// of a plan is measured in the field.

#include "app/core/grazingmodel.h"
#include "calc/core/calculation.h"
#include "calc/core/calculationmodes.h"
#include "app/core/paddocktable.h"
#include "docwriter/core/articlesdocument.h"
#include "docwriter/core/htmlblocks.h"

namespace tovel {

namespace {

QString padded(const QString &caption, const QStringList &headers, const QList<QStringList> &rows,
               const QList<int> &rightAligned = {})
{
    return table(caption, headers, rows, rightAligned, ARTICLES_CELL_PADDING) + afterTable();
}

// The mean stay per paddock the rotational calculation gives for a rest and a
// number of equal paddocks.
double meanStay(double rest, int paddocks)
{
    const CalculationMode &mode = calculationMode(7);
    GrazingModel model;
    // PV, NOF, paddocks, availability, growth, rest: only the rest and the
    // number of paddocks decide the stay.
    const std::vector<double> inputs = {400, 4, double(paddocks), 1200, 8, rest};
    computeMode(mode, model, inputs, freshTable(paddocks, 1200, 8));
    return model.PERMANENCIA;
}

QString pageOne()
{
    QString html =
        partOpening(QStringLiteral("Parte I"), QString::fromUtf8(ARTICLES_PART_ONE_TITLE));
    html += articleParagraph(QStringLiteral(
        "Este es el primero de tres artículos sobre la planificación del pastoreo controlado, "
        "escritos para asesores y productores que manejan rodeos de carne o de leche sobre "
        "pasturas sembradas, verdeos y campo natural. La Parte I repasa los conceptos con los "
        "que se arma un plan (carga, oferta de forraje, disponibilidad, crecimiento, descanso "
        "y permanencia) y, sobre todo, cómo se mide cada uno en el campo, porque un plan no "
        "es mejor que las cifras con que se hace. La Parte II recorre los cuatro sistemas de "
        "pastoreo que calcula TOVEL, cada uno con un caso de campo resuelto, y la Parte III "
        "trata de cómo leer los resultados en conjunto, cómo ajustar el plan a lo largo de "
        "las estaciones y qué errores son frecuentes; al final está la bibliografía."));
    html += articleParagraph(QStringLiteral(
        "Planificar el pastoreo es, en esencia, llevar una cuenta: cuánto forraje hay y "
        "habrá, y cuánto comen los animales. Las cuentas son sencillas; lo difícil es medir "
        "bien lo que entra en ellas y saber qué hacer cuando el resultado no es el esperado. "
        "Conviene decir desde el principio lo que un plan no hace: no produce más pasto. En "
        "pastizales naturales, los experimentos no muestran una ventaja constante del "
        "pastoreo rotativo sobre el continuo, ni en producción vegetal ni en producción "
        "animal, y la carga es la decisión que más pesa (Briske et al., 2008). Lo que un plan "
        "da es una carga ajustada al forraje que hay y un calendario de movimientos que se "
        "puede seguir, medir y corregir."));
    html += heading(2, QStringLiteral("1. El lenguaje del pastoreo"));
    html += articleParagraph(QStringLiteral(
        "Los términos que siguen son los de la terminología internacional de tierras y "
        "animales de pastoreo (Allen et al., 2011). La última columna dice con qué nombre "
        "aparecen en las planillas de TOVEL."));
    html += padded(
        QStringLiteral("Cuadro 1: Términos del pastoreo y su nombre en TOVEL"),
        {QStringLiteral("Término"), QStringLiteral("Qué es"), QStringLiteral("En TOVEL")},
        {{QStringLiteral("Carga animal"),
          QStringLiteral("Relación entre el número de animales y la superficie total que usan, "
                         "en uno o más potreros, durante un tiempo dado."),
          QStringLiteral("Carga global (potrero)")},
         {QStringLiteral("Densidad de carga"),
          QStringLiteral("Relación entre el número de animales y la superficie que están "
                         "pastoreando en un momento dado."),
          QStringLiteral("Carga instantánea")},
         {QStringLiteral("Masa de forraje"),
          QStringLiteral("Peso seco del forraje por unidad de superficie, por encima de un "
                         "nivel de referencia (la altura de corte)."),
          QStringLiteral("Disponibilidad de la pastura")},
         {QStringLiteral("Oferta de forraje"),
          QStringLiteral("Relación entre el forraje disponible y los animales (o su peso vivo) "
                         "en un momento dado."),
          QStringLiteral("Nivel de oferta forrajera (NOF)")},
         {QStringLiteral("Presión de pastoreo"),
          QStringLiteral("La relación inversa: animales (o peso vivo) por unidad de forraje "
                         "disponible."),
          QStringLiteral("—")},
         {QStringLiteral("Pastoreo rotativo"),
          QStringLiteral("Períodos de pastoreo y de descanso que se repiten entre dos o más "
                         "potreros."),
          QStringLiteral("Pastoreo Rotativo")},
         {QStringLiteral("Pastoreo en franjas"),
          QStringLiteral("Los animales se limitan a una superficie que se pastorea en poco "
                         "tiempo, y el tamaño de la franja se ajusta para darles una "
                         "superficie determinada."),
          QStringLiteral("Pastoreo en Franjas")},
         {QStringLiteral("Período de ocupación"),
          QStringLiteral("Tiempo que una superficie está ocupada por los animales."),
          QStringLiteral("Permanencia, tiempo de pastoreo")},
         {QStringLiteral("Período de descanso"),
          QStringLiteral("Tiempo en que una superficie no se pastorea."),
          QStringLiteral("Descanso")}});
    return html;
}

QString offerTable()
{
    QList<QStringList> rows;
    const QList<double> percents = {2, 3, 4, 8, 12, 16};
    for (double weight : {200.0, 300.0, 400.0, 500.0}) {
        QStringList row{plainNumber(weight)};
        for (double percent : percents)
            row << plainNumber(weight * percent / 100);
        rows << row;
    }
    return padded(QStringLiteral("Cuadro 2: Forraje por animal y por día (kg MS) según el peso "
                                 "vivo, para el consumo (NRC, 2000) y para las ofertas "
                                 "comparadas por Maraschin et al. (1997)"),
                  {QStringLiteral("Peso vivo (kg)"), QStringLiteral("Consumo 2 %"),
                   QStringLiteral("Consumo 3 %"), QStringLiteral("Oferta 4 %"),
                   QStringLiteral("Oferta 8 %"), QStringLiteral("Oferta 12 %"),
                   QStringLiteral("Oferta 16 %")},
                  rows, {0, 1, 2, 3, 4, 5, 6});
}

QString pageTwo()
{
    QString html = articleParagraph(QStringLiteral(
        "La carga y la densidad de carga se confunden a menudo. Un rodeo de 100 vacas en un "
        "campo de 100 ha dividido en diez potreros de 10 ha tiene una carga de 1 vaca por "
        "hectárea, pero mientras ocupa un potrero la densidad es de 10 vacas por hectárea. "
        "TOVEL calcula las dos: la carga global dice si el campo alcanza para el rodeo a lo "
        "largo de la rotación; la carga instantánea, cuántos animales entran en el potrero o "
        "la franja que se pastorea."));
    html += heading(2, QStringLiteral("2. La oferta de forraje"));
    html += articleParagraph(QStringLiteral(
        "La oferta de forraje relaciona el pasto con los animales que lo comen. TOVEL la pide "
        "como nivel de oferta forrajera (NOF): kilos de materia seca (kg MS) que se ofrecen "
        "por día cada 100 kg de peso vivo, es decir, un porcentaje del peso vivo (% del PV). "
        "Una oferta de 4 % significa que cada día se ofrecen 4 kg MS por cada 100 kg de peso "
        "vivo: 16 kg MS a una vaca de 400 kg."));
    html += articleParagraph(QStringLiteral(
        "Una oferta sólo se entiende si dice sobre qué base está expresada (por animal o por "
        "unidad de peso vivo, y por día) y cómo se midió la masa de forraje de la que sale "
        "(Sollenberger et al., 2005). Como la masa de forraje se mide por encima de una altura "
        "de corte (Allen et al., 2011), la misma pastura da más kilos por hectárea si se corta "
        "al ras que si se corta más alto, y con ellos una oferta mayor. Al comparar la oferta "
        "de un campo con la de un ensayo, o la de este año con la del anterior, hay que "
        "comparar también cómo se midió."));
    html += heading(3, QStringLiteral("Oferta no es consumo"));
    html += articleParagraph(QStringLiteral(
        "El consumo de materia seca de los bovinos de carne depende de su peso, de su clase y "
        "de la dieta, y ronda el 2 a 3 % del peso vivo por día (NRC, 2000). El consumo de "
        "forraje cae a medida que cae su digestibilidad (Minson, 1990), y el consumo de cada "
        "animal en pastoreo depende de la pastura que encuentra (su altura y su masa de "
        "forraje) y de la oferta (Hodgson, 1990). La oferta es lo que se pone a disposición "
        "de los animales, no lo que comen."));
    html += articleParagraph(QStringLiteral(
        "En campo natural del sur de Brasil, Maraschin et al. (1997) compararon ofertas de 4, "
        "8, 12 y 16 kg MS por cada 100 kg de peso vivo por día: la ganancia por animal fue "
        "menor con 4 % y mayor alrededor de 12 %. Esos niveles sirven de referencia para "
        "campo natural; para otras pasturas conviene tomarlos como punto de partida y "
        "comprobarlos con la respuesta de los animales. El cuadro 2 pone en kilos por animal "
        "lo que esos porcentajes significan."));
    html += offerTable();
    html += heading(3, QStringLiteral("Por animal o por hectárea"));
    html += articleParagraph(QStringLiteral(
        "A medida que sube la presión de pastoreo (más animales para el mismo forraje, es "
        "decir, menos oferta), la ganancia por animal baja, mientras que la ganancia por "
        "hectárea sube hasta un máximo y después cae (Mott, 1960). Al subir la carga se "
        "cambia rendimiento por animal por producción por hectárea (Hodgson, 1990). Elegir el "
        "NOF es elegir un punto de esa curva: una oferta alta para los animales de los que se "
        "espera ganancia individual, una más ajustada cuando importa más la producción del "
        "campo, y nunca tan baja que ambas caigan."));
    return html;
}

QString pageThree()
{
    QString html = heading(2, QStringLiteral("3. Disponibilidad y crecimiento"));
    html += articleParagraph(QStringLiteral(
        "La disponibilidad es la masa de forraje, en kg MS/ha, que hay en el potrero cuando "
        "entran los animales, medida por encima de una altura de corte que hay que anotar. "
        "El crecimiento es la materia seca que la pastura agrega por hectárea y por día, en "
        "kg MS/ha/día. Mientras los animales están en el potrero la pastura sigue creciendo, "
        "de modo que el forraje de una ocupación es la disponibilidad más el crecimiento de "
        "cada día de la ocupación: con 1200 kg MS/ha y 12 kg MS/ha/día, en 6 días cada "
        "hectárea llega a 1272 kg MS."));
    html += articleParagraph(QStringLiteral(
        "El crecimiento de las pasturas templadas varía mucho a lo largo del año: es bajo en "
        "invierno y alto en primavera, y el presupuesto forrajero consiste justamente en "
        "acompasar lo que pide el rodeo con lo que crece el campo (Holmes et al., 2002). Un "
        "plan hecho con el crecimiento de un mes vale para ese mes: el de otra estación se "
        "hace con su propio crecimiento (Parte III)."));
    html += heading(2, QStringLiteral("4. Descanso y permanencia"));
    html += articleParagraph(QStringLiteral(
        "El descanso es el tiempo entre dos pastoreos del mismo potrero; la permanencia (el "
        "período de ocupación), el tiempo que los animales pasan en él. En el raigrás, el "
        "momento de volver a pastorear es entre las 2 y las 3 hojas por macollo, de modo que "
        "los días de descanso siguen la velocidad de aparición de hojas, que depende de la "
        "estación y la temperatura (Fulkerson y Donaghy, 2001). Para las pasturas sembradas "
        "de la región, el descanso y el pastoreo se adaptan a cada especie y a cada estación "
        "(Carámbula, 1977). El descanso, por lo tanto, no es una cifra fija: se mide contando "
        "hojas en macollos marcados y cambia a lo largo del año."));
    html += heading(2, QStringLiteral("5. Las leyes de Voisin"));
    html += articleParagraph(QStringLiteral(
        "Voisin (1959) resumió el pastoreo rotativo en cuatro leyes, que siguen siendo la "
        "mejor lista de control de un plan:"));
    html += articleList({
        QStringLiteral("Descanso: entre dos cortes por el diente del animal, la pastura debe "
                       "tener el tiempo suficiente para recuperarse. Ese tiempo varía con la "
                       "estación."),
        QStringLiteral("Ocupación: el tiempo en un potrero debe ser lo bastante corto para que "
                       "los animales no vuelvan a comer, en la misma ocupación, el rebrote de "
                       "lo que ya cortaron."),
        QStringLiteral("Necesidades: los animales de mayores necesidades deben pastorear "
                       "primero, donde más y mejor forraje pueden cosechar."),
        QStringLiteral("Rendimientos regulares: para que una vaca dé rendimientos regulares no "
                       "debe permanecer más de tres días en un mismo potrero, y los "
                       "rendimientos son más altos si no permanece más de un día."),
    });
    html += articleParagraph(
        QStringLiteral(
            "Con potreros iguales, el descanso y la permanencia fijan el número de potreros: "
            "mientras el rodeo pasa por los demás, cada potrero descansa, así que la permanencia "
            "media es el descanso dividido por el número de potreros menos uno. El cuadro 3 da la "
            "permanencia que calcula TOVEL para algunos descansos y números de potreros: con 60 "
            "días de descanso, seis potreros dan %1 días de ocupación, y hacen falta 21 potreros "
            "para bajar a %2 días, el máximo de Voisin.")
            .arg(articleFigure(meanStay(60, 6)), articleFigure(meanStay(60, 21))));
    QList<QStringList> rows;
    const QList<double> rests = {20, 30, 45, 60, 90};
    for (int paddocks : {4, 6, 11, 16, 21, 31}) {
        QStringList row{QString::number(paddocks)};
        for (double rest : rests)
            row << articleFigure(meanStay(rest, paddocks));
        rows << row;
    }
    QStringList headers{QStringLiteral("Potreros")};
    for (double rest : rests)
        headers << QStringLiteral("Descanso %1 días").arg(plainNumber(rest));
    html += padded(QStringLiteral("Cuadro 3: Permanencia media (días) según el descanso y el "
                                  "número de potreros iguales"),
                   headers, rows, {0, 1, 2, 3, 4, 5});
    return html;
}

QString quadratTable()
{
    // A hypothetical field sheet: dry weights of ten 0.25 m² quadrats.
    const QList<double> grams = {24.5, 31.0, 27.8, 35.2, 19.6, 29.4, 33.1, 26.0, 30.7, 28.3};
    QList<QStringList> rows;
    double sum = 0;
    for (int i = 0; i < grams.size(); ++i) {
        const double kg = grams[i] * 40;
        sum += kg;
        rows << QStringList{QString::number(i + 1), QString::number(grams[i], 'f', 1),
                            plainNumber(kg)};
    }
    rows << QStringList{QStringLiteral("Media"), QString(), plainNumber(sum / double(grams.size()), 1)};
    return padded(QStringLiteral("Cuadro 4: Planilla de un muestreo con diez marcos de "
                                 "0.25 m² (pesos secos supuestos, a modo de ejemplo)"),
                  {QStringLiteral("Marco"), QStringLiteral("Materia seca (g)"),
                   QStringLiteral("Disponibilidad (kg MS/ha)")},
                  rows, {0, 1, 2});
}

QString pageFour()
{
    QString html = heading(2, QStringLiteral("6. Medir la disponibilidad: cortes"));
    html += articleParagraph(QStringLiteral(
        "La forma directa de medir la masa de forraje es cortar. Se arroja un marco de "
        "superficie conocida, de unos 0.1 a 0.25 m², se corta todo el forraje que queda "
        "dentro a una altura fija, se seca la muestra a unos 60 °C hasta peso constante y se "
        "pesa ('t Mannetje y Jones, 2000). El resto es aritmética. Una hectárea tiene "
        "10000 m², así que un marco de 0.25 m² es la cuarenta milésima parte de una "
        "hectárea: los gramos secos del marco, por 40000 y divididos por 1000 para pasarlos "
        "a kilos, dan los kg MS/ha. Es decir, con un marco de 0.25 m² basta multiplicar los "
        "gramos por 40; con uno de 0.1 m², por 100."));
    html += articleParagraph(QStringLiteral(
        "Un solo marco no dice nada del potrero. Hay que cortar suficientes marcos, "
        "repartidos por todo el potrero, para que la media represente sus manchones altos y "
        "bajos ('t Mannetje y Jones, 2000). Una manera práctica es recorrer el potrero en "
        "zigzag y arrojar el marco a intervalos fijos de pasos, sin elegir dónde cae, y "
        "seguir cortando mientras la media todavía cambia al agregar marcos."));
    html += quadratTable();
    html += articleParagraph(QStringLiteral(
        "Con los pesos del cuadro 4, la disponibilidad del potrero es la media de los diez "
        "marcos. La amplitud entre el menor y el mayor es la razón para no confiar en pocos "
        "cortes: cada marco aislado podría haber dado una cifra muy distinta."));
    html += heading(3, QStringLiteral("Lo que hay que anotar"));
    html += articleList({
        QStringLiteral("La altura de corte, siempre la misma en un campo: una disponibilidad "
                       "sin altura de corte no se puede comparar con otra (Sollenberger et "
                       "al., 2005)."),
        QStringLiteral("El tamaño del marco y el número de marcos cortados en cada potrero."),
        QStringLiteral("La temperatura y el tiempo de secado, y que el peso ya no bajaba entre "
                       "dos pesadas."),
        QStringLiteral("La fecha, el potrero y si se midió antes o después de un pastoreo: "
                       "la misma planilla sirve después para calcular el crecimiento y el "
                       "forraje que comieron los animales."),
    });
    return html;
}

QString pageFive()
{
    QString html = heading(2, QStringLiteral("7. Métodos sin corte"));
    html += articleParagraph(QStringLiteral(
        "Cortar y secar lleva tiempo, por eso se usan métodos no destructivos, que miden "
        "muchos puntos en poco rato y se calibran contra cortes ('t Mannetje y Jones, "
        "2000)."));
    html += heading(3, QStringLiteral("El plato medidor"));
    html += articleParagraph(QStringLiteral(
        "El plato medidor (rising plate meter) es un disco liviano que se apoya sobre la "
        "pastura y registra la altura a la que queda, comprimida por su peso. La lectura no "
        "es una masa de forraje: hay que convertirla con una ecuación calibrada contra cortes "
        "de la misma pastura (Earle y McGowan, 1979). Para calibrar, se toman lecturas sobre "
        "puntos que después se cortan con un marco del diámetro del plato, cubriendo desde "
        "las pasturas más bajas hasta las más altas del campo; con los pares lectura y "
        "kg MS/ha se ajusta una recta. Una ecuación calibrada en otra pastura u otra época no "
        "sirve sin comprobarla con cortes propios."));
    html += heading(3, QStringLiteral("El rendimiento comparativo"));
    html += articleParagraph(QStringLiteral(
        "En el método del rendimiento comparativo (Haydock y Shaw, 1975) se eligen marcos "
        "de referencia que forman una escala visual, del menos al más cargado de forraje; el "
        "observador recorre el potrero y puntúa muchos marcos comparándolos con la escala, "
        "y al final se cortan los marcos de referencia para convertir los puntajes en "
        "kg MS/ha. Es rápido y barato, pero cada observador debe calibrar su ojo con cortes, "
        "y volver a hacerlo cuando cambia la pastura."));
    html += padded(
        QStringLiteral("Cuadro 5: Tres maneras de medir la disponibilidad"),
        {QStringLiteral("Método"), QStringLiteral("Qué se mide"), QStringLiteral("Calibración"),
         QStringLiteral("A tener en cuenta")},
        {{QStringLiteral("Cortes"), QStringLiteral("Materia seca de marcos de 0.1 a 0.25 m²"),
          QStringLiteral("No necesita: es la medida de referencia"),
          QStringLiteral("Lento; hacen falta muchos marcos y una estufa")},
         {QStringLiteral("Plato medidor"), QStringLiteral("Altura comprimida de la pastura"),
          QStringLiteral("Recta contra cortes de la misma pastura"),
          QStringLiteral("Muchas lecturas en poco tiempo; sin calibración no vale")},
         {QStringLiteral("Rendimiento comparativo"),
          QStringLiteral("Puntaje visual contra marcos de referencia"),
          QStringLiteral("Corte de los marcos de referencia"),
          QStringLiteral("Barato; depende del ojo de cada observador")}});
    html += heading(2, QStringLiteral("8. Medir el crecimiento"));
    html += articleParagraph(QStringLiteral(
        "El crecimiento se obtiene de dos mediciones de disponibilidad en una misma "
        "superficie que no se pastorea entre ellas: la diferencia, dividida por los días "
        "transcurridos, da los kg MS/ha/día. Si una parte del potrero cerrada a los animales "
        "tenía 1100 kg MS/ha y veinte días después tiene 1400, creció (1400 − 1100) / 20 = "
        "15 kg MS/ha/día. Las mismas planillas de cortes o de plato, llevadas con fecha "
        "potrero por potrero, son el mejor registro del campo."));
    html += articleParagraph(QStringLiteral(
        "Cuando no hay mediciones propias, las series regionales de tasas de crecimiento por "
        "mes, para cada tipo de pastura, son un punto de partida; conviene corregirlas con "
        "las mediciones del campo a medida que se acumulan. En cualquier caso, el "
        "crecimiento que entra en un plan es el del mes en que se va a pastorear, no el "
        "promedio del año (Holmes et al., 2002)."));
    return html;
}

QString pageSix()
{
    QString html = heading(2, QStringLiteral("9. La oferta según la clase de animal"));
    html += articleParagraph(QStringLiteral(
        "El consumo depende del peso, de la clase de animal y de la dieta (NRC, 2000), y cae "
        "cuando baja la digestibilidad del forraje (Minson, 1990). Por eso la oferta se fija "
        "por clase de animal y por objetivo. Una vaca de cría en mantenimiento y un novillo "
        "en terminación no necesitan la misma oferta: al segundo se le pide ganancia "
        "individual, y la ganancia por animal sube con la oferta (Mott, 1960; Maraschin et "
        "al., 1997). La tercera ley de Voisin (1959) da una manera de atender a las dos "
        "clases con el mismo pasto: los animales de mayores necesidades entran primero y "
        "comen lo mejor, y los de menores necesidades los siguen y aprovechan lo que queda."));
    html += articleParagraph(QStringLiteral(
        "El peso vivo que se escribe en la planilla es el promedio del lote que va a "
        "pastorear: se pesa una muestra de animales o el lote entero, y se vuelve a pesar "
        "cuando cambia (destete, fin de invierno, terminación). Un peso vivo estimado a ojo "
        "arrastra su error a todas las cifras del plan, porque la demanda del rodeo es el "
        "peso vivo por la oferta."));
    html += heading(2, QStringLiteral("10. Del campo a la planilla"));
    html += articleParagraph(QStringLiteral(
        "El cuadro 6 resume de dónde sale cada dato que piden las planillas de TOVEL. La "
        "Parte II los retoma sistema por sistema."));
    html += padded(
        QStringLiteral("Cuadro 6: Cada dato del plan y cómo se obtiene"),
        {QStringLiteral("Dato"), QStringLiteral("Cómo se obtiene"), QStringLiteral("Referencia")},
        {{QStringLiteral("Peso vivo (kg)"),
          QStringLiteral("Pesada del lote o de una muestra del lote"), QStringLiteral("—")},
         {QStringLiteral("Nivel de oferta forrajera (% del PV)"),
          QStringLiteral("Elección según la clase de animal y el objetivo; 4 a 16 % en "
                         "campo natural, mayor ganancia por animal cerca de 12 %"),
          QStringLiteral("Maraschin et al. (1997); Mott (1960)")},
         {QStringLiteral("Disponibilidad (kg MS/ha)"),
          QStringLiteral("Cortes, plato medidor calibrado o rendimiento comparativo, con la "
                         "altura de corte anotada"),
          QStringLiteral("'t Mannetje y Jones (2000); Earle y McGowan (1979); Haydock y "
                         "Shaw (1975)")},
         {QStringLiteral("Crecimiento (kg MS/ha/día)"),
          QStringLiteral("Dos mediciones sin pastoreo entre ellas; registros del campo; "
                         "series regionales del mes"),
          QStringLiteral("Holmes et al. (2002)")},
         {QStringLiteral("Descanso (días)"),
          QStringLiteral("Hojas por macollo en raigrás; especie y estación"),
          QStringLiteral("Fulkerson y Donaghy (2001); Carámbula (1977)")},
         {QStringLiteral("Permanencia (días)"),
          QStringLiteral("No más de tres días por potrero, mejor uno"),
          QStringLiteral("Voisin (1959)")},
         {QStringLiteral("Superficie (ha)"),
          QStringLiteral("Plano del campo o medición de los alambrados"), QStringLiteral("—")}});
    html += articleParagraph(QStringLiteral(
        "Ninguna de estas cifras es fija. La disponibilidad y el crecimiento cambian de un "
        "mes a otro, el peso de los animales también, y el descanso sigue a la pastura. Un "
        "plan bien hecho se rehace cada vez que una de ellas cambia, y para eso sirve tener "
        "las mediciones a mano."));
    return html;
}

} // namespace

QStringList articlesPartOne()
{
    return {pageOne(), pageTwo(), pageThree(), pageFour(), pageFive(), pageSix()};
}

} // namespace tovel
