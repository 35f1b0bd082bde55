#pragma once

#include "budget/core/budgetinputs.h"

#include <QJsonObject>
#include <QString>

#include <optional>

namespace tovel {

// The feed budget as the "budget" object of a plan file:
//   {"firstMonth": "2026-07", "months": 12, "area": 108, "unit": "EV",
//    "openingAvailability": 1171.3, "residual": 1000, "ceiling": 3000,
//    "curve": "…", "growth": [...],
//    "herd": [{"name": "Rodeo", "head": 70, "liveWeight": 410,
//              "intake": 2.5, "supplement": 0, "unitsPerHead": null}]}
// `unitsPerHead` null means the metabolic-weight conversion; `curve` is left
// out for growth typed by hand; `supplement` (kg DM per head per day) reads as
// 0 when left out, `ceiling` as the default ceiling. A category supplemented
// differently each month adds "supplementByMonth": [...], one value per month.
QJsonObject budgetToJson(const BudgetInputs &inputs);

// Why a "budget" object was refused: the field, as a path from the plan's
// top ("budget.herd[2].liveWeight"), and the reason in Spanish.
struct BudgetJsonError
{
    QString field;
    QString reason;
    QString message() const { return field + QStringLiteral(": ") + reason; }
};

// Reads a "budget" object, checking everything: the fields' types, the first
// month, 1 to 24 months, one growth value (and one supplement by month, when
// given) per month, a known unit, and every
// quantity (area, availability, residual, ceiling, growth, head, live weight,
// intake, supplement, units per head) between 0 and 99999.99 with at most two
// decimals, as a sheet holds it. Fields it does not know are ignored.
// nullopt, with the reason in `error`, when something is wrong.
std::optional<BudgetInputs> budgetFromJson(const QJsonObject &object, BudgetJsonError *error);

} // namespace tovel
