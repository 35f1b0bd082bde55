// Part III of the articles: reading results together, adjusting the plan
// through the seasons, common mistakes, and the bibliography. The words are
// in resources/documents/articulos-parte3.md and bibliografia.md.

#include "app/core/exampledata.h"
#include "app/core/grazingmodel.h"
#include "budget/core/animalunit.h"
#include "budget/core/budgetinputs.h"
#include "budget/core/seasontable.h"
#include "calc/core/calculation.h"
#include "calc/core/calculationmodes.h"
#include "app/core/paddocktable.h"
#include "docwriter/core/articlesdocument.h"
#include "docwriter/core/documenttext.h"
#include "docwriter/core/htmlblocks.h"

#include <algorithm>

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

// The entry cover every season of the table starts from.
double seasonEntry()
{
    return example(7).values[3];
}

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
        // The entry cover comes back only if the rest regrows what was eaten
        // down to the residual.
        const double regrowth = plan.growth * plan.rest;
        rows << QStringList{QString::fromUtf8(plan.season),
                            plainNumber(plan.growth),
                            plainNumber(plan.rest),
                            articleFigure(model.PERMANENCIA),
                            articleFigure(model.LR),
                            articleFigure(model.NRO_ANIM),
                            articleFigure(model.CARGA_GLOBAL),
                            plainNumber(regrowth, 0),
                            plainNumber(std::max(0.0, inputs[3] - regrowth), 0)};
    }
    return table(QStringLiteral("Cuadro 1: El caso de las seis parcelas iguales con otros "
                                "crecimientos y descansos (cifras supuestas). Crecimiento en kg "
                                "MS/ha/día; descanso, permanencia y rotación en días; carga en "
                                "animales/ha; rebrote en el descanso y remanente para volver a la "
                                "entrada en kg MS/ha"),
                 {QStringLiteral("Época"), QStringLiteral("Crecimiento"),
                  QStringLiteral("Descanso"), QStringLiteral("Permanencia media"),
                  QStringLiteral("Rotación"), QStringLiteral("Animales por parcela"),
                  QStringLiteral("Carga global"), QStringLiteral("Rebrote"),
                  QStringLiteral("Remanente mínimo")},
                 rows, {1, 2, 3, 4, 5, 6, 7, 8}, ARTICLES_CELL_PADDING)
           + afterTable();
}

const DocumentText &text()
{
    return DocumentText::file(QStringLiteral("articulos-parte3.md"));
}

// The figures every page of the part may name.
TextValues partValues()
{
    const SeasonPlan &winter = seasonPlans[0];
    const double winterRegrowth = winter.growth * winter.rest;
    TextValues values;
    values
        .html(QStringLiteral("apertura"), partOpening(QStringLiteral("Parte III"),
                                                      QString::fromUtf8(ARTICLES_PART_THREE_TITLE)))
        .html(QStringLiteral("cuadro1"), seasonTable())
        .text(QStringLiteral("cuadro1.entrada"), plainNumber(seasonEntry()))
        .text(QStringLiteral("cuadro1.rebroteInvierno"), plainNumber(winterRegrowth, 0))
        .text(QStringLiteral("cuadro1.remanenteInvierno"),
              plainNumber(std::max(0.0, seasonEntry() - winterRegrowth), 0))
        .text(QStringLiteral("balance.consumo"), plainNumber(HerdCategory::DEFAULT_INTAKE))
        .text(QStringLiteral("balance.techo"), plainNumber(BudgetInputs::DEFAULT_CEILING))
        .text(QStringLiteral("temporada.descansoMinimo"),
              plainNumber(SeasonSettings::DEFAULT_MINIMUM_REST))
        .text(QStringLiteral("temporada.descansoMaximo"),
              plainNumber(SeasonSettings::DEFAULT_MAXIMUM_REST));
    for (AnimalUnit unit : {AnimalUnit::EV, AnimalUnit::UG, AnimalUnit::UA, AnimalUnit::AU})
        values.text(QStringLiteral("unidad.") + unitCode(unit),
                    plainNumber(referenceWeight(unit), 1));
    return values;
}

QString bibliographyPage()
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
    // Every page of the text file in order, then the bibliography.
    const TextValues values = partValues();
    QStringList pages;
    for (const QString &section : text().sections())
        pages << text().html(section, values, articlesTextStyle());
    return pages << bibliographyPage();
}

} // namespace tovel
