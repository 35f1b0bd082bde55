#include "docwriter/core/modeformulas.h"

#include "app/core/grazingmodel.h"
#include "docwriter/core/htmlblocks.h"

#include <QRegularExpression>

namespace tovel {

namespace {

const QString forage = QStringLiteral("(MSI + CRECIMIENTO × PERMANENCIA)");

std::vector<Formula> stripRotation()
{
    return {
        {QStringLiteral("LR"), QStringLiteral("DESCANSO + PERMANENCIA")},
        {QStringLiteral("CARGA_INST"),
         QStringLiteral("(%1 / (PV × NOF × PERMANENCIA)) × 100").arg(forage)},
        {QStringLiteral("CARGA_GLOBAL"),
         QStringLiteral("(%1 / (PV × NOF × LR)) × 100").arg(forage)},
        {QStringLiteral("NRO_PARCELA"), QStringLiteral("DESCANSO / PERMANENCIA + 1")},
    };
}

std::vector<Formula> rotational()
{
    const QString meanForage = QStringLiteral("(MSI_PROM + CRECIM_PROM × PERMANENCIA)");
    return {
        {QStringLiteral("PERMANENCIA"), QStringLiteral("DESCANSO / (NRO_POTREROS − 1)")},
        {QStringLiteral("LR"), QStringLiteral("DESCANSO + PERMANENCIA")},
        {QStringLiteral("SUP_POTRERO"), QStringLiteral("Σ SUPERFICIE(i)")},
        {QStringLiteral("SUP_PARCELA"), QStringLiteral("SUP_POTRERO / NRO_POTREROS")},
        {QStringLiteral("MSI_PROM"), QStringLiteral("Σ DISP(i) × (SUPERFICIE(i) / SUP_POTRERO)")},
        {QStringLiteral("CRECIM_PROM"),
         QStringLiteral("Σ CRECIM(i) × (SUPERFICIE(i) / SUP_POTRERO)")},
        {QStringLiteral("OFERTA(i)"),
         QStringLiteral("SUPERFICIE(i) × (DISP(i) + CRECIM(i) × PERMANENCIA)")},
        {QStringLiteral("OFERTA_TOTAL"), QStringLiteral("Σ OFERTA(i)")},
        {QStringLiteral("CARGA_INST"),
         QStringLiteral("(%1 / ((PV × NOF) × PERMANENCIA)) × 100").arg(meanForage)},
        {QStringLiteral("CARGA_GLOBAL"),
         QStringLiteral("(%1 / ((PV × NOF) × LR)) × 100").arg(meanForage)},
        {QStringLiteral("NRO_ANIM"), QStringLiteral("CARGA_INST × SUP_PARCELA")},
        {QStringLiteral("PERMANENCIA(i)"), QStringLiteral("(LR × OFERTA(i)) / OFERTA_TOTAL")},
    };
}

} // namespace

std::vector<Formula> modeFormulas(int mode)
{
    switch (mode) {
    case 1:
        return {{QStringLiteral("CARGA_INST"),
                 QStringLiteral("(%1 / (PV × NOF × PERMANENCIA)) × 100").arg(forage)},
                {QStringLiteral("ANIM_PARCELA"), QStringLiteral("CARGA_INST × SUP_POTRERO")}};
    case 2:
        return {{QStringLiteral("CARGA_INST"), QStringLiteral("NRO_ANIM / SUP_POTRERO")},
                {QStringLiteral("PERMANENCIA"),
                 QStringLiteral("MSI / ((PV × CARGA_INST × NOF) / 100 − CRECIMIENTO)")}};
    case 3:
        return {{QStringLiteral("ANIM_HA_PERIODO"),
                 QStringLiteral("((MSI + CRECIMIENTO × DIAS_PERIODO) × (UTILIZACION / 100)) / "
                                "(MS_HORA × NRO_HORAS × DIAS_PERIODO)")},
                {QStringLiteral("NRO_ANIM"), QStringLiteral("ANIM_HA_PERIODO × SUP_POTRERO")}};
    case 4:
        return {{QStringLiteral("AREA_DIA"),
                 QStringLiteral("((MS_HORA × NRO_HORAS × NRO_ANIM) / ((MSI + CRECIMIENTO × "
                                "DIAS_PERIODO) × UTILIZACION)) × 100")},
                {QStringLiteral("SUP_POTRERO"), QStringLiteral("AREA_DIA × DIAS_PERIODO")}};
    case 5: {
        std::vector<Formula> formulas = stripRotation();
        formulas.push_back(
            {QStringLiteral("SUP_PARCELA"), QStringLiteral("SUP_POTRERO / NRO_PARCELA")});
        formulas.push_back(
            {QStringLiteral("ANIM_PARCELA"), QStringLiteral("SUP_PARCELA × CARGA_INST")});
        return formulas;
    }
    case 6: {
        std::vector<Formula> formulas = stripRotation();
        formulas.push_back(
            {QStringLiteral("SUP_PARCELA"), QStringLiteral("NRO_ANIM / CARGA_INST")});
        formulas.push_back(
            {QStringLiteral("SUP_POTRERO"), QStringLiteral("SUP_PARCELA × NRO_PARCELA")});
        return formulas;
    }
    case 7:
    case 8:
        return rotational();
    default:
        return {};
    }
}

QString substituted(const QString &expression, const GrazingModel &model,
                    const QHash<QString, int> &places)
{
    static const QRegularExpression name(QStringLiteral("\\b[A-Z][A-Z_]*\\b"));
    QString out;
    qsizetype from = 0;
    auto it = name.globalMatch(expression);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        // A per-paddock term such as OFERTA(i) is no model variable.
        const QString word = match.captured();
        if (!GrazingModel::isVariable(word))
            continue;
        out += expression.mid(from, match.capturedStart() - from);
        out += plainNumber(model.value(word), places.value(word, 4));
        from = match.capturedEnd();
    }
    return out + expression.mid(from);
}

} // namespace tovel
