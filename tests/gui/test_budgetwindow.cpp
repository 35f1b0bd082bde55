// The "Balance forrajero" window: what it shows of the inputs it is given,
// typing that recomputes at once and reports the change, the month table's
// growth cells, deficit months in red with the words below, the unit
// selector and the herd's units per head, the chart's figures, the csv
// export and the size it needs.

#include "cupspdfqueue.h"
#include "modalanswers.h"
#include "printdialoganswer.h"

#include "app/core/exampledata.h"
#include "app/gui/programvalues.h"
#include "budget/core/budgetcolumns.h"
#include "budget/core/budgetformat.h"
#include "budget/core/budgetprintlayout.h"
#include "budget/gui/budgetchart.h"
#include "budget/gui/budgetherdmodel.h"
#include "budget/gui/budgetprint.h"
#include "budget/gui/budgetwindow.h"
#include "calc/core/calculationmodes.h"
#include "app/core/paddocktable.h"
#include "report/gui/printdoc.h"
#include "report/gui/reportpreview.h"
#include "report/pdf/reportpdf.h"

#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPdfDocument>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableView>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace tovel;

namespace {

// Winter budget: 10 ha, 10 cows eating 100 kg DM a day, short in June and July.
BudgetInputs winter()
{
    BudgetInputs in;
    in.firstYear = 2026;
    in.firstMonth = 5;
    in.months = 4;
    in.area = 10;
    in.openingAvailability = 1000;
    in.residual = 800;
    in.growth = {10, 2, 0, 20};
    HerdCategory cows;
    cows.name = QStringLiteral("Vacas");
    cows.head = 10;
    cows.liveWeight = 400;
    cows.intake = 2.5;
    in.herd.push_back(cows);
    return in;
}

struct Opened
{
    std::unique_ptr<BudgetWindow> window;
    QTableView *months = nullptr;
    QTableView *herd = nullptr;
    QLineEdit *area = nullptr;
    QLabel *summary = nullptr;
};

Opened open(const BudgetInputs &inputs)
{
    Opened o;
    o.window = std::make_unique<BudgetWindow>(inputs);
    o.window->show();
    o.months = o.window->findChild<QTableView *>(QStringLiteral("Grid_BALANCE_MESES"));
    o.herd = o.window->findChild<QTableView *>(QStringLiteral("Grid_BALANCE_RODEO"));
    o.area = o.window->findChild<QLineEdit *>(QStringLiteral("Text_BALANCE_SUPERFICIE"));
    o.summary = o.window->findChild<QLabel *>(QStringLiteral("Label_BALANCE_DEFICIT"));
    return o;
}

QString cell(QTableView *view, int row, int column, int role = Qt::DisplayRole)
{
    return view->model()->index(row, column).data(role).toString();
}

QLineEdit *openEditor(QTableView *view)
{
    const auto editors = view->findChildren<QLineEdit *>(QStringLiteral("BudgetCellEditor"));
    for (QLineEdit *e : editors) {
        if (e->isVisible())
            return e;
    }
    return nullptr;
}

} // namespace

class TestBudgetWindow : public QObject
{
    Q_OBJECT

private slots:
    void showsTheInputsGiven();
    void typingRecomputesAndReports();
    void growthTypedInTheMonthTable();
    void supplementMonthByMonth();
    void undoAndRedo();
    void deficitMonthsInRed();
    void unitSelector();
    void unitsPerHeadOverwrittenAndCleared();
    void categoriesAddedAndRemoved();
    void monthsChanged();
    void chartFigures();
    void exportCsv();
    void setInputsIsNoEdit();
    void printedToPdf();
    void printThroughTheDialog();
    void printOnACupsQueue();
    void printInThePreview();
    void fitsASmallScreen();
    void ceilingMakesSurplus();
    void seasonTableFollowsTheBudget();
};

void TestBudgetWindow::showsTheInputsGiven()
{
    const Opened o = open(winter());
    QCOMPARE(o.window->objectName(), QStringLiteral("Ventana_BALANCE"));
    QCOMPARE(o.window->windowTitle(), QStringLiteral("TOVEL - Balance forrajero"));
    QCOMPARE(o.area->text(), QStringLiteral("10.00"));
    QCOMPARE(o.window->findChild<QLineEdit *>(QStringLiteral("Text_BALANCE_REMANENTE"))->text(),
             QStringLiteral("800.00"));
    QCOMPARE(o.window->findChild<QComboBox *>(QStringLiteral("Combo_BALANCE_MES"))->currentText(),
             QStringLiteral("Mayo"));
    QCOMPARE(o.window->findChild<QSpinBox *>(QStringLiteral("Spin_BALANCE_ANIO"))->value(), 2026);
    QCOMPARE(o.window->findChild<QSpinBox *>(QStringLiteral("Spin_BALANCE_MESES"))->value(), 4);
    QCOMPARE(o.months->model()->rowCount(), 4);
    QCOMPARE(o.herd->model()->rowCount(), 1);
    QCOMPARE(cell(o.herd, 0, 0), QStringLiteral("Vacas"));
    QCOMPARE(cell(o.herd, 0, BudgetHerdModel::UnitsColumn),
             QStringLiteral("1.00")); // 400 kg is one EV
    QCOMPARE(cell(o.months, 0, 0), QStringLiteral("Mayo 2026"));
    QCOMPARE(cell(o.months, 1, COL_DEFICIT), QStringLiteral("400.00"));    // June's deficit
    QCOMPARE(cell(o.months, 0, COL_DIAS_OFERTA), QStringLiteral("20.00")); // May's days ahead
    QCOMPARE(o.window->inputs(), winter());
}

void TestBudgetWindow::typingRecomputesAndReports()
{
    const Opened o = open(winter());
    QSignalSpy changed(o.window.get(), &BudgetWindow::inputsChanged);
    o.area->setFocus();
    o.area->selectAll();
    // Each keystroke recomputes: "2" alone is 2 ha, then 20 ha.
    QTest::keyClick(o.area, Qt::Key_2);
    QCOMPARE(o.window->inputs().area, 2.0);
    QCOMPARE(cell(o.months, 0, 3), QStringLiteral("620.00")); // 10 × 2 × 31
    QTest::keyClick(o.area, Qt::Key_0);
    QCOMPARE(o.window->inputs().area, 20.0);
    QCOMPARE(cell(o.months, 0, 3), QStringLiteral("6200.00"));
    QCOMPARE(changed.count(), 2);
    // A comma is a decimal point; a minus sign cannot be typed.
    QTest::keyClicks(o.area, QStringLiteral(",5"));
    QCOMPARE(o.window->inputs().area, 20.5);
    o.area->selectAll();
    QTest::keyClicks(o.area, QStringLiteral("-3"));
    QCOMPARE(o.area->text(), QStringLiteral("3"));
    QCOMPARE(o.window->inputs().area, 3.0);
}

void TestBudgetWindow::growthTypedInTheMonthTable()
{
    // Growth from a curve, until a month is typed by hand.
    BudgetInputs fromCurve = winter();
    fromCurve.curve = QStringLiteral("Curva de otro programa");
    const Opened o = open(fromCurve);
    QSignalSpy changed(o.window.get(), &BudgetWindow::inputsChanged);
    o.months->setFocus();
    o.months->setCurrentIndex(o.months->model()->index(2, 2)); // July's growth
    QTRY_VERIFY(openEditor(o.months));
    QLineEdit *editor = openEditor(o.months);
    QCOMPARE(editor->text(), QStringLiteral("0.00"));
    QTest::keyClicks(editor, QStringLiteral("12"));
    // Recomputed while the editor stays open with what was typed.
    QCOMPARE(o.window->inputs().growth, (std::vector<double>{10, 2, 12, 20}));
    QVERIFY(o.window->inputs().curve.isEmpty());
    QCOMPARE(o.window->findChild<QComboBox *>(QStringLiteral("Combo_BALANCE_CURVA"))->currentText(),
             QStringLiteral("Propia"));
    QCOMPARE(openEditor(o.months), editor);
    QCOMPARE(editor->text(), QStringLiteral("12"));
    QCOMPARE(cell(o.months, 2, 3), QStringLiteral("3720.00"));        // 12 × 10 × 31
    QCOMPARE(cell(o.months, 2, COL_DEFICIT), QStringLiteral("0.00")); // July no longer short
    QVERIFY(changed.count() >= 2);
    // Only the growth column is editable.
    QVERIFY(!(o.months->model()->index(2, 3).flags() & Qt::ItemIsEditable));
}

// A month's supplement typed for a category gives it one for each month; a
// figure typed in the herd table is again the same for every month.
void TestBudgetWindow::supplementMonthByMonth()
{
    BudgetInputs in = winter();
    in.herd[0].supplement = 1;
    const Opened o = open(in);
    auto *grid = o.window->findChild<QTableView *>(QStringLiteral("Grid_BALANCE_SUPLEMENTO"));
    QVERIFY(grid);
    auto *tabs = o.window->findChild<QTabWidget *>(QStringLiteral("Tab_BALANCE"));
    tabs->setCurrentWidget(grid);
    QCOMPARE(grid->model()->rowCount(), 4);
    QCOMPARE(grid->model()->headerData(1, Qt::Vertical).toString(), QStringLiteral("Junio 2026"));
    QCOMPARE(cell(grid, 2, 0), QStringLiteral("1.00"));
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(1, 0)); // June
    QTRY_VERIFY(openEditor(grid));
    QLineEdit *editor = openEditor(grid);
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("3,5"));
    QTest::keyClick(editor, Qt::Key_Return);
    QCOMPARE(o.window->inputs().herd[0].supplementByMonth, (std::vector<double>{1, 3.5, 1, 1}));
    // 10 head x 3.5 kg x 30 days in June; the herd table says "por mes".
    QCOMPARE(cell(o.months, 1, COL_SUPLEMENTO), QStringLiteral("1050.00"));
    QCOMPARE(cell(o.months, 2, COL_SUPLEMENTO), QStringLiteral("310.00"));
    QCOMPARE(cell(o.herd, 0, BudgetHerdModel::SupplementColumn), QStringLiteral("por mes"));
    // The herd table's figure is for every month again.
    QVERIFY(o.herd->model()->setData(o.herd->model()->index(0, BudgetHerdModel::SupplementColumn),
                                     QStringLiteral("2"), Qt::EditRole));
    QVERIFY(o.window->inputs().herd[0].supplementByMonth.empty());
    QCOMPARE(o.window->inputs().herd[0].supplement, 2.0);
    QCOMPARE(cell(grid, 1, 0), QStringLiteral("2.00"));
}

// One undo history for the window: a field typed keystroke by keystroke is
// one step, a table cell another; Ctrl+Z puts them back in turn and Ctrl+Y
// brings them again, each time reporting the change.
void TestBudgetWindow::undoAndRedo()
{
    const Opened o = open(winter());
    QSignalSpy changed(o.window.get(), &BudgetWindow::inputsChanged);
    o.area->setFocus();
    o.area->selectAll();
    QTest::keyClicks(o.area, QStringLiteral("25"));
    QCOMPARE(o.window->inputs().area, 25.0);
    o.months->setFocus();
    o.months->setCurrentIndex(o.months->model()->index(2, COL_CRECIMIENTO_DIA));
    QTRY_VERIFY(openEditor(o.months));
    QLineEdit *editor = openEditor(o.months);
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("12"));
    QTest::keyClick(editor, Qt::Key_Return);
    QCOMPARE(o.window->inputs().growth, (std::vector<double>{10, 2, 12, 20}));
    o.months->setFocus();
    QTRY_VERIFY(!openEditor(o.months));

    const int before = changed.count();
    QTest::keyClick(o.months, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(o.window->inputs().growth, (std::vector<double>{10, 2, 0, 20}));
    QCOMPARE(o.window->inputs().area, 25.0);
    QCOMPARE(cell(o.months, 2, COL_CRECIMIENTO_DIA), QStringLiteral("0.00"));
    QTest::keyClick(o.months, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(o.window->inputs().area, 10.0); // "2" and "5" were one step
    QCOMPARE(o.area->text(), QStringLiteral("10.00"));
    QVERIFY(changed.count() >= before + 2);
    QTest::keyClick(o.months, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(o.window->inputs().area, 25.0);
    QTest::keyClick(o.months, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(o.window->inputs().growth, (std::vector<double>{10, 2, 12, 20}));
}

void TestBudgetWindow::deficitMonthsInRed()
{
    const Opened o = open(winter());
    const QColor red(200, 0, 0);
    for (int row = 0; row < 4; ++row) {
        const bool short_ = row == 1 || row == 2;
        const QVariant colour = o.months->model()->index(row, COL_DEFICIT).data(Qt::ForegroundRole);
        QCOMPARE(colour.isValid() && colour.value<QBrush>().color() == red, short_);
    }
    QCOMPARE(o.summary->text(), QStringLiteral("Meses en déficit (2): Junio 2026, Julio 2026. "
                                               "Total a suplementar: 3500.00 kg MS."));
    QCOMPARE(o.summary->palette().color(QPalette::WindowText), red);

    // Enough growth: the words say that no month falls short, in green.
    BudgetInputs lush = winter();
    lush.growth = {20, 20, 20, 20};
    const Opened green = open(lush);
    QVERIFY(green.summary->text().startsWith(QStringLiteral("Ningún mes queda en déficit")));
    QVERIFY(!green.months->model()->index(1, COL_DEFICIT).data(Qt::ForegroundRole).isValid());
    QCOMPARE(green.summary->palette().color(QPalette::WindowText), QColor(0, 120, 0));
}

void TestBudgetWindow::unitSelector()
{
    BudgetInputs in = winter();
    in.herd[0].liveWeight = 380;
    const Opened o = open(in);
    auto *unit = o.window->findChild<QComboBox *>(QStringLiteral("Combo_BALANCE_UNIDAD"));
    QCOMPARE(unit->count(), 4);
    QCOMPARE(cell(o.herd, 0, BudgetHerdModel::UnitsColumn),
             QStringLiteral("0.96")); // (380 / 400)^0.75
    QSignalSpy changed(o.window.get(), &BudgetWindow::inputsChanged);
    unit->setFocus();
    QTest::keyClick(unit, Qt::Key_Down); // EV -> UG
    QCOMPARE(o.window->inputs().unit, AnimalUnit::UG);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(cell(o.herd, 0, BudgetHerdModel::UnitsColumn), QStringLiteral("1.00"));
    QVERIFY(o.herd->model()
                ->headerData(BudgetHerdModel::UnitsColumn, Qt::Horizontal)
                .toString()
                .endsWith(QStringLiteral("UG")));
    QVERIFY(o.months->model()
                ->headerData(COL_CARGA_UNIDADES, Qt::Horizontal)
                .toString()
                .endsWith(QStringLiteral("UG/ha")));
    // May's 100 kg a day carry 100 / 9.5 head of 1 UG on 10 ha.
    QCOMPARE(cell(o.months, 0, COL_CARGA_UNIDADES), QStringLiteral("1.05"));
}

void TestBudgetWindow::unitsPerHeadOverwrittenAndCleared()
{
    const Opened o = open(winter());
    o.herd->setFocus();
    o.herd->setCurrentIndex(o.herd->model()->index(0, BudgetHerdModel::UnitsColumn));
    QTRY_VERIFY(openEditor(o.herd));
    QLineEdit *editor = openEditor(o.herd);
    // The conversion is not written into the cell: an empty editor keeps it.
    QCOMPARE(editor->text(), QString());
    QTest::keyClicks(editor, QStringLiteral("0,8"));
    QCOMPARE(o.window->inputs().herd[0].unitsPerHead, std::optional<double>(0.8));
    QCOMPARE(o.window->result().unitsPerHa, 0.8);
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_VERIFY(!openEditor(o.herd));
    QVERIFY(o.herd->model()
                ->index(0, BudgetHerdModel::UnitsColumn)
                .data(Qt::FontRole)
                .value<QFont>()
                .bold());
    // Emptied, the cell goes back to the conversion.
    o.herd->edit(o.herd->model()->index(0, BudgetHerdModel::UnitsColumn));
    QTRY_VERIFY(openEditor(o.herd));
    editor = openEditor(o.herd);
    QCOMPARE(editor->text(), QStringLiteral("0.80"));
    editor->selectAll();
    QTest::keyClick(editor, Qt::Key_Delete);
    QCOMPARE(o.window->inputs().herd[0].unitsPerHead, std::optional<double>());
    QCOMPARE(o.window->result().unitsPerHa, 1.0);
    // The window is destroyed with the editor still open: its last commit
    // must not reach the window's members that are gone by then.
    QVERIFY(openEditor(o.herd));
}

void TestBudgetWindow::categoriesAddedAndRemoved()
{
    const Opened o = open(winter());
    auto *add = o.window->findChild<QPushButton *>(QStringLiteral("Boton_BALANCE_Agregar"));
    auto *remove = o.window->findChild<QPushButton *>(QStringLiteral("Boton_BALANCE_Quitar"));
    QSignalSpy changed(o.window.get(), &BudgetWindow::inputsChanged);
    QTest::mouseClick(add, Qt::LeftButton);
    QCOMPARE(o.window->inputs().herd.size(), std::size_t(2));
    QCOMPARE(o.window->inputs().herd[1].name, QStringLiteral("Categoría 2"));
    // The new category's name is being edited: typing names it.
    QTRY_VERIFY(openEditor(o.herd));
    QTest::keyClicks(openEditor(o.herd), QStringLiteral("Terneros"));
    QCOMPARE(o.window->inputs().herd[1].name, QStringLiteral("Terneros"));
    QTest::keyClick(openEditor(o.herd), Qt::Key_Return);
    QTRY_VERIFY(!openEditor(o.herd));
    o.herd->setCurrentIndex(o.herd->model()->index(0, 0));
    QTest::keyClick(o.herd, Qt::Key_Escape);
    QTest::mouseClick(remove, Qt::LeftButton);
    QCOMPARE(o.window->inputs().herd.size(), std::size_t(1));
    QCOMPARE(o.window->inputs().herd[0].name, QStringLiteral("Terneros"));
    QCOMPARE(o.window->result().dailyNeed, 0.0);
    QVERIFY(changed.count() >= 3);
}

void TestBudgetWindow::monthsChanged()
{
    const Opened o = open(winter());
    auto *months = o.window->findChild<QSpinBox *>(QStringLiteral("Spin_BALANCE_MESES"));
    months->setValue(6);
    // New months take the last month's growth.
    QCOMPARE(o.window->inputs().growth, (std::vector<double>{10, 2, 0, 20, 20, 20}));
    QCOMPARE(o.months->model()->rowCount(), 6);
    QCOMPARE(cell(o.months, 5, 0), QStringLiteral("Octubre 2026"));
    auto *first = o.window->findChild<QComboBox *>(QStringLiteral("Combo_BALANCE_MES"));
    first->setFocus();
    QTest::keyClick(first, Qt::Key_Down); // Mayo -> Junio
    QCOMPARE(o.window->inputs().firstMonth, 6);
    QCOMPARE(cell(o.months, 0, 0), QStringLiteral("Junio 2026"));
    QCOMPARE(cell(o.months, 0, 1), QStringLiteral("30"));
    months->setValue(1);
    QCOMPARE(o.months->model()->rowCount(), 1);
    QCOMPARE(o.window->inputs().growth, (std::vector<double>{10}));
}

void TestBudgetWindow::chartFigures()
{
    const Opened o = open(winter());
    auto *chart = o.window->findChild<BudgetChart *>(QStringLiteral("Chart_BALANCE"));
    QVERIFY(chart);
    QCOMPARE(chart->monthAxis()->categories(),
             (QStringList{"May 26", "Jun 26", "Jul 26", "Ago 26"}));
    QCOMPARE(chart->growthBars()->count(), 4);
    QCOMPARE(chart->growthBars()->at(3), 6200.0);
    QCOMPARE(chart->needBars()->at(1), 3000.0);
    QCOMPARE(chart->pastureLine()->count(), 4);
    QCOMPARE(chart->pastureLine()->at(3), QPointF(3, 1110));
    QCOMPARE(chart->residualLine()->at(0).y(), 800.0);
    // The chart follows the typing too.
    auto *residual = o.window->findChild<QLineEdit *>(QStringLiteral("Text_BALANCE_REMANENTE"));
    residual->setFocus();
    residual->selectAll();
    QTest::keyClicks(residual, QStringLiteral("500"));
    QCOMPARE(chart->residualLine()->at(1).y(), 500.0);
    QCOMPARE(chart->pastureLine()->at(1).y(), o.window->result().months[1].pastureEnd);
    // Two years of months: every label differs, or the axis would drop some.
    auto *months = o.window->findChild<QSpinBox *>(QStringLiteral("Spin_BALANCE_MESES"));
    months->setValue(24);
    QCOMPARE(chart->monthAxis()->count(), 24);
    QCOMPARE(chart->growthBars()->count(), 24);
    QCOMPARE(chart->monthAxis()->categories().at(8), QStringLiteral("1/27"));
}

void TestBudgetWindow::exportCsv()
{
    const Opened o = open(winter());
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("balance.csv"));
    QString error;
    QVERIFY2(o.window->exportCsv(path, &error), qPrintable(error));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), budgetCsv(o.window->inputs(), o.window->result()));
    // A folder that does not exist: refused with a reason, nothing written.
    const QString nowhere = dir.filePath(QStringLiteral("no/balance.csv"));
    QVERIFY(!o.window->exportCsv(nowhere, &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!QFile::exists(nowhere));
}

void TestBudgetWindow::setInputsIsNoEdit()
{
    const Opened o = open(winter());
    QSignalSpy changed(o.window.get(), &BudgetWindow::inputsChanged);
    BudgetInputs other = winter();
    other.area = 40;
    other.unit = AnimalUnit::AU;
    other.firstMonth = 11;
    o.window->setInputs(other);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(o.window->inputs(), other);
    QCOMPARE(o.area->text(), QStringLiteral("40.00"));
    QCOMPARE(o.window->findChild<QComboBox *>(QStringLiteral("Combo_BALANCE_UNIDAD"))
                 ->currentData()
                 .toString(),
             QStringLiteral("AU"));
    QCOMPARE(cell(o.months, 0, 0), QStringLiteral("Noviembre 2026"));
}

void TestBudgetWindow::fitsASmallScreen()
{
    // With a 100-category herd and 24 months the window still fits a
    // 1366 x 768 screen, with room for a panel and its frame.
    BudgetInputs big = winter();
    big.setMonths(24);
    for (int i = 0; i < 100; ++i)
        big.herd.push_back(big.herd.front());
    const Opened o = open(big);
    const QSize least = o.window->minimumSizeHint();
    QVERIFY2(least.width() <= 1366 && least.height() <= 700,
             qPrintable(QStringLiteral("%1 x %2").arg(least.width()).arg(least.height())));
    o.window->resize(1340, 700);
    QVERIFY(o.window->width() <= 1366 && o.window->height() <= 700);
}

void TestBudgetWindow::printedToPdf()
{
    const Opened o = open(winter());
    QVERIFY(o.window->findChild<QPushButton *>(QStringLiteral("Boton_IMPRIMIR_BALANCE")));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("balance.pdf"));
    QString error;
    // Laid out as Imprimir lays it out, written by the reports' PDF writer.
    QVERIFY2(writePagesPdf(path, QStringLiteral("Balance forrajero"),
                           layoutBudget(o.window->inputs(), o.window->result(),
                                        QDateTime(QDate(2026, 12, 16), QTime(9, 0))),
                           &error),
             qPrintable(error));
    QPdfDocument pdf;
    QCOMPARE(pdf.load(path), QPdfDocument::Error::None);
    QCOMPARE(pdf.pageCount(), 1);
    QVERIFY(qAbs(pdf.pagePointSize(0).width() - 595.3) < 1); // A4
    const QString text = pdf.getAllText(0).text();
    QVERIFY2(text.contains(QStringLiteral("Balance forrajero")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("Total a suplementar: 3500.00 kg MS")));
    QVERIFY(text.contains(QStringLiteral("16/12/2026")));
    // A folder that does not exist: refused, nothing left behind.
    QVERIFY(!writePagesPdf(
        dir.filePath(QStringLiteral("no/b.pdf")), QStringLiteral("Balance forrajero"),
        layoutBudget(o.window->inputs(), o.window->result(), QDateTime::currentDateTime()),
        &error));
    QVERIFY(!error.isEmpty());
}

void TestBudgetWindow::printThroughTheDialog()
{
    const Opened o = open(winter());
    auto *print = o.window->findChild<QPushButton *>(QStringLiteral("Boton_IMPRIMIR_BALANCE"));
    {
        // Cancelled: nothing printed, no message.
        PrintDialogAnswer cancel(PrintDialogAnswer::Action::Cancel);
        QTest::mouseClick(print, Qt::LeftButton);
        QVERIFY(cancel.answered());
        QVERIFY(!QApplication::activeModalWidget());
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("impreso.pdf"));
    PrintDialogAnswer answer(PrintDialogAnswer::Action::PrintToFile, path);
    QTest::mouseClick(print, Qt::LeftButton);
    QVERIFY(answer.answered());
    QVERIFY2(answer.problem().isEmpty(), qPrintable(answer.problem()));
    QPdfDocument pdf;
    QCOMPARE(pdf.load(path), QPdfDocument::Error::None);
    QCOMPARE(pdf.pageCount(), 1);
    QVERIFY(pdf.getAllText(0).text().contains(QStringLiteral("Meses en déficit (2)")));
}

void TestBudgetWindow::printOnACupsQueue()
{
    CupsPdfQueue queue;
    if (!queue.ready())
        QSKIP(qPrintable(queue.error()));
    QDir output(CupsPdfQueue::outputFolder());
    const QStringList before = output.entryList({QStringLiteral("*.pdf")}, QDir::Files);
    BudgetInputs two = winter();
    two.setMonths(24);
    for (int i = 0; i < 40; ++i)
        two.herd.push_back(two.herd.front());
    const Opened o = open(two);
    PrintDialogAnswer answer(PrintDialogAnswer::Action::PrintOnPrinter, CupsPdfQueue::name());
    QTest::mouseClick(o.window->findChild<QPushButton *>(QStringLiteral("Boton_IMPRIMIR_BALANCE")),
                      Qt::LeftButton);
    QVERIFY2(answer.problem().isEmpty(), qPrintable(answer.problem() + QLatin1String(": ")
                                                    + answer.offeredPrinters().join(',')));
    QVERIFY(answer.answered());
    // The queue writes its file a few seconds later, named from the job.
    QString printed;
    QPdfDocument pdf;
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            for (const QString &f : output.entryList({QStringLiteral("*.pdf")}, QDir::Files))
                if (!before.contains(f) && f.startsWith(QLatin1String("Balance_forrajero")))
                    printed = output.filePath(f);
            return !printed.isEmpty() && pdf.load(printed) == QPdfDocument::Error::None
                   && pdf.pageCount() == 2;
        }(),
        60000);
    QCOMPARE(pdf.pagePointSize(0).toSize(), QSize(595, 842));
    QFile::remove(printed);
}

// With PARAM1 set the budget goes to the reports' preview, and the report in
// progress refuses a second one until the preview closes.
void TestBudgetWindow::printInThePreview()
{
    programValues().PARAM1 = 1;
    const auto reset = qScopeGuard([] { programValues().PARAM1 = 0; });
    const Opened o = open(winter());
    auto *print = o.window->findChild<QPushButton *>(QStringLiteral("Boton_IMPRIMIR_BALANCE"));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("desde-la-vista.pdf"));
    {
        PrintDialogAnswer answer(PrintDialogAnswer::Action::PrintToFile, path);
        QTest::mouseClick(print, Qt::LeftButton);
        QVERIFY(answer.answered());
        QVERIFY2(answer.problem().isEmpty(), qPrintable(answer.problem()));
    }
    QPointer<ReportPreview> preview = openReportPreview();
    QVERIFY(preview);
    QVERIFY(reportInProgress());
    QCOMPARE(preview->pageCount(), 1);
    QVERIFY(!QFile::exists(path));
    const QPixmap sheet = preview->findChild<QLabel *>(QStringLiteral("previewPage"))->pixmap();
    QVERIFY(sheet.height() > sheet.width()); // A4 upright
    {
        PrintDialogAnswer noDialog(PrintDialogAnswer::Action::Cancel);
        ModalAnswers boxes;
        QTest::mouseClick(print, Qt::LeftButton);
        QCOMPARE(boxes.boxes().size(), 1);
        QCOMPARE(boxes.boxes()[0].title, QStringLiteral("TOVEL - Impresión de Informes"));
        QVERIFY(!noDialog.answered());
    }
    QTest::mouseClick(preview->findChild<QPushButton *>(QStringLiteral("previewPrint")),
                      Qt::LeftButton);
    QPdfDocument pdf;
    QCOMPARE(pdf.load(path), QPdfDocument::Error::None);
    QCOMPARE(pdf.pageCount(), 1);
    QVERIFY(qAbs(pdf.pagePointSize(0).width() - 595.3) < 1);
    QVERIFY(pdf.getAllText(0).text().contains(QStringLiteral("Meses en déficit (2)")));
    preview->close();
    QTRY_VERIFY(!preview);
    QVERIFY(!reportInProgress());
}

QTEST_MAIN(TestBudgetWindow)
void TestBudgetWindow::ceilingMakesSurplus()
{
    // May: 10 ha at 1000 grow 3100 and the herd eats 3100; with a ceiling of
    // 900 kg DM/ha the 1000 left on each hectare is 100 above it: 1000 kg DM
    // of surplus. August ends at 8000 + 6200 - 3100 = 11100: 2100 above.
    const Opened o = open(winter());
    auto *ceiling =
        o.window->findChild<QLineEdit *>(QStringLiteral("Text_BALANCE_COBERTURA_MAXIMA"));
    QVERIFY(ceiling);
    QCOMPARE(ceiling->text(), QStringLiteral("3000.00"));
    ceiling->selectAll();
    QTest::keyClicks(ceiling, QStringLiteral("900"));
    QCOMPARE(o.window->inputs().ceiling, 900.0);
    QCOMPARE(cell(o.months, 0, COL_EXCEDENTE), QStringLiteral("1000.00"));
    QCOMPARE(cell(o.months, 0, COL_PASTO_FINAL), QStringLiteral("900.00"));
    QVERIFY2(o.summary->text().contains(
                 QStringLiteral("Meses con excedente (2): Mayo 2026, Agosto 2026")),
             qPrintable(o.summary->text()));
}

void TestBudgetWindow::seasonTableFollowsTheBudget()
{
    const Opened o = open(winter());
    auto *table = o.window->findChild<QTableWidget *>(QStringLiteral("Grid_BALANCE_TEMPORADA"));
    QVERIFY(table);
    QCOMPARE(table->rowCount(), 0); // no rotation given yet
    o.window->setRotation({&calculationMode(8), example(8).values, examplePaddockTable(example(8))},
                          SeasonSettings());
    QCOMPARE(table->rowCount(), 4);
    // June grows 2 kg DM/ha/day: (1171.30 - 800) / 2 = 185.6 days, more than
    // the 73 allowed; August nothing at all.
    QCOMPARE(table->item(1, 0)->text(), QStringLiteral("Junio 2026"));
    QCOMPARE(table->item(1, 3)->text(), QStringLiteral("73.00"));
    QVERIFY(table->item(1, 7)->text().contains(QStringLiteral("no rebrota")));
    QCOMPARE(table->item(2, 2)->text(), QStringLiteral("sin rebrote"));
    // A keystroke in the budget moves the season with it: more growth in
    // June, a shorter rest.
    o.months->setFocus();
    o.months->setCurrentIndex(o.months->model()->index(1, COL_CRECIMIENTO_DIA));
    QTRY_VERIFY(openEditor(o.months));
    QLineEdit *editor = openEditor(o.months);
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("10"));
    QCOMPARE(table->item(1, 3)->text(), QStringLiteral("37.13")); // 371.30 / 10
    QCOMPARE(o.window->seasonTable().months.at(1).rest, 37.13);
    // The rests of the season are set beside the table.
    QSignalSpy changed(o.window.get(), &BudgetWindow::seasonChanged);
    auto *maximum =
        o.window->findChild<QLineEdit *>(QStringLiteral("Text_BALANCE_DESCANSO_MAXIMO"));
    maximum->selectAll();
    QTest::keyClicks(maximum, QStringLiteral("30"));
    QCOMPARE(o.window->season().maximumRest, 30.0);
    QVERIFY(changed.count() >= 1);
    QCOMPARE(table->item(1, 3)->text(), QStringLiteral("30.00"));
}

#include "test_budgetwindow.moc"
