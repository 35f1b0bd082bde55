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
        result.dailyNeed += c.head * c.liveWeight * c.intake / 100;
        units += c.head * unitsPerHead(c, inputs.unit);
    }
    result.meanUnitsPerHead = divide(units, result.head);
    result.unitsPerHa = divide(units, inputs.area);
    const double needPerHead = divide(result.dailyNeed, result.head);

    const double residual = inputs.residual * inputs.area;
    const double ceiling = inputs.ceiling * inputs.area;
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
        // A supplement beyond the need is not eaten and feeds nothing.
        double dailySupplement = 0;
        for (const HerdCategory &c : inputs.herd)
            dailySupplement += c.head * c.supplementIn(static_cast<std::size_t>(i));
        m.supplement = std::min(dailySupplement * m.days, m.need);
        result.dailySupplement =
            i == 0 ? dailySupplement : std::max(result.dailySupplement, dailySupplement);
        result.dailySupplementLeast =
            i == 0 ? dailySupplement : std::min(result.dailySupplementLeast, dailySupplement);
        m.balance = m.growth - m.need;
        m.balancePerHa = divide(m.balance, inputs.area);

        // Only the pasture above the residual can be grazed; a month that
        // starts below it leaves its growth on the paddocks.
        const double standing = pasture + m.growth;
        const double grazable = std::max(standing - residual, 0.0);
        const double fromPasture = m.need - m.supplement;
        m.eaten = std::min(fromPasture, grazable);
        m.deficit = fromPasture - m.eaten;
        pasture = standing - m.eaten;
        if (pasture > ceiling) {
            m.surplus = pasture - ceiling;
            pasture = ceiling;
        }
        m.pastureEnd = divide(pasture, inputs.area);
        m.daysAhead = divide(std::max(pasture - residual, 0.0), result.dailyNeed);
        m.carryingHead = divide(m.growthRate * inputs.area, needPerHead);
        m.carryingUnitsPerHa = divide(m.carryingHead * result.meanUnitsPerHead, inputs.area);
        result.deficitTotal += m.deficit;
        result.surplusTotal += m.surplus;
        result.months.push_back(m);
    }

    if (inputs.area == 0)
        result.warnings << QStringLiteral("La superficie de pastoreo es 0: no hay pasto que "
                                          "ofrecer y toda la necesidad del rodeo es déficit.");
    if (result.dailyNeed == 0)
        result.warnings << QStringLiteral("El rodeo no tiene necesidad de forraje: faltan "
                                          "cabezas, peso vivo o consumo.");
    if (inputs.residual == 0)
        result.warnings << QStringLiteral("El remanente es 0: el balance supone que el rodeo "
                                          "come el pasto hasta el suelo. Indique el remanente "
                                          "que deja al salir de cada parcela.");
    if (inputs.openingAvailability < inputs.residual)
        result.warnings << QStringLiteral("La disponibilidad inicial está por debajo del "
                                          "remanente: el rodeo no pastorea hasta superarlo.");
    if (inputs.ceiling < inputs.residual)
        result.warnings << QStringLiteral("La cobertura máxima está por debajo del remanente: "
                                          "todo el pasto por encima de ella se cuenta como "
                                          "excedente.");
    return result;
}

QString monthKey(int year, int month)
{
    return QStringLiteral("%1-%2")
        .arg(year, 4, 10, QLatin1Char('0'))
        .arg(month, 2, 10, QLatin1Char('0'));
}

QString monthLabel(int year, int month)
{
    static const char *const names[] = {"Enero",      "Febrero", "Marzo",     "Abril",
                                        "Mayo",       "Junio",   "Julio",     "Agosto",
                                        "Septiembre", "Octubre", "Noviembre", "Diciembre"};
    if (month < 1 || month > 12)
        return monthKey(year, month);
    return QString::fromLatin1(names[month - 1]) + QLatin1Char(' ') + QString::number(year);
}

QString budgetFigure(double value)
{
    return formatFixed(value, 24).trimmed();
}

QString plannedSupplement(const BudgetResult &result)
{
    if (result.dailySupplementLeast == result.dailySupplement)
        return budgetFigure(result.dailySupplement);
    return QStringLiteral("%1 a %2").arg(budgetFigure(result.dailySupplementLeast),
                                         budgetFigure(result.dailySupplement));
}

QString categorySupplement(const HerdCategory &category)
{
    return category.supplementByMonth.empty() ? budgetFigure(category.supplement)
                                              : QStringLiteral("por mes");
}

QString headCount(double value)
{
    const QString figure = budgetFigure(value);
    return figure.endsWith(QLatin1String(".00")) ? figure.chopped(3) : figure;
}

namespace {

QString monthList(const BudgetResult &result, double BudgetMonth::*figure)
{
    QStringList months;
    for (const BudgetMonth &m : result.months) {
        if (m.*figure > 0)
            months << monthLabel(m.year, m.month);
    }
    return months.join(QLatin1String(", "));
}

int monthCount(const BudgetResult &result, double BudgetMonth::*figure)
{
    return static_cast<int>(std::count_if(result.months.begin(), result.months.end(),
                                          [&](const BudgetMonth &m) { return m.*figure > 0; }));
}

} // namespace

QString budgetSummary(const BudgetResult &result)
{
    QString words;
    const int short_ = monthCount(result, &BudgetMonth::deficit);
    if (short_ == 0) {
        words = QStringLiteral("Ningún mes queda en déficit: el pasto alcanza para el rodeo en "
                               "todo el período.");
    } else {
        words = (short_ == 1 ? QStringLiteral("Mes en déficit: ")
                             : QStringLiteral("Meses en déficit (%1): ").arg(short_))
                + monthList(result, &BudgetMonth::deficit)
                + (result.dailySupplement > 0
                       ? QStringLiteral(". Total a suplementar además del suplemento previsto: ")
                       : QStringLiteral(". Total a suplementar: "))
                + budgetFigure(result.deficitTotal) + QStringLiteral(" kg MS.");
    }
    const int over = monthCount(result, &BudgetMonth::surplus);
    if (over > 0) {
        words += (over == 1 ? QStringLiteral(" Mes con excedente: ")
                            : QStringLiteral(" Meses con excedente (%1): ").arg(over))
                 + monthList(result, &BudgetMonth::surplus)
                 + QStringLiteral(". Excedente sobre la cobertura máxima, para reservar como "
                                  "heno o silo: ")
                 + budgetFigure(result.surplusTotal) + QStringLiteral(" kg MS.");
    }
    return words;
}

} // namespace tovel
