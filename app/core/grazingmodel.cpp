#include "app/core/grazingmodel.h"

#include "app/core/runtimeerror.h"

#include <array>
#include <utility>

namespace tovel {

namespace {

using Member = double GrazingModel::*;

const std::array<std::pair<const char *, Member>, 23> &variables()
{
    static const std::array<std::pair<const char *, Member>, 23> table = {{
        {"PV", &GrazingModel::PV},
        {"NOF", &GrazingModel::NOF},
        {"MS_HORA", &GrazingModel::MS_HORA},
        {"NRO_HORAS", &GrazingModel::NRO_HORAS},
        {"UTILIZACION", &GrazingModel::UTILIZACION},
        {"DIAS_PERIODO", &GrazingModel::DIAS_PERIODO},
        {"MSI", &GrazingModel::MSI},
        {"CRECIMIENTO", &GrazingModel::CRECIMIENTO},
        {"DESCANSO", &GrazingModel::DESCANSO},
        {"PERMANENCIA", &GrazingModel::PERMANENCIA},
        {"SUP_POTRERO", &GrazingModel::SUP_POTRERO},
        {"NRO_POTREROS", &GrazingModel::NRO_POTREROS},
        {"NRO_ANIM", &GrazingModel::NRO_ANIM},
        {"CARGA_INST", &GrazingModel::CARGA_INST},
        {"CARGA_GLOBAL", &GrazingModel::CARGA_GLOBAL},
        {"ANIM_PARCELA", &GrazingModel::ANIM_PARCELA},
        {"MSI_PROM", &GrazingModel::MSI_PROM},
        {"CRECIM_PROM", &GrazingModel::CRECIM_PROM},
        {"SUP_PARCELA", &GrazingModel::SUP_PARCELA},
        {"LR", &GrazingModel::LR},
        {"AREA_DIA", &GrazingModel::AREA_DIA},
        {"ANIM_HA_PERIODO", &GrazingModel::ANIM_HA_PERIODO},
        {"NRO_PARCELA", &GrazingModel::NRO_PARCELA},
    }};
    return table;
}

Member memberFor(const QString &name)
{
    const QString key = name.trimmed();
    for (const auto &[varName, member] : variables()) {
        if (key.compare(QLatin1String(varName), Qt::CaseInsensitive) == 0)
            return member;
    }
    return nullptr;
}

[[noreturn]] void unknownVariable(const QString &name)
{
    throw RunTimeError(QStringLiteral("Variable no definida: %1").arg(name.trimmed()));
}

} // namespace

void GrazingModel::RESTABLECER_VALORES_ORIGINALES_MODELO()
{
    PV = 0;
    NOF = 0;
    MS_HORA = 0;
    NRO_HORAS = 0;
    UTILIZACION = 0;
    DIAS_PERIODO = 0;
    MSI = 0;
    CRECIMIENTO = 0;
    DESCANSO = 0;
    PERMANENCIA = 0;
    SUP_POTRERO = 0;
    NRO_POTREROS = 1;
    NRO_ANIM = 0;
    CARGA_INST = 0;
    CARGA_GLOBAL = 0;
    ANIM_PARCELA = 0;
    MSI_PROM = 0;
    CRECIM_PROM = 0;
    SUP_PARCELA = 0;
    LR = 0;
}

double *GrazingModel::slot(const QString &name)
{
    const Member m = memberFor(name);
    return m ? &(this->*m) : nullptr;
}

const double *GrazingModel::slot(const QString &name) const
{
    const Member m = memberFor(name);
    return m ? &(this->*m) : nullptr;
}

double GrazingModel::value(const QString &name) const
{
    const double *p = slot(name);
    if (!p)
        unknownVariable(name);
    return *p;
}

void GrazingModel::setValue(const QString &name, double value)
{
    double *p = slot(name);
    if (!p)
        unknownVariable(name);
    *p = value;
}

bool GrazingModel::isVariable(const QString &name)
{
    return memberFor(name) != nullptr;
}

} // namespace tovel
