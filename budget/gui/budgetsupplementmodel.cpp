#include "budget/gui/budgetsupplementmodel.h"

#include "app/core/quantityformat.h"
#include "app/core/quantityinput.h"
#include "budget/core/feedbudget.h"

#include <QDate>

namespace tovel {

BudgetSupplementModel::BudgetSupplementModel(QObject *parent) : QAbstractTableModel(parent) {}

int BudgetSupplementModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : std::max(m_inputs.months, 0);
}

int BudgetSupplementModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_inputs.herd.size());
}

QVariant BudgetSupplementModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return {};
    const HerdCategory &c = m_inputs.herd[static_cast<std::size_t>(index.column())];
    const double value = c.supplementIn(static_cast<std::size_t>(index.row()));
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return budgetFigure(value);
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    if (role == Qt::ToolTipRole)
        return c.supplementByMonth.empty()
                   ? QStringLiteral("El mismo suplemento todos los meses; escriba el de un mes "
                                    "para darle uno a cada mes.")
                   : QStringLiteral("Suplemento de este mes, kg MS por cabeza y por día.");
    return {};
}

QVariant BudgetSupplementModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || section < 0)
        return {};
    if (orientation == Qt::Vertical) {
        if (section >= rowCount())
            return {};
        const QDate month = QDate(m_inputs.firstYear, m_inputs.firstMonth, 1).addMonths(section);
        return monthLabel(month.year(), month.month());
    }
    if (section >= columnCount())
        return {};
    return m_inputs.herd[static_cast<std::size_t>(section)].name
           + QStringLiteral("\nkg MS/cab/día");
}

Qt::ItemFlags BudgetSupplementModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

bool BudgetSupplementModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !index.isValid() || index.row() >= rowCount()
        || index.column() >= columnCount())
        return false;
    const std::optional<double> typed = typedQuantity(value.toString().trimmed());
    if (!typed || !acceptableQuantity(*typed))
        return false;
    HerdCategory &c = m_inputs.herd[static_cast<std::size_t>(index.column())];
    const std::size_t months = static_cast<std::size_t>(rowCount());
    if (c.supplementByMonth.size() != months) {
        std::vector<double> byMonth(months);
        for (std::size_t i = 0; i < months; ++i)
            byMonth[i] = c.supplementIn(i);
        c.supplementByMonth = std::move(byMonth);
    }
    c.supplementByMonth[static_cast<std::size_t>(index.row())] = shownQuantity(*typed);
    emit dataChanged(index, index);
    emit supplementEdited(index.column(), c.supplementByMonth);
    return true;
}

void BudgetSupplementModel::setInputs(const BudgetInputs &inputs)
{
    const bool sameShape =
        inputs.months == m_inputs.months && inputs.herd.size() == m_inputs.herd.size()
        && inputs.firstYear == m_inputs.firstYear && inputs.firstMonth == m_inputs.firstMonth;
    bool sameNames = sameShape;
    for (std::size_t i = 0; sameNames && i < inputs.herd.size(); ++i)
        sameNames = inputs.herd[i].name == m_inputs.herd[i].name;
    if (!sameNames) {
        beginResetModel();
        m_inputs = inputs;
        endResetModel();
        return;
    }
    m_inputs = inputs;
    if (rowCount() > 0 && columnCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

} // namespace tovel
