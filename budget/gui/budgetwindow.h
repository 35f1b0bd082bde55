#pragma once

#include "app/core/tableexport.h"
#include "budget/core/budgetinputs.h"
#include "budget/core/feedbudget.h"
#include "budget/core/seasontable.h"

#include <QWidget>

#include <optional>

class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTableView;
class QTableWidget;
class QTabWidget;

namespace tovel {

class BudgetChart;
class BudgetHerdModel;
class BudgetMonthModel;
class BudgetSupplementModel;
class BudgetQuantityEdit;

// "Balance forrajero": the feed budget's inputs (first month, months, area,
// opening availability, residual, ceiling, growth curve, animal unit, the herd
// by category with its intake and supplement), the month table with its
// growth editable month by month, the words on the deficit and the surplus,
// the chart and, once it knows the rotation, the rotation month by month.
// Everything is computed again at every keystroke.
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
    // Puts back inputs from the window's undo history (Ctrl+Z, Ctrl+Y), and
    // reports the change.
    void restoreInputs(const BudgetInputs &inputs);

    // The rotational mode whose rotation the season table follows, as the
    // page holds it, and the season's rests.
    struct Rotation
    {
        const CalculationMode *mode = nullptr;
        std::vector<double> sheetInputs;
        PaddockTable paddocks;
    };
    void setRotation(const Rotation &rotation, const SeasonSettings &season);
    const SeasonSettings &season() const { return m_season; }
    const SeasonTable &seasonTable() const { return m_seasonTable; }

    // Says, until the next change, that a plan saved by an older version now
    // counts the herd's intake rather than the forage offered.
    void showIntakeNotice();

    // Writes the month table as csv through the program's file writer; false
    // with the reason when the file cannot be written.
    bool exportCsv(const QString &path, QString *error = nullptr) const;
    // The month table for a spreadsheet: csv in either format, or a workbook.
    bool exportTable(const QString &path, TableFormat format, QString *error = nullptr) const;

signals:
    // The user changed an input; inputs() holds the new ones.
    void inputsChanged();
    // The user changed a rest of the season; season() holds them.
    void seasonChanged();
    // "Rehacer desde el rotativo" was pressed.
    void reseedRequested();

private:
    QWidget *buildInputs();
    QWidget *buildHerd();
    QWidget *buildMonths();
    QWidget *buildSeason();
    QWidget *buildSupplement();
    void showInputs();
    void showSeason();
    void chooseCurve(int index);
    void recompute();
    void edited();
    void askExportCsv();
    void print();

    BudgetInputs m_inputs;
    // The inputs as the undo history last recorded them.
    BudgetInputs m_recorded;
    BudgetResult m_result;
    std::optional<Rotation> m_rotation;
    SeasonSettings m_season;
    SeasonTable m_seasonTable;

    QComboBox *m_firstMonth = nullptr;
    QSpinBox *m_firstYear = nullptr;
    QSpinBox *m_months = nullptr;
    BudgetQuantityEdit *m_area = nullptr;
    BudgetQuantityEdit *m_opening = nullptr;
    BudgetQuantityEdit *m_residual = nullptr;
    BudgetQuantityEdit *m_ceiling = nullptr;
    QComboBox *m_curve = nullptr;
    QLabel *m_curveSource = nullptr;
    QLabel *m_notice = nullptr;
    QPushButton *m_reseed = nullptr;
    QTabWidget *m_tabs = nullptr;
    BudgetQuantityEdit *m_minimumRest = nullptr;
    BudgetQuantityEdit *m_maximumRest = nullptr;
    QTableWidget *m_seasonView = nullptr;
    QLabel *m_seasonSummary = nullptr;
    QComboBox *m_unit = nullptr;
    BudgetHerdModel *m_herd = nullptr;
    QTableView *m_herdView = nullptr;
    QPushButton *m_addCategory = nullptr;
    QPushButton *m_removeCategory = nullptr;
    QLabel *m_herdSummary = nullptr;
    BudgetMonthModel *m_monthModel = nullptr;
    QTableView *m_monthView = nullptr;
    BudgetSupplementModel *m_supplement = nullptr;
    QTableView *m_supplementView = nullptr;
    QLabel *m_summary = nullptr;
    QLabel *m_warnings = nullptr;
    BudgetChart *m_chart = nullptr;
    QPushButton *m_exportCsv = nullptr;
    QPushButton *m_print = nullptr;
    QPushButton *m_close = nullptr;
};

} // namespace tovel
