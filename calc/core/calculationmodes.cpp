#include "calc/core/calculationmodes.h"

#include "app/core/runtimeerror.h"
#include "calc/core/forageallowance.h"
#include "calc/core/hourlygrazing.h"
#include "calc/core/rotationalgrazing.h"
#include "calc/core/stripgrazing.h"

namespace tovel {

namespace {

const QString kg = QStringLiteral("Kg");
const QString pctPv = QStringLiteral("% del PV");
const QString ha = QStringLiteral("Ha");
const QString kgMsHa = QStringLiteral("Kg MS/Ha");
const QString kgMsHaDia = QStringLiteral("Kg MS/Ha/día");
const QString dias = QStringLiteral("Días");
const QString animales = QStringLiteral("Animales");
const QString animalesHa = QStringLiteral("Animales/Ha");

const SheetRow pesoVivo{QStringLiteral("Peso vivo promedio de los animales"), QStringLiteral("PV"),
                        kg};
const SheetRow nof{QStringLiteral("Nivel de oferta forrajera (NOF)"), QStringLiteral("NOF"), pctPv};
const SheetRow supPotrero{QStringLiteral("Superficie total del potrero"),
                          QStringLiteral("sup_potrero"), ha};
const SheetRow disponibilidad{QStringLiteral("Disponibilidad de la pastura"), QStringLiteral("MSi"),
                              kgMsHa};
const SheetRow crecimiento{QStringLiteral("Crecimiento de la pastura"),
                           QStringLiteral("CRECIMIENTO"), kgMsHaDia};
const SheetRow nroAnimales{QStringLiteral("Número total de animales"), QStringLiteral("NRO_ANIM"),
                           animales};
const SheetRow consumoHora{QStringLiteral("Consumo por hora"), QStringLiteral("MS_hora"),
                           QStringLiteral("Kg MS/anim/hora")};
const SheetRow horas{QStringLiteral("Horas de pastoreo"), QStringLiteral("NRO_HORAS"),
                     QStringLiteral("Horas/día")};
const SheetRow utilizacion{QStringLiteral("Utilización de la pastura"),
                           QStringLiteral("UTILIZACION"), QStringLiteral("%")};
const SheetRow duracion{QStringLiteral("Duración del pastoreo por horas"),
                        QStringLiteral("DIAS_PERIODO"), dias};
const SheetRow descanso{QStringLiteral("Descanso de la pastura"), QStringLiteral("DESCANSO"), dias};
const SheetRow permanenciaFranja{QStringLiteral("Permanencia en cada franja"),
                                 QStringLiteral("PERMANENCIA"), dias};
const SheetRow cargaInst{QStringLiteral("Carga instantánea"), QStringLiteral("CARGA_INST"),
                         animalesHa};
const SheetRow largoRotacion{QStringLiteral("Largo de la rotación"), QStringLiteral("LR"), dias};
const SheetRow nroFranjas{QStringLiteral("Número de franjas"), QStringLiteral("NRO_PARCELA"),
                          QStringLiteral("Franjas")};
const SheetRow supFranja{QStringLiteral("Superficie de la franja"), QStringLiteral("SUP_PARCELA"),
                         ha};
const SheetRow cargaInstFranja{QStringLiteral("Carga instantánea (franja)"),
                               QStringLiteral("CARGA_INST"), animalesHa};
const SheetRow cargaGlobal{QStringLiteral("Carga global (potrero)"), QStringLiteral("CARGA_GLOBAL"),
                           animalesHa};
const SheetRow nroParcelas{QStringLiteral("Número total de parcelas"),
                           QStringLiteral("NRO_POTREROS"), QStringLiteral("Parcelas")};
const SheetRow descansoPromedio{QStringLiteral("Descanso promedio de la pastura"),
                                QStringLiteral("DESCANSO"), dias};

const RowList rotationalResults = {
    {QStringLiteral("Superficie total de las parcelas"), QStringLiteral("SUP_POTRERO"), ha},
    {QStringLiteral("Disponibilidad media de la pastura"), QStringLiteral("MSI_PROM"), kgMsHa},
    {QStringLiteral("Crecimiento medio de la pastura"), QStringLiteral("CRECIM_prom"), kgMsHaDia},
    {QStringLiteral("Animales por parcela"), QStringLiteral("NRO_ANIM"), animales},
    cargaGlobal,
    largoRotacion,
};

std::vector<CalculationMode> buildModes()
{
    const QString rotIgual =
        QStringLiteral("PASTOREO ROTATIVO: disponibilidad forrajera IGUAL en todas las parcelas");
    const QString rotDiferente = QStringLiteral(
        "PASTOREO ROTATIVO: disponibilidad forrajera DIFERENTE en todas las parcelas");
    return {
        {1,
         QStringLiteral("NOF_CARGA"),
         QStringLiteral("NOF"),
         1,
         QStringLiteral("CARGA"),
         QStringLiteral("NIVEL DE OFERTA FORRAJERA: determinación de la CARGA"),
         QStringLiteral("NIVEL DE OFERTA FORRAJERA: determinación de la CARGA"),
         {pesoVivo,
          nof,
          supPotrero,
          disponibilidad,
          crecimiento,
          {QStringLiteral("Tiempo de pastoreo"), QStringLiteral("PERMANENCIA"), dias}},
         {cargaInst,
          {QStringLiteral("Animales por potrero"), QStringLiteral("ANIM_PARCELA"), animales}},
         &formulasOnly<&computeForageAllowanceCarga>},
        {2,
         QStringLiteral("NOF_PERMANENCIA"),
         QStringLiteral("NOF"),
         2,
         QStringLiteral("PERMANENCIA"),
         QStringLiteral("NIVEL DE OFERTA FORRAJERA: determinación de la PERMANENCIA"),
         QStringLiteral("NIVEL DE OFERTA FORRAJERA: determinación de la PERMANENCIA"),
         {nroAnimales, pesoVivo, nof, supPotrero, disponibilidad, crecimiento},
         {cargaInst, {QStringLiteral("Tiempo de pastoreo"), QStringLiteral("PERMANENCIA"), dias}},
         &formulasOnly<&computeForageAllowancePermanencia>},
        {3,
         QStringLiteral("HORAS_CARGA"),
         QStringLiteral("HORAS"),
         1,
         QStringLiteral("CARGA"),
         QStringLiteral("PASTOREO POR HORAS: determinación de la CARGA"),
         QStringLiteral("PASTOREO POR HORAS: determinación de la CARGA"),
         {consumoHora, horas, supPotrero, disponibilidad, crecimiento, utilizacion, duracion},
         {{QStringLiteral("Carga"), QStringLiteral("ANIM_HA_PERIODO"),
           QStringLiteral("Anim/Ha/período")},
          {QStringLiteral("Animales por potrero"), QStringLiteral("NRO_ANIM"), animales}},
         &formulasOnly<&computeHourlyCarga>},
        {4,
         QStringLiteral("HORAS_SUPERFICIE"),
         QStringLiteral("HORAS"),
         2,
         QStringLiteral("SUPERFICIE"),
         QStringLiteral("PASTOREO POR HORAS: determinación de la SUPERFICIE"),
         QStringLiteral("PASTOREO POR HORAS: determinación de la SUPERFICIE"),
         {nroAnimales, consumoHora, horas, disponibilidad, crecimiento, utilizacion, duracion},
         {{QStringLiteral("Superficie diaria"), QStringLiteral("AREA_DIA"),
           QStringLiteral("Ha/día")},
          {QStringLiteral("Superficie total"), QStringLiteral("SUP_POTRERO"),
           QStringLiteral("Ha/período")}},
         &formulasOnly<&computeHourlySuperficie>},
        {5,
         QStringLiteral("FRANJA_CARGA"),
         QStringLiteral("FRANJA"),
         1,
         QStringLiteral("CARGA"),
         QStringLiteral("PASTOREO EN FRANJAS: determinación de la CARGA"),
         QStringLiteral("PASTOREO EN FRANJAS: determinación de la CARGA"),
         {pesoVivo, nof, supPotrero, disponibilidad, crecimiento, descanso, permanenciaFranja},
         {largoRotacion,
          nroFranjas,
          supFranja,
          {QStringLiteral("Animales por franja"), QStringLiteral("ANIM_PARCELA"), animales},
          cargaInstFranja,
          cargaGlobal},
         &formulasOnly<&computeStripCarga>},
        {6,
         QStringLiteral("FRANJA_SUPERFICIE"),
         QStringLiteral("FRANJA"),
         2,
         QStringLiteral("SUPERFICIE"),
         // The page title has always read "FRANJA" here; the report says "FRANJAS".
         QStringLiteral("PASTOREO EN FRANJA: determinación de la SUPERFICIE"),
         QStringLiteral("PASTOREO EN FRANJAS: determinación de la SUPERFICIE"),
         {nroAnimales,
          pesoVivo,
          nof,
          {QStringLiteral("Disponibilidad de la pastura"), QStringLiteral("MSi "), kgMsHa},
          crecimiento,
          descanso,
          permanenciaFranja},
         {largoRotacion,
          nroFranjas,
          supFranja,
          supPotrero,
          {QStringLiteral("Animales por franja"), QStringLiteral("NRO_ANIM"), animales},
          cargaInstFranja,
          cargaGlobal},
         &formulasOnly<&computeStripSuperficie>},
        {7,
         QStringLiteral("ROTATIVO_IGUAL"),
         QStringLiteral("ROTATIVO"),
         1,
         QStringLiteral("IGUAL"),
         rotIgual,
         rotIgual,
         {pesoVivo, nof, nroParcelas, disponibilidad, crecimiento, descansoPromedio},
         rotationalResults,
         &ROTATIVO_CALCULAR_DATOS},
        {8,
         QStringLiteral("ROTATIVO_DIFERENTE"),
         QStringLiteral("ROTATIVO"),
         2,
         QStringLiteral("DIFERENTE"),
         rotDiferente,
         rotDiferente,
         {pesoVivo, nof, nroParcelas, descansoPromedio},
         rotationalResults,
         &ROTATIVO_CALCULAR_DATOS},
    };
}

} // namespace

const std::vector<CalculationMode> &calculationModes()
{
    static const std::vector<CalculationMode> modes = buildModes();
    return modes;
}

const CalculationMode &calculationMode(int number)
{
    if (number < 1 || number > static_cast<int>(calculationModes().size()))
        throw RunTimeError(QStringLiteral("Modo de cálculo inexistente: %1").arg(number));
    return calculationModes()[number - 1];
}

const CalculationMode *findCalculationMode(const QString &key)
{
    for (const CalculationMode &mode : calculationModes()) {
        if (mode.key.compare(key.trimmed(), Qt::CaseInsensitive) == 0)
            return &mode;
    }
    return nullptr;
}

const RowList &rowList(const QString &name)
{
    static const QString suffix = QStringLiteral("_RESULTADO");
    const QString key = name.trimmed();
    const bool result = key.endsWith(suffix, Qt::CaseInsensitive);
    const CalculationMode *mode = findCalculationMode(result ? key.chopped(suffix.size()) : key);
    if (!mode)
        throw RunTimeError(QStringLiteral("Lista de filas no definida: %1").arg(key));
    return result ? mode->resultRows : mode->inputRows;
}

QString modeInWords(const QString &key)
{
    if (key.compare(QLatin1String("ROTATIVO_IGUAL"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Pastoreo rotativo, parcelas iguales");
    if (key.compare(QLatin1String("ROTATIVO_DIFERENTE"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Pastoreo rotativo, parcelas diferentes");
    return key;
}

} // namespace tovel
