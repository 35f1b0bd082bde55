#pragma once

#include "budget/core/budgetinputs.h"
#include "budget/core/feedbudget.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTableView;

namespace tovel {

class BudgetChart;
class BudgetHerdModel;
class BudgetMonthModel;
class BudgetQuantityEdit;

// "Balance forrajero": the feed budget's inputs (first month, months, area,
// opening availability, residual, animal unit, the herd by category), the
// month table with its growth editable month by month, the words on the
// deficit and the chart. Everything is computed again at every keystroke.
//
//   auto *w = new BudgetWindow(inputs, parent);   // a window of its own
//   connect(w, &BudgetWindow::inputsChanged, ...); // the plan is modified
//   w->show();
class BudgetWindow : public QWidget
{
    Q_OBJECT
public:
    explicit BudgetWindow(const BudgetInputs &inputs, QWidget *parent = nullptr);
    ~BudgetWindow() override;

    const BudgetInputs &inputs() const { return m_inputs; }
    const BudgetResult &result() const { return m_result; }
    // Shows other inputs (a plan opened meanwhile) without reporting a change.
    void setInputs(const BudgetInputs &inputs);

    // Writes the month table as csv through the program's file writer; false
    // with the reason when the file cannot be written.
    bool exportCsv(const QString &path, QString *error = nullptr) const;

signals:
    // The user changed an input; inputs() holds the new ones.
    void inputsChanged();

private:
    QWidget *buildInputs();
    QWidget *buildHerd();
    QWidget *buildMonths();
    void showInputs();
    void recompute();
    void edited();
    void askExportCsv();
    void print();

    BudgetInputs m_inputs;
    BudgetResult m_result;

    QComboBox *m_firstMonth = nullptr;
    QSpinBox *m_firstYear = nullptr;
    QSpinBox *m_months = nullptr;
    BudgetQuantityEdit *m_area = nullptr;
    BudgetQuantityEdit *m_opening = nullptr;
    BudgetQuantityEdit *m_residual = nullptr;
    QComboBox *m_unit = nullptr;
    BudgetHerdModel *m_herd = nullptr;
    QTableView *m_herdView = nullptr;
    QPushButton *m_addCategory = nullptr;
    QPushButton *m_removeCategory = nullptr;
    QLabel *m_herdSummary = nullptr;
    BudgetMonthModel *m_monthModel = nullptr;
    QTableView *m_monthView = nullptr;
    QLabel *m_summary = nullptr;
    QLabel *m_warnings = nullptr;
    BudgetChart *m_chart = nullptr;
    QPushButton *m_exportCsv = nullptr;
    QPushButton *m_print = nullptr;
    QPushButton *m_close = nullptr;
};

} // namespace tovel
