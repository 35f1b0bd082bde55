#pragma once

#include <QString>

#include <optional>

namespace tovel {

// The animal units advisers count a herd in. Each has a reference live weight;
// an animal of weight PV counts (PV / reference)^0.75 units, its metabolic
// weight against the reference's.
enum class AnimalUnit {
    EV, // equivalente vaca, 400 kg
    UG, // unidad ganadera, 380 kg
    UA, // unidad animal, 450 kg
    AU, // animal unit, 1000 lb
};

// The reference live weight in kg: 400, 380, 450, 453.6.
double referenceWeight(AnimalUnit unit);

// "EV", "UG", "UA", "AU": the code written in plan files and tables.
QString unitCode(AnimalUnit unit);

// The unit spelt out for a person: "equivalente vaca (400 kg)".
QString unitDescription(AnimalUnit unit);

// The unit of a code, exactly as unitCode writes it; nullopt otherwise.
std::optional<AnimalUnit> unitFromCode(const QString &code);

// Units per head of an animal of `liveWeight` kg by metabolic weight; 0 for a
// weight of 0 or below.
double metabolicUnitsPerHead(double liveWeight, AnimalUnit unit);

} // namespace tovel
