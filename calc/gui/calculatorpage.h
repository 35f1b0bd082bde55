#pragma once

#include "app/gui/tabpage.h"
#include "app/core/paddocktable.h"
#include "calc/gui/pagetable.h"
#include "calc/core/reportcontent.h"

#include <array>

class QLabel;
class QPushButton;
class QTabWidget;

namespace tovel {

struct CalculationMode;
struct CalculationResult;
class SheetView;

// A calculator page: two calculation modes of one grazing system, each with
// its input and result sheets, mode button and print button, and the buttons
// that act on the mode the page's selector names. The page's procedures
// (CALCULAR_ and ACTIVAR_ of its modes) are also callable by name, since an
// input sheet names its change action as text.
class CalculatorPage : public TabPage
{
    Q_OBJECT
public:
    // Builds the page of `info` on `tabs`, its first mode shown.
    static CalculatorPage *create(QTabWidget *tabs, const CalculatorPageInfo &info);

    const CalculatorPageInfo &info() const { return m_info; }
    // 1 or 2: the position of the mode the page's selector names.
    int selectedPosition() const;
    const CalculationMode &mode(int position) const;
    SheetView *inputSheet(int position) const { return slot(position).input; }
    SheetView *resultSheet(int position) const { return slot(position).result; }
    QPushButton *printButton(int position) const { return slot(position).print; }
    QPushButton *modeButton(int position) const { return slot(position).modeButton; }

    // ACTIVAR_: shows a mode's sheets and print button, hides the other's,
    // sets the title and puts the focus on the input sheet.
    void activate(int position);
    // CALCULAR_: computes a mode (true) or resets its results (false).
    void calculate(int position, bool compute);
    // What the mode's IMPRIMIR prints: its title, both sheets as they show,
    // and on the rotational page the mode's paddock table.
    ReportContent reportContent(int position) const;
    // Writes an example's values (or zeros) into a mode's input sheet and
    // resets its results; the rotational page also replaces its table.
    virtual void applyExample(int position, bool load);
    // CARGAR_EJEMPLO: after the user confirms, loads the worked example of
    // mode `number` (one of this page's two) into its input sheet, or with
    // `load` false clears that sheet to zeros. The mode's results are then
    // reset; nothing is computed.
    void CARGAR_EJEMPLO(int number, bool load = true);

signals:
    // IMPRIMIR of a mode: the report to print.
    void printRequested(const tovel::ReportContent &content);
    // "Ver Ejemplo": the worked example of mode `number`, in the examples
    // document at page `number`.
    void exampleDocumentRequested(int number);

protected:
    CalculatorPage(QTabWidget *tabs, const CalculatorPageInfo &info);

    struct ModeWidgets
    {
        const CalculationMode *mode = nullptr;
        QPushButton *modeButton = nullptr;
        QPushButton *print = nullptr;
        SheetView *input = nullptr;
        SheetView *result = nullptr;
    };
    ModeWidgets &slot(int position) { return m_modes[position == 1 ? 0 : 1]; }
    const ModeWidgets &slot(int position) const { return m_modes[position == 1 ? 0 : 1]; }

    // Steps the rotational page adds; nothing on the others.
    virtual void addPageButtons(QWidget *) {}
    virtual void initialiseTables() {}
    virtual void beforeActivate() {}
    virtual void beforeCompute(int) {}
    virtual PaddockTable paddocksFor(int) const { return {}; }
    virtual void beforeReset(int) {}
    virtual void afterReset(int) {}
    virtual QRect calculateButtonPlace() const;
    virtual QRect printButtonPlace() const;

public:
    // What a mode holds besides its results: the input sheet's figures and,
    // on the rotational page, its paddock table with the paddocks set aside.
    struct ModeContent
    {
        std::vector<double> quantities;
        PaddockTable paddocks;
        PaddockTable setAside;
    };
    virtual ModeContent modeContent(int position) const;
    // Puts a mode's content back and resets its results, as clearing does.
    virtual void setModeContent(int position, const ModeContent &content);

private:
    void build();
    void registerProcedures();
    void placeTitle();

    CalculatorPageInfo m_info;
    QLabel *m_title = nullptr;
    std::array<ModeWidgets, 2> m_modes;
};

} // namespace tovel
