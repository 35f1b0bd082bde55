#pragma once

#include "budget/core/feedbudget.h"

#include <QAbstractTableModel>

namespace tovel {

// The month table of the feed budget. Every column is computed but the
// month's growth rate, which the adviser edits month by month. Months the
// pasture falls short in are shown in red.
class BudgetMonthModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit BudgetMonthModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    // The growth column takes the text as typed, "." or "," decimals.
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;

    // A new result. With the same number of months the rows are updated in
    // place, so that an editor open on the growth column stays open.
    void setResult(const BudgetResult &result, AnimalUnit unit);
    const BudgetResult &result() const { return m_result; }

signals:
    // The user typed a month's growth, kg DM/ha/day.
    void growthEdited(int month, double growth);

private:
    BudgetResult m_result;
    AnimalUnit m_unit = AnimalUnit::EV;
};

} // namespace tovel
