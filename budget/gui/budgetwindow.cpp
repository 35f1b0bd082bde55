#include "budget/gui/budgetwindow.h"

#include "app/core/calendarrange.h"
#include "app/core/outputfile.h"
#include "app/gui/helpchapter.h"
#include "app/gui/programvalues.h"
#include "app/gui/tableexportdialog.h"
#include "app/gui/toolkit.h"
#include "app/gui/undohistory.h"
#include "app/core/quantityformat.h"
#include "app/gui/windowplacement.h"
#include "budget/core/budgetcolumns.h"
#include "calc/core/calculationmodes.h"
#include "budget/core/budgetformat.h"
#include "budget/core/growthcurves.h"
#include "budget/gui/budgetcelldelegate.h"
#include "budget/gui/budgetchart.h"
#include "budget/gui/budgetherdmodel.h"
#include "budget/gui/budgetmonthmodel.h"
#include "budget/gui/budgetprint.h"
#include "budget/gui/budgetquantityedit.h"
#include "budget/gui/budgetsupplementmodel.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QUndoStack>
#include <QVBoxLayout>

namespace tovel {

namespace {

// A change of the budget's inputs: undo puts the ones before it back. What
// is typed into one field, keystroke after keystroke, is one step.
class BudgetStep : public RecordedStep
{
public:
    BudgetStep(BudgetWindow *window, BudgetInputs before, BudgetInputs after, QObject *source)
        : m_window(window), m_before(std::move(before)), m_after(std::move(after)), m_source(source)
    {
        setText(QStringLiteral("balance"));
    }

    int id() const override { return 0x42414c; } // "BAL"

    bool mergeWith(const QUndoCommand *other) override
    {
        const auto *next = static_cast<const BudgetStep *>(other);
        if (!m_source || next->m_source != m_source || next->m_window != m_window)
            return false;
        m_after = next->m_after;
        return true;
    }

protected:
    void putBack(State state) override
    {
        if (m_window)
            m_window->restoreInputs(state == State::Before ? m_before : m_after);
    }

private:
    QPointer<BudgetWindow> m_window;
    BudgetInputs m_before;
    BudgetInputs m_after;
    QPointer<QObject> m_source;
};

} // namespace

namespace {

const AnimalUnit allUnits[] = {AnimalUnit::EV, AnimalUnit::UG, AnimalUnit::UA, AnimalUnit::AU};

const QString windowTitleText = QStringLiteral("TOVEL - Balance forrajero");

} // namespace

BudgetWindow::BudgetWindow(const BudgetInputs &inputs, QWidget *parent)
    : QWidget(parent, Qt::Window), m_inputs(inputs), m_recorded(inputs)
{
    setObjectName(QStringLiteral("Ventana_BALANCE"));
    setHelpChapter(this, QStringLiteral("El balance forrajero"));
    setWindowTitle(windowTitleText);

    // The inputs take the height they need; the table and the chart share
    // the rest.
    auto *top = new QHBoxLayout;
    top->addWidget(buildInputs());
    top->addWidget(buildHerd(), 1);
    top->setAlignment(Qt::AlignTop);

    m_chart = new BudgetChart;
    m_chart->setMinimumHeight(160);
    m_tabs = new QTabWidget;
    m_tabs->setObjectName(QStringLiteral("Tab_BALANCE"));
    m_tabs->addTab(m_chart, QStringLiteral("Gráfico"));
    m_tabs->addTab(buildSeason(), QStringLiteral("Rotación mes a mes"));
    m_tabs->addTab(buildSupplement(), QStringLiteral("Suplemento mes a mes"));
    auto *split = new QSplitter(Qt::Vertical);
    split->setObjectName(QStringLiteral("Splitter_BALANCE"));
    split->setChildrenCollapsible(false);
    split->addWidget(buildMonths());
    split->addWidget(m_tabs);
    // The month table is what the adviser reads and types in: it gets the
    // larger share, six months or more on a laptop's screen.
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 2);
    split->setSizes({300, 160});

    m_reseed = new QPushButton(QStringLiteral("Rehacer desde el rotativo"));
    m_reseed->setObjectName(QStringLiteral("Boton_BALANCE_Rehacer"));
    m_reseed->setToolTip(QStringLiteral("Vuelve a tomar el rodeo, la superficie, la disponibilidad "
                                        "y el crecimiento de la página \"Pastoreo Rotativo\"."));
    connect(m_reseed, &QPushButton::clicked, this, &BudgetWindow::reseedRequested);
    m_exportCsv = new QPushButton(QStringLiteral("Exportar tabla…"));
    m_exportCsv->setObjectName(QStringLiteral("Boton_BALANCE_CSV"));
    m_print = new QPushButton(QStringLiteral("Imprimir"));
    m_print->setObjectName(QStringLiteral("Boton_IMPRIMIR_BALANCE"));
    m_close = new QPushButton(QStringLiteral("Cerrar"));
    m_close->setObjectName(QStringLiteral("Boton_BALANCE_Cerrar"));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_reseed);
    buttons->addStretch();
    buttons->addWidget(m_exportCsv);
    buttons->addWidget(m_print);
    buttons->addWidget(m_close);
    connect(m_exportCsv, &QPushButton::clicked, this, &BudgetWindow::askExportCsv);
    connect(m_print, &QPushButton::clicked, this, &BudgetWindow::print);
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);

    m_notice = new QLabel;
    m_notice->setObjectName(QStringLiteral("Label_BALANCE_AVISO"));
    m_notice->setWordWrap(true);
    m_notice->setTextFormat(Qt::PlainText);
    m_notice->setFrameShape(QFrame::StyledPanel);
    QPalette noticePalette = m_notice->palette();
    noticePalette.setColor(QPalette::WindowText, QColor(0, 70, 140));
    m_notice->setPalette(noticePalette);
    m_notice->hide();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(m_notice);
    layout->addLayout(top, 0);
    layout->addWidget(split, 1);
    layout->addLayout(buttons);

    showInputs();
    recompute();

    // Fits a 1366 x 768 screen with its panel; the user may make it larger.
    placeResizableWindow(this, QSize(1240, 700));
}

BudgetWindow::~BudgetWindow()
{
    // An editor still open commits as the widgets go away, after this
    // window's own members are gone: its models must not call back.
    m_herd->disconnect(this);
    m_monthModel->disconnect(this);
    m_supplement->disconnect(this);
}

QWidget *BudgetWindow::buildInputs()
{
    auto *box = new QGroupBox(QStringLiteral("Período y pastura"));
    auto *form = new QFormLayout(box);
    form->setLabelAlignment(Qt::AlignRight);

    m_firstMonth = new QComboBox;
    m_firstMonth->setObjectName(QStringLiteral("Combo_BALANCE_MES"));
    for (int month = 1; month <= 12; ++month)
        m_firstMonth->addItem(monthLabel(2000, month).section(QLatin1Char(' '), 0, 0));
    m_firstYear = new QSpinBox;
    m_firstYear->setObjectName(QStringLiteral("Spin_BALANCE_ANIO"));
    m_firstYear->setRange(FIRST_CALENDAR_YEAR, LAST_CALENDAR_YEAR);
    auto *first = new QHBoxLayout;
    first->addWidget(m_firstMonth);
    first->addWidget(m_firstYear);
    form->addRow(QStringLiteral("Primer mes"), first);

    m_months = new QSpinBox;
    m_months->setObjectName(QStringLiteral("Spin_BALANCE_MESES"));
    m_months->setRange(1, BudgetInputs::MAX_MONTHS);
    m_months->setSuffix(QStringLiteral(" meses"));
    form->addRow(QStringLiteral("Duración"), m_months);

    const auto quantityRow = [form](const char *name, const QString &label, const QString &unit) {
        auto *edit = new BudgetQuantityEdit;
        edit->setObjectName(QString::fromLatin1(name));
        auto *row = new QHBoxLayout;
        row->addWidget(edit);
        row->addWidget(new QLabel(unit));
        row->addStretch();
        form->addRow(label, row);
        return edit;
    };
    m_area = quantityRow("Text_BALANCE_SUPERFICIE", QStringLiteral("Superficie de pastoreo"),
                         QStringLiteral("ha"));
    m_opening = quantityRow("Text_BALANCE_DISPONIBILIDAD", QStringLiteral("Disponibilidad inicial"),
                            QStringLiteral("kg MS/ha"));
    m_residual = quantityRow("Text_BALANCE_REMANENTE", QStringLiteral("Remanente objetivo"),
                             QStringLiteral("kg MS/ha"));
    m_ceiling = quantityRow("Text_BALANCE_COBERTURA_MAXIMA", QStringLiteral("Cobertura máxima"),
                            QStringLiteral("kg MS/ha"));
    m_ceiling->setToolTip(QStringLiteral("El pasto por encima de esta cobertura no se acumula: "
                                         "es excedente, para reservar como heno o silo."));

    m_curve = new QComboBox;
    m_curve->setObjectName(QStringLiteral("Combo_BALANCE_CURVA"));
    m_curve->addItem(QStringLiteral("Propia"));
    for (const GrowthCurve &curve : growthCurves())
        m_curve->addItem(curve.name);
    m_curve->setToolTip(QStringLiteral("\"Propia\": el crecimiento de cada mes escrito en la "
                                       "tabla. Una curva publicada pone el crecimiento de cada "
                                       "mes y, si su fuente los da, el remanente y la cobertura."));
    m_curveSource = new QLabel;
    m_curveSource->setObjectName(QStringLiteral("Label_BALANCE_FUENTE"));
    m_curveSource->setWordWrap(true);
    m_curveSource->setTextFormat(Qt::PlainText);

    m_unit = new QComboBox;
    m_unit->setObjectName(QStringLiteral("Combo_BALANCE_UNIDAD"));
    for (AnimalUnit unit : allUnits)
        m_unit->addItem(unitDescription(unit), unitCode(unit));

    connect(m_firstMonth, &QComboBox::activated, this, [this](int index) {
        m_inputs.firstMonth = index + 1;
        edited();
    });
    connect(m_firstYear, &QSpinBox::valueChanged, this, [this](int year) {
        if (year == m_inputs.firstYear)
            return;
        m_inputs.firstYear = year;
        edited();
    });
    connect(m_months, &QSpinBox::valueChanged, this, [this](int months) {
        if (months == m_inputs.months)
            return;
        m_inputs.setMonths(months);
        edited();
    });
    connect(m_area, &BudgetQuantityEdit::valueEdited, this, [this](double v) {
        m_inputs.area = v;
        edited();
    });
    connect(m_opening, &BudgetQuantityEdit::valueEdited, this, [this](double v) {
        m_inputs.openingAvailability = v;
        edited();
    });
    connect(m_residual, &BudgetQuantityEdit::valueEdited, this, [this](double v) {
        m_inputs.residual = v;
        edited();
    });
    connect(m_ceiling, &BudgetQuantityEdit::valueEdited, this, [this](double v) {
        m_inputs.ceiling = v;
        edited();
    });
    connect(m_curve, &QComboBox::activated, this, &BudgetWindow::chooseCurve);
    connect(m_unit, &QComboBox::activated, this, [this](int index) {
        m_inputs.unit = allUnits[index];
        m_herd->setUnit(m_inputs.unit);
        edited();
    });
    return box;
}

QWidget *BudgetWindow::buildHerd()
{
    auto *box = new QGroupBox(QStringLiteral("Rodeo por categoría"));
    m_herd = new BudgetHerdModel(this);
    m_herdView = new QTableView;
    m_herdView->setObjectName(QStringLiteral("Grid_BALANCE_RODEO"));
    m_herdView->setModel(m_herd);
    m_herdView->setItemDelegate(new BudgetCellDelegate(BudgetHerdModel::NameColumn, m_herdView));
    m_herdView->setEditTriggers(QAbstractItemView::AllEditTriggers);
    offerUndoMenu(m_herdView);
    m_herdView->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_herdView->horizontalHeader()->setSectionResizeMode(BudgetHerdModel::NameColumn,
                                                         QHeaderView::Interactive);
    m_herdView->setColumnWidth(BudgetHerdModel::NameColumn, 150);
    m_herdView->verticalHeader()->setDefaultSectionSize(24);
    m_herdView->setMinimumHeight(110);
    m_herdView->setMaximumHeight(130);

    m_addCategory = new QPushButton(QStringLiteral("Agregar categoría"));
    m_addCategory->setObjectName(QStringLiteral("Boton_BALANCE_Agregar"));
    m_removeCategory = new QPushButton(QStringLiteral("Quitar categoría"));
    m_removeCategory->setObjectName(QStringLiteral("Boton_BALANCE_Quitar"));
    m_herdSummary = new QLabel;
    m_herdSummary->setObjectName(QStringLiteral("Label_BALANCE_RODEO"));
    m_herdSummary->setWordWrap(true);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_addCategory);
    buttons->addWidget(m_removeCategory);
    // The unit the herd's stocking is counted in.
    buttons->addWidget(new QLabel(QStringLiteral("Unidad animal")));
    buttons->addWidget(m_unit);
    buttons->addWidget(m_herdSummary, 1);
    auto *layout = new QVBoxLayout(box);
    layout->addWidget(m_herdView, 1);
    layout->addLayout(buttons);

    connect(m_herd, &BudgetHerdModel::herdEdited, this, [this] {
        m_inputs.herd = m_herd->herd();
        edited();
    });
    connect(m_addCategory, &QPushButton::clicked, this, [this] {
        if (m_herd->rowCount() >= BudgetInputs::MAX_CATEGORIES)
            return;
        m_herd->appendCategory();
        const QModelIndex added =
            m_herd->index(m_herd->rowCount() - 1, BudgetHerdModel::NameColumn);
        m_herdView->setCurrentIndex(added);
        m_herdView->edit(added);
    });
    connect(m_removeCategory, &QPushButton::clicked, this, [this] {
        const QModelIndex current = m_herdView->currentIndex();
        m_herd->removeCategory(current.isValid() ? current.row() : m_herd->rowCount() - 1);
    });
    return box;
}

QWidget *BudgetWindow::buildSupplement()
{
    m_supplement = new BudgetSupplementModel(this);
    m_supplementView = new QTableView;
    m_supplementView->setObjectName(QStringLiteral("Grid_BALANCE_SUPLEMENTO"));
    m_supplementView->setModel(m_supplement);
    m_supplementView->setItemDelegate(new BudgetCellDelegate(-1, m_supplementView));
    m_supplementView->setEditTriggers(QAbstractItemView::AllEditTriggers);
    offerUndoMenu(m_supplementView);
    m_supplementView->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Rows as tall as the month table's, which the tab stands in for.
    m_supplementView->verticalHeader()->setDefaultSectionSize(22);
    connect(m_supplement, &BudgetSupplementModel::supplementEdited, this,
            [this](int category, const std::vector<double> &byMonth) {
                if (category < 0 || category >= int(m_inputs.herd.size()))
                    return;
                m_inputs.herd[std::size_t(category)].supplementByMonth = byMonth;
                m_herd->setHerd(m_inputs.herd);
                edited();
            });
    return m_supplementView;
}

QWidget *BudgetWindow::buildMonths()
{
    m_monthModel = new BudgetMonthModel(this);
    m_monthView = new QTableView;
    m_monthView->setObjectName(QStringLiteral("Grid_BALANCE_MESES"));
    m_monthView->setModel(m_monthModel);
    m_monthView->setItemDelegate(new BudgetCellDelegate(-1, m_monthView));
    m_monthView->setEditTriggers(QAbstractItemView::AllEditTriggers);
    offerUndoMenu(m_monthView);
    m_monthView->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_monthView->horizontalHeader()->setSectionResizeMode(COL_MES, QHeaderView::ResizeToContents);
    m_monthView->horizontalHeader()->setSectionResizeMode(COL_DIAS, QHeaderView::ResizeToContents);
    m_monthView->horizontalHeader()->setMinimumSectionSize(60);
    m_monthView->verticalHeader()->hide();
    m_monthView->verticalHeader()->setDefaultSectionSize(22);
    m_monthView->setMinimumHeight(100);

    m_summary = new QLabel;
    m_summary->setObjectName(QStringLiteral("Label_BALANCE_DEFICIT"));
    m_summary->setWordWrap(true);
    m_summary->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont bold = m_summary->font();
    bold.setBold(true);
    m_summary->setFont(bold);
    m_warnings = new QLabel;
    m_warnings->setObjectName(QStringLiteral("Label_BALANCE_ADVERTENCIAS"));
    m_warnings->setWordWrap(true);
    QPalette brown = m_warnings->palette();
    brown.setColor(QPalette::WindowText, QColor(150, 90, 0));
    m_warnings->setPalette(brown);

    connect(m_monthModel, &BudgetMonthModel::growthEdited, this, [this](int month, double growth) {
        if (month < 0 || month >= static_cast<int>(m_inputs.growth.size()))
            return;
        m_inputs.growth[static_cast<std::size_t>(month)] = growth;
        // A growth typed by hand is the adviser's own.
        m_inputs.curve.clear();
        {
            const QSignalBlocker blocker(m_curve);
            m_curve->setCurrentIndex(0);
        }
        edited();
    });

    // The curve sets the growth column of the table below it.
    auto *curveRow = new QHBoxLayout;
    curveRow->addWidget(new QLabel(QStringLiteral("Curva de crecimiento")));
    curveRow->addWidget(m_curve);
    curveRow->addWidget(m_curveSource, 1);
    curveRow->addStretch();
    m_curve->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_curve->setMinimumWidth(200);
    m_curve->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    auto *panel = new QWidget;
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(curveRow);
    layout->addWidget(m_monthView, 1);
    layout->addWidget(m_summary);
    layout->addWidget(m_warnings);
    return panel;
}

void BudgetWindow::showInputs()
{
    const QSignalBlocker b1(m_firstMonth), b2(m_firstYear), b3(m_months), b4(m_unit);
    m_firstMonth->setCurrentIndex(m_inputs.firstMonth - 1);
    m_firstYear->setValue(m_inputs.firstYear);
    m_months->setValue(m_inputs.months);
    m_area->setValue(m_inputs.area);
    m_opening->setValue(m_inputs.openingAvailability);
    m_residual->setValue(m_inputs.residual);
    m_ceiling->setValue(m_inputs.ceiling);
    {
        const QSignalBlocker blocker(m_curve);
        const int index = m_curve->findText(m_inputs.curve);
        m_curve->setCurrentIndex(m_inputs.curve.isEmpty() || index < 0 ? 0 : index);
    }
    for (int i = 0; i < m_unit->count(); ++i) {
        if (allUnits[i] == m_inputs.unit)
            m_unit->setCurrentIndex(i);
    }
    m_herd->setUnit(m_inputs.unit);
    m_herd->setHerd(m_inputs.herd);
}

void BudgetWindow::setInputs(const BudgetInputs &inputs)
{
    // Another plan's budget, or one made again from the rotation: what was
    // done before cannot be undone into it.
    undoHistoryOf(this)->clear();
    m_inputs = inputs;
    m_recorded = inputs;
    showInputs();
    recompute();
}

void BudgetWindow::recompute()
{
    m_result = computeBudget(m_inputs);
    m_monthModel->setResult(m_result, m_inputs.unit);
    m_supplement->setInputs(m_inputs);
    m_chart->setResult(m_result, m_inputs.residual);

    const QString unit = unitCode(m_inputs.unit);
    m_herdSummary->setText(QStringLiteral("Rodeo: %1 cabezas, %2 %3/ha; consume %4 kg MS/día "
                                          "(suplemento previsto: %5)")
                               .arg(headCount(m_result.head), budgetFigure(m_result.unitsPerHa),
                                    unit, budgetFigure(m_result.dailyNeed),
                                    plannedSupplement(m_result)));
    const GrowthCurve *curve = m_inputs.curve.isEmpty() ? nullptr : findGrowthCurve(m_inputs.curve);
    m_curveSource->setText(curve ? QStringLiteral("Fuente: ") + curve->source.citation()
                                 : QString());
    m_curveSource->setVisible(curve != nullptr);
    showSeason();
    m_summary->setText(budgetSummary(m_result));
    // A palette, not a style sheet: this runs at every keystroke.
    QPalette palette = m_summary->palette();
    palette.setColor(QPalette::WindowText,
                     m_result.deficitTotal > 0 ? QColor(200, 0, 0) : QColor(0, 120, 0));
    m_summary->setPalette(palette);
    m_warnings->setText(m_result.warnings.join(QLatin1Char('\n')));
    m_warnings->setVisible(!m_result.warnings.isEmpty());
}

void BudgetWindow::edited()
{
    m_notice->hide();
    recompute();
    if (!(m_inputs == m_recorded)) {
        undoHistoryOf(this)->push(new BudgetStep(this, m_recorded, m_inputs, focusWidget()));
        m_recorded = m_inputs;
    }
    emit inputsChanged();
}

void BudgetWindow::restoreInputs(const BudgetInputs &inputs)
{
    m_inputs = inputs;
    m_recorded = inputs;
    showInputs();
    recompute();
    emit inputsChanged();
}

void BudgetWindow::showIntakeNotice()
{
    m_notice->setText(
        QStringLiteral(
            "Este plan fue guardado por una versión anterior de TOVEL, cuyo balance cobraba al "
            "rodeo la oferta forrajera (NOF). El balance cuenta ahora lo que el rodeo come: cada "
            "categoría toma un consumo de %1 % del peso vivo por día. Revise el consumo de cada "
            "categoría.")
            .arg(budgetFigure(HerdCategory::DEFAULT_INTAKE)));
    m_notice->show();
}

void BudgetWindow::chooseCurve(int index)
{
    const GrowthCurve *curve = index > 0 ? findGrowthCurve(m_curve->itemText(index)) : nullptr;
    if (!curve) {
        m_inputs.curve.clear();
        edited();
        return;
    }
    m_inputs.curve = curve->name;
    // Each month takes the curve's figure for its calendar month.
    for (int i = 0; i < m_inputs.months && i < static_cast<int>(m_inputs.growth.size()); ++i) {
        const int month = (m_inputs.firstMonth - 1 + i) % 12 + 1;
        m_inputs.growth[static_cast<std::size_t>(i)] = shownQuantity(curve->growthOf(month));
    }
    if (curve->residual)
        m_inputs.residual = shownQuantity(*curve->residual);
    if (curve->ceiling)
        m_inputs.ceiling = shownQuantity(*curve->ceiling);
    showInputs();
    edited();
}

QWidget *BudgetWindow::buildSeason()
{
    auto *panel = new QWidget;
    m_minimumRest = new BudgetQuantityEdit;
    m_minimumRest->setObjectName(QStringLiteral("Text_BALANCE_DESCANSO_MINIMO"));
    m_maximumRest = new BudgetQuantityEdit;
    m_maximumRest->setObjectName(QStringLiteral("Text_BALANCE_DESCANSO_MAXIMO"));
    m_seasonSummary = new QLabel;
    m_seasonSummary->setObjectName(QStringLiteral("Label_BALANCE_TEMPORADA"));
    m_seasonSummary->setWordWrap(true);
    m_seasonSummary->setTextFormat(Qt::PlainText);
    auto *settings = new QHBoxLayout;
    settings->addWidget(new QLabel(QStringLiteral("Descanso mínimo")));
    settings->addWidget(m_minimumRest);
    settings->addWidget(new QLabel(QStringLiteral("días   Descanso máximo")));
    settings->addWidget(m_maximumRest);
    settings->addWidget(new QLabel(QStringLiteral("días")));
    settings->addWidget(m_seasonSummary, 1);

    m_seasonView = new QTableWidget;
    m_seasonView->setObjectName(QStringLiteral("Grid_BALANCE_TEMPORADA"));
    m_seasonView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_seasonView->verticalHeader()->hide();
    m_seasonView->verticalHeader()->setDefaultSectionSize(22);
    m_seasonView->setColumnCount(8);
    m_seasonView->setHorizontalHeaderLabels(
        {QStringLiteral("Mes"), QStringLiteral("Crecimiento\nkg MS/ha/día"),
         QStringLiteral("Rebrote\ndías"), QStringLiteral("Descanso\ndías"),
         QStringLiteral("Rotación\ndías"), QStringLiteral("Animales que\nsostiene"),
         QStringLiteral("Rodeo\ncabezas"), QString()});
    m_seasonView->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_seasonView->setMinimumHeight(80);

    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(settings);
    layout->addWidget(m_seasonView, 1);

    const auto restEdited = [this] {
        SeasonSettings next;
        next.minimumRest = m_minimumRest->value();
        next.maximumRest = m_maximumRest->value();
        // A minimum above the maximum is not taken until it is mended.
        if (next.minimumRest > next.maximumRest || next == m_season)
            return;
        m_season = next;
        showSeason();
        emit seasonChanged();
    };
    connect(m_minimumRest, &BudgetQuantityEdit::valueEdited, this, restEdited);
    connect(m_maximumRest, &BudgetQuantityEdit::valueEdited, this, restEdited);
    return panel;
}

void BudgetWindow::setRotation(const Rotation &rotation, const SeasonSettings &season)
{
    m_rotation = rotation;
    m_season = season;
    m_minimumRest->setValue(season.minimumRest);
    m_maximumRest->setValue(season.maximumRest);
    showSeason();
}

void BudgetWindow::showSeason()
{
    if (!m_rotation || !m_rotation->mode) {
        m_seasonTable = SeasonTable();
        m_seasonView->setRowCount(0);
        m_seasonSummary->setText(QStringLiteral("Sin rotación: abra el balance desde la página "
                                                "\"Planificación\"."));
        return;
    }
    m_seasonTable = computeSeason(*m_rotation->mode, m_rotation->sheetInputs, m_rotation->paddocks,
                                  m_inputs, m_season);
    const auto &months = m_seasonTable.months;
    m_seasonView->setRowCount(static_cast<int>(months.size()));
    int noRegrowth = 0;
    int overstocked = 0;
    for (int row = 0; row < static_cast<int>(months.size()); ++row) {
        const SeasonMonth &m = months[static_cast<std::size_t>(row)];
        QStringList marks;
        if (m.noRegrowth)
            marks << QStringLiteral("no rebrota");
        if (m.overstocked)
            marks << QStringLiteral("sobrecarga");
        noRegrowth += m.noRegrowth;
        overstocked += m.overstocked;
        const QStringList cells = {monthLabel(m.year, m.month),
                                   budgetFigure(m.growth),
                                   m.regrowthDays ? budgetFigure(*m.regrowthDays)
                                                  : QStringLiteral("sin rebrote"),
                                   budgetFigure(m.rest),
                                   budgetFigure(m.rotation),
                                   budgetFigure(m.animals),
                                   budgetFigure(m.herd),
                                   marks.join(QLatin1String(", "))};
        for (int column = 0; column < cells.size(); ++column) {
            QTableWidgetItem *item = m_seasonView->item(row, column);
            if (!item) {
                item = new QTableWidgetItem;
                m_seasonView->setItem(row, column, item);
            }
            item->setText(cells[column]);
            item->setTextAlignment(column == 0 || column == 7 ? Qt::AlignLeft | Qt::AlignVCenter
                                                              : Qt::AlignRight | Qt::AlignVCenter);
            item->setForeground(marks.isEmpty() ? QBrush() : QBrush(QColor(200, 0, 0)));
        }
    }
    m_seasonSummary->setText(
        QStringLiteral("%1: entrada %2, remanente %3 kg MS/ha. Meses que no rebrotan: %4; "
                       "meses con sobrecarga: %5.")
            .arg(modeInWords(m_seasonTable.modeKey), budgetFigure(m_seasonTable.entryCover),
                 budgetFigure(m_seasonTable.residual))
            .arg(noRegrowth)
            .arg(overstocked));
}

bool BudgetWindow::exportCsv(const QString &path, QString *error) const
{
    return exportTable(path, TableFormat::CsvInternational, error);
}

bool BudgetWindow::exportTable(const QString &path, TableFormat format, QString *error) const
{
    const QByteArray bytes = tableBytes(budgetTable(m_inputs, m_result), format,
                                        QStringLiteral("Balance forrajero"), error);
    return !bytes.isEmpty() && writeOutputFile(path, bytes, error);
}

void BudgetWindow::askExportCsv()
{
    const TableExportTarget target = askTableExport(this, QStringLiteral("Exportar tabla"),
                                                    QStringLiteral("balance-forrajero"), true);
    if (target.path.isEmpty())
        return;
    QString error;
    if (!exportTable(target.path, target.format, &error))
        plainMessage(this, QMessageBox::Warning, windowTitleText,
                     QStringLiteral("ATENCION!\r\nNo se pudo exportar el balance.\r\n") + error);
}

} // namespace tovel

namespace tovel {

void BudgetWindow::print()
{
    // The window stays usable while the dialog is open, and may even close:
    // nothing of it is used after this call.
    printBudget(m_inputs, m_result, programValues().printedFarm);
}

} // namespace tovel
