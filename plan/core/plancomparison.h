#pragma once

#include "plan/core/plan.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace tovel {

// One line of two plans set side by side: an identity field, an input of a
// mode or a result of a mode, with each plan's figure as a sheet shows it.
struct ComparisonRow
{
    QString modeKey;     // empty for the identity lines
    QString description; // the sheet row's description, or the field's name
    QString variable;    // the model variable; empty for the identity lines
    QString unit;
    QString first;
    QString second;
    bool result = false;
    bool differs = false;
};

// The identity, then every mode's inputs and results, in page order. A mode
// that is not computed on opening shows no results (an empty figure).
std::vector<ComparisonRow> comparePlans(const Plan &first, const Plan &second);

// The comparison as csv: a header naming the two plans, then one line per row.
QByteArray comparisonCsv(const std::vector<ComparisonRow> &rows, const QString &firstName,
                         const QString &secondName);

} // namespace tovel
