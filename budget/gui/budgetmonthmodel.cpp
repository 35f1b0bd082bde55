#include "budget/gui/budgetmonthmodel.h"

#include "app/core/quantityformat.h"
#include "app/core/quantityinput.h"
#include "budget/core/budgetcolumns.h"

#include <QBrush>
#include <QColor>
#include <QFont>

namespace tovel {

BudgetMonthModel::BudgetMonthModel(QObject *parent) : QAbstractTableModel(parent) {}

int BudgetMonthModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_result.months.size());
}

int BudgetMonthModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : BUDGET_COLUMN_COUNT;
}

QVariant BudgetMonthModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const BudgetMonth &m = m_result.months[static_cast<std::size_t>(index.row())];
    const int column = index.column();
    const bool deficit = m.deficit > 0;
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return budgetCell(m, column);
    case Qt::TextAlignmentRole:
        return column == COL_MES ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                                 : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::ForegroundRole:
        if (deficit)
            return QBrush(QColor(200, 0, 0));
        if (column == COL_CRECIMIENTO_DIA)
            return QBrush(QColor(0, 130, 0));
        return {};
    case Qt::BackgroundRole:
        if (deficit)
            return QBrush(QColor(255, 228, 228));
        if (column == COL_CRECIMIENTO_DIA)
            return QBrush(QColor(236, 248, 236));
        return {};
    case Qt::FontRole:
        if (deficit && (column == COL_DEFICIT || column == COL_MES)) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    case Qt::ToolTipRole:
        if (column == COL_CRECIMIENTO_DIA)
            return QStringLiteral("Crecimiento de la pastura en el mes; puede escribirlo.");
        if (deficit)
            return QStringLiteral("Faltan %1 kg MS en %2.")
                .arg(budgetFigure(m.deficit), monthLabel(m.year, m.month));
        return {};
    default:
        return {};
    }
}

QVariant BudgetMonthModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
        return QAbstractTableModel::headerData(section, orientation, role);
    // Long titles on two lines keep the columns narrow.
    QString title = budgetColumnTitle(section);
    if (title.size() > 12)
        title.replace(title.indexOf(QLatin1Char(' ')), 1, QLatin1Char('\n'));
    const QString unit = budgetColumnUnit(section, m_unit);
    if (unit.isEmpty() || section == COL_DIAS)
        return title;
    return title + QLatin1Char('\n') + unit;
}

Qt::ItemFlags BudgetMonthModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (index.column() == COL_CRECIMIENTO_DIA)
        f |= Qt::ItemIsEditable;
    return f;
}

bool BudgetMonthModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !index.isValid() || index.column() != COL_CRECIMIENTO_DIA
        || index.row() >= rowCount())
        return false;
    const std::optional<double> typed = typedQuantity(value.toString().trimmed());
    if (!typed || !acceptableQuantity(*typed))
        return false;
    emit growthEdited(index.row(), shownQuantity(*typed));
    return true;
}

void BudgetMonthModel::setResult(const BudgetResult &result, AnimalUnit unit)
{
    const bool unitChanged = unit != m_unit;
    m_unit = unit;
    if (result.months.size() != m_result.months.size()) {
        beginResetModel();
        m_result = result;
        endResetModel();
        return;
    }
    m_result = result;
    if (!m_result.months.empty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, BUDGET_COLUMN_COUNT - 1));
    if (unitChanged)
        emit headerDataChanged(Qt::Horizontal, 0, BUDGET_COLUMN_COUNT - 1);
}

} // namespace tovel
