#include "budget/gui/budgetcelldelegate.h"

#include "app/core/textlimits.h"
#include "budget/gui/budgetquantityedit.h"

#include <QLineEdit>

namespace tovel {

BudgetCellDelegate::BudgetCellDelegate(int textColumn, QObject *parent)
    : QStyledItemDelegate(parent), m_textColumn(textColumn)
{}

QWidget *BudgetCellDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                          const QModelIndex &index) const
{
    auto *editor = new QLineEdit(parent);
    editor->setObjectName(QStringLiteral("BudgetCellEditor"));
    editor->setFont(option.font);
    editor->setFrame(false);
    if (index.column() == m_textColumn)
        editor->setMaxLength(MAX_NAME_CHARACTERS);
    if (index.column() != m_textColumn) {
        editor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        editor->setValidator(budgetQuantityValidator(editor));
    }
    connect(editor, &QLineEdit::textEdited, this,
            [this, editor] { emit const_cast<BudgetCellDelegate *>(this)->commitData(editor); });
    return editor;
}

void BudgetCellDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    auto *line = static_cast<QLineEdit *>(editor);
    if (line->property("tovelFilled").toBool())
        return;
    line->setProperty("tovelFilled", true);
    line->setText(index.data(Qt::EditRole).toString());
    line->selectAll();
}

void BudgetCellDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                      const QModelIndex &index) const
{
    model->setData(index, static_cast<QLineEdit *>(editor)->text(), Qt::EditRole);
}

} // namespace tovel
