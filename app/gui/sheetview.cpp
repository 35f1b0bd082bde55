#include "app/gui/sheetview.h"

#include "app/core/colours.h"
#include "app/gui/labels.h"
#include "app/gui/quantitydelegate.h"
#include "app/gui/undohistory.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>

namespace tovel {

SheetView::SheetView(SheetModel::Kind kind, int pagePosition,
                     const std::array<int, 3> &columnWidths, QWidget *parent)
    : QTableView(parent), m_model(new SheetModel(kind, pagePosition, this))
{
    setModel(m_model);
    const QFont font = toolkitFont(14, false, QStringLiteral("Times New Roman"));
    setFont(font);
    horizontalHeader()->setFont(font);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionsClickable(false);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Compact rows, so that the seven rows of the longest sheets fit its height.
    const int textHeight = QFontMetrics(font).height();
    verticalHeader()->setMinimumSectionSize(textHeight);
    verticalHeader()->setDefaultSectionSize(textHeight + 2);
    horizontalHeader()->setFixedHeight(textHeight + 4);
    for (int c = 0; c < 3; ++c)
        setColumnWidth(c, columnWidths[c]);
    setShowGrid(true);
    setWordWrap(false);
    setTextElideMode(Qt::ElideNone);
    setItemDelegate(new SheetDelegate(this));
    setCornerButtonEnabled(false);
    // Arrows move between cells; Tab moves on to the page's buttons.
    setTabKeyNavigation(false);

    const Rgb grey = GRIS_CLARO;
    QPalette p = palette();
    p.setColor(QPalette::Base, QColor(grey.red, grey.green, grey.blue));
    setPalette(p);

    setSelectionMode(QAbstractItemView::SingleSelection);
    if (kind == SheetModel::Kind::Input) {
        setSelectionBehavior(QAbstractItemView::SelectItems);
        setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    } else {
        setSelectionBehavior(QAbstractItemView::SelectRows);
        setEditTriggers(QAbstractItemView::NoEditTriggers);
    }
    resize(550, 200);
    hide();
}

void SheetView::setQuantityDelegate(QuantityDelegate *delegate)
{
    delegate->setParent(this);
    setItemDelegateForColumn(1, delegate);
    connect(delegate, &QuantityDelegate::confirmedFromKeyboard, this, [this] {
        const QModelIndex current = currentIndex();
        const QModelIndex below = current.sibling(current.row() + 1, current.column());
        if (below.isValid())
            setCurrentIndex(below);
    });
}

QVariant SheetView::cell(int row, int column) const
{
    if (row < 1 || row > m_model->rowCount() || column < 1 || column > 3)
        return {};
    if (column == 2)
        return m_model->quantity(row - 1);
    return m_model->text(row - 1, column - 1);
}

void SheetView::setCell(int row, int column, const QVariant &value)
{
    if (row < 1 || row > m_model->rowCount() || column < 1 || column > 3)
        return;
    if (column == 2)
        m_model->setQuantity(row - 1, value.toDouble());
    else
        m_model->setText(row - 1, column - 1, value.toString());
}

int SheetView::itemCount() const
{
    return m_model->rowCount();
}

void SheetView::refresh()
{
    viewport()->update();
}

void SheetView::deleteAllItems()
{
    m_model->clear();
}

void SheetView::addItem(const QVariantList &row)
{
    m_model->appendRow(row.value(0).toString(), row.value(1).toDouble(), row.value(2).toString());
}

void SheetView::contextMenuEvent(QContextMenuEvent *event)
{
    // The window's undo history, where the user looks for it.
    showUndoMenu(this, event->globalPos());
}

void SheetView::keyPressEvent(QKeyEvent *event)
{
    // Enter on the current cell starts editing, as F2 and a double-click do.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        && state() != QAbstractItemView::EditingState && editTriggers() != NoEditTriggers) {
        if (currentIndex().isValid() && edit(currentIndex(), EditKeyPressed, event))
            return;
    }
    // A figure typed on a selected quantity starts editing with it: the
    // editor opens (the edit-start rule runs first) and the key lands in it,
    // replacing the shown value.
    if (QuantityDelegate::startsTypedEdit(event) && state() != QAbstractItemView::EditingState
        && editTriggers() != NoEditTriggers && currentIndex().isValid()) {
        const EditTriggers triggers = editTriggers();
        setEditTriggers(triggers | AnyKeyPressed);
        const bool started = edit(currentIndex(), AnyKeyPressed, event);
        setEditTriggers(triggers);
        if (started)
            return;
    }
    QTableView::keyPressEvent(event);
}

} // namespace tovel
