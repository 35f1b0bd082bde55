#include "budget/core/budgetjson.h"

#include "app/core/calendarrange.h"
#include "app/core/quantityformat.h"
#include "app/core/quantityinput.h"
#include "app/core/textlimits.h"
#include "budget/core/feedbudget.h"

#include <QJsonArray>
#include <QRegularExpression>

#include <cmath>

namespace tovel {

QJsonObject budgetToJson(const BudgetInputs &inputs)
{
    QJsonObject o;
    o.insert(QStringLiteral("firstMonth"), monthKey(inputs.firstYear, inputs.firstMonth));
    o.insert(QStringLiteral("months"), inputs.months);
    o.insert(QStringLiteral("area"), inputs.area);
    o.insert(QStringLiteral("unit"), unitCode(inputs.unit));
    o.insert(QStringLiteral("openingAvailability"), inputs.openingAvailability);
    o.insert(QStringLiteral("residual"), inputs.residual);
    o.insert(QStringLiteral("ceiling"), inputs.ceiling);
    if (!inputs.curve.isEmpty())
        o.insert(QStringLiteral("curve"), inputs.curve);
    QJsonArray growth;
    for (double g : inputs.growth)
        growth.append(g);
    o.insert(QStringLiteral("growth"), growth);
    QJsonArray herd;
    for (const HerdCategory &c : inputs.herd) {
        QJsonObject h;
        h.insert(QStringLiteral("name"), c.name);
        h.insert(QStringLiteral("head"), c.head);
        h.insert(QStringLiteral("liveWeight"), c.liveWeight);
        h.insert(QStringLiteral("intake"), c.intake);
        h.insert(QStringLiteral("supplement"), c.supplement);
        if (!c.supplementByMonth.empty()) {
            QJsonArray byMonth;
            for (double value : c.supplementByMonth)
                byMonth.append(value);
            h.insert(QStringLiteral("supplementByMonth"), byMonth);
        }
        h.insert(QStringLiteral("unitsPerHead"),
                 c.unitsPerHead ? QJsonValue(*c.unitsPerHead) : QJsonValue(QJsonValue::Null));
        herd.append(h);
    }
    o.insert(QStringLiteral("herd"), herd);
    return o;
}

namespace {

// Thrown inside the reader, caught at its top.
struct Refusal
{
    BudgetJsonError error;
};

[[noreturn]] void refuse(const QString &field, const QString &reason)
{
    throw Refusal{{field, reason}};
}

QJsonValue required(const QJsonObject &o, const QString &path, const char *name)
{
    const QJsonValue v = o.value(QLatin1String(name));
    if (v.isUndefined())
        refuse(path + QLatin1Char('.') + QLatin1String(name), QStringLiteral("falta el campo"));
    return v;
}

// A quantity as a sheet holds it.
double quantity(const QJsonValue &v, const QString &field)
{
    if (!v.isDouble())
        refuse(field, QStringLiteral("debe ser un número"));
    const double x = v.toDouble();
    if (x < 0)
        refuse(field, QStringLiteral("el valor es negativo"));
    if (x > MAX_QUANTITY)
        refuse(field, QStringLiteral("el valor es mayor que 99999.99"));
    if (shownQuantity(x) != x)
        refuse(field, QStringLiteral("el valor tiene más de dos decimales"));
    return x;
}

double quantityField(const QJsonObject &o, const QString &path, const char *name)
{
    return quantity(required(o, path, name), path + QLatin1Char('.') + QLatin1String(name));
}

int wholeNumber(const QJsonValue &v, const QString &field)
{
    if (!v.isDouble() || v.toDouble() != std::floor(v.toDouble()))
        refuse(field, QStringLiteral("debe ser un número entero"));
    const double x = v.toDouble();
    if (x < 1 || x > BudgetInputs::MAX_MONTHS)
        refuse(field, QStringLiteral("debe estar entre 1 y %1").arg(BudgetInputs::MAX_MONTHS));
    return static_cast<int>(x);
}

BudgetInputs read(const QJsonObject &o)
{
    const QString path = QStringLiteral("budget");
    BudgetInputs inputs;

    const QJsonValue first = required(o, path, "firstMonth");
    static const QRegularExpression monthPattern(QStringLiteral("^(\\d{4})-(\\d{2})$"));
    const QRegularExpressionMatch match = monthPattern.match(first.toString());
    if (!first.isString() || !match.hasMatch() || match.captured(2).toInt() < 1
        || match.captured(2).toInt() > 12 || match.captured(1).toInt() < 1)
        refuse(path + QStringLiteral(".firstMonth"),
               QStringLiteral("debe ser un mes escrito AAAA-MM, por ejemplo \"2026-07\""));
    if (!withinCalendarYears(match.captured(1).toInt()))
        refuse(path + QStringLiteral(".firstMonth"),
               QStringLiteral("debe ser un mes %1").arg(calendarYearsText()));
    inputs.firstYear = match.captured(1).toInt();
    inputs.firstMonth = match.captured(2).toInt();

    inputs.months = wholeNumber(required(o, path, "months"), path + QStringLiteral(".months"));
    inputs.area = quantityField(o, path, "area");

    const QJsonValue unit = required(o, path, "unit");
    const std::optional<AnimalUnit> known = unitFromCode(unit.toString());
    if (!unit.isString() || !known)
        refuse(path + QStringLiteral(".unit"),
               QStringLiteral("debe ser \"EV\", \"UG\", \"UA\" o \"AU\""));
    inputs.unit = *known;

    inputs.openingAvailability = quantityField(o, path, "openingAvailability");
    inputs.residual = quantityField(o, path, "residual");
    const QJsonValue ceiling = o.value(QLatin1String("ceiling"));
    if (!ceiling.isUndefined())
        inputs.ceiling = quantity(ceiling, path + QStringLiteral(".ceiling"));
    const QJsonValue curve = o.value(QLatin1String("curve"));
    if (!curve.isUndefined() && !curve.isNull()) {
        if (!curve.isString())
            refuse(path + QStringLiteral(".curve"), QStringLiteral("debe ser un texto"));
        inputs.curve = curve.toString();
    }

    const QJsonValue growth = required(o, path, "growth");
    if (!growth.isArray())
        refuse(path + QStringLiteral(".growth"), QStringLiteral("debe ser una lista de números"));
    const QJsonArray growthList = growth.toArray();
    if (growthList.size() != inputs.months)
        refuse(path + QStringLiteral(".growth"),
               QStringLiteral("tiene %1 valores y el balance tiene %2 meses")
                   .arg(growthList.size())
                   .arg(inputs.months));
    for (qsizetype i = 0; i < growthList.size(); ++i)
        inputs.growth.push_back(
            quantity(growthList.at(i), path + QStringLiteral(".growth[%1]").arg(i)));

    const QJsonValue herd = required(o, path, "herd");
    if (!herd.isArray())
        refuse(path + QStringLiteral(".herd"), QStringLiteral("debe ser una lista de categorías"));
    const QJsonArray herdList = herd.toArray();
    if (herdList.size() > BudgetInputs::MAX_CATEGORIES)
        refuse(path + QStringLiteral(".herd"),
               QStringLiteral("tiene más de %1 categorías").arg(BudgetInputs::MAX_CATEGORIES));
    for (qsizetype i = 0; i < herdList.size(); ++i) {
        const QString at = path + QStringLiteral(".herd[%1]").arg(i);
        if (!herdList.at(i).isObject())
            refuse(at, QStringLiteral("debe ser un objeto"));
        const QJsonObject h = herdList.at(i).toObject();
        HerdCategory c;
        const QJsonValue name = required(h, at, "name");
        if (!name.isString())
            refuse(at + QStringLiteral(".name"), QStringLiteral("debe ser un texto"));
        c.name = name.toString();
        if (c.name.size() > MAX_NAME_CHARACTERS)
            refuse(at + QStringLiteral(".name"),
                   QStringLiteral("tiene más de %1 caracteres").arg(MAX_NAME_CHARACTERS));
        c.head = quantityField(h, at, "head");
        c.liveWeight = quantityField(h, at, "liveWeight");
        c.intake = quantityField(h, at, "intake");
        const QJsonValue supplement = h.value(QLatin1String("supplement"));
        if (!supplement.isUndefined())
            c.supplement = quantity(supplement, at + QStringLiteral(".supplement"));
        // One value per month of the budget; left out: `supplement` every month.
        const QJsonValue byMonth = h.value(QLatin1String("supplementByMonth"));
        if (!byMonth.isUndefined() && !byMonth.isNull()) {
            const QString where = at + QStringLiteral(".supplementByMonth");
            if (!byMonth.isArray())
                refuse(where, QStringLiteral("debe ser una lista de números"));
            const QJsonArray list = byMonth.toArray();
            if (list.size() != inputs.months)
                refuse(where, QStringLiteral("tiene %1 valores y el balance tiene %2 meses")
                                  .arg(list.size())
                                  .arg(inputs.months));
            for (qsizetype k = 0; k < list.size(); ++k)
                c.supplementByMonth.push_back(
                    quantity(list.at(k), where + QStringLiteral("[%1]").arg(k)));
        }
        // Left out reads as null: the conversion by metabolic weight.
        const QJsonValue units = h.value(QLatin1String("unitsPerHead"));
        if (!units.isNull() && !units.isUndefined())
            c.unitsPerHead = quantity(units, at + QStringLiteral(".unitsPerHead"));
        inputs.herd.push_back(c);
    }
    return inputs;
}

} // namespace

std::optional<BudgetInputs> budgetFromJson(const QJsonObject &object, BudgetJsonError *error)
{
    try {
        return read(object);
    } catch (const Refusal &refusal) {
        if (error)
            *error = refusal.error;
        return std::nullopt;
    }
}

} // namespace tovel
