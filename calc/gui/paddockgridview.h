#pragma once

#include "app/gui/gridcontrol.h"
#include "calc/gui/paddocktablemodel.h"

#include <QTableView>

#include <functional>

namespace tovel {

// The grid of a paddock editor: one row per paddock, moved cell by cell, its
// editable columns edited in place with the quantity editor. Every row is
// drawn from the model; no row owns a widget.
class PaddockGridView : public QTableView, public GridControl
{
    Q_OBJECT
public:
    using EditStart = std::function<void(double quantity)>;
    using Acceptance = std::function<bool(double candidate)>;

    // `editStart` runs as an editor opens, `acceptance` when an entry is
    // confirmed; false refuses it.
    PaddockGridView(PaddockEditorKind kind, EditStart editStart, Acceptance acceptance,
                    QWidget *parent);

    PaddockTableModel *paddocks() const { return m_model; }
    // Puts a whole new table in the grid as if every figure had been typed:
    // each editable cell passes the edit-start and acceptance steps with its
    // old and new figure. False, and the grid as it was, when the rule
    // refuses one. For pasting and importing.
    bool enterTable(const PaddockTable &table);
    // Whether enterTable has put a whole table in: the grid is then the
    // table, however many rows it has.
    bool holdsWholeTable() const { return m_wholeTable; }
    // Confirms an entry still open as Enter does. A refused one brings the
    // invalid-entry warning and stays open; returns false then.
    bool commitOpenEditor();

    QVariant cell(int row, int column) const override;
    void setCell(int row, int column, const QVariant &value) override;
    int itemCount() const override;
    void refresh() override;
    void deleteAllItems() override;
    // {name, area, availability, growth}
    void addItem(const QVariantList &row) override;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    PaddockTableModel *m_model;
    EditStart m_editStart;
    Acceptance m_acceptance;
    bool m_wholeTable = false;
};

} // namespace tovel
