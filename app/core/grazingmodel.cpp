#include "app/core/grazingmodel.h"

#include "app/core/runtimeerror.h"

namespace tovel {

namespace {

using Variable = GrazingModel::Variable;

const Variable *find(const QString &name)
{
    const QString key = name.trimmed();
    for (const Variable &v : GrazingModel::variables()) {
        const QLatin1String candidate(v.name);
        // The length first: the comparison ignoring case is the costly part.
        if (key.size() == candidate.size() && key.compare(candidate, Qt::CaseInsensitive) == 0)
            return &v;
    }
    return nullptr;
}

const Variable &lookUp(const QString &name)
{
    const Variable *v = find(name);
    if (!v)
        throw RunTimeError(QStringLiteral("Variable no definida: %1").arg(name.trimmed()));
    return *v;
}

} // namespace

const std::vector<Variable> &GrazingModel::variables()
{
    static const std::vector<Variable> table = {
        {"PV", &GrazingModel::PV, 0, true},
        {"NOF", &GrazingModel::NOF, 0, true},
        {"MS_HORA", &GrazingModel::MS_HORA, 0, true},
        {"NRO_HORAS", &GrazingModel::NRO_HORAS, 0, true},
        {"UTILIZACION", &GrazingModel::UTILIZACION, 0, true},
        {"DIAS_PERIODO", &GrazingModel::DIAS_PERIODO, 0, true},
        {"MSI", &GrazingModel::MSI, 0, true},
        {"CRECIMIENTO", &GrazingModel::CRECIMIENTO, 0, true},
        {"DESCANSO", &GrazingModel::DESCANSO, 0, true},
        {"PERMANENCIA", &GrazingModel::PERMANENCIA, 0, true},
        {"SUP_POTRERO", &GrazingModel::SUP_POTRERO, 0, true},
        {"NRO_POTREROS", &GrazingModel::NRO_POTREROS, 1, true},
        {"NRO_ANIM", &GrazingModel::NRO_ANIM, 0, true},
        {"CARGA_INST", &GrazingModel::CARGA_INST, 0, true},
        {"CARGA_GLOBAL", &GrazingModel::CARGA_GLOBAL, 0, true},
        {"ANIM_PARCELA", &GrazingModel::ANIM_PARCELA, 0, true},
        {"MSI_PROM", &GrazingModel::MSI_PROM, 0, true},
        {"CRECIM_PROM", &GrazingModel::CRECIM_PROM, 0, true},
        {"SUP_PARCELA", &GrazingModel::SUP_PARCELA, 0, true},
        {"LR", &GrazingModel::LR, 0, true},
        {"AREA_DIA", &GrazingModel::AREA_DIA, 0, false},
        {"ANIM_HA_PERIODO", &GrazingModel::ANIM_HA_PERIODO, 0, false},
        {"NRO_PARCELA", &GrazingModel::NRO_PARCELA, 0, false},
    };
    return table;
}

void GrazingModel::RESTABLECER_VALORES_ORIGINALES_MODELO()
{
    for (const Variable &v : variables()) {
        if (v.programWide)
            this->*v.field = v.defaultValue;
    }
}

double GrazingModel::value(const QString &name) const
{
    return this->*lookUp(name).field;
}

void GrazingModel::setValue(const QString &name, double value)
{
    this->*lookUp(name).field = value;
}

bool GrazingModel::isVariable(const QString &name)
{
    return find(name) != nullptr;
}

QString GrazingModel::canonicalName(const QString &name)
{
    const Variable *v = find(name);
    return v ? QLatin1String(v->name) : QString();
}

} // namespace tovel
