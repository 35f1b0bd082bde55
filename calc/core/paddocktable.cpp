#include "calc/core/paddocktable.h"

#include "app/core/exampledata.h"

#include <algorithm>
#include <cmath>

namespace tovel {

QString paddockPosition(int position)
{
    if (position > 9999)
        return QStringLiteral("****");
    return QStringLiteral("%1").arg(position, 4);
}

QString paddockName(int position)
{
    return QStringLiteral("Parcela ") + paddockPosition(position);
}

double wholePaddockCount(double count)
{
    // NaN and anything below 1 give 1.
    if (!(count >= 1))
        return 1;
    return std::floor(count);
}

void sizeEqualTable(PaddockTable &table, int count, double availability, double growth)
{
    table.resize(static_cast<std::size_t>(std::max(count, 0)));
    for (std::size_t i = 0; i < table.size(); ++i) {
        Paddock &p = table[i];
        p.name = paddockName(static_cast<int>(i) + 1);
        p.availability = availability;
        p.growth = growth;
    }
}

void sizeDifferentTable(PaddockTable &table, int count)
{
    const std::size_t oldSize = table.size();
    table.resize(static_cast<std::size_t>(std::max(count, 0)));
    for (std::size_t i = oldSize; i < table.size(); ++i)
        table[i] = Paddock{paddockName(static_cast<int>(i) + 1), 0, 0, 0};
}

PaddockTable freshTable(int count, double availability, double growth)
{
    PaddockTable table;
    table.reserve(static_cast<std::size_t>(std::max(count, 0)));
    for (int i = 1; i <= count; ++i)
        table.push_back(Paddock{paddockName(i), 0, availability, growth});
    return table;
}

PaddockTable examplePaddockTable(const Example &example)
{
    PaddockTable table;
    table.reserve(example.paddocks.size());
    for (const ExamplePaddock &p : example.paddocks)
        table.push_back(
            {paddockName(static_cast<int>(table.size()) + 1), p.area, p.availability, p.growth});
    return table;
}

} // namespace tovel
