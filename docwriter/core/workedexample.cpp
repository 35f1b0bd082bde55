#include "docwriter/core/workedexample.h"

#include "app/core/exampledata.h"
#include "calc/core/calculationmodes.h"
#include "docwriter/core/htmlblocks.h"
#include "docwriter/core/modeformulas.h"

#include <QStringList>

namespace tovel {

namespace {

// "16 + 20 + 15" or "1200 × (16 / 108) + ...": one term per paddock.
template <typename Term> QString overPaddocks(const PaddockTable &paddocks, Term term)
{
    QStringList terms;
    for (std::size_t i = 0; i < paddocks.size(); ++i)
        terms << term(i);
    return terms.join(QStringLiteral(" + "));
}

} // namespace

WorkedExample::WorkedExample(int number) : mode(calculationMode(number))
{
    const Example &data = example(number);
    paddocks = examplePaddockTable(data);
    result = computeMode(mode, model, data.values, paddocks);
    offers = result.offers;
    for (std::size_t i = mode.resultRows.size(); i < result.results.size(); ++i)
        stays.push_back(result.results[i].value);
}

std::vector<WorkedExample::Line> WorkedExample::lines() const
{
    std::vector<Line> out;
    const double total = model.SUP_POTRERO;
    double offerTotal = 0;
    for (double offer : offers)
        offerTotal += offer;

    for (const Formula &formula : modeFormulas(mode.number)) {
        Line line{formula.variable, formula.expression, QString(), QString()};
        const QString &v = formula.variable;
        const bool perPaddock = v.endsWith(QLatin1String("(i)"));
        if (perPaddock && (paddocks.empty() || offers.size() != paddocks.size()))
            continue;
        if (v == QLatin1String("SUP_POTRERO") && mode.usesPaddocks()) {
            line.withNumbers = overPaddocks(
                paddocks, [&](std::size_t i) { return plainNumber(paddocks[i].area); });
            line.value = plainNumber(model.SUP_POTRERO);
        } else if (v == QLatin1String("MSI_PROM") || v == QLatin1String("CRECIM_PROM")) {
            const bool availability = v == QLatin1String("MSI_PROM");
            line.withNumbers = overPaddocks(paddocks, [&](std::size_t i) {
                const Paddock &p = paddocks[i];
                return QStringLiteral("%1 × (%2 / %3)")
                    .arg(plainNumber(availability ? p.availability : p.growth), plainNumber(p.area),
                         plainNumber(total));
            });
            line.value = plainNumber(model.value(v));
        } else if (v == QLatin1String("OFERTA(i)")) {
            // Paddock 1 written out; the paddock table gives every one.
            const Paddock &p = paddocks.front();
            line.variable = QStringLiteral("OFERTA(1)");
            line.withNumbers = QStringLiteral("%1 × (%2 + %3 × %4)")
                                   .arg(plainNumber(p.area), plainNumber(p.availability),
                                        plainNumber(p.growth), plainNumber(model.PERMANENCIA));
            line.value = plainNumber(offers.front());
        } else if (v == QLatin1String("OFERTA_TOTAL")) {
            line.withNumbers =
                overPaddocks(paddocks, [&](std::size_t i) { return plainNumber(offers[i]); });
            line.value = plainNumber(offerTotal);
        } else if (v == QLatin1String("PERMANENCIA(i)")) {
            line.variable = QStringLiteral("PERMANENCIA(1)");
            line.withNumbers = QStringLiteral("(%1 × %2) / %3")
                                   .arg(plainNumber(model.LR), plainNumber(offers.front()),
                                        plainNumber(offerTotal));
            line.value = plainNumber(stays.front());
        } else {
            line.withNumbers = substituted(formula.expression, model);
            line.value = plainNumber(model.value(v));
        }
        out.push_back(line);
    }
    return out;
}

} // namespace tovel
