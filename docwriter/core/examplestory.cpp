#include "docwriter/core/examplestory.h"

#include "app/core/quantityformat.h"
#include "calc/core/calculationmodes.h"
#include "docwriter/core/documenttext.h"
#include "docwriter/core/htmlblocks.h"
#include "docwriter/core/workedexample.h"

#include <cmath>

namespace tovel {

namespace {

// A result in running text: as the sheet shows it, without ".00" on a whole
// number ("21 franjas", "108 ha").
QString prose(double value)
{
    QString text = formatQuantity(value);
    if (text.endsWith(QLatin1String(".00")))
        text.chop(3);
    return text;
}

QString whole(double value)
{
    return QString::number(static_cast<long long>(std::floor(value + 1e-9)));
}

// The example's own figures and those its story adds, under "ejemploN.".
class Figures
{
public:
    explicit Figures(const WorkedExample &worked)
        : m_prefix(QStringLiteral("ejemplo%1.").arg(worked.mode.number)),
          m_values(exampleFigures(worked))
    {}

    Figures &set(const QString &name, const QString &text)
    {
        m_values.text(m_prefix + name, text);
        return *this;
    }

    // The three parts of the story, from the example's sections of the text.
    ExampleStory story(int number) const
    {
        const DocumentText &text = DocumentText::file(QStringLiteral("ejemplos.md"));
        const QString section = QStringLiteral("ejemplo%1.").arg(number);
        return {text.line(section + QStringLiteral("problema"), m_values),
                text.line(section + QStringLiteral("significado"), m_values),
                text.line(section + QStringLiteral("después"), m_values)};
    }

private:
    QString m_prefix;
    TextValues m_values;
};

double resultOf(const CalculationResult &result, const QString &variable)
{
    for (const ResultLine &line : result.results) {
        if (line.variable.compare(variable, Qt::CaseInsensitive) == 0)
            return line.value;
    }
    return 0;
}

ExampleStory forageAllowanceCarga(const WorkedExample &w)
{
    const double halfStay = w.inputValue(QStringLiteral("PERMANENCIA")) / 2;
    const CalculationResult shorter = w.variant(QStringLiteral("PERMANENCIA"), halfStay);
    Figures f(w);
    f.set(QStringLiteral("ENTEROS"), whole(w.resultValue(QStringLiteral("ANIM_PARCELA"))))
        .set(QStringLiteral("DIARIO"), plainNumber(w.inputValue(QStringLiteral("PV"))
                                                   * w.inputValue(QStringLiteral("NOF")) / 100))
        .set(QStringLiteral("MEDIA"), plainNumber(halfStay))
        .set(QStringLiteral("OTRA"), prose(resultOf(shorter, QStringLiteral("ANIM_PARCELA"))));
    return f.story(w.mode.number);
}

ExampleStory forageAllowancePermanencia(const WorkedExample &w)
{
    const double herd = w.inputValue(QStringLiteral("NRO_ANIM"));
    const double larger = std::round(herd * 4 / 3);
    const CalculationResult more = w.variant(QStringLiteral("NRO_ANIM"), larger);
    const double stocking = w.resultValue(QStringLiteral("CARGA_INST"));
    const double demand =
        w.inputValue(QStringLiteral("PV")) * stocking * w.inputValue(QStringLiteral("NOF")) / 100;
    Figures f(w);
    f.set(QStringLiteral("ENTEROS"), whole(w.resultValue(QStringLiteral("PERMANENCIA"))))
        .set(QStringLiteral("PIDEN"), plainNumber(demand, 2))
        .set(QStringLiteral("NETO"),
             plainNumber(demand - w.inputValue(QStringLiteral("CRECIMIENTO")), 2))
        .set(QStringLiteral("MAS"), plainNumber(larger))
        .set(QStringLiteral("OTRA"), prose(resultOf(more, QStringLiteral("PERMANENCIA"))));
    return f.story(w.mode.number);
}

ExampleStory hourlyCarga(const WorkedExample &w)
{
    const double hours = w.inputValue(QStringLiteral("NRO_HORAS"));
    const CalculationResult longer = w.variant(QStringLiteral("NRO_HORAS"), hours + 1);
    const double msi = w.inputValue(QStringLiteral("MSI"));
    const double growth = w.inputValue(QStringLiteral("CRECIMIENTO"));
    const double days = w.inputValue(QStringLiteral("DIAS_PERIODO"));
    const double grown = msi + growth * days;
    Figures f(w);
    f.set(QStringLiteral("ENTEROS"), whole(w.resultValue(QStringLiteral("NRO_ANIM"))))
        .set(QStringLiteral("PRODUCE"), plainNumber(grown))
        .set(QStringLiteral("APROVECHA"),
             plainNumber(grown * w.inputValue(QStringLiteral("UTILIZACION")) / 100))
        .set(QStringLiteral("COME"),
             plainNumber(w.inputValue(QStringLiteral("MS_HORA")) * hours * days))
        .set(QStringLiteral("HORAS"), plainNumber(hours + 1))
        .set(QStringLiteral("OTRA"), prose(resultOf(longer, QStringLiteral("NRO_ANIM"))));
    return f.story(w.mode.number);
}

ExampleStory hourlySuperficie(const WorkedExample &w)
{
    const double hours = w.inputValue(QStringLiteral("NRO_HORAS"));
    const CalculationResult longer = w.variant(QStringLiteral("NRO_HORAS"), hours + 1);
    Figures f(w);
    f.set(QStringLiteral("M2"), plainNumber(w.resultValue(QStringLiteral("AREA_DIA")) * 10000, 0))
        .set(QStringLiteral("HORAS"), plainNumber(hours + 1))
        .set(QStringLiteral("OTRA"), prose(resultOf(longer, QStringLiteral("SUP_POTRERO"))));
    return f.story(w.mode.number);
}

ExampleStory stripCarga(const WorkedExample &w)
{
    const double doubleStay = w.inputValue(QStringLiteral("PERMANENCIA")) * 2;
    const CalculationResult longer = w.variant(QStringLiteral("PERMANENCIA"), doubleStay);
    Figures f(w);
    f.set(QStringLiteral("ENTEROS"), whole(w.resultValue(QStringLiteral("ANIM_PARCELA"))))
        .set(QStringLiteral("DOBLE"), plainNumber(doubleStay))
        .set(QStringLiteral("FRANJAS"), prose(resultOf(longer, QStringLiteral("NRO_PARCELA"))))
        .set(QStringLiteral("OTRA"), prose(resultOf(longer, QStringLiteral("ANIM_PARCELA"))));
    return f.story(w.mode.number);
}

ExampleStory stripSuperficie(const WorkedExample &w)
{
    const double halfStay = w.inputValue(QStringLiteral("PERMANENCIA")) / 2;
    const CalculationResult shorter = w.variant(QStringLiteral("PERMANENCIA"), halfStay);
    Figures f(w);
    f.set(QStringLiteral("MEDIA"), plainNumber(halfStay))
        .set(QStringLiteral("FRANJA"), prose(resultOf(shorter, QStringLiteral("SUP_PARCELA"))))
        .set(QStringLiteral("FRANJAS"), prose(resultOf(shorter, QStringLiteral("NRO_PARCELA"))))
        .set(QStringLiteral("TOTAL"), prose(resultOf(shorter, QStringLiteral("SUP_POTRERO"))));
    return f.story(w.mode.number);
}

ExampleStory rotational(const WorkedExample &w)
{
    std::size_t shortest = 0;
    std::size_t longest = 0;
    for (std::size_t i = 1; i < w.stays.size(); ++i) {
        if (w.stays[i] < w.stays[shortest])
            shortest = i;
        if (w.stays[i] > w.stays[longest])
            longest = i;
    }
    Figures f(w);
    f.set(QStringLiteral("ENTEROS"), whole(w.resultValue(QStringLiteral("NRO_ANIM"))))
        .set(QStringLiteral("PERMANENCIA"), prose(w.model.PERMANENCIA))
        .set(QStringLiteral("CORTA"), prose(w.stays.empty() ? 0 : w.stays[shortest]))
        .set(QStringLiteral("LARGA"), prose(w.stays.empty() ? 0 : w.stays[longest]))
        .set(QStringLiteral("PCORTA"), QString::number(shortest + 1))
        .set(QStringLiteral("PLARGA"), QString::number(longest + 1));
    return f.story(w.mode.number);
}

} // namespace

ExampleStory exampleStory(const WorkedExample &worked)
{
    switch (worked.mode.number) {
    case 1:
        return forageAllowanceCarga(worked);
    case 2:
        return forageAllowancePermanencia(worked);
    case 3:
        return hourlyCarga(worked);
    case 4:
        return hourlySuperficie(worked);
    case 5:
        return stripCarga(worked);
    case 6:
        return stripSuperficie(worked);
    default:
        return rotational(worked);
    }
}

} // namespace tovel
