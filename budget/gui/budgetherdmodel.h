#pragma once

#include "budget/core/budgetinputs.h"

#include <QAbstractTableModel>

#include <vector>

namespace tovel {

// The herd of the feed budget as an editable grid: category, head, live
// weight, intake, supplement and units per head. The units per head show the
// metabolic-weight conversion until the adviser types a value of their own;
// emptying the cell goes back to the conversion.
class BudgetHerdModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column {
        NameColumn,
        HeadColumn,
        WeightColumn,
        IntakeColumn,
        SupplementColumn,
        UnitsColumn,
        ColumnCount
    };

    explicit BudgetHerdModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    // Takes the text as typed: a quantity with "." or ",", up to two
    // decimals; an empty units cell means the conversion.
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;

    const std::vector<HerdCategory> &herd() const { return m_herd; }
    void setHerd(std::vector<HerdCategory> herd);
    void setUnit(AnimalUnit unit);
    void appendCategory();
    void removeCategory(int row);

signals:
    // The user changed the herd.
    void herdEdited();

private:
    std::vector<HerdCategory> m_herd;
    AnimalUnit m_unit = AnimalUnit::EV;
};

} // namespace tovel
