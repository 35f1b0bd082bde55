// Part I of the articles: the bases of controlled grazing and how each figure
// of a plan is measured in the field. The words are in
// resources/documents/articulos-parte1.md; the tables are computed here.

#include "app/core/grazingmodel.h"
#include "calc/core/calculation.h"
#include "calc/core/calculationmodes.h"
#include "app/core/paddocktable.h"
#include "docwriter/core/articlesdocument.h"
#include "docwriter/core/documenttext.h"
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

const DocumentText &text()
{
    return DocumentText::file(QStringLiteral("articulos-parte1.md"));
}

QString pageOne()
{
    return text().html(QStringLiteral("página 1"),
                       TextValues().html(QStringLiteral("apertura"),
                                         partOpening(QStringLiteral("Parte I"),
                                                     QString::fromUtf8(ARTICLES_PART_ONE_TITLE))),
                       articlesTextStyle());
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
    return text().html(QStringLiteral("página 2"),
                       TextValues().html(QStringLiteral("cuadro2"), offerTable()),
                       articlesTextStyle());
}

QString restTable()
{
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
    return padded(QStringLiteral("Cuadro 3: Permanencia media (días) según el descanso y el "
                                 "número de potreros iguales"),
                  headers, rows, {0, 1, 2, 3, 4, 5});
}

QString pageThree()
{
    return text().html(
        QStringLiteral("página 3"),
        TextValues()
            .text(QStringLiteral("permanencia.60dias.6potreros"), articleFigure(meanStay(60, 6)))
            .text(QStringLiteral("permanencia.60dias.21potreros"), articleFigure(meanStay(60, 21)))
            .html(QStringLiteral("cuadro3"), restTable()),
        articlesTextStyle());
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
    rows << QStringList{QStringLiteral("Media"), QString(),
                        plainNumber(sum / double(grams.size()), 1)};
    return padded(QStringLiteral("Cuadro 4: Planilla de un muestreo con diez marcos de "
                                 "0.25 m² (pesos secos supuestos, a modo de ejemplo)"),
                  {QStringLiteral("Marco"), QStringLiteral("Materia seca (g)"),
                   QStringLiteral("Disponibilidad (kg MS/ha)")},
                  rows, {0, 1, 2});
}

QString pageFour()
{
    return text().html(QStringLiteral("página 4"),
                       TextValues().html(QStringLiteral("cuadro4"), quadratTable()),
                       articlesTextStyle());
}

QString pageFive()
{
    return text().html(QStringLiteral("página 5"), {}, articlesTextStyle());
}

QString pageSix()
{
    return text().html(QStringLiteral("página 6"), {}, articlesTextStyle());
}

} // namespace

QStringList articlesPartOne()
{
    return {pageOne(), pageTwo(), pageThree(), pageFour(), pageFive(), pageSix()};
}

} // namespace tovel
