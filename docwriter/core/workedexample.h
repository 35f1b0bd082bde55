#pragma once

#include "app/core/grazingmodel.h"
#include "calc/core/calculation.h"
#include "app/core/paddocktable.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <vector>

namespace tovel {

struct CalculationMode;
class TextValues;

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
    // symbolic line (`symbol` = `expression`: "OFERTA(i) = SUPERFICIE(i) ×
    // ...") and the line with numbers (`variable` = `withNumbers` = `value`:
    // "OFERTA(1) = 16 × ..."). A value a later line reuses is written with as
    // many decimals as that line needs to be worked by hand from the numbers
    // it shows, to the decimals of its own value.
    struct Line
    {
        QString variable;
        QString expression;
        QString withNumbers;
        QString value;
        QString symbol;
        // The line with numbers once its innermost parentheses are worked
        // ("(1272 / 23940) × 100"); empty when there is nothing to work.
        QString reduced;
    };
    std::vector<Line> lines() const;

    // The value a result row shows for `variable` (its model name, any case).
    double resultValue(const QString &variable) const;
    // The input a row bound to `variable` holds.
    double inputValue(const QString &variable) const;
    // The same example computed again with one input changed.
    CalculationResult variant(const QString &variable, double value) const;

private:
    std::vector<Line> writtenLines(const QHash<QString, int> &places,
                                   std::vector<QStringList> *uses) const;
};

// The example's figures as the document texts name them, under
// "ejemploN.": each input by its variable as typed ("ejemplo1.PV"), each
// result as the sheet shows it without ".00" ("ejemplo1.CARGA_INST"; a result
// whose variable is also an input gets ".resultado"), whole animals rounded
// down (".entero"), and for the rotational modes the mean stay
// ("PERMANENCIA"), each paddock's stay and offer ("permanencia1", "oferta1"),
// the offers' total ("ofertaTotal") and each paddock's real rest, the
// rotation less its stay ("descansoMinimo", "descansoMaximo"). A mode with a
// rest adds what the rest regrows ("rebrote") and the residual that lets the
// pasture return to its entry cover ("remanenteMinimo"); the daily area of
// hourly grazing adds the first day's area when each strip is grazed once, in
// m² ("primeraParcela"), and the days one pass over the area lasts
// ("unaPasada").
TextValues exampleFigures(const WorkedExample &worked);

} // namespace tovel
