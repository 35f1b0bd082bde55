#pragma once

#include "app/gui/quantitydelegate.h"

namespace tovel {

// The in-cell editor of a paddock figure: the sheets' quantity editor, which
// holds every write to the acceptance rule, also when the grid commits an
// open editor because the user moved to another cell (inside a modal window
// the editor's own focus-out rule stands aside).
class PaddockCellDelegate : public QuantityDelegate
{
    Q_OBJECT
public:
    PaddockCellDelegate(EditStart editStart, Acceptance acceptance, QObject *parent = nullptr);

    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;

private:
    Acceptance m_acceptance;
};

} // namespace tovel
