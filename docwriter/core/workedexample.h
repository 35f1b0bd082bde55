#pragma once

#include "app/core/grazingmodel.h"
#include "calc/core/calculation.h"
#include "calc/core/paddocktable.h"

#include <QString>

#include <vector>

namespace tovel {

struct CalculationMode;

// The worked example of one mode, computed as the program computes it when
// CALCULAR is pressed after loading the example: its inputs and results as
// the sheets show them, the model after the calculation and, for the
// rotational modes, the paddock table with each paddock's offer.
struct WorkedExample
{
    explicit WorkedExample(int mode);

    const CalculationMode &mode;
    PaddockTable paddocks;
    GrazingModel model;
    CalculationResult result;
    std::vector<double> offers;
    std::vector<double> stays;

    // The formulas written out with the example's numbers: for each one the
    // symbolic line, the line with numbers and the value.
    struct Line
    {
        QString variable;
        QString expression;
        QString withNumbers;
        QString value;
    };
    std::vector<Line> lines() const;
};

} // namespace tovel
