#pragma once

#include "app/core/paddocktable.h"

#include <QAbstractTableModel>

namespace tovel {

// The two paddock editors of the rotational page: IGUAL edits only the
// areas, DIFERENTE also availability and growth of every paddock.
enum class PaddockEditorKind { Igual, Diferente };

// A paddock table as a four-column grid: name, area, availability, growth.
// Numbers are kept as written and shown in the "99999.99" form; reading one
// back gives the number of the shown text, as every sheet does.
class PaddockTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column { NameColumn, AreaColumn, AvailabilityColumn, GrowthColumn, ColumnCount };

    explicit PaddockTableModel(PaddockEditorKind kind, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;

    PaddockEditorKind kind() const { return m_kind; }
    bool isEditableColumn(int column) const;

    // The whole table at once: one reset, whatever its length.
    void setTable(PaddockTable table);
    // The grid read back as shown: names as shown, numbers with two decimals.
    PaddockTable shownTable() const;

    // Rows and columns counted from 0 here.
    double quantity(int row, int column) const;
    void setQuantity(int row, int column, double value);
    QString name(int row) const;
    void setName(int row, const QString &name);
    void appendRow(const Paddock &paddock);
    void clear();

private:
    static double &field(Paddock &paddock, int column);
    static double field(const Paddock &paddock, int column);
    bool validRow(int row) const;

    PaddockEditorKind m_kind;
    PaddockTable m_table;
};

} // namespace tovel
