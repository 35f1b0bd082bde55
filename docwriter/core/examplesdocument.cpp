#include "docwriter/core/examplesdocument.h"

#include "app/core/quantityformat.h"
#include "calc/core/calculationmodes.h"
#include "docwriter/core/htmlblocks.h"
#include "docwriter/core/workedexample.h"

namespace tovel {

namespace {

const QStringList sheetHeaders = {QStringLiteral("DESCRIPCION"), QStringLiteral("CANTIDAD"),
                                  QStringLiteral("UNIDAD")};

QString inputTable(const WorkedExample &worked)
{
    QList<QStringList> rows;
    const RowList &inputs = worked.mode.inputRows;
    for (std::size_t i = 0; i < inputs.size(); ++i)
        rows << QStringList{inputs[i].description, formatQuantity(worked.result.inputs[i]),
                            inputs[i].unit};
    return table(QString(), sheetHeaders, rows, {1});
}

QString paddockTable(const WorkedExample &worked)
{
    QList<QStringList> rows;
    for (std::size_t i = 0; i < worked.paddocks.size(); ++i) {
        const Paddock &p = worked.paddocks[i];
        rows << QStringList{p.name,
                            formatQuantity(p.area),
                            formatQuantity(p.availability),
                            formatQuantity(p.growth),
                            plainNumber(worked.offers[i]),
                            formatQuantity(worked.stays[i])};
    }
    return table(QString(),
                 {QStringLiteral("PARCELA"), QStringLiteral("SUPERFICIE (Ha)"),
                  QStringLiteral("DISP. (Kg MS/Ha)"), QStringLiteral("CRECIM. (Kg MS/Ha/Día)"),
                  QStringLiteral("OFERTA (Kg MS)"), QStringLiteral("PERMANENCIA (Días)")},
                 rows, {1, 2, 3, 4, 5});
}

QString formulaLines(const WorkedExample &worked, bool compact)
{
    // Compact: the formula and its numbers run on in one paragraph.
    const QString layout = compact
                               ? QStringLiteral("<tr><td><b>%1</b> = %2 = %3 = <b>%4</b></td></tr>")
                               : QStringLiteral("<tr><td><b>%1</b> = %2<br/>&nbsp;&nbsp;&nbsp;"
                                                "= %3 = <b>%4</b></td></tr>");
    QString html = QStringLiteral("<table class=\"formulas\" cellspacing=\"0\" cellpadding=\"1\">");
    for (const WorkedExample::Line &line : worked.lines()) {
        html += layout.arg(escaped(line.variable), escaped(line.expression),
                           escaped(line.withNumbers), escaped(line.value));
    }
    return html + QStringLiteral("</table>");
}

QString resultTable(const WorkedExample &worked)
{
    QList<QStringList> rows;
    for (const ResultLine &line : worked.result.results)
        rows << QStringList{line.description, line.shown, line.unit};
    return table(QString(), sheetHeaders, rows, {1});
}

} // namespace

QString examplePage(int number)
{
    const WorkedExample worked(number);
    QString html = QStringLiteral("<p class=\"running\">%1 &#8212; Ejemplo %2 de %3</p>")
                       .arg(escaped(QString::fromUtf8(EXAMPLES_DOCUMENT_TITLE)))
                       .arg(number)
                       .arg(calculationModes().size());
    html += heading(1, worked.mode.reportTitle);
    if (worked.mode.usesPaddocks()) {
        // Inputs and results side by side, the paddocks below them, then the
        // arithmetic: the rotational example then fits on its one page.
        html += QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"0\"><tr>"
                               "<td width=\"48%\">");
        html += heading(2, QStringLiteral("Datos de entrada")) + inputTable(worked);
        html += QStringLiteral("</td><td width=\"4%\"></td><td width=\"48%\">");
        html += heading(2, QStringLiteral("Resultados")) + resultTable(worked);
        html += QStringLiteral("</td></tr></table>");
        html += heading(2, QStringLiteral("Parcelas"));
        html += paddockTable(worked);
        html += heading(2, QStringLiteral("Cálculo"));
        html += formulaLines(worked, true);
    } else {
        html += heading(2, QStringLiteral("Datos de entrada"));
        html += inputTable(worked);
        html += heading(2, QStringLiteral("Cálculo"));
        html += paragraph(
            QStringLiteral("Cada fórmula con los números del ejemplo, en el orden en que el "
                           "programa la evalúa; los valores intermedios se usan sin redondear."));
        html += formulaLines(worked, false);
        html += heading(2, QStringLiteral("Resultados"));
        html += resultTable(worked);
    }
    // The rotational pages carry two more tables: a smaller type keeps each
    // example on its one page.
    if (worked.mode.usesPaddocks()) {
        html.replace(QStringLiteral("cellpadding=\"3\""), QStringLiteral("cellpadding=\"1\""));
        return QStringLiteral("<div style=\"font-size: 9.5pt\">") + html + QStringLiteral("</div>");
    }
    return html;
}

QStringList examplesDocumentPages()
{
    QStringList pages;
    for (const CalculationMode &mode : calculationModes())
        pages << examplePage(mode.number);
    return pages;
}

} // namespace tovel
