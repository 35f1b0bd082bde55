// Part I of the user's guide: using the program.

#include "app/core/quantityformat.h"
#include "calc/core/calculationmodes.h"
#include "docwriter/core/examplesdocument.h"
#include "docwriter/core/guidedocument.h"
#include "docwriter/core/htmlblocks.h"
#include "report/core/reportlayout.h"
#include "viewer/core/viewertexts.h"

namespace tovel {

namespace {

QString pagesAndModes()
{
    QList<QStringList> rows;
    const QStringList pageNames = {
        QStringLiteral("Nivel Oferta Forrajera"), QStringLiteral("Pastoreo por Horas"),
        QStringLiteral("Pastoreo en Franjas"), QStringLiteral("Pastoreo Rotativo")};
    const auto &modes = calculationModes();
    for (int page = 0; page < pageNames.size(); ++page) {
        const CalculationMode &first = modes[page * 2];
        const CalculationMode &second = modes[page * 2 + 1];
        rows << QStringList{
            pageNames[page],
            QStringLiteral("%1 (modo %2)").arg(first.buttonCaption).arg(first.number),
            QStringLiteral("%1 (modo %2)").arg(second.buttonCaption).arg(second.number)};
    }
    return table(QString(),
                 {QStringLiteral("Página"), QStringLiteral("Primer modo (verde)"),
                  QStringLiteral("Segundo modo (azul)")},
                 rows);
}

QString pageOne()
{
    QString html = partOpening(QStringLiteral("Parte I"), QStringLiteral("Uso del programa"));
    html += paragraph(QStringLiteral(
        "TOVEL calcula la carga animal, la superficie y los tiempos de pastoreo de cuatro "
        "sistemas de pastoreo controlado. Esta guía describe lo que el programa hace y "
        "calcula: la Parte I explica su uso, la Parte II sus cálculos y la Parte III reúne "
        "la referencia de variables, formatos y mensajes."));
    html += heading(2, QStringLiteral("1. La ventana principal"));
    html += paragraph(QStringLiteral(
        "La ventana principal tiene cinco páginas, elegidas con las pestañas de arriba: la "
        "página de presentación \"TOVEL\" y cuatro páginas de cálculo. La barra de estado, "
        "abajo, muestra el nombre del programa, la fecha de inicio (día/mes/año) y la hora, "
        "que se actualiza cada segundo. Al cerrar la ventana principal el programa termina "
        "sin preguntar: no guarda datos y cada vez empieza con las planillas en cero."));
    html += paragraph(QStringLiteral(
        "La página de presentación muestra la versión, los datos de los autores, una "
        "dirección de correo y una dirección web (un clic las abre con el programa de correo "
        "o el navegador del sistema) y el botón \"Ver Artículos\", que abre esta guía."));
    html += heading(2, QStringLiteral("2. Las páginas de cálculo y sus dos modos"));
    html += paragraph(QStringLiteral(
        "Cada página de cálculo resuelve un sistema de pastoreo en dos modos. Los dos botones "
        "de modo, a la derecha, eligen el modo: el botón del modo elegido queda deshabilitado "
        "y el título de la página dice qué se determina. Los modos se numeran del 1 al 8 en "
        "el orden de las páginas; el número elige el ejemplo del modo y su página en los "
        "Ejemplos de Aplicación."));
    html += pagesAndModes();
    html += paragraph(QStringLiteral(
        "Cada modo tiene sus propias planillas, su ejemplo y su botón IMPRIMIR. Cambiar de "
        "modo oculta las planillas de un modo y muestra las del otro sin tocar sus datos: al "
        "volver a un modo se ven sus cantidades y resultados tal como estaban. Cambiar de "
        "página tampoco borra nada."));
    html += heading(2, QStringLiteral("3. Los botones de una página de cálculo"));
    html += bulletList({
        QStringLiteral("Borrar (la hoja con goma, arriba a la derecha): pone en cero la "
                       "planilla de entrada del modo elegido, después de confirmar."),
        QStringLiteral("Ver Ejemplo: abre los Ejemplos de Aplicación en la página del modo "
                       "elegido."),
        QStringLiteral("Cargar Ejemplo: escribe en la planilla de entrada los datos del "
                       "ejemplo del modo elegido, después de confirmar."),
        QStringLiteral("CALCULAR: calcula el modo elegido y muestra los resultados."),
        QStringLiteral("IMPRIMIR: imprime el informe del modo elegido; se habilita al "
                       "calcular."),
        QStringLiteral("EDITAR Parcelas (sólo en Pastoreo Rotativo): abre el editor de "
                       "parcelas del modo elegido."),
    });
    return html;
}

QString pageTwo()
{
    QString html = heading(2, QStringLiteral("4. Las planillas"));
    html += paragraph(QStringLiteral(
        "Cada modo muestra dos planillas de tres columnas, DESCRIPCION, CANTIDAD y UNIDAD: "
        "arriba la planilla de entrada, donde se escriben los datos, y abajo la planilla de "
        "resultados, que sólo muestra lo calculado y no se puede editar. Cada fila está "
        "ligada a una variable del modelo de pastoreo (Parte III)."));
    html += paragraph(QStringLiteral(
        "Las cantidades se muestran alineadas a la derecha con dos decimales, por ejemplo "
        "9.50. Los colores dicen de un vistazo qué se escribió y qué se calculó:"));
    html += bulletList({
        QStringLiteral("verde: una cantidad mayor que cero en la planilla de entrada del "
                       "primer modo de la página;"),
        QStringLiteral("azul: una cantidad mayor que cero en la planilla de entrada del "
                       "segundo modo;"),
        QStringLiteral("gris: una cantidad de entrada igual a cero;"),
        QStringLiteral("rojo: toda cantidad de la planilla de resultados, sea cual sea su "
                       "valor."),
    });
    html += paragraph(QStringLiteral(
        "Al abrir el programa todas las cantidades de entrada valen 0, salvo el número de "
        "parcelas de Pastoreo Rotativo, que vale 1; los resultados valen 0 hasta el primer "
        "cálculo."));
    html += heading(2, QStringLiteral("5. Cómo editar una cantidad"));
    html += bulletList({
        QStringLiteral("Las flechas del teclado mueven la celda actual; en la planilla de "
                       "entrada empieza en la cantidad de la primera fila."),
        QStringLiteral("Doble clic sobre una cantidad, o Enter (o F2) sobre la celda actual, "
                       "abre el editor con la cantidad que tenía."),
        QStringLiteral("Enter (o F2) confirma lo escrito; Escape abandona la edición y la "
                       "celda conserva su cantidad."),
        QStringLiteral("Se admiten hasta cinco cifras enteras y dos decimales; el punto o la "
                       "coma sirven como separador decimal (4,5 es cuatro y medio). Otros "
                       "caracteres no se pueden escribir."),
        QStringLiteral("Las descripciones, las unidades y la planilla de resultados no se "
                       "editan: el doble clic sobre ellas no hace nada."),
    });
    html += heading(3, QStringLiteral("Entradas rechazadas"));
    html += paragraph(QStringLiteral(
        "Una cantidad negativa se rechaza al confirmarla: aparece el aviso \"Entrada no "
        "válida\" y, al cerrarlo, el editor sigue abierto con lo escrito para corregirlo o "
        "abandonarlo con Escape. La celda conserva su cantidad anterior y los resultados no "
        "cambian. El cero sí se acepta."));
    html += heading(3, QStringLiteral("Qué borra los resultados"));
    html += paragraph(QStringLiteral(
        "Confirmar una cantidad distinta de la que había pone en cero la planilla de "
        "resultados de ese modo y deshabilita su botón IMPRIMIR, de modo que nunca se vean ni "
        "se impriman resultados que no correspondan a los datos en pantalla. Volver a "
        "escribir la misma cantidad no borra nada. Lo mismo ocurre al cargar un ejemplo, al "
        "borrar los datos y, en Pastoreo Rotativo, al cambiar datos en el editor de parcelas. "
        "El otro modo de la página no se ve afectado. Para ver resultados nuevos se presiona "
        "CALCULAR."));
    return html;
}

QString pageThree()
{
    QString html = heading(2, QStringLiteral("6. Calcular"));
    html += paragraph(QStringLiteral(
        "CALCULAR toma las cantidades de la planilla de entrada tal como se ven, con dos "
        "decimales, aplica las fórmulas del modo (Parte II), muestra los resultados en rojo "
        "y habilita IMPRIMIR. Los resultados de un modo dependen sólo de su propia planilla "
        "de entrada, nunca de lo calculado antes en otro modo."));
    html += paragraph(QStringLiteral(
        "Si alguna cantidad de entrada vale 0, el programa lo avisa una vez (\"Existen datos "
        "en la planilla de entrada con VALORES igual a CERO\") y, al cerrar el aviso, calcula "
        "igual. Una división por cero da 0 y el cálculo sigue; ningún resultado se redondea "
        "ni se limita, salvo al mostrarlo con dos decimales. Un resultado negativo se "
        "muestra tal cual, y uno de 100000 o más se muestra con asteriscos (Parte III)."));
    html += heading(2, QStringLiteral("7. Los ejemplos"));
    html += paragraph(
        QStringLiteral(
            "Cada modo tiene un ejemplo resuelto. \"Ver Ejemplo\" abre el documento \"%1\" en la "
            "página del modo elegido: la página n tiene el ejemplo del modo n, con sus datos, "
            "las fórmulas con los números del ejemplo y los resultados. El documento se abre en "
            "una ventana propia que queda abierta junto a la ventana principal.")
            .arg(QString::fromUtf8(EXAMPLES_DOCUMENT_TITLE)));
    html += paragraph(QStringLiteral(
        "\"Cargar Ejemplo\" escribe los datos del ejemplo en la planilla de entrada del modo "
        "elegido. Antes pide confirmación, porque se pierden los datos ya ingresados; con "
        "Cancelar no cambia nada. Al cargar, la planilla de resultados queda en cero y "
        "IMPRIMIR deshabilitado: el cálculo se hace al presionar CALCULAR. En Pastoreo "
        "Rotativo el ejemplo también llena la tabla de parcelas del modo."));
    html += heading(2, QStringLiteral("8. Borrar los datos"));
    html += paragraph(QStringLiteral(
        "El botón con la hoja y la goma pone en cero la planilla de entrada del modo elegido, "
        "después de preguntar \"¿Está seguro que desea borrar los datos?\". Los resultados "
        "quedan en cero e IMPRIMIR deshabilitado; el otro modo de la página conserva sus "
        "datos. En Pastoreo Rotativo el número de parcelas vuelve a 1 y la tabla de "
        "parcelas queda con una sola parcela en cero."));
    html += heading(2, QStringLiteral("9. Un cálculo paso a paso"));
    html += paragraph(QStringLiteral(
        "Con la página Nivel Oferta Forrajera en el modo CARGA: presione \"Cargar Ejemplo\" "
        "y Aceptar; la planilla muestra los datos del ejemplo 1. Presione CALCULAR: la "
        "planilla de resultados muestra la carga instantánea y los animales por potrero. "
        "Cambie el peso vivo y confirme con Enter: los resultados vuelven a cero hasta el "
        "próximo CALCULAR. Compare con la página 1 de los Ejemplos de Aplicación, que tiene "
        "las mismas cifras y cómo se obtienen."));
    return html;
}

QString pageFour()
{
    QString html = heading(2, QStringLiteral("10. Pastoreo Rotativo y la tabla de parcelas"));
    html += paragraph(QStringLiteral(
        "La página Pastoreo Rotativo planifica un rodeo que recorre varias parcelas. En el "
        "modo IGUAL todas las parcelas tienen la misma disponibilidad y el mismo crecimiento, "
        "escritos una vez en la planilla de entrada; en el modo DIFERENTE cada parcela tiene "
        "los suyos. Cada modo tiene su propia tabla de parcelas: nombre, superficie, "
        "disponibilidad y crecimiento de cada una."));
    html += paragraph(QStringLiteral(
        "El número total de parcelas de la planilla se corrige a un número entero de al "
        "menos 1 cada vez que se calcula, se cambia de modo o se abre el editor: 0 o 0.5 pasan "
        "a 1 y 4.99 pasa a 4. Al corregirlo, la tabla toma ese número de parcelas: las que "
        "sobran se quitan con sus datos y las nuevas empiezan con superficie 0 (y, en "
        "DIFERENTE, disponibilidad y crecimiento 0). Las parcelas se llaman \"Parcela\" "
        "seguido de su número."));
    html += heading(2, QStringLiteral("11. El editor de parcelas"));
    html += paragraph(QStringLiteral(
        "\"EDITAR Parcelas\" abre la ventana \"TOVEL - Editar Parcelas\" del modo elegido, "
        "con una fila por parcela y las columnas PARCELA, SUPERFICIE (Ha), DISP.(Kg MS/Ha) y "
        "CRECIM.(Kg MS/Ha/Día). Mientras está abierta, la ventana principal no recibe "
        "entradas."));
    html += bulletList({
        QStringLiteral("En el modo IGUAL sólo se edita la superficie; la disponibilidad y el "
                       "crecimiento se muestran en negro y vienen de la planilla de entrada."),
        QStringLiteral("En el modo DIFERENTE se editan la superficie, la disponibilidad y el "
                       "crecimiento de cada parcela."),
        QStringLiteral("El nombre de la parcela no se edita."),
        QStringLiteral("Se edita como en las planillas: doble clic o Enter abre el editor de "
                       "la celda, Enter confirma, Escape abandona; una cantidad negativa se "
                       "rechaza con \"Entrada no válida\"."),
        QStringLiteral("Las cantidades editables se ven en verde (IGUAL) o azul (DIFERENTE), "
                       "y en gris cuando valen 0."),
    });
    html += paragraph(QStringLiteral(
        "La ventana se cierra con ACEPTAR o con el botón de cierre de la barra de título; "
        "los dos guardan la tabla igual. Si se cambió alguna cantidad, los resultados del "
        "modo se borran y quedan sólo las seis filas fijas en cero; el programa no "
        "recalcula, y el botón IMPRIMIR conserva su estado. Abrir y cerrar sin cambiar nada "
        "deja los resultados como estaban."));
    html += paragraph(QStringLiteral(
        "Una parcela con superficie, disponibilidad o crecimiento igual a 0 hace que el "
        "cálculo avise \"Existen datos de las PARCELAS con VALORES igual a CERO\" y pida "
        "revisar las parcelas con el botón EDITAR Parcelas; el cálculo se completa igual."));
    html += heading(2, QStringLiteral("12. Resultados por parcela"));
    html += paragraph(QStringLiteral(
        "Después de calcular, la planilla de resultados de Pastoreo Rotativo muestra seis "
        "filas fijas (superficie total, disponibilidad y crecimiento medios, animales por "
        "parcela, carga global y largo de la rotación) y debajo una fila \"Permanencia "
        "PARCELA\" por parcela, con los días que el rodeo permanece en ella. Un cálculo con "
        "menos parcelas no deja filas de un cálculo anterior."));
    return html;
}

QString pageFive()
{
    QString html = heading(2, QStringLiteral("13. Imprimir un informe"));
    html += paragraph(QStringLiteral(
        "Cada modo tiene su botón IMPRIMIR, en el mismo lugar para los dos modos de la "
        "página. Está deshabilitado hasta que se calcula el modo, y vuelve a deshabilitarse "
        "cuando un cambio borra sus resultados, de modo que el informe siempre muestra "
        "resultados calculados con los datos en pantalla."));
    html += paragraph(QStringLiteral(
        "Al presionarlo aparece el diálogo de impresión del sistema, donde se elige la "
        "impresora, el papel y la orientación; con Cancelar no se imprime nada. El informe "
        "tiene:"));
    html += bulletList({
        QStringLiteral("un encabezado recuadrado con el nombre y la versión del programa, "
                       "los datos de los autores y el logotipo;"),
        QStringLiteral("el título del modo, por ejemplo \"%1\";")
            .arg(calculationMode(1).reportTitle),
        QStringLiteral("cada fila de la planilla de entrada: descripción, cantidad y unidad;"),
        QStringLiteral("en Pastoreo Rotativo, la tabla de parcelas del modo;"),
        QStringLiteral("cada fila de la planilla de resultados, incluidas las permanencias "
                       "por parcela;"),
        QStringLiteral("un pie en cada hoja con la fecha y la hora de impresión; si el informe "
                       "ocupa más de una hoja, cada hoja lleva además su número de página; un "
                       "informe de una sola hoja no lleva número."),
    });
    html += paragraph(
        QStringLiteral(
            "Las cantidades se imprimen como se ven en las planillas, con dos decimales; una "
            "cantidad que no cabe y se ve con asteriscos se imprime también con asteriscos "
            "(\"%1\"), nunca como 0. Un informe largo, por ejemplo con muchas parcelas, "
            "continúa en hojas siguientes; un título (la tabla de parcelas o \"Resultados\") "
            "pasa a la hoja siguiente junto con su primera fila cuando esta ya no cabe.")
            .arg(printedQuantity(formatQuantity(100000))));
    html += heading(2, QStringLiteral("14. La vista previa"));
    html += paragraph(QStringLiteral(
        "Si el programa se inicia con cualquier argumento en la línea de comandos (por "
        "ejemplo \"scripts/run.sh preview\"), los informes no van directo a la impresora: "
        "se muestran en una vista previa, página por página, desde donde se pueden imprimir. "
        "Sin argumentos, el informe va a la impresora elegida. Lo que digan los argumentos "
        "no importa, sólo que haya alguno."));
    html += paragraph(QStringLiteral(
        "La vista previa no bloquea la ventana principal. Mientras un informe está en curso "
        "(el diálogo de impresión abierto o la vista previa abierta) no se puede empezar "
        "otro: el programa avisa \"Para imprimir un nuevo informe espere la finalización o "
        "cancele la impresión del informe en curso\"."));
    html += heading(2, QStringLiteral("15. Sin impresora"));
    html += paragraph(QStringLiteral(
        "Si el sistema no tiene impresoras instaladas, el diálogo de impresión ofrece "
        "imprimir a un archivo PDF, que sirve para guardar o enviar el informe."));
    return html;
}

QString pageSix()
{
    QString html = heading(2, QStringLiteral("16. Los documentos de referencia"));
    html += paragraph(QStringLiteral(
        "El programa muestra dos documentos PDF, que busca en la carpeta desde la que se "
        "inició: \"TOVEL_Articulos.pdf\", esta guía, y \"TOVEL_Ejemplos.pdf\", los Ejemplos "
        "de Aplicación. El programa los genera él mismo a partir de sus propias fórmulas, "
        "textos y ejemplos, de modo que sus cifras son las que el programa calcula."));
    html += bulletList({
        QStringLiteral("\"scripts/run.sh\" escribe los dos documentos en la carpeta desde la "
                       "que inicia el programa cuando faltan, antes de iniciarlo."),
        QStringLiteral("También se pueden escribir a mano: \"tovel-calc --examples-document "
                       "TOVEL_Ejemplos.pdf\" y \"tovel-calc --guide-document "
                       "TOVEL_Articulos.pdf\"."),
        QStringLiteral("Cada documento se escribe primero en un archivo temporal de la "
                       "misma carpeta y toma su nombre sólo cuando está completo."),
    });
    html += paragraph(QStringLiteral(
        "Si un documento falta cuando se lo pide, el programa avisa \"No se encontró el "
        "archivo\" con la ruta completa donde lo buscó. Cambiar de carpeta después de "
        "iniciar el programa no cambia dónde los busca."));
    html += heading(2, QStringLiteral("17. Las ventanas de los documentos"));
    html += paragraph(QStringLiteral(
        "Cada documento se abre en una ventana propia que no bloquea la ventana principal. "
        "El botón de cierre sólo la oculta: al volver a abrirla aparece con el mismo tamaño, "
        "lugar y página. Una ventana minimizada vuelve a su tamaño y pasa al frente al "
        "pedirla otra vez. La guía se abre maximizada la primera vez."));
    html += paragraph(QStringLiteral("La ventana \"%1\" tiene cuatro botones:")
                          .arg(QString::fromUtf8(ARTICLES_WINDOW_TITLE)));
    html += table(QString(), {QStringLiteral("Botón"), QStringLiteral("Muestra")},
                  {{QStringLiteral("Parte I"),
                    QStringLiteral("la página %1: uso del programa").arg(PAGE_PART_ONE)},
                   {QStringLiteral("Parte II"),
                    QStringLiteral("la página %1: los cálculos").arg(PAGE_PART_TWO)},
                   {QStringLiteral("Parte III"),
                    QStringLiteral("la página %1: referencia").arg(PAGE_PART_THREE)},
                   {QStringLiteral("Fe de Errata"),
                    QStringLiteral("un aviso con la fe de erratas de los artículos impresos, "
                                   "cuya corrección esta guía ya trae, y al cerrarlo la página "
                                   "%1 (Cuadro 7)")
                        .arg(PAGE_ERRATA)}});
    html += paragraph(
        QStringLiteral(
            "La ventana \"%1\" no tiene botones: cada botón \"Ver Ejemplo\" la abre en la página "
            "del modo elegido en su página de cálculo.")
            .arg(QString::fromUtf8(EXAMPLES_WINDOW_TITLE)));
    html += paragraph(QStringLiteral(
        "Si un documento no se puede leer (dañado o no es un PDF), su ventana lo dice en "
        "lugar de mostrarlo: \"No se pudo abrir el documento\", con la ruta y el motivo. "
        "Basta con volver a escribirlo y reiniciar el programa."));
    return html;
}

} // namespace

QStringList guidePartOne()
{
    return {pageOne(), pageTwo(), pageThree(), pageFour(), pageFive(), pageSix()};
}

} // namespace tovel
