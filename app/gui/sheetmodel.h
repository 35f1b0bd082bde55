#pragma once

#include <QAbstractTableModel>

#include <vector>

namespace tovel {

// The rows of a parameter sheet: description, quantity and unit. The model
// keeps each quantity as it was written and shows it in the "99999.99" form;
// reading a quantity back gives the number of the shown text.
class SheetModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum class Kind { Input, Result };

    // An input sheet's quantities are green or blue by the mode's page
    // position (1 or 2), grey at 0 or less; a result sheet's are red.
    SheetModel(Kind kind, int pagePosition, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;

    Kind kind() const { return m_kind; }
    // Rows counted from 0 here.
    double quantity(int row) const;
    void setQuantity(int row, double value);
    QString text(int row, int column) const;
    void setText(int row, int column, const QString &text);
    void appendRow(const QString &description, double quantity, const QString &unit);
    void clear();

    // Whole-sheet operations: each is one model signal whatever the number of
    // rows, so a sheet of tens of thousands of rows fills, reads and clears
    // at once.
    struct Row
    {
        QString description;
        double quantity;
        QString unit;
    };
    void setRows(std::vector<Row> rows);
    // The quantities as the sheet reads them back (display form), in row order.
    std::vector<double> quantities() const;
    // Writes the first values.size() quantities; rows beyond are left alone.
    void setQuantities(const std::vector<double> &values);
    // Sets every quantity of the sheet to 0.
    void zeroQuantities();
    // Appends rows after the last one.
    void appendRows(const std::vector<Row> &rows);
    // Drops the rows beyond the first `count`.
    void truncate(int count);

private:
    Kind m_kind;
    int m_pagePosition;
    std::vector<Row> m_rows;
};

} // namespace tovel
