#include "budget/gui/budgetquantityedit.h"

#include "app/core/quantityformat.h"
#include "app/core/quantityinput.h"
#include "budget/core/feedbudget.h"

#include <QRegularExpression>
#include <QRegularExpressionValidator>

namespace tovel {

QValidator *budgetQuantityValidator(QObject *parent)
{
    static const QRegularExpression pattern(QStringLiteral("^\\d{0,5}([.,]\\d{0,2})?$"));
    return new QRegularExpressionValidator(pattern, parent);
}

BudgetQuantityEdit::BudgetQuantityEdit(QWidget *parent) : QLineEdit(parent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setValidator(budgetQuantityValidator(this));
    setMaximumWidth(110);
    connect(this, &QLineEdit::textEdited, this, [this] { emit valueEdited(value()); });
}

double BudgetQuantityEdit::value() const
{
    return shownQuantity(typedQuantity(text()).value_or(0));
}

void BudgetQuantityEdit::setValue(double value)
{
    setText(budgetFigure(value));
}

} // namespace tovel
