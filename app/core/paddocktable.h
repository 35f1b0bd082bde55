#pragma once

#include <QString>

#include <vector>

namespace tovel {

struct Example;

// One paddock of a rotational plan: its name, area (ha), pasture
// availability (kg DM/ha) and pasture growth (kg DM/ha/day).
struct Paddock
{
    QString name;
    double area = 0;
    double availability = 0;
    double growth = 0;

    bool operator==(const Paddock &o) const
    {
        return name == o.name && area == o.area && availability == o.availability
               && growth == o.growth;
    }
};

// The paddocks of one rotational mode, in rotation order.
using PaddockTable = std::vector<Paddock>;

// A paddock's position (from 1) right-aligned in four characters: "   1",
// "  12", "9999"; four asterisks above 9999.
QString paddockPosition(int position);

// "Parcela " followed by the position in four characters.
QString paddockName(int position);

// The paddock-count rule: a count below 1 becomes 1, and a fraction is
// dropped (4.99 becomes 4).
double wholePaddockCount(double count);

// Sizes the table of the equal-availability mode to `count` paddocks: new
// entries get area 0, and every entry is renamed from its position and takes
// the sheet's availability and growth. Entries beyond the count are dropped
// with their data, or, given `setAside`, kept there (in order, as if still
// behind the table) and brought back first when the count rises again.
void sizeEqualTable(PaddockTable &table, int count, double availability, double growth,
                    PaddockTable *setAside = nullptr);

// Sizes the table of the different-availability mode: entries beyond the count
// are dropped (or set aside, as above), new ones are named from their position
// with every figure 0, and the remaining ones keep all their fields.
void sizeDifferentTable(PaddockTable &table, int count, PaddockTable *setAside = nullptr);

// A fresh table of `count` paddocks of area 0 with the given availability and
// growth: the start-up reset.
PaddockTable freshTable(int count, double availability, double growth);

// The paddock table of a worked example, each paddock named by its position;
// empty for an example without paddocks.
PaddockTable examplePaddockTable(const Example &example);

} // namespace tovel
