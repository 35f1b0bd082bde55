#pragma once

#include "app/core/paddocktable.h"

#include <QString>

#include <vector>

namespace tovel {

struct CalculationMode;
struct CalculationResult;

// One printed row of a sheet: the description, the quantity exactly as the
// sheet shows it ("1200.00", or "*****.**" when it does not fit) and the unit.
struct ReportRow
{
    QString description;
    QString shown;
    QString unit;
};

// Everything a report prints, gathered from the screen before printing starts.
struct ReportContent
{
    QString title;
    // The farm the report is for, printed under the title: empty unless a
    // plan that names its establishment is open.
    QString farmLine;
    std::vector<ReportRow> inputRows;
    // 0: no paddock table; 1: the equal-availability table; any other value:
    // the different-availability table. `paddocks` holds the chosen table.
    int paddockSelector = 0;
    PaddockTable paddocks;
    std::vector<ReportRow> resultRows;

    bool hasPaddockTable() const { return paddockSelector != 0; }
};

// The line that names the farm on every printout: "Establecimiento: …",
// then the adviser and the plan's date (an ISO date) when there are; empty
// without an establishment. Names too long for the line are cut with "…".
QString printedFarmLine(const QString &establishment, const QString &adviser,
                        const QString &isoDate);

// The paddock table a selector names: 1 the first, anything else the second.
const PaddockTable &paddockTableFor(int selector, const PaddockTable &equalTable,
                                    const PaddockTable &differentTable);

// The paddock-table selector of a mode's report: 1 and 2 for the two
// rotational modes, 0 for every other mode.
int paddockSelectorOf(const CalculationMode &mode);

// A report from a mode and one of its calculations, the way the sheets would
// show them: inputs through the display form, results as they were shown.
ReportContent reportContentOf(const CalculationMode &mode, const CalculationResult &result,
                              const PaddockTable &paddocks = {});

} // namespace tovel
