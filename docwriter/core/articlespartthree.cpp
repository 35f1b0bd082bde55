// Part III of the articles: reading results together, adjusting the plan
// through the seasons, common mistakes, and the bibliography. The words are
// in resources/documents/articulos-parte3.md and bibliografia.md.

#include "app/core/exampledata.h"
#include "app/core/grazingmodel.h"
#include "budget/core/budgetinputs.h"
#include "budget/core/seasontable.h"
#include "calc/core/calculation.h"
#include "calc/core/calculationmodes.h"
#include "calc/core/paddocktable.h"
#include "docwriter/core/articlesdocument.h"
#include "docwriter/core/documenttext.h"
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

const DocumentText &text()
{
    return DocumentText::file(QStringLiteral("articulos-parte3.md"));
}

QString pageSeventeen()
{
    return text().html(QStringLiteral("página 17"),
                       TextValues()
                           .html(QStringLiteral("apertura"),
                                 partOpening(QStringLiteral("Parte III"),
                                             QString::fromUtf8(ARTICLES_PART_THREE_TITLE)))
                           .html(QStringLiteral("cuadro1"), seasonTable()),
                       articlesTextStyle());
}

QString pageEighteen()
{
    return text().html(
        QStringLiteral("página 18"),
        TextValues()
            .text(QStringLiteral("balance.consumo"), plainNumber(HerdCategory::DEFAULT_INTAKE))
            .text(QStringLiteral("temporada.descansoMinimo"),
                  plainNumber(SeasonSettings::DEFAULT_MINIMUM_REST))
            .text(QStringLiteral("temporada.descansoMaximo"),
                  plainNumber(SeasonSettings::DEFAULT_MAXIMUM_REST)),
        articlesTextStyle());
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
