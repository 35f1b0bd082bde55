#include "budget/core/feedbudget.h"

#include "app/core/quantityformat.h"
#include "calc/core/safedivide.h"

#include <QDate>

#include <algorithm>

namespace tovel {

BudgetResult computeBudget(const BudgetInputs &inputs)
{
    BudgetResult result;
    double units = 0;
    for (const HerdCategory &c : inputs.herd) {
        result.head += c.head;
        result.dailyNeed += c.head * c.liveWeight * c.allowance / 100;
        units += c.head * unitsPerHead(c, inputs.unit);
    }
    result.meanUnitsPerHead = divide(units, result.head);
    result.unitsPerHa = divide(units, inputs.area);
    const double needPerHead = divide(result.dailyNeed, result.head);

    const double residual = inputs.residual * inputs.area;
    double pasture = inputs.openingAvailability * inputs.area;
    const QDate first(inputs.firstYear, inputs.firstMonth, 1);
    const int count = std::clamp(inputs.months, 0, BudgetInputs::MAX_MONTHS);
    result.months.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const QDate date = first.addMonths(i);
        BudgetMonth m;
        m.year = date.year();
        m.month = date.month();
        m.days = date.daysInMonth();
        m.growthRate = static_cast<std::size_t>(i) < inputs.growth.size()
                               ? inputs.growth[static_cast<std::size_t>(i)]
                               : 0.0;
        m.growth = m.growthRate * inputs.area * m.days;
        m.need = result.dailyNeed * m.days;
        m.balance = m.growth - m.need;
        m.balancePerHa = divide(m.balance, inputs.area);

        // Only the pasture above the residual can be grazed. When the month
        // starts above it this is the plain balance clipped at the residual;
        // when it starts below (a low opening), the herd eats nothing of it,
        // its whole need is the deficit and the growth stays on the paddocks.
        const double grazable = std::max(pasture + m.growth - residual, 0.0);
        if (m.need <= grazable) {
            pasture = pasture + m.growth - m.need;
        } else {
            m.deficit = m.need - grazable;
            pasture = pasture + m.growth - grazable;
        }
        m.pastureEnd = divide(pasture, inputs.area);
        m.daysAhead = divide(std::max(pasture - residual, 0.0), result.dailyNeed);
        m.carryingHead = divide(m.growthRate * inputs.area, needPerHead);
        m.carryingUnitsPerHa = divide(m.carryingHead * result.meanUnitsPerHead, inputs.area);
        result.deficitTotal += m.deficit;
        result.months.push_back(m);
    }

    if (inputs.area == 0)
        result.warnings << QStringLiteral("La superficie de pastoreo es 0: no hay pasto que "
                                          "ofrecer y toda la necesidad del rodeo es déficit.");
    if (result.dailyNeed == 0)
        result.warnings << QStringLiteral("El rodeo no tiene necesidad de forraje: faltan "
                                          "cabezas, peso vivo u oferta forrajera.");
    if (inputs.openingAvailability < inputs.residual)
        result.warnings << QStringLiteral("La disponibilidad inicial está por debajo del "
                                          "remanente: el rodeo no pastorea hasta superarlo.");
    return result;
}

QString monthKey(int year, int month)
{
    return QStringLiteral("%1-%2").arg(year, 4, 10, QLatin1Char('0')).arg(month, 2, 10, QLatin1Char('0'));
}

QString monthLabel(int year, int month)
{
    static const char *const names[] = {"Enero", "Febrero", "Marzo",     "Abril",   "Mayo",      "Junio",
                                        "Julio", "Agosto",  "Septiembre", "Octubre", "Noviembre", "Diciembre"};
    if (month < 1 || month > 12)
        return monthKey(year, month);
    return QString::fromLatin1(names[month - 1]) + QLatin1Char(' ') + QString::number(year);
}

QString budgetFigure(double value)
{
    return formatFixed(value, 24).trimmed();
}

QString budgetSummary(const BudgetResult &result)
{
    QStringList short_;
    for (const BudgetMonth &m : result.months) {
        if (m.deficit > 0)
            short_ << monthLabel(m.year, m.month);
    }
    if (short_.isEmpty())
        return QStringLiteral("Ningún mes queda en déficit: el pasto alcanza para el rodeo en "
                              "todo el período.");
    const QString months = short_.size() == 1
                                   ? QStringLiteral("Mes en déficit: ")
                                   : QStringLiteral("Meses en déficit (%1): ").arg(short_.size());
    return months + short_.join(QLatin1String(", ")) + QStringLiteral(". Total a suplementar: ")
           + budgetFigure(result.deficitTotal) + QStringLiteral(" Kg MS.");
}

} // namespace tovel
