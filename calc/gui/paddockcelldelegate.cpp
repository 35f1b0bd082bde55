#include "calc/gui/paddockcelldelegate.h"

#include <QLineEdit>

namespace tovel {

PaddockCellDelegate::PaddockCellDelegate(EditStart editStart, Acceptance acceptance,
                                         QObject *parent)
    : QuantityDelegate(std::move(editStart), acceptance, parent),
      m_acceptance(std::move(acceptance))
{}

void PaddockCellDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                       const QModelIndex &index) const
{
    // Enter has run the rule already and it gives the same answer again; a
    // commit from moving elsewhere has not, and a refused entry is dropped.
    const auto *line = qobject_cast<QLineEdit *>(editor);
    if (!line)
        return;
    const double candidate = candidateOf(line->text());
    if (m_acceptance && !m_acceptance(candidate))
        return;
    model->setData(index, candidate, Qt::EditRole);
}

} // namespace tovel
