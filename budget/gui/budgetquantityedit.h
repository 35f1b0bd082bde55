#pragma once

#include <QLineEdit>

class QValidator;

namespace tovel {

// What the budget's quantity fields accept while typing: up to five integer
// digits and two decimals, "." or "," as the decimal point, no sign.
QValidator *budgetQuantityValidator(QObject *parent);

// A quantity field of the budget window: right-aligned, with the validator
// above, reporting the figure at every keystroke.
class BudgetQuantityEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit BudgetQuantityEdit(QWidget *parent = nullptr);

    // The figure shown, as a sheet would hold it.
    double value() const;
    // Shows a figure with two decimals without reporting it.
    void setValue(double value);

signals:
    void valueEdited(double value);
};

} // namespace tovel
