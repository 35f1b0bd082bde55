#pragma once

#include <QString>

#include <optional>

namespace tovel {

// What a person may type as a quantity: up to five integer digits and two
// decimals, a minus sign only as the first character. Either "." or "," is the
// decimal point, so "4,5" is four and a half whatever the user's locale; no
// other character is allowed.
enum class TypedQuantity {
    Acceptable, // a figure, or text on the way to one ("", "-", "12.")
    Invalid,    // breaks the rules
};
TypedQuantity checkTypedQuantity(const QString &text);

// The figure a typed text stands for; nullopt when the text breaks the rules
// above. An empty text, "-" or "." stands for 0.
std::optional<double> typedQuantity(const QString &text);

// The acceptance rule every quantity cell applies: a negative figure is
// refused, anything else is accepted.
inline bool acceptableQuantity(double value)
{
    return !(value < 0);
}

// The range a quantity cell can hold: 0 to 99999.99.
inline constexpr double MAX_QUANTITY = 99999.99;

} // namespace tovel
