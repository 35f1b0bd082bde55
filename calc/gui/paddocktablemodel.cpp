#include "calc/gui/paddocktablemodel.h"

#include "app/core/colours.h"
#include "app/core/quantityformat.h"

#include <QColor>

namespace tovel {

namespace {

QColor toColor(Rgb c)
{
    return QColor(c.red, c.green, c.blue);
}

bool isNumberColumn(int column)
{
    return column >= PaddockTableModel::AreaColumn && column <= PaddockTableModel::GrowthColumn;
}

} // namespace

PaddockTableModel::PaddockTableModel(PaddockEditorKind kind, QObject *parent)
    : QAbstractTableModel(parent), m_kind(kind)
{}

int PaddockTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_table.size());
}

int PaddockTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

bool PaddockTableModel::isEditableColumn(int column) const
{
    if (m_kind == PaddockEditorKind::Igual)
        return column == AreaColumn;
    return isNumberColumn(column);
}

bool PaddockTableModel::validRow(int row) const
{
    return row >= 0 && row < rowCount();
}

double &PaddockTableModel::field(Paddock &paddock, int column)
{
    switch (column) {
    case AreaColumn:
        return paddock.area;
    case AvailabilityColumn:
        return paddock.availability;
    default:
        return paddock.growth;
    }
}

double PaddockTableModel::field(const Paddock &paddock, int column)
{
    switch (column) {
    case AreaColumn:
        return paddock.area;
    case AvailabilityColumn:
        return paddock.availability;
    default:
        return paddock.growth;
    }
}

QVariant PaddockTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || !validRow(index.row()))
        return {};
    const Paddock &paddock = m_table[static_cast<std::size_t>(index.row())];
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
        if (column == NameColumn)
            return paddock.name;
        return formatQuantity(field(paddock, column));
    case Qt::EditRole:
        if (column == NameColumn)
            return paddock.name;
        return quantity(index.row(), column);
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::AlignVCenter
                                   | (column == NameColumn ? Qt::AlignLeft : Qt::AlignRight));
    case Qt::ForegroundRole:
        // Asked again at every repaint, so a cell turns grey the moment it
        // holds 0.
        if (!isEditableColumn(column))
            return toColor(FCOLOR_GRID());
        return toColor(inputQuantityColour(quantity(index.row(), column),
                                           m_kind == PaddockEditorKind::Igual ? 1 : 2));
    case Qt::BackgroundRole:
        return toColor(BCOLOR_GRID());
    default:
        return {};
    }
}

QVariant PaddockTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return {};
    if (role == Qt::DisplayRole) {
        switch (section) {
        case NameColumn:
            return QStringLiteral("PARCELA");
        case AreaColumn:
            return QStringLiteral("SUPERFICIE (Ha)");
        case AvailabilityColumn:
            return QStringLiteral("DISP.(Kg MS/Ha)");
        case GrowthColumn:
            return QStringLiteral("CRECIM.(Kg MS/Ha/Día)");
        default:
            return {};
        }
    }
    if (role == Qt::TextAlignmentRole) {
        return QVariant::fromValue(Qt::AlignVCenter
                                   | (section == NameColumn ? Qt::AlignLeft : Qt::AlignRight));
    }
    return {};
}

Qt::ItemFlags PaddockTableModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (isEditableColumn(index.column()))
        f |= Qt::ItemIsEditable;
    return f;
}

bool PaddockTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !index.isValid() || !isEditableColumn(index.column()))
        return false;
    setQuantity(index.row(), index.column(), value.toDouble());
    return true;
}

void PaddockTableModel::setTable(PaddockTable table)
{
    beginResetModel();
    m_table = std::move(table);
    endResetModel();
}

PaddockTable PaddockTableModel::shownTable() const
{
    PaddockTable shown = m_table;
    for (Paddock &paddock : shown) {
        paddock.area = shownQuantity(paddock.area);
        paddock.availability = shownQuantity(paddock.availability);
        paddock.growth = shownQuantity(paddock.growth);
    }
    return shown;
}

double PaddockTableModel::quantity(int row, int column) const
{
    if (!validRow(row) || !isNumberColumn(column))
        return 0;
    return shownQuantity(field(m_table[static_cast<std::size_t>(row)], column));
}

void PaddockTableModel::setQuantity(int row, int column, double value)
{
    if (!validRow(row) || !isNumberColumn(column))
        return;
    field(m_table[static_cast<std::size_t>(row)], column) = value;
    // The cell is redrawn and its colour asked again.
    emit dataChanged(index(row, column), index(row, column));
}

QString PaddockTableModel::name(int row) const
{
    return validRow(row) ? m_table[static_cast<std::size_t>(row)].name : QString();
}

void PaddockTableModel::setName(int row, const QString &name)
{
    if (!validRow(row))
        return;
    m_table[static_cast<std::size_t>(row)].name = name;
    emit dataChanged(index(row, NameColumn), index(row, NameColumn));
}

void PaddockTableModel::appendRow(const Paddock &paddock)
{
    const int row = rowCount();
    beginInsertRows({}, row, row);
    m_table.push_back(paddock);
    endInsertRows();
}

void PaddockTableModel::clear()
{
    setTable({});
}

} // namespace tovel
