#pragma once

#include <QStyledItemDelegate>

namespace tovel {

// The in-cell editor of the budget's grids. What is typed reaches the model
// at every keystroke, so the budget follows the typing; a quantity column
// takes only what a quantity may be (digits, "." or ",", two decimals, no
// minus sign). The editor is filled once as it opens, so the updates it
// causes never overwrite the typing.
class BudgetCellDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    // `textColumn`: the one column of free text (-1 for none).
    explicit BudgetCellDelegate(int textColumn, QObject *parent = nullptr);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;

private:
    int m_textColumn;
};

} // namespace tovel
