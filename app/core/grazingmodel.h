#pragma once

#include <QString>

#include <vector>

namespace tovel {

// The shared grazing model: named numbers that every calculation mode copies
// its input sheet into, computes on, and copies its results out of.
// Names are upper case; lookups by name ignore letter case and surrounding
// blanks, so the sheet rows' "MSi " and "sup_potrero" reach MSI and SUP_POTRERO.
class GrazingModel
{
public:
    // Program-wide variables, in the order the reset assigns them.
    double PV = 0;
    double NOF = 0;
    double MS_HORA = 0;
    double NRO_HORAS = 0;
    double UTILIZACION = 0;
    double DIAS_PERIODO = 0;
    double MSI = 0;
    double CRECIMIENTO = 0;
    double DESCANSO = 0;
    double PERMANENCIA = 0;
    double SUP_POTRERO = 0;
    double NRO_POTREROS = 1;
    double NRO_ANIM = 0;
    double CARGA_INST = 0;
    double CARGA_GLOBAL = 0;
    double ANIM_PARCELA = 0;
    double MSI_PROM = 0;
    double CRECIM_PROM = 0;
    double SUP_PARCELA = 0;
    double LR = 0;

    // Values only one calculation assigns and shows; nothing else reads them.
    double AREA_DIA = 0;
    double ANIM_HA_PERIODO = 0;
    double NRO_PARCELA = 0;

    // One entry per variable above: its name, its field, its default, and
    // whether the reset gives it that default (the three calculation values
    // are left alone).
    struct Variable
    {
        const char *name;
        double GrazingModel::*field;
        double defaultValue;
        bool programWide;
    };
    static const std::vector<Variable> &variables();

    // Gives the twenty program-wide variables their defaults (all 0 but the
    // paddock count, 1). The three calculation values are left alone.
    void RESTABLECER_VALORES_ORIGINALES_MODELO();

    // Reading or writing a name that is no variable throws RunTimeError.
    double value(const QString &name) const;
    void setValue(const QString &name, double value);
    static bool isVariable(const QString &name);
    // The variable's name as the model spells it ("MSi " gives "MSI"); empty
    // for a name that is no variable.
    static QString canonicalName(const QString &name);
};

} // namespace tovel
