#include "app/core/paddocktable.h"

#include "app/core/exampledata.h"

#include <algorithm>
#include <cmath>
#include <iterator>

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

namespace {

// Brings the table to `count` entries through the entries set aside behind
// it: the ones beyond the count go there, and a longer table takes them back
// before it grows new ones.
void resizeThroughSetAside(PaddockTable &table, std::size_t count, PaddockTable *setAside)
{
    if (count < table.size()) {
        if (setAside) {
            setAside->insert(setAside->begin(), std::make_move_iterator(table.begin() + count),
                             std::make_move_iterator(table.end()));
        }
        table.resize(count);
        return;
    }
    if (setAside && !setAside->empty()) {
        const auto back =
            static_cast<std::ptrdiff_t>(std::min(count - table.size(), setAside->size()));
        table.insert(table.end(), std::make_move_iterator(setAside->begin()),
                     std::make_move_iterator(setAside->begin() + back));
        setAside->erase(setAside->begin(), setAside->begin() + back);
    }
}

} // namespace

void sizeEqualTable(PaddockTable &table, int count, double availability, double growth,
                    PaddockTable *setAside)
{
    const auto size = static_cast<std::size_t>(std::max(count, 0));
    resizeThroughSetAside(table, size, setAside);
    table.resize(size);
    for (std::size_t i = 0; i < table.size(); ++i) {
        Paddock &p = table[i];
        p.name = paddockName(static_cast<int>(i) + 1);
        p.availability = availability;
        p.growth = growth;
    }
}

void sizeDifferentTable(PaddockTable &table, int count, PaddockTable *setAside)
{
    const auto size = static_cast<std::size_t>(std::max(count, 0));
    resizeThroughSetAside(table, size, setAside);
    const std::size_t kept = table.size();
    table.resize(size);
    for (std::size_t i = kept; i < table.size(); ++i)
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
