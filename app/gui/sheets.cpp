#include "app/gui/sheets.h"

#include "app/core/quantityinput.h"
#include "app/core/runtimeerror.h"
#include "app/gui/fatalerror.h"
#include "app/gui/procedures.h"
#include "app/gui/programvalues.h"
#include "app/gui/quantitydelegate.h"
#include "app/gui/sheetview.h"
#include "app/gui/undohistory.h"
#include "app/core/quantityformat.h"

#include <QPointer>
#include <QUndoStack>

#include <memory>

namespace tovel {

namespace {

double readVariable(const QString &name)
{
    try {
        return programValues().model.value(name);
    } catch (const RunTimeError &error) {
        fatalError(error.message());
    }
}

// A figure typed into a sheet. Undone or redone, the figure goes back in as
// if typed: the sheet's change action runs first when the cell changes.
class SheetEditCommand : public RecordedStep
{
public:
    SheetEditCommand(SheetView *view, int row, double before, double after, QString changeAction)
        : m_view(view), m_row(row), m_before(before), m_after(after),
          m_changeAction(std::move(changeAction))
    {
        setText(QStringLiteral("%1: %2").arg(view->sheet()->text(row, 0).trimmed(),
                                             formatQuantity(after)));
    }

protected:
    void putBack(State state) override
    {
        const double value = state == State::Before ? m_before : m_after;
        if (!m_view || m_row >= m_view->sheet()->rowCount())
            return;
        const double now = m_view->sheet()->quantity(m_row);
        if (now != value) {
            programValues().VALOR_CAMBIOS = now;
            runProcedureText(m_changeAction);
        }
        if (!m_view)
            return;
        m_view->sheet()->setQuantity(m_row, value);
        m_view->setCurrentIndex(m_view->sheet()->index(m_row, 1));
    }

private:
    QPointer<SheetView> m_view;
    int m_row;
    double m_before;
    double m_after;
    QString m_changeAction;
};

SheetView *createSheet(QWidget *page, const QString &name, SheetModel::Kind kind, int pagePosition,
                       const std::array<int, 3> &columnWidths, int row)
{
    auto *view = new SheetView(kind, pagePosition, columnWidths, page);
    view->setObjectName(name);
    view->move(20, row);
    return view;
}

} // namespace

SheetView *DEFINIR_GRID_INPUT(QWidget *page, const QString &name, const RowList &rows,
                              const std::array<int, 3> &columnWidths, const QString &changeAction,
                              int pagePosition)
{
    SheetView *view =
        createSheet(page, name, SheetModel::Kind::Input, pagePosition, columnWidths, 80);
    std::vector<SheetModel::Row> content;
    content.reserve(rows.size());
    for (const SheetRow &row : rows)
        content.push_back({row.description, readVariable(row.variable), row.unit});
    view->sheet()->setRows(std::move(content));
    // The row whose edit started, for the undo history.
    auto editedRow = std::make_shared<int>(-1);
    view->setQuantityDelegate(new QuantityDelegate(
        [view, editedRow](double quantity) {
            programValues().VALOR_CAMBIOS = quantity;
            *editedRow = view->currentIndex().row();
        },
        [view, editedRow, changeAction](double candidate) {
            const double before = programValues().VALOR_CAMBIOS;
            if (!CHECK_CAMBIOS(changeAction, candidate))
                return false;
            if (candidate != before && *editedRow >= 0 && view) {
                undoHistoryOf(view)->push(
                    new SheetEditCommand(view, *editedRow, before, candidate, changeAction));
            }
            return true;
        }));
    if (view->sheet()->rowCount() > 0)
        view->setCurrentIndex(view->sheet()->index(0, 1));
    return view;
}

SheetView *DEFINIR_GRID_OUTPUT(QWidget *page, const QString &name, const RowList &rows,
                               const std::array<int, 3> &columnWidths)
{
    SheetView *view = createSheet(page, name, SheetModel::Kind::Result, 1, columnWidths, 300);
    resetResultRows(*view, rows);
    return view;
}

void CERAR_GRID(SheetView &sheet)
{
    sheet.sheet()->zeroQuantities();
}

void resetResultRows(SheetView &sheet, const RowList &rows)
{
    std::vector<SheetModel::Row> content;
    content.reserve(rows.size());
    for (const SheetRow &row : rows)
        content.push_back({row.description, 0, row.unit});
    sheet.sheet()->setRows(std::move(content));
}

void showResults(SheetView &sheet, const RowList &rows, const std::vector<ResultLine> &results)
{
    const std::size_t fixed = std::min(rows.size(), results.size());
    std::vector<double> values;
    values.reserve(fixed);
    for (std::size_t i = 0; i < fixed; ++i)
        values.push_back(results[i].value);
    sheet.sheet()->setQuantities(values);

    std::vector<SheetModel::Row> extra;
    extra.reserve(results.size() - fixed);
    for (std::size_t i = fixed; i < results.size(); ++i)
        extra.push_back({results[i].description, results[i].value, results[i].unit});
    sheet.sheet()->appendRows(extra);
}

bool CHECK_CAMBIOS(const QString &changeAction, double candidate)
{
    if (!acceptableQuantity(candidate))
        return false;
    if (candidate != programValues().VALOR_CAMBIOS)
        runProcedureText(changeAction);
    return true;
}

} // namespace tovel
