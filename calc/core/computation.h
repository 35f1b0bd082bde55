#pragma once

#include "app/core/paddocktable.h"

#include <vector>

namespace tovel {

class GrazingModel;

// What a mode's computation gives besides the model variables it sets. Only
// the rotational modes fill it: the stay in each paddock (days, in table
// order) and whether some paddock has an area, availability or growth of 0.
struct ModeOutcome
{
    std::vector<double> stays;
    // Each paddock's forage offer (kg DM) that the stays are shared out by.
    std::vector<double> offers;
    bool zeroPaddockData = false;
};

// The computation of one calculation mode over the model; the rotational
// modes also read their paddock table, the others ignore it.
using Computation = ModeOutcome (*)(GrazingModel &, const PaddockTable &);

// A mode whose formulas work on the model alone.
template <void (*Formulas)(GrazingModel &)>
ModeOutcome formulasOnly(GrazingModel &model, const PaddockTable &)
{
    Formulas(model);
    return {};
}

} // namespace tovel
