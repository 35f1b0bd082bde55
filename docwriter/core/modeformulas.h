#pragma once

#include <QHash>
#include <QString>

#include <vector>

namespace tovel {

class GrazingModel;

// One assignment of a mode's calculation, written out: the variable it sets
// and the expression over model variables, with "×" and "−" as a reader
// writes them. The rotational modes add per-paddock terms: SUPERFICIE(i),
// DISP(i), CRECIM(i), OFERTA(i) and the sums Σ over the paddocks.
struct Formula
{
    QString variable;
    QString expression;
};

// The formulas of mode 1 to 8 in the order the program evaluates them.
std::vector<Formula> modeFormulas(int mode);

// The expression with every model variable replaced by its value in the
// model (plainNumber, with the decimals `places` gives the variable, four
// when it gives none); other words are left as they are.
QString substituted(const QString &expression, const GrazingModel &model,
                    const QHash<QString, int> &places = {});

} // namespace tovel
