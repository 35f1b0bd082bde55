#pragma once

#include <QString>
#include <QVariant>

namespace tovel {

// What the toolkit operations need of a grid control: cell access by row and
// column (both from 1), the row count, and the grid methods.
class GridControl
{
public:
    virtual ~GridControl() = default;

    // A numeric column gives the number read back from its shown text.
    virtual QVariant cell(int row, int column) const = 0;
    // Writing from the program never runs the edit rules or change actions.
    virtual void setCell(int row, int column, const QVariant &value) = 0;
    virtual int itemCount() const = 0;
    virtual void refresh() = 0;
    virtual void deleteAllItems() = 0;
    virtual void addItem(const QVariantList &row) = 0;
};

} // namespace tovel
