#include "docwriter/core/examplesdocument.h"

#include "app/core/quantityformat.h"
#include "calc/core/calculationmodes.h"
#include "docwriter/core/examplestory.h"
#include "docwriter/core/htmlblocks.h"
#include "docwriter/core/workedexample.h"

namespace tovel {

namespace {

// Keeps each cell's text clear of its borders.
constexpr int cellPadding = 4;
// More rows than this in the data and result tables together put them side by side.
constexpr std::size_t sideBySideRows = 9;

const QStringList sheetHeaders = {QStringLiteral("Dato"), QStringLiteral("Valor"),
                                  QStringLiteral("Unidad")};

QString inputTable(const WorkedExample &worked)
{
    QList<QStringList> rows;
    const RowList &inputs = worked.mode.inputRows;
    for (std::size_t i = 0; i < inputs.size(); ++i)
        rows << QStringList{inputs[i].description, formatQuantity(worked.result.inputs[i]),
                            documentUnit(inputs[i].unit)};
    return table(QString(), sheetHeaders, rows, {1}, cellPadding);
}

QString paddockTable(const WorkedExample &worked)
{
    // Two header rows: the per-paddock names the formulas use, then units.
    const QStringList names = {QStringLiteral("i"),         QStringLiteral("SUPERFICIE(i)"),
                               QStringLiteral("DISP(i)"),   QStringLiteral("CRECIM(i)"),
                               QStringLiteral("OFERTA(i)"), QStringLiteral("PERMANENCIA(i)")};
    const QStringList units = {QStringLiteral("parcela"),  QStringLiteral("ha"),
                               QStringLiteral("kg MS/ha"), QStringLiteral("kg MS/ha/día"),
                               QStringLiteral("kg MS"),    QStringLiteral("días")};
    QString html = QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"%1\" "
                                  "border=\"1\">")
                       .arg(cellPadding);
    for (const QStringList *header : {&names, &units}) {
        html += QStringLiteral("<tr>");
        for (const QString &text : *header)
            html +=
                QStringLiteral("<th align=\"right\">") + escaped(text) + QStringLiteral("</th>");
        html += QStringLiteral("</tr>");
    }
    for (std::size_t i = 0; i < worked.paddocks.size(); ++i) {
        const Paddock &p = worked.paddocks[i];
        const QStringList cells = {QString::number(i + 1),         formatQuantity(p.area),
                                   formatQuantity(p.availability), formatQuantity(p.growth),
                                   plainNumber(worked.offers[i]),  formatQuantity(worked.stays[i])};
        html += QStringLiteral("<tr>");
        for (const QString &text : cells)
            html +=
                QStringLiteral("<td align=\"right\">") + escaped(text) + QStringLiteral("</td>");
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}

// A written-out line may wrap only before "=" or before an operator between
// the terms of a sum at the top level; an expression that is no sum there
// (a fraction times 100) may also wrap at its fraction bar and its top-level
// products. Every other blank is kept unbreakable so that no term is split.
QString breakingBetweenTerms(const QString &text)
{
    const QChar minus(0x2212);
    const QChar times(0x00D7);
    bool topLevelSum = false;
    int depth = 0;
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        depth += text[i] == QLatin1Char('(') ? 1 : text[i] == QLatin1Char(')') ? -1 : 0;
        if (depth == 0 && text[i] == QLatin1Char(' ')
            && (text[i + 1] == QLatin1Char('+') || text[i + 1] == minus))
            topLevelSum = true;
    }
    QString html;
    depth = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('('))
            ++depth;
        else if (c == QLatin1Char(')'))
            --depth;
        if (c != QLatin1Char(' ')) {
            html += QString(c).toHtmlEscaped();
            continue;
        }
        const QChar next = i + 1 < text.size() ? text[i + 1] : QChar();
        bool breakable = next == QLatin1Char('=');
        if (depth == 0 && (next == QLatin1Char('+') || next == minus))
            breakable = true;
        if (!topLevelSum
            && ((depth <= 1 && next == QLatin1Char('/')) || (depth == 0 && next == times)))
            breakable = true;
        html += breakable ? QStringLiteral(" ") : QStringLiteral("&nbsp;");
    }
    return html;
}

// Each formula, then its numbers below it; a short one runs the two on in
// one paragraph, wrapping between terms.
constexpr qsizetype shortLine = 80; // characters of the body's type on a line
QString formulaLines(const WorkedExample &worked)
{
    QString html;
    for (const WorkedExample::Line &line : worked.lines()) {
        const QString formula =
            QStringLiteral("<b>%1</b> %2")
                .arg(escaped(line.symbol),
                     breakingBetweenTerms(QStringLiteral("= ") + line.expression));
        // A per-paddock line names its paddock: OFERTA(1) = 16 × ...
        const bool perPaddock = line.variable != line.symbol;
        const QString numbers =
            QStringLiteral("%1 = <b>%2</b>")
                .arg(breakingBetweenTerms(perPaddock ? line.variable + QStringLiteral(" = ")
                                                           + line.withNumbers
                                                     : QStringLiteral("= ") + line.withNumbers),
                     escaped(line.value));
        // A short formula and its numbers fit on one line.
        const qsizetype length = line.symbol.size() + line.expression.size()
                                 + line.withNumbers.size() + line.value.size() + 9;
        if (length <= shortLine && line.reduced.isEmpty()) {
            html += QStringLiteral("<p class=\"compactformula\">%1%2%3</p>")
                        .arg(formula, perPaddock ? QStringLiteral("<br/>") : QStringLiteral(" "),
                             numbers);
        } else {
            // Room enough here for the worked parentheses as a step of their own.
            const QString steps =
                line.reduced.isEmpty()
                    ? numbers
                    : QStringLiteral("%1 %2 = <b>%3</b>")
                          .arg(breakingBetweenTerms(QStringLiteral("= ") + line.withNumbers),
                               breakingBetweenTerms(QStringLiteral("= ") + line.reduced),
                               escaped(line.value));
            html += QStringLiteral("<p class=\"formula\">%1</p><p class=\"numbers\">%2</p>")
                        .arg(formula, steps);
        }
    }
    return html;
}

QString resultTable(const WorkedExample &worked)
{
    QList<QStringList> rows;
    // The rotational stays are in the paddock table, beside their offers.
    for (std::size_t i = 0; i < worked.mode.resultRows.size(); ++i) {
        const ResultLine &line = worked.result.results[i];
        rows << QStringList{line.description, line.shown, documentUnit(line.unit)};
    }
    return table(QString(), sheetHeaders, rows, {1}, cellPadding);
}

QString exampleRunningLine(int number, bool continued)
{
    return QStringLiteral("<p class=\"running\">%1 &#8212; Ejemplo %2 de %3%4</p>")
        .arg(escaped(QString::fromUtf8(EXAMPLES_DOCUMENT_TITLE)))
        .arg(number)
        .arg(calculationModes().size())
        .arg(continued ? QStringLiteral(" (continuación)") : QString());
}

} // namespace

QStringList exampleBlocks(int number)
{
    const WorkedExample worked(number);
    const ExampleStory story = exampleStory(worked);
    // A short title breaks after its colon, so that its last word is not left
    // alone on a second line; the long rotational ones wrap with several.
    const QString title = worked.mode.reportTitle;
    const qsizetype colon = title.indexOf(QLatin1Char(':'));
    QStringList blocks;
    blocks << exampleRunningLine(number, false)
                  + (colon < 0 || worked.mode.usesPaddocks()
                         ? heading(1, title)
                         : QStringLiteral("<h1>%1<br/>%2</h1>")
                               .arg(escaped(title.left(colon + 1)),
                                    escaped(title.mid(colon + 1).trimmed())));
    blocks << heading(2, QStringLiteral("El problema")) + paragraphHtml(proseHtml(story.problem));
    // Data and results side by side when both are long.
    const bool sideBySide =
        worked.mode.inputRows.size() + worked.mode.resultRows.size() > sideBySideRows;
    if (sideBySide) {
        blocks << QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"0\" "
                                 "style=\"margin-top: 10px\"><tr><td width=\"49%\">")
                      + heading(2, QStringLiteral("Datos")) + inputTable(worked)
                      + QStringLiteral("</td><td width=\"2%\"></td><td width=\"49%\">")
                      + heading(2, QStringLiteral("Resultados")) + resultTable(worked)
                      + QStringLiteral("</td></tr></table>");
    } else {
        blocks << heading(2, QStringLiteral("Datos")) + inputTable(worked);
    }
    if (worked.mode.usesPaddocks())
        blocks << heading(2, QStringLiteral("Parcelas")) + paddockTable(worked);
    // The calculation stays whole on one page: its steps are checked by hand
    // from there.
    QString calculation = heading(2, QStringLiteral("Cálculo"));
    calculation += paragraph(QStringLiteral(
        "Las fórmulas en el orden en que el programa las evalúa, con los números del "
        "ejemplo; cada valor intermedio lleva los decimales necesarios para rehacer la "
        "cuenta a mano."));
    blocks << calculation + formulaLines(worked);
    if (!sideBySide)
        blocks << heading(2, QStringLiteral("Resultados")) + resultTable(worked);
    blocks << heading(2, QStringLiteral("Qué significa para el campo"))
                  + paragraphHtml(proseHtml(story.meaning));
    blocks << heading(2, QStringLiteral("Qué probar después"))
                  + paragraphHtml(proseHtml(story.next));
    return blocks;
}

QString exampleContinuation(int number, int fromPage)
{
    return exampleRunningLine(number, true)
           + heading(1, QStringLiteral("Ejemplo %1, continuación de la página %2")
                            .arg(number)
                            .arg(fromPage));
}

QString exampleCarriedOver(int toPage)
{
    return QStringLiteral("<p align=\"right\"><i>%1</i></p>")
        .arg(escaped(QStringLiteral("Sigue en la página %1.").arg(toPage)));
}

} // namespace tovel
