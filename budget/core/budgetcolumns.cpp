#include "budget/core/budgetcolumns.h"

#include "budget/core/feedbudget.h"

namespace tovel {

QString budgetColumnTitle(int column)
{
    switch (column) {
    case COL_MES:
        return QStringLiteral("Mes");
    case COL_DIAS:
        return QStringLiteral("Días");
    case COL_CRECIMIENTO_DIA:
        return QStringLiteral("Crecimiento");
    case COL_CRECIMIENTO:
        return QStringLiteral("Crecimiento del mes");
    case COL_NECESIDAD:
        return QStringLiteral("Consumo");
    case COL_SUPLEMENTO:
        return QStringLiteral("Suplemento");
    case COL_CONSUMIDO:
        return QStringLiteral("Pastoreado");
    case COL_BALANCE:
        return QStringLiteral("Balance");
    case COL_BALANCE_HA:
        return QStringLiteral("Balance por ha");
    case COL_PASTO_FINAL:
        return QStringLiteral("Pasto al final");
    case COL_DEFICIT:
        return QStringLiteral("Déficit");
    case COL_EXCEDENTE:
        return QStringLiteral("Excedente");
    case COL_DIAS_OFERTA:
        return QStringLiteral("Días de oferta");
    case COL_CARGA_CABEZAS:
        return QStringLiteral("Carga posible");
    case COL_CARGA_UNIDADES:
        return QStringLiteral("Carga posible");
    }
    return {};
}

QString budgetColumnUnit(int column, AnimalUnit unit)
{
    switch (column) {
    case COL_MES:
        return {};
    case COL_DIAS:
        return QStringLiteral("Días");
    case COL_CRECIMIENTO_DIA:
        return QStringLiteral("kg MS/ha/día");
    case COL_CRECIMIENTO:
    case COL_NECESIDAD:
    case COL_SUPLEMENTO:
    case COL_CONSUMIDO:
    case COL_BALANCE:
    case COL_DEFICIT:
    case COL_EXCEDENTE:
        return QStringLiteral("kg MS");
    case COL_BALANCE_HA:
    case COL_PASTO_FINAL:
        return QStringLiteral("kg MS/ha");
    case COL_DIAS_OFERTA:
        return QStringLiteral("Días");
    case COL_CARGA_CABEZAS:
        return QStringLiteral("Cabezas");
    case COL_CARGA_UNIDADES:
        return unitCode(unit) + QStringLiteral("/ha");
    }
    return {};
}

double budgetValue(const BudgetMonth &m, int column)
{
    switch (column) {
    case COL_MES:
    case COL_DIAS:
        return m.days;
    case COL_CRECIMIENTO_DIA:
        return m.growthRate;
    case COL_CRECIMIENTO:
        return m.growth;
    case COL_NECESIDAD:
        return m.need;
    case COL_SUPLEMENTO:
        return m.supplement;
    case COL_CONSUMIDO:
        return m.eaten;
    case COL_BALANCE:
        return m.balance;
    case COL_BALANCE_HA:
        return m.balancePerHa;
    case COL_PASTO_FINAL:
        return m.pastureEnd;
    case COL_DEFICIT:
        return m.deficit;
    case COL_EXCEDENTE:
        return m.surplus;
    case COL_DIAS_OFERTA:
        return m.daysAhead;
    case COL_CARGA_CABEZAS:
        return m.carryingHead;
    case COL_CARGA_UNIDADES:
        return m.carryingUnitsPerHa;
    }
    return 0;
}

QString budgetCell(const BudgetMonth &m, int column)
{
    if (column == COL_MES)
        return monthLabel(m.year, m.month);
    if (column == COL_DIAS)
        return QString::number(m.days);
    return budgetFigure(budgetValue(m, column));
}

} // namespace tovel
