// Part II of the articles: the four grazing systems, each with its inputs,
// results and warnings, and a farm case worked by the program's calculation.
// The words are in resources/documents/articulos-parte2.md; the figures and
// the tables of the cases are computed here.

#include "app/core/quantityformat.h"
#include "calc/core/calculation.h"
#include "calc/core/calculationmodes.h"
#include "docwriter/core/articlesdocument.h"
#include "docwriter/core/documenttext.h"
#include "docwriter/core/htmlblocks.h"
#include "docwriter/core/workedexample.h"

#include <cmath>

namespace tovel {

namespace {

QString cell(const QString &tag, const QString &text, bool right, int span = 1)
{
    return QStringLiteral("<%1 align=\"%2\"%3>%4</%1>")
        .arg(tag, right ? QStringLiteral("right") : QStringLiteral("left"),
             span > 1 ? QStringLiteral(" colspan=\"%1\"").arg(span) : QString(), escaped(text));
}

QString tableStart(const QString &caption)
{
    return QStringLiteral("<p class=\"caption\">") + escaped(caption)
           + QStringLiteral("</p><table width=\"100%\" cellspacing=\"0\" cellpadding=\"%1\" "
                            "border=\"1\">")
                 .arg(ARTICLES_CELL_PADDING);
}

// The data and results of one or two worked cases as the sheets show them,
// one column of figures per case.
QString caseTable(const QString &caption, const QList<const WorkedExample *> &cases,
                  const QStringList &names)
{
    QString html = tableStart(caption);
    html += QStringLiteral("<tr>") + cell(QStringLiteral("th"), QString(), false);
    for (const QString &name : names)
        html += cell(QStringLiteral("th"), name, true);
    html += cell(QStringLiteral("th"), QStringLiteral("Unidad"), false) + QStringLiteral("</tr>");

    // Rows by description, in the order the cases' sheets list them.
    auto group = [&](const QString &title, bool results) {
        QString rows = QStringLiteral("<tr>")
                       + cell(QStringLiteral("th"), title, false, int(cases.size()) + 2)
                       + QStringLiteral("</tr>");
        QStringList order;
        QStringList units;
        for (const WorkedExample *worked : cases) {
            const RowList &list = results ? worked->mode.resultRows : worked->mode.inputRows;
            for (const SheetRow &row : list) {
                if (!order.contains(row.description)) {
                    order << row.description;
                    units << documentUnit(row.unit);
                }
            }
        }
        for (int i = 0; i < order.size(); ++i) {
            rows += QStringLiteral("<tr>") + cell(QStringLiteral("td"), order[i], false);
            for (const WorkedExample *worked : cases) {
                QString shown = QStringLiteral("—");
                const RowList &list = results ? worked->mode.resultRows : worked->mode.inputRows;
                for (std::size_t r = 0; r < list.size(); ++r) {
                    if (list[r].description == order[i])
                        shown = results ? worked->result.results[r].shown.trimmed()
                                        : formatQuantity(worked->result.inputs[r]).trimmed();
                }
                rows += cell(QStringLiteral("td"), shown, true);
            }
            rows += cell(QStringLiteral("td"), units[i], false) + QStringLiteral("</tr>");
        }
        return rows;
    };
    html += group(QStringLiteral("Datos"), false);
    html += group(QStringLiteral("Resultados"), true);
    return html + QStringLiteral("</table>") + afterTable();
}

QString fig(double value)
{
    return articleFigure(value);
}

QString whole(double value)
{
    return QString::number(static_cast<long long>(std::floor(value + 1e-9)));
}

QString num(double value)
{
    return plainNumber(value);
}

double resultOf(const CalculationResult &result, const QString &variable)
{
    for (const ResultLine &line : result.results) {
        if (line.variable.compare(variable, Qt::CaseInsensitive) == 0)
            return line.value;
    }
    return 0;
}

const DocumentText &text()
{
    return DocumentText::file(QStringLiteral("articulos-parte2.md"));
}

QString page(int number, const TextValues &values = {})
{
    return text().html(QStringLiteral("página %1").arg(number), values, articlesTextStyle());
}

QString pageSeven()
{
    return page(7, TextValues().html(QStringLiteral("apertura"),
                                     partOpening(QStringLiteral("Parte II"),
                                                 QString::fromUtf8(ARTICLES_PART_TWO_TITLE))));
}

QString pageEight()
{
    const WorkedExample carga(1);
    const WorkedExample stay(2);
    const double growth = 30;
    const CalculationResult lush = stay.variant(QStringLiteral("CRECIMIENTO"), growth);
    const double pv = stay.inputValue(QStringLiteral("PV"));
    const double nof = stay.inputValue(QStringLiteral("NOF"));
    const double stocking = stay.resultValue(QStringLiteral("CARGA_INST"));
    const double offered = pv * stocking * nof / 100;
    const double balance = growth * 100 / (pv * nof);
    const double area = stay.inputValue(QStringLiteral("SUP_POTRERO"));
    TextValues values = exampleFigures(carga);
    values.add(exampleFigures(stay))
        .text(QStringLiteral("caso.crecimientoAlto"), num(growth))
        .text(QStringLiteral("caso.permanenciaNegativa"),
              fig(resultOf(lush, QStringLiteral("PERMANENCIA"))))
        .text(QStringLiteral("caso.ofertaPorHa"), num(offered))
        .text(QStringLiteral("caso.cargaDeEquilibrio"), fig(balance))
        .text(QStringLiteral("caso.vacasDeEquilibrio"), whole(balance * area))
        .html(
            QStringLiteral("cuadro2"),
            caseTable(QStringLiteral("Cuadro 2: Los dos casos de nivel de oferta forrajera"),
                      {&carga, &stay},
                      {QStringLiteral("Novillos (CARGA)"), QStringLiteral("Vacas (PERMANENCIA)")}));
    return page(8, values);
}

QString pageNine()
{
    return page(9);
}

QString pageTen()
{
    const WorkedExample carga(3);
    const WorkedExample area(4);
    const double perDay =
        carga.inputValue(QStringLiteral("MS_HORA")) * carga.inputValue(QStringLiteral("NRO_HORAS"));
    const double dailyArea = area.resultValue(QStringLiteral("AREA_DIA"));
    TextValues values = exampleFigures(carga);
    values.add(exampleFigures(area))
        .text(QStringLiteral("caso.consumoDiario"), num(perDay))
        .text(QStringLiteral("caso.metrosDiarios"), whole(dailyArea * 10000 + 0.5))
        .html(QStringLiteral("cuadro4"),
              caseTable(QStringLiteral("Cuadro 4: El verdeo en los dos modos del pastoreo por "
                                       "horas"),
                        {&carga, &area}, {QStringLiteral("CARGA"), QStringLiteral("SUPERFICIE")}));
    return page(10, values);
}

QString pageEleven()
{
    return page(11);
}

QString pageTwelve()
{
    const WorkedExample carga(5);
    const WorkedExample area(6);
    TextValues values = exampleFigures(carga);
    values.add(exampleFigures(area))
        .html(QStringLiteral("cuadro6"),
              caseTable(
                  QStringLiteral("Cuadro 6: Los dos casos de pastoreo en franjas"), {&carga, &area},
                  {QStringLiteral("Vacas (CARGA)"), QStringLiteral("Corderos (SUPERFICIE)")}));
    return page(12, values);
}

QString pageThirteen()
{
    return page(13);
}

QString paddockRows(const WorkedExample &worked, bool letters)
{
    QList<QStringList> rows;
    for (std::size_t i = 0; i < worked.paddocks.size(); ++i) {
        const Paddock &p = worked.paddocks[i];
        const QString name =
            letters
                ? QStringLiteral("Parcela %1").arg(QChar(QLatin1Char('A' + static_cast<char>(i))))
                : QStringLiteral("Parcela %1").arg(i + 1);
        rows << QStringList{name,
                            formatQuantity(p.area).trimmed(),
                            formatQuantity(p.availability).trimmed(),
                            formatQuantity(p.growth).trimmed(),
                            plainNumber(worked.offers[i], 0),
                            formatQuantity(worked.stays[i]).trimmed()};
    }
    return table(QString(),
                 {QStringLiteral("Parcela"), QStringLiteral("Superficie (ha)"),
                  QStringLiteral("Disponibilidad (kg MS/ha)"),
                  QStringLiteral("Crecimiento (kg MS/ha/día)"), QStringLiteral("Oferta (kg MS)"),
                  QStringLiteral("Permanencia (días)")},
                 rows, {1, 2, 3, 4, 5}, ARTICLES_CELL_PADDING);
}

QString paddockTable(const QString &caption, const WorkedExample &worked, bool letters)
{
    return QStringLiteral("<p class=\"caption\">") + escaped(caption) + QStringLiteral("</p>")
           + paddockRows(worked, letters) + afterTable();
}

QString pageFourteen()
{
    const WorkedExample worked(7);
    QStringList entries;
    double day = 0;
    for (std::size_t i = 1; i < worked.stays.size(); ++i) {
        day += worked.stays[i - 1];
        entries << QStringLiteral("a la %1 el día %2")
                       .arg(QChar(QLatin1Char('A' + static_cast<char>(i))))
                       .arg(fig(day));
    }
    TextValues values = exampleFigures(worked);
    values.text(QStringLiteral("ejemplo7.parcelaA.superficie"), num(worked.paddocks[0].area))
        .text(QStringLiteral("ejemplo7.parcelaA.disponibilidad"),
              num(worked.paddocks[0].availability))
        .text(QStringLiteral("ejemplo7.parcelaA.crecimiento"), num(worked.paddocks[0].growth))
        .text(QStringLiteral("ejemplo7.entradas"), entries.join(QStringLiteral(", ")))
        .text(QStringLiteral("ejemplo7.vuelta"), fig(day + worked.stays.back()))
        .html(QStringLiteral("cuadro7"),
              paddockTable(QStringLiteral("Cuadro 7: Parcelas del caso de disponibilidad igual, "
                                          "con su oferta y su permanencia"),
                           worked, true));
    return page(14, values);
}

QString resultsTable(const QString &caption, const WorkedExample &a, const WorkedExample &b)
{
    QList<QStringList> rows;
    for (std::size_t i = 0; i < a.result.results.size(); ++i) {
        const ResultLine &line = a.result.results[i];
        const QString name = line.variable.isEmpty()
                                 ? QStringLiteral("Permanencia en la parcela %1 (%2)")
                                       .arg(i - 5)
                                       .arg(QChar(QLatin1Char('A' + static_cast<char>(i - 6))))
                                 : line.description;
        rows << QStringList{name, line.shown.trimmed(),
                            i < b.result.results.size() ? b.result.results[i].shown.trimmed()
                                                        : QString(),
                            documentUnit(line.unit)};
    }
    return table(caption,
                 {QStringLiteral("Resultado"), QStringLiteral("IGUAL"), QStringLiteral("DIFERENTE"),
                  QStringLiteral("Unidad")},
                 rows, {1, 2}, ARTICLES_CELL_PADDING)
           + afterTable();
}

QString pageFifteen()
{
    const WorkedExample equal(7);
    const WorkedExample different(8);
    TextValues values = exampleFigures(equal);
    values.add(exampleFigures(different))
        .html(QStringLiteral("cuadro8"),
              paddockTable(QStringLiteral("Cuadro 8: Parcelas del caso de disponibilidad "
                                          "diferente"),
                           different, false))
        .html(QStringLiteral("cuadro9"),
              resultsTable(QStringLiteral("Cuadro 9: Resultados de los dos casos rotativos"), equal,
                           different));
    return page(15, values);
}

QString pageSixteen()
{
    return page(16);
}

} // namespace

QStringList articlesPartTwo()
{
    return {pageSeven(),  pageEight(),    pageNine(),     pageTen(),     pageEleven(),
            pageTwelve(), pageThirteen(), pageFourteen(), pageFifteen(), pageSixteen()};
}

} // namespace tovel
