#include "docwriter/core/workedexample.h"

#include "app/core/exampledata.h"
#include "calc/core/calculationmodes.h"
#include "docwriter/core/articlesdocument.h"
#include "docwriter/core/documenttext.h"
#include "docwriter/core/htmlblocks.h"
#include "docwriter/core/modeformulas.h"
#include "docwriter/core/writtenarithmetic.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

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

// The names an expression reads: model variables and per-paddock terms.
QStringList namesIn(const QString &expression)
{
    static const QRegularExpression name(QStringLiteral("\\b[A-Z][A-Z_]*(?:\\(i\\))?"));
    QStringList names;
    auto it = name.globalMatch(expression);
    while (it.hasNext())
        names << it.next().captured();
    return names;
}

// Each innermost parenthesis of numbers replaced by its value, written with
// `decimals`: "((1200 + 12 × 6) / (420 × 9.5 × 6)) × 100" gives
// "(1272 / 23940) × 100".
QString innermostWorked(const QString &expression, int decimals)
{
    static const QRegularExpression innermost(QStringLiteral("\\(([^()]*)\\)"));
    QString out;
    qsizetype from = 0;
    auto it = innermost.globalMatch(expression);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        const std::optional<double> value = evaluateWritten(m.captured(1));
        if (!value)
            continue;
        out += expression.mid(from, m.capturedStart() - from) + plainNumber(*value, decimals);
        from = m.capturedEnd();
    }
    return out + expression.mid(from);
}

// The worked form of a line with the fewest decimals that still gives its
// value by hand; empty when it would say nothing new.
QString reducedForm(const QString &withNumbers, const QString &value)
{
    for (int decimals = 4; decimals <= 10; ++decimals) {
        const QString reduced = innermostWorked(withNumbers, decimals);
        if (reduced == withNumbers || reduced == value)
            return QString();
        const std::optional<double> byHand = evaluateWritten(reduced);
        if (byHand && agreesWithWritten(*byHand, value))
            return reduced;
    }
    return QString();
}

int rowOf(const RowList &rows, const QString &variable)
{
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].variable.trimmed().compare(variable, Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return -1;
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

double WorkedExample::resultValue(const QString &variable) const
{
    const int row = rowOf(mode.resultRows, variable);
    return row < 0 ? model.value(variable) : result.results[std::size_t(row)].value;
}

double WorkedExample::inputValue(const QString &variable) const
{
    const int row = rowOf(mode.inputRows, variable);
    return row < 0 ? 0 : result.inputs[std::size_t(row)];
}

CalculationResult WorkedExample::variant(const QString &variable, double value) const
{
    std::vector<double> inputs = result.inputs;
    const int row = rowOf(mode.inputRows, variable);
    if (row >= 0)
        inputs[std::size_t(row)] = value;
    GrazingModel other;
    return computeMode(mode, other, inputs, paddocks);
}

std::vector<WorkedExample::Line> WorkedExample::lines() const
{
    // Start at four decimals; widen a reused value until every line can be
    // worked by hand from what it shows.
    QHash<QString, int> places;
    std::vector<Line> out;
    for (int pass = 0; pass < 12; ++pass) {
        std::vector<QStringList> uses;
        out = writtenLines(places, &uses);
        bool widened = false;
        QStringList earlier;
        for (std::size_t i = 0; i < out.size(); ++i) {
            const std::optional<double> byHand = evaluateWritten(out[i].withNumbers);
            if (!byHand || !agreesWithWritten(*byHand, out[i].value)) {
                for (const QString &name : uses[i]) {
                    if (earlier.contains(name) && places.value(name, 4) < 12) {
                        places[name] = places.value(name, 4) + 1;
                        widened = true;
                    }
                }
            }
            earlier << out[i].symbol;
        }
        if (!widened)
            break;
    }
    for (Line &line : out) {
        // Sums over the paddocks and per-paddock lines read better unreduced.
        if (!line.expression.contains(QChar(0x03A3)) && line.variable == line.symbol)
            line.reduced = reducedForm(line.withNumbers, line.value);
    }
    return out;
}

std::vector<WorkedExample::Line> WorkedExample::writtenLines(const QHash<QString, int> &places,
                                                             std::vector<QStringList> *uses) const
{
    std::vector<Line> out;
    const double total = model.SUP_POTRERO;
    double offerTotal = 0;
    for (double offer : offers)
        offerTotal += offer;
    const auto number = [&](const QString &name, double value) {
        return plainNumber(value, places.value(name, 4));
    };
    const QString offerName = QStringLiteral("OFERTA(i)");

    for (const Formula &formula : modeFormulas(mode.number)) {
        const QString &v = formula.variable;
        Line line{v, formula.expression, QString(), QString(), v, QString()};
        const bool perPaddock = v.endsWith(QLatin1String("(i)"));
        if (perPaddock && (paddocks.empty() || offers.size() != paddocks.size()))
            continue;
        if (v == QLatin1String("SUP_POTRERO") && mode.usesPaddocks()) {
            line.withNumbers = overPaddocks(
                paddocks, [&](std::size_t i) { return plainNumber(paddocks[i].area); });
            line.value = number(v, model.SUP_POTRERO);
        } else if (v == QLatin1String("MSI_PROM") || v == QLatin1String("CRECIM_PROM")) {
            const bool availability = v == QLatin1String("MSI_PROM");
            line.withNumbers = overPaddocks(paddocks, [&](std::size_t i) {
                const Paddock &p = paddocks[i];
                return QStringLiteral("%1 × (%2 / %3)")
                    .arg(plainNumber(availability ? p.availability : p.growth), plainNumber(p.area),
                         number(QStringLiteral("SUP_POTRERO"), total));
            });
            line.value = number(v, model.value(v));
        } else if (v == offerName) {
            // Paddock 1 written out; the paddock table gives every one.
            const Paddock &p = paddocks.front();
            line.variable = QStringLiteral("OFERTA(1)");
            line.withNumbers =
                QStringLiteral("%1 × (%2 + %3 × %4)")
                    .arg(plainNumber(p.area), plainNumber(p.availability), plainNumber(p.growth),
                         number(QStringLiteral("PERMANENCIA"), model.PERMANENCIA));
            line.value = number(v, offers.front());
        } else if (v == QLatin1String("OFERTA_TOTAL")) {
            line.withNumbers =
                overPaddocks(paddocks, [&](std::size_t i) { return number(offerName, offers[i]); });
            line.value = number(v, offerTotal);
        } else if (v == QLatin1String("PERMANENCIA(i)")) {
            line.variable = QStringLiteral("PERMANENCIA(1)");
            line.withNumbers =
                QStringLiteral("(%1 × %2) / %3")
                    .arg(number(QStringLiteral("LR"), model.LR), number(offerName, offers.front()),
                         number(QStringLiteral("OFERTA_TOTAL"), offerTotal));
            line.value = number(v, stays.front());
        } else {
            line.withNumbers = substituted(formula.expression, model, places);
            line.value = number(v, model.value(v));
        }
        out.push_back(line);
        if (uses)
            uses->push_back(namesIn(formula.expression));
    }
    return out;
}

TextValues exampleFigures(const WorkedExample &worked)
{
    TextValues values;
    const QString prefix = QStringLiteral("ejemplo%1.").arg(worked.mode.number);
    QStringList inputs;
    for (std::size_t r = 0; r < worked.mode.inputRows.size(); ++r) {
        const QString variable = worked.mode.inputRows[r].variable.trimmed().toUpper();
        inputs << variable;
        values.text(prefix + variable, plainNumber(worked.result.inputs[r]));
    }
    for (std::size_t r = 0; r < worked.mode.resultRows.size(); ++r) {
        const QString variable = worked.mode.resultRows[r].variable.trimmed().toUpper();
        if (variable.isEmpty())
            continue;
        const double value = worked.result.results[r].value;
        const QString name =
            prefix + variable
            + (inputs.contains(variable) ? QStringLiteral(".resultado") : QString());
        values.text(name, articleFigure(value));
        values.text(name + QStringLiteral(".entero"),
                    QString::number(static_cast<long long>(std::floor(value + 1e-9))));
    }
    const QString growthVariable =
        worked.mode.number == 8 ? QStringLiteral("CRECIM_PROM") : QStringLiteral("CRECIMIENTO");
    const QString entryVariable =
        worked.mode.number == 8 ? QStringLiteral("MSI_PROM") : QStringLiteral("MSI");
    const double growth = worked.mode.number == 8 ? worked.resultValue(growthVariable)
                                                  : worked.inputValue(growthVariable);
    const double entry = worked.mode.number == 8 ? worked.resultValue(entryVariable)
                                                 : worked.inputValue(entryVariable);
    if (inputs.contains(QStringLiteral("DESCANSO"))) {
        // What the rest grows back, and the residual that lets the pasture
        // return to the same entry cover on the next round.
        const double regrowth = growth * worked.inputValue(QStringLiteral("DESCANSO"));
        values.text(prefix + QStringLiteral("rebrote"), plainNumber(regrowth, 0));
        values.text(prefix + QStringLiteral("remanenteMinimo"),
                    plainNumber(std::max(0.0, entry - regrowth), 0));
    }
    if (worked.mode.key == QLatin1String("HORAS_SUPERFICIE")) {
        // The daily strip credits each hectare with the whole period's growth;
        // grazed once, the strip of day d has grown for d days only.
        const double daily = worked.inputValue(QStringLiteral("NRO_ANIM"))
                             * worked.inputValue(QStringLiteral("MS_HORA"))
                             * worked.inputValue(QStringLiteral("NRO_HORAS"));
        const double used = worked.inputValue(QStringLiteral("UTILIZACION")) / 100;
        const double total = worked.resultValue(QStringLiteral("SUP_POTRERO"));
        double covered = 0;
        double days = 0;
        while (daily > 0 && used > 0 && entry > 0 && covered < total && days < 100000) {
            const double strip = daily / ((entry + growth * days) * used);
            const double part = std::min(1.0, (total - covered) / strip);
            covered += strip * part;
            days += part;
        }
        values.text(prefix + QStringLiteral("primeraParcela"),
                    plainNumber(entry > 0 && used > 0 ? daily / (entry * used) * 10000 : 0, 0));
        values.text(prefix + QStringLiteral("unaPasada"), plainNumber(days, 0));
    }
    if (worked.mode.usesPaddocks()) {
        if (!worked.stays.empty()) {
            const auto [shortest, longest] =
                std::minmax_element(worked.stays.begin(), worked.stays.end());
            const double rotation = worked.resultValue(QStringLiteral("LR"));
            values.text(prefix + QStringLiteral("descansoMinimo"),
                        articleFigure(rotation - *longest));
            values.text(prefix + QStringLiteral("descansoMaximo"),
                        articleFigure(rotation - *shortest));
        }
        values.text(prefix + QStringLiteral("PERMANENCIA"),
                    articleFigure(worked.model.PERMANENCIA));
        double total = 0;
        for (std::size_t i = 0; i < worked.stays.size(); ++i) {
            values.text(prefix + QStringLiteral("permanencia%1").arg(i + 1),
                        articleFigure(worked.stays[i]));
            values.text(prefix + QStringLiteral("oferta%1").arg(i + 1),
                        plainNumber(worked.offers[i], 0));
            total += worked.offers[i];
        }
        values.text(prefix + QStringLiteral("ofertaTotal"), plainNumber(total, 0));
    }
    return values;
}

} // namespace tovel
