#include "app/gui/sheetmodel.h"

#include "app/core/colours.h"
#include "app/core/quantityformat.h"

#include <QColor>

#include <algorithm>

namespace tovel {

namespace {

constexpr int descriptionColumn = 0;
constexpr int quantityColumn = 1;
constexpr int unitColumn = 2;

QColor toColor(Rgb c)
{
    return QColor(c.red, c.green, c.blue);
}

} // namespace

SheetModel::SheetModel(Kind kind, int pagePosition, QObject *parent)
    : QAbstractTableModel(parent), m_kind(kind), m_pagePosition(pagePosition)
{}

int SheetModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int SheetModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 3;
}

QVariant SheetModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const Row &row = m_rows[index.row()];
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
        if (column == quantityColumn)
            return formatQuantity(row.quantity);
        return column == descriptionColumn ? row.description : row.unit;
    case Qt::EditRole:
        if (column == quantityColumn)
            return quantity(index.row());
        return column == descriptionColumn ? row.description : row.unit;
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::AlignVCenter
                                   | (column == quantityColumn ? Qt::AlignRight : Qt::AlignLeft));
    case Qt::ForegroundRole:
        // Colour rules are asked again at every repaint of the cell.
        if (column != quantityColumn)
            return toColor(FCOLOR_GRID());
        if (m_kind == Kind::Result)
            return toColor(COLOR_RESULTADO());
        return toColor(inputQuantityColour(quantity(index.row()), m_pagePosition));
    case Qt::BackgroundRole:
        return toColor(BCOLOR_GRID());
    default:
        return {};
    }
}

QVariant SheetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return {};
    if (role == Qt::DisplayRole) {
        switch (section) {
        case descriptionColumn:
            return QStringLiteral("DESCRIPCION");
        case quantityColumn:
            return QStringLiteral("CANTIDAD");
        case unitColumn:
            return QStringLiteral("UNIDAD");
        default:
            return {};
        }
    }
    if (role == Qt::TextAlignmentRole) {
        return QVariant::fromValue(Qt::AlignVCenter
                                   | (section == quantityColumn ? Qt::AlignRight : Qt::AlignLeft));
    }
    return {};
}

Qt::ItemFlags SheetModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (m_kind == Kind::Input && index.column() == quantityColumn)
        f |= Qt::ItemIsEditable;
    return f;
}

bool SheetModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !index.isValid() || index.column() != quantityColumn)
        return false;
    setQuantity(index.row(), value.toDouble());
    return true;
}

double SheetModel::quantity(int row) const
{
    if (row < 0 || row >= rowCount())
        return 0;
    return shownQuantity(m_rows[row].quantity);
}

void SheetModel::setQuantity(int row, double value)
{
    if (row < 0 || row >= rowCount())
        return;
    m_rows[row].quantity = value;
    // The whole row is redrawn and recoloured.
    emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

QString SheetModel::text(int row, int column) const
{
    if (row < 0 || row >= rowCount())
        return {};
    const Row &r = m_rows[row];
    if (column == quantityColumn)
        return formatQuantity(r.quantity);
    return column == descriptionColumn ? r.description : r.unit;
}

void SheetModel::setText(int row, int column, const QString &text)
{
    if (row < 0 || row >= rowCount() || column == quantityColumn)
        return;
    (column == descriptionColumn ? m_rows[row].description : m_rows[row].unit) = text;
    emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

void SheetModel::appendRow(const QString &description, double quantity, const QString &unit)
{
    const int row = rowCount();
    beginInsertRows({}, row, row);
    m_rows.push_back({description, quantity, unit});
    endInsertRows();
}

void SheetModel::setRows(std::vector<Row> rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

std::vector<double> SheetModel::quantities() const
{
    std::vector<double> values;
    values.reserve(m_rows.size());
    for (const Row &row : m_rows)
        values.push_back(shownQuantity(row.quantity));
    return values;
}

void SheetModel::setQuantities(const std::vector<double> &values)
{
    const std::size_t n = std::min(values.size(), m_rows.size());
    if (n == 0)
        return;
    for (std::size_t i = 0; i < n; ++i)
        m_rows[i].quantity = values[i];
    emit dataChanged(index(0, 0), index(static_cast<int>(n) - 1, columnCount() - 1));
}

void SheetModel::zeroQuantities()
{
    if (m_rows.empty())
        return;
    for (Row &row : m_rows)
        row.quantity = 0;
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

void SheetModel::appendRows(const std::vector<Row> &rows)
{
    if (rows.empty())
        return;
    const int first = rowCount();
    beginInsertRows({}, first, first + static_cast<int>(rows.size()) - 1);
    m_rows.insert(m_rows.end(), rows.begin(), rows.end());
    endInsertRows();
}

void SheetModel::truncate(int count)
{
    if (count < 0 || count >= rowCount())
        return;
    beginRemoveRows({}, count, rowCount() - 1);
    m_rows.resize(static_cast<std::size_t>(count));
    endRemoveRows();
}

void SheetModel::clear()
{
    beginResetModel();
    m_rows.clear();
    endResetModel();
}

} // namespace tovel
