#include "app/gui/sheets.h"

#include "app/core/quantityinput.h"
#include "app/core/runtimeerror.h"
#include "app/gui/fatalerror.h"
#include "app/gui/procedures.h"
#include "app/gui/programvalues.h"
#include "app/gui/quantitydelegate.h"
#include "app/gui/sheetview.h"
#include "calc/core/calculation.h"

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
    view->setQuantityDelegate(new QuantityDelegate(
        [](double quantity) { programValues().VALOR_CAMBIOS = quantity; },
        [changeAction](double candidate) { return CHECK_CAMBIOS(changeAction, candidate); }));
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
