#pragma once

#include "app/gui/quantitydelegate.h"

namespace tovel {

// The in-cell editor of a paddock figure: the sheets' quantity editor, which
// also takes a decimal comma ("4,5" is four and a half, shown as "4.5"), and
// which holds every write to the acceptance rule, also when the grid commits
// an open editor because the user moved to another cell.
class PaddockCellDelegate : public QuantityDelegate
{
    Q_OBJECT
public:
    PaddockCellDelegate(EditStart editStart, Acceptance acceptance, QObject *parent = nullptr);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;

private:
    Acceptance m_acceptance;
};

} // namespace tovel
