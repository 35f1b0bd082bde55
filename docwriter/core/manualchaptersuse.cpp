// The chapters on using the program: starting it, its pages, sheets,
// examples and paddock editors.

#include "docwriter/core/manualdocument.h"

#include "app/core/exampledata.h"
#include "calc/core/calculationmodes.h"
#include "docwriter/core/htmlblocks.h"

namespace tovel {

namespace {

QString p(const QString &html)
{
    return paragraphHtml(html);
}

// The rows of a mode's sheets, as the program lists them.
QString modeRows(const CalculationMode &mode)
{
    QList<QStringList> rows;
    for (const SheetRow &row : mode.inputRows)
        rows << QStringList{QStringLiteral("Entrada"), row.description, row.variable.trimmed(),
                            row.unit};
    for (const SheetRow &row : mode.resultRows)
        rows << QStringList{QStringLiteral("Resultado"), row.description, row.variable.trimmed(),
                            row.unit};
    return table(
        QStringLiteral("Modo %1 (%2): %3").arg(mode.number).arg(mode.key, mode.activeTitle),
        {QStringLiteral("Planilla"), QStringLiteral("Descripción"), QStringLiteral("Variable"),
         QStringLiteral("Unidad")},
        rows, {}, 3);
}

} // namespace

ManualChapter manualStartChapter()
{
    ManualChapter c;
    c.title = QStringLiteral("Puesta en marcha e instalación");
    c.blocks << p(QStringLiteral(
        "TOVEL es una calculadora para planificar el pastoreo controlado del ganado. Se escriben "
        "los datos del rodeo, de la pastura y de las parcelas (peso vivo, oferta forrajera, "
        "disponibilidad y crecimiento del pasto, días de descanso y de permanencia, superficies, "
        "horas de pastoreo) y el programa calcula la carga animal, el número de animales, las "
        "superficies, el número de franjas, la duración de la rotación y la permanencia en cada "
        "parcela. Este manual explica cómo usar el programa; los fundamentos del pastoreo están "
        "en los artículos (botón «Ver Artículos» de la página de presentación) y cada modo de "
        "cálculo tiene un ejemplo resuelto (botón «Ver Ejemplo» de cada página)."));
    c.blocks << heading(2, QStringLiteral("Lo que necesita"));
    c.blocks << p(QStringLiteral(
        "TOVEL funciona en Debian 12 (o un sistema equivalente) con un escritorio gráfico. Usa "
        "Qt 6; los paquetes que faltan los instala el propio guion de puesta en marcha. Para "
        "imprimir hace falta una impresora configurada en el sistema (CUPS); sin ella se puede "
        "imprimir a un archivo PDF."));
    c.blocks << heading(2, QStringLiteral("Desde el código fuente: scripts/run.sh"));
    c.blocks << p(QStringLiteral(
        "En la carpeta principal del código, como administrador o como un usuario que pueda usar "
        "<code>sudo</code>:"));
    c.blocks << manualCode(QStringLiteral("scripts/run.sh"));
    c.blocks << p(QStringLiteral(
        "El guion instala los paquetes de Debian que falten, compila el programa en la carpeta "
        "<code>build/</code> y lo inicia. Antes de iniciarlo escribe en la carpeta actual los "
        "documentos que falten: <code>TOVEL_Articulos.pdf</code>, <code>TOVEL_Ejemplos.pdf</code> "
        "y este manual, <code>TOVEL_Manual.pdf</code>. Con cualquier argumento "
        "(<code>scripts/run.sh vista</code>) los informes van a la vista previa en lugar de ir "
        "directamente a la impresora; lo que diga el argumento no importa."));
    c.blocks << p(QStringLiteral(
        "Si no hay pantalla gráfica (la variable <code>DISPLAY</code> no está definida), el "
        "programa lo dice y no arranca. En una máquina sin escritorio puede usarse una pantalla "
        "virtual: <code>xvfb-run -a build/tovel</code>."));
    c.blocks << heading(2, QStringLiteral("Instalación con cmake --install"));
    c.blocks << p(QStringLiteral(
        "Después de compilar, <code>cmake --install</code> copia el programa en un prefijo "
        "(<code>/usr/local</code> si no se indica otro):"));
    c.blocks << manualCode(QStringLiteral("cmake --install build                      # como "
                                          "administrador, en /usr/local\n"
                                          "cmake --install build --prefix ~/.local    # para un "
                                          "solo usuario"));
    c.blocks << table(
        QString(), {QStringLiteral("Qué"), QStringLiteral("Dónde, dentro del prefijo")},
        {{QStringLiteral("los programas tovel y tovel-calc"), QStringLiteral("bin/")},
         {QStringLiteral("los módulos de tovel-calc que escriben informes, documentos y este "
                         "manual"),
          QStringLiteral("lib/tovel/ (o la carpeta de bibliotecas del sistema, por ejemplo "
                         "lib/x86_64-linux-gnu/tovel/)")},
         {QStringLiteral("TOVEL_Articulos.pdf, TOVEL_Ejemplos.pdf y TOVEL_Manual.pdf"),
          QStringLiteral("share/tovel/")},
         {QStringLiteral("la página de manual de tovel-calc"),
          QStringLiteral("share/man/man1/tovel-calc.1")},
         {QStringLiteral("la entrada del menú del escritorio, los iconos y el tipo de archivo de "
                         "los planes"),
          QStringLiteral("share/applications/, share/icons/hicolor/, share/mime/packages/")}});
    c.blocks << p(QStringLiteral(
        "La entrada del menú se llama «TOVEL» («Calculadora de pastoreo controlado») y abre "
        "también los archivos de plan (<code>*.tovel</code>) con doble clic en el administrador "
        "de archivos. <code>man tovel-calc</code> muestra la ayuda de la calculadora de línea de "
        "órdenes."));
    c.blocks << heading(2, QStringLiteral("Dónde busca el programa sus documentos"));
    c.blocks << p(QStringLiteral(
        "Cada documento (los artículos, los ejemplos y este manual) se busca primero en la "
        "carpeta que es la actual cuando el programa arranca, y después en la carpeta "
        "<code>share/tovel/</code> de la instalación, hallada a partir de la carpeta del propio "
        "programa (<code>bin/../share/tovel</code>). Iniciado desde el menú del escritorio, la "
        "carpeta actual suele ser la carpeta personal, de modo que se muestran los documentos "
        "instalados; una copia en la carpeta desde la que se inicia tiene preferencia. Si un "
        "documento no está en ninguno de los dos lugares, su botón dice dónde se buscó primero."));
    c.blocks << heading(2, QStringLiteral("Ayuda con F1"));
    c.blocks << p(QStringLiteral(
        "La tecla F1, en cualquier página de la ventana principal y en las ventanas del balance "
        "forrajero, del calendario y de la comparación de planes, abre este manual en una ventana "
        "propia, con el índice a un lado, búsqueda, zoom e impresión. El botón «Manual» de la "
        "página Planificación hace lo mismo."));
    c.blocks << heading(2, QStringLiteral("Primeros pasos"));
    c.blocks << p(QStringLiteral("Una vuelta por el programa en cinco minutos:"));
    c.blocks << QStringLiteral("<ol>%1</ol>")
                    .arg(QStringList{
                        QStringLiteral("<li>Elija la página del sistema de pastoreo, por ejemplo "
                                       "«Pastoreo Rotativo», y su modo con los botones de bola "
                                       "(IGUAL o DIFERENTE).</li>"),
                        QStringLiteral("<li>Pulse «Cargar Ejemplo» y acepte: la planilla de "
                                       "entrada se llena con los datos del ejemplo resuelto.</li>"),
                        QStringLiteral("<li>Pulse CALCULAR y lea los resultados en la planilla de "
                                       "abajo; «Ver Ejemplo» muestra las mismas cuentas escritas a "
                                       "mano.</li>"),
                        QStringLiteral("<li>Cambie un dato (doble clic en la cantidad, escriba y "
                                       "pulse Intro) y vuelva a calcular; IMPRIMIR imprime el "
                                       "informe del modo.</li>"),
                        QStringLiteral("<li>En la página Planificación escriba el establecimiento "
                                       "y pulse «Guardar plan» (Ctrl+S): todo lo escrito queda en "
                                       "un archivo que se vuelve a abrir con «Abrir plan».</li>")}
                             .join(QString()));
    c.blocks << p(QStringLiteral(
        "Con el plan guardado, «Balance forrajero» y «Calendario de pastoreo» llevan la rotación "
        "a la temporada: qué meses falta pasto y en qué fechas se mueve el rodeo."));
    return c;
}

ManualChapter manualPagesChapter()
{
    ManualChapter c;
    c.title = QStringLiteral("Las páginas y los modos de cálculo");
    c.blocks << p(QStringLiteral(
        "La ventana principal tiene una barra de pestañas con seis páginas: la presentación del "
        "programa, las cuatro páginas de cálculo (una por sistema de pastoreo) y la página "
        "Planificación, donde se guardan y abren los planes. Abajo, la barra de estado muestra el "
        "nombre del programa, la fecha de inicio y la hora."));
    c.blocks << manualFigure(QStringLiteral("principal"), 520,
                             QStringLiteral("La ventana principal con la página de presentación."));
    c.blocks << p(QStringLiteral(
        "La página de presentación lleva el nombre y la versión del programa, los autores, la "
        "dirección de correo y de la página web (un clic las abre), y el botón «Ver Artículos», "
        "que abre los artículos en su visor."));
    c.blocks << heading(2, QStringLiteral("Las cuatro páginas de cálculo"));
    c.blocks << table(
        QString(),
        {QStringLiteral("Página"), QStringLiteral("Primer modo"), QStringLiteral("Segundo modo")},
        {{QStringLiteral("Nivel Oferta Forrajera"), QStringLiteral("1 CARGA"),
          QStringLiteral("2 PERMANENCIA")},
         {QStringLiteral("Pastoreo por Horas"), QStringLiteral("3 CARGA"),
          QStringLiteral("4 SUPERFICIE")},
         {QStringLiteral("Pastoreo en Franjas"), QStringLiteral("5 CARGA"),
          QStringLiteral("6 SUPERFICIE")},
         {QStringLiteral("Pastoreo Rotativo"), QStringLiteral("7 IGUAL"),
          QStringLiteral("8 DIFERENTE")}});
    c.blocks << p(QStringLiteral(
        "Cada página tiene dos modos; dos botones con una bola de color eligen el modo y el título "
        "de la página dice cuál se muestra. Cada modo tiene su propia planilla de entrada (arriba) "
        "y su planilla de resultados (abajo), y guarda lo escrito al cambiar de modo."));
    c.blocks << manualFigure(QStringLiteral("pagina-nof"), 520,
                             QStringLiteral("Nivel Oferta Forrajera, modo CARGA, con el ejemplo "
                                            "calculado."));
    c.blocks << heading(2, QStringLiteral("Los botones de una página"));
    c.blocks << table(
        QString(), {QStringLiteral("Botón"), QStringLiteral("Qué hace")},
        {{QStringLiteral("CALCULAR"),
          QStringLiteral("Calcula el modo con los datos de la planilla de entrada y llena la "
                         "planilla de resultados. Si algún dato vale 0 avisa antes, pero calcula "
                         "igual.")},
         {QStringLiteral("IMPRIMIR"),
          QStringLiteral("Imprime el informe del modo. Se habilita después de CALCULAR y se "
                         "deshabilita en cuanto cambia un dato.")},
         {QStringLiteral("Ver Ejemplo"),
          QStringLiteral("Abre los ejemplos resueltos en la página del modo elegido (el modo n "
                         "en la página n).")},
         {QStringLiteral("Cargar Ejemplo"),
          QStringLiteral("Tras confirmar, escribe en la planilla los datos del ejemplo resuelto "
                         "del modo.")},
         {QStringLiteral("Borrar (la goma)"),
          QStringLiteral("Tras confirmar, pone en 0 todos los datos del modo (el número de "
                         "parcelas en 1).")},
         {QStringLiteral("EDITAR Parcelas"),
          QStringLiteral("Solo en Pastoreo Rotativo: abre la tabla de parcelas del modo.")}});
    c.blocks << manualFigure(QStringLiteral("pagina-horas"), 470,
                             QStringLiteral("Pastoreo por Horas con el ejemplo del modo CARGA."));
    c.blocks << manualFigure(QStringLiteral("pagina-franjas"), 470,
                             QStringLiteral("Pastoreo en Franjas en su modo SUPERFICIE."));
    c.blocks << manualFigure(QStringLiteral("pagina-rotativo"), 470,
                             QStringLiteral("Pastoreo Rotativo, modo DIFERENTE: la permanencia "
                                            "en cada parcela."));
    c.blocks << heading(2, QStringLiteral("Las filas de cada modo"));
    c.blocks << p(QStringLiteral(
        "Las tablas siguientes son las filas de las planillas tal como el programa las muestra, "
        "con la variable del modelo a la que está ligada cada fila: ese nombre es el que usan "
        "los archivos de plan y la calculadora de línea de órdenes (NOMBRE=VALOR). En Pastoreo "
        "Rotativo la planilla de resultados agrega una fila de permanencia por parcela."));
    for (const CalculationMode &mode : calculationModes())
        c.blocks << modeRows(mode);
    return c;
}

ManualChapter manualSheetsChapter()
{
    ManualChapter c;
    c.title = QStringLiteral("Las planillas y la edición");
    c.blocks << p(QStringLiteral(
        "Una planilla tiene tres columnas: la descripción del dato, la cantidad y la unidad. Solo "
        "se escribe en la columna de cantidades de la planilla de entrada; la de resultados es "
        "de lectura."));
    c.blocks << heading(2, QStringLiteral("Escribir una cantidad"));
    c.blocks << manualListHtml(
        {QStringLiteral("Para empezar a escribir en una celda: doble clic, <b>Intro</b> o "
                        "<b>F2</b> sobre la celda elegida, o directamente un número."),
         QStringLiteral("<b>Intro</b> o <b>F2</b> confirman el valor; <b>Tab</b> y "
                        "<b>Mayús+Tab</b> lo confirman y pasan a la celda siguiente o "
                        "anterior."),
         QStringLiteral("<b>Esc</b> abandona la edición y deja el valor que había."),
         QStringLiteral("Las flechas y Re Pág / Av Pág mueven la celda elegida.")});
    c.blocks << heading(2, QStringLiteral("Qué valores se aceptan"));
    c.blocks << p(QStringLiteral(
        "Las cantidades van de 0 a 99999.99, con dos decimales como máximo. Se acepta el punto o "
        "la coma como separador decimal (<code>4.5</code> o <code>4,5</code>). Un valor negativo "
        "o que no es un número se rechaza con el aviso «Entrada no válida» y la celda queda en "
        "edición para corregirlo. Las cantidades se muestran siempre con dos decimales, "
        "alineadas a la derecha; un valor que no cabe se muestra con asteriscos."));
    c.blocks << heading(2, QStringLiteral("Cambiar un dato borra los resultados"));
    c.blocks << p(QStringLiteral(
        "En cuanto se confirma un valor distinto del que había, los resultados del modo se ponen "
        "en 0 y el botón IMPRIMIR se deshabilita: así nunca se imprime un resultado que no "
        "corresponde a los datos que se ven. Vuelva a pulsar CALCULAR."));
    c.blocks << heading(2, QStringLiteral("El número de parcelas"));
    c.blocks << p(QStringLiteral(
        "En Pastoreo Rotativo el número de parcelas es un entero de 1 en adelante: un valor con "
        "decimales pierde los decimales (6.7 se toma como 6) y uno menor que 1 se toma como 1. La "
        "tabla de parcelas del modo "
        "crece o se recorta al número indicado cuando se calcula o se abre el editor."));
    c.blocks << heading(2, QStringLiteral("Avisos al calcular"));
    c.blocks << p(QStringLiteral(
        "CALCULAR avisa una vez si algún dato de la planilla vale 0, y en Pastoreo Rotativo si "
        "alguna parcela tiene superficie, disponibilidad o crecimiento 0. Los avisos nunca "
        "detienen el cálculo: una división por 0 da 0 y el cálculo sigue. Un resultado negativo "
        "no es un error del programa: una permanencia negativa, por ejemplo, dice que el rodeo "
        "come menos de lo que crece la parcela (vea Solución de problemas)."));
    c.blocks << manualFigure(QStringLiteral("mensaje-cero"), 300,
                             QStringLiteral("El aviso de datos en cero."));
    return c;
}

ManualChapter manualExamplesChapter()
{
    ManualChapter c;
    c.title = QStringLiteral("Los ejemplos");
    c.blocks << p(QStringLiteral(
        "Cada uno de los ocho modos trae un ejemplo resuelto. «Cargar Ejemplo» escribe sus datos "
        "en la planilla de entrada del modo que se muestra (y en Pastoreo Rotativo, también su "
        "tabla de parcelas) después de confirmar que se perderán los datos escritos; luego basta "
        "pulsar CALCULAR. «Ver Ejemplo» abre el documento de ejemplos resueltos, donde el modo n "
        "está en la página n, con el planteo del problema, las cuentas escritas paso a paso y lo "
        "que significa el resultado."));
    QList<QStringList> rows;
    for (const CalculationMode &mode : calculationModes()) {
        const Example &data = example(mode.number);
        QStringList values;
        for (std::size_t i = 0; i < mode.inputRows.size() && i < data.values.size(); ++i) {
            values << QStringLiteral("%1=%2").arg(mode.inputRows[i].variable.trimmed(),
                                                  plainNumber(data.values[i], 2));
        }
        if (!data.paddocks.empty())
            values << QStringLiteral("%1 parcelas").arg(data.paddocks.size());
        rows << QStringList{QString::number(mode.number), mode.key,
                            values.join(QStringLiteral(", "))};
    }
    c.blocks << table(QStringLiteral("Los datos de los ejemplos"),
                      {QStringLiteral("Modo"), QStringLiteral("Clave"), QStringLiteral("Datos")},
                      rows, {}, 3);
    c.blocks << p(QStringLiteral(
        "Los mismos ejemplos sirven en la línea de órdenes (<code>tovel-calc 8 --example</code>) "
        "y son los que muestran las figuras de este manual. Para volver a una planilla vacía use "
        "el botón Borrar."));
    c.blocks << heading(2, QStringLiteral("Los visores de documentos"));
    c.blocks << p(QStringLiteral(
        "Los artículos, los ejemplos y este manual se leen en ventanas propias que no bloquean "
        "la ventana principal. Cada visor conserva su tamaño, su lugar y su página mientras el "
        "programa está abierto; cerrarlo solo lo oculta."));
    c.blocks << manualFigure(QStringLiteral("visor"), 470,
                             QStringLiteral("El visor de los ejemplos en la página del modo 8."));
    c.blocks << table(
        QString(), {QStringLiteral("Para"), QStringLiteral("Use")},
        {{QStringLiteral("Ampliar o reducir"),
          QStringLiteral("los botones + y −, Ctrl++ y Ctrl+−, o Ctrl con la rueda del ratón")},
         {QStringLiteral("Ajustar la página"),
          QStringLiteral("la lista de zoom: Automático, Ancho de página o Página entera; Ctrl+0 "
                         "vuelve a Automático")},
         {QStringLiteral("Ir a una página"),
          QStringLiteral("escribir el número en el cuadro de página y pulsar Intro")},
         {QStringLiteral("Buscar"),
          QStringLiteral("Ctrl+F y el texto; F3 y Mayús+F3 pasan de un resultado a otro, que se "
                         "marcan en la página")},
         {QStringLiteral("Ver el índice"),
          QStringLiteral("el botón Índice muestra los capítulos al lado de la página; un clic "
                         "lleva a cada uno")},
         {QStringLiteral("Imprimir"),
          QStringLiteral("el botón de la impresora o Ctrl+P, por el mismo diálogo que los "
                         "informes")}});
    return c;
}

ManualChapter manualPaddocksChapter()
{
    ManualChapter c;
    c.title = QStringLiteral("Los editores de parcelas");
    c.blocks << p(QStringLiteral(
        "Cada modo de Pastoreo Rotativo tiene su tabla de parcelas: nombre, superficie (ha), "
        "disponibilidad (kg MS/ha) y crecimiento (kg MS/ha/día) de cada parcela. El botón "
        "«EDITAR Parcelas» abre la tabla del modo que se muestra en una ventana que hay que "
        "cerrar (con ACEPTAR o con el botón de cierre) para volver a la página. Las parcelas se "
        "llaman «Parcela 1», «Parcela 2»… según su lugar en la tabla."));
    c.blocks << manualFigure(QStringLiteral("editor-parcelas"), 470,
                             QStringLiteral("El editor de parcelas del modo DIFERENTE con las "
                                            "parcelas del ejemplo."));
    c.blocks << p(QStringLiteral(
        "En el modo IGUAL todas las parcelas tienen la disponibilidad y el crecimiento de la "
        "planilla de entrada, y en el editor solo se escribe la superficie. En el modo DIFERENTE "
        "cada parcela tiene sus propias cifras. Las celdas se editan como en las planillas "
        "(Intro, F2, Tab, Esc), con los mismos límites; Esc nunca cierra la ventana. Si se "
        "cambió algún valor, al cerrar el editor los resultados del modo se ponen en 0."));
    c.blocks << heading(2, QStringLiteral("Copiar y pegar desde una hoja de cálculo"));
    c.blocks << p(QStringLiteral(
        "<b>Ctrl+C</b> copia las celdas elegidas como texto con tabuladores, listo para pegar en "
        "una hoja de cálculo. <b>Ctrl+V</b> pega un bloque copiado de una hoja de cálculo a partir "
        "de la celda elegida: cada línea es una parcela y cada columna un campo. Si el bloque "
        "tiene más líneas que la tabla, la tabla crece con parcelas nuevas. El menú del botón "
        "derecho ofrece Copiar y Pegar. Un bloque con un valor no "
        "válido no se pega y el programa dice cuál es y en qué línea."));
    c.blocks << heading(2, QStringLiteral("Importar y exportar una lista CSV"));
    c.blocks << p(QStringLiteral(
        "«Importar…» lee una lista de parcelas de un archivo CSV o de texto (el formato está en "
        "el capítulo de formatos de archivo) y reemplaza la tabla; el número de parcelas pasa a "
        "ser el del archivo. Nada cambia si el archivo tiene errores: el programa los lista con "
        "su número de línea. En el modo IGUAL se toman solo las superficies, y un aviso lo dice "
        "si el archivo traía otras cifras. «Exportar…» escribe la tabla en un archivo CSV que "
        "puede abrirse en una hoja de cálculo o volver a importarse."));
    return c;
}

} // namespace tovel
