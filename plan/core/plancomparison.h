#pragma once

#include "app/core/tableexport.h"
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
    // For two figures that differ: second minus first, and that change as a
    // percentage of the first (empty when the first is 0 or either is no
    // figure), both as a sheet shows a quantity.
    QString difference;
    QString percent;
};

// The identity and the notes, then every mode's inputs and results, in page
// order; after a paddock table that differs, one line for each paddock that
// differs (or is in one plan only). A mode that is not computed on opening
// shows no results (an empty figure).
std::vector<ComparisonRow> comparePlans(const Plan &first, const Plan &second);

// The comparison for a spreadsheet: a header naming the two plans, then one
// row per row, with the difference and its percentage; figures as numbers.
ExportTable comparisonTable(const std::vector<ComparisonRow> &rows, const QString &firstName,
                            const QString &secondName);
// The same as csv in the international format.
QByteArray comparisonCsv(const std::vector<ComparisonRow> &rows, const QString &firstName,
                         const QString &secondName);

} // namespace tovel
