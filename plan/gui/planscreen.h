#pragma once

#include "plan/core/plan.h"

#include <vector>

namespace tovel {

class CalculatorPage;

// The calculator pages as a plan sees them: what they hold read into a plan,
// and a plan shown on them as if it had been typed.
class PlanScreen
{
public:
    explicit PlanScreen(std::vector<CalculatorPage *> pages);

    const std::vector<CalculatorPage *> &pages() const { return m_pages; }

    // Every input sheet, each page's mode and both paddock tables, each table
    // sized to its sheet's paddock count as CALCULAR would size it. The
    // identity is left empty.
    Plan capture() const;

    // Writes every mode's inputs and paddock table; each mode whose inputs
    // hold no 0 (and, rotational, whose table holds no 0) is computed without
    // a word, the others are reset; then each page shows its selected mode.
    void apply(const Plan &plan) const;

private:
    std::vector<CalculatorPage *> m_pages;
};

} // namespace tovel
