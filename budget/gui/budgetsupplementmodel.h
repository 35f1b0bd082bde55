#pragma once

#include "budget/core/budgetinputs.h"

#include <QAbstractTableModel>

namespace tovel {

// The supplement planned month by month: a row per month of the budget, a
// column per herd category, kg DM per head per day. A category with one
// supplement for every month shows it in every row; typing a month's value
// gives the category one of its own for each month.
class BudgetSupplementModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit BudgetSupplementModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    // Takes the text as typed, "." or "," decimals; refuses what a sheet
    // would refuse.
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;

    // The budget's months and herd; with the same months and categories the
    // cells are updated in place, so that an open editor stays open.
    void setInputs(const BudgetInputs &inputs);

signals:
    // The user typed a month's supplement for a category: its supplement by
    // month, whole, as it now stands.
    void supplementEdited(int category, const std::vector<double> &byMonth);

private:
    BudgetInputs m_inputs;
};

} // namespace tovel
