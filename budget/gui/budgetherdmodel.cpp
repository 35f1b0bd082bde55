#include "budget/gui/budgetherdmodel.h"

#include "app/core/quantityformat.h"
#include "app/core/quantityinput.h"
#include "app/core/textlimits.h"
#include "budget/core/feedbudget.h"

#include <QBrush>
#include <QColor>
#include <QFont>

namespace tovel {

BudgetHerdModel::BudgetHerdModel(QObject *parent) : QAbstractTableModel(parent) {}

int BudgetHerdModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_herd.size());
}

int BudgetHerdModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant BudgetHerdModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const HerdCategory &c = m_herd[static_cast<std::size_t>(index.row())];
    const int column = index.column();
    if (role == Qt::DisplayRole || role == Qt::EditRole) {
        switch (column) {
        case NameColumn:
            return c.name;
        case HeadColumn:
            return headCount(c.head);
        case WeightColumn:
            return budgetFigure(c.liveWeight);
        case IntakeColumn:
            return budgetFigure(c.intake);
        case SupplementColumn:
            // A category supplemented month by month says so; its editor
            // starts from the first month's figure.
            return role == Qt::DisplayRole ? categorySupplement(c)
                                           : budgetFigure(c.supplementIn(0));
        case UnitsColumn:
            // An empty editor stands for the conversion.
            if (role == Qt::EditRole && !c.unitsPerHead)
                return QString();
            return budgetFigure(unitsPerHead(c, m_unit));
        }
    }
    if (role == Qt::TextAlignmentRole && column != NameColumn)
        return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    if (role == Qt::ToolTipRole && column == IntakeColumn)
        return QStringLiteral("Lo que cada animal come por día, en % de su peso vivo (2,5 para "
                              "vacunos de carne). No es la oferta forrajera (NOF) de las "
                              "páginas de cálculo, que es varias veces mayor.");
    if (role == Qt::ToolTipRole && column == SupplementColumn)
        return QStringLiteral("Suplemento previsto por cabeza y por día, en kg MS: cubre parte "
                              "del consumo antes que el pasto.");
    if (column == UnitsColumn) {
        // The adviser's own value stands out from the computed one.
        if (role == Qt::FontRole && c.unitsPerHead) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        if (role == Qt::ForegroundRole && !c.unitsPerHead)
            return QBrush(QColor(90, 90, 90));
        if (role == Qt::ToolTipRole)
            return c.unitsPerHead
                       ? QStringLiteral("Valor escrito por el asesor. Deje la celda vacía para "
                                        "volver al cálculo por peso metabólico.")
                       : QStringLiteral("(Peso vivo / %1 kg)^0.75. Puede escribir el valor de "
                                        "la tabla que use.")
                             .arg(budgetFigure(referenceWeight(m_unit)));
    }
    return {};
}

QVariant BudgetHerdModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (orientation == Qt::Vertical)
        return section + 1;
    switch (section) {
    case NameColumn:
        return QStringLiteral("Categoría");
    case HeadColumn:
        return QStringLiteral("Cabezas");
    case WeightColumn:
        return QStringLiteral("Peso vivo\nkg");
    case IntakeColumn:
        return QStringLiteral("Consumo\n% PV/día");
    case SupplementColumn:
        return QStringLiteral("Suplemento\nkg MS/cab/día");
    case UnitsColumn:
        return QStringLiteral("Unidades por cabeza\n%1").arg(unitCode(m_unit));
    }
    return {};
}

Qt::ItemFlags BudgetHerdModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

bool BudgetHerdModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !index.isValid() || index.row() >= rowCount())
        return false;
    HerdCategory &c = m_herd[static_cast<std::size_t>(index.row())];
    const QString text = value.toString().trimmed();
    if (index.column() == NameColumn) {
        if (c.name == text || text.size() > MAX_NAME_CHARACTERS)
            return false;
        c.name = text;
    } else {
        std::optional<double> typed = typedQuantity(text);
        if (!typed || !acceptableQuantity(*typed))
            return false;
        const double x = shownQuantity(*typed);
        switch (index.column()) {
        case HeadColumn:
            c.head = x;
            break;
        case WeightColumn:
            c.liveWeight = x;
            break;
        case IntakeColumn:
            c.intake = x;
            break;
        case SupplementColumn:
            // One figure for every month.
            c.supplement = x;
            c.supplementByMonth.clear();
            break;
        case UnitsColumn:
            if (text.isEmpty())
                c.unitsPerHead.reset();
            else
                c.unitsPerHead = x;
            break;
        default:
            return false;
        }
    }
    // The live weight moves the computed units of the same row.
    emit dataChanged(this->index(index.row(), 0), this->index(index.row(), ColumnCount - 1));
    emit herdEdited();
    return true;
}

void BudgetHerdModel::setHerd(std::vector<HerdCategory> herd)
{
    beginResetModel();
    m_herd = std::move(herd);
    endResetModel();
}

void BudgetHerdModel::setUnit(AnimalUnit unit)
{
    m_unit = unit;
    emit headerDataChanged(Qt::Horizontal, UnitsColumn, UnitsColumn);
    if (!m_herd.empty())
        emit dataChanged(index(0, UnitsColumn), index(rowCount() - 1, UnitsColumn));
}

void BudgetHerdModel::appendCategory()
{
    const int row = rowCount();
    if (row >= BudgetInputs::MAX_CATEGORIES)
        return;
    beginInsertRows({}, row, row);
    HerdCategory c;
    c.name = QStringLiteral("Categoría %1").arg(row + 1);
    m_herd.push_back(c);
    endInsertRows();
    emit herdEdited();
}

void BudgetHerdModel::removeCategory(int row)
{
    if (row < 0 || row >= rowCount())
        return;
    beginRemoveRows({}, row, row);
    m_herd.erase(m_herd.begin() + row);
    endRemoveRows();
    emit herdEdited();
}

} // namespace tovel
