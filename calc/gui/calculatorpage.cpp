#include "calc/gui/calculatorpage.h"

#include "app/core/exampledata.h"
#include "app/gui/buttons.h"
#include "app/gui/helpchapter.h"
#include "app/gui/undohistory.h"
#include "app/gui/labels.h"
#include "app/gui/procedures.h"
#include "app/gui/programvalues.h"
#include "app/gui/sheets.h"
#include "app/gui/sheetview.h"
#include "app/gui/toolkit.h"
#include "calc/core/calculation.h"
#include "calc/core/calculationmodes.h"
#include "calc/gui/rotationalpage.h"

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include <QPointer>
#include <QUndoStack>

namespace tovel {

namespace {

const QRect clearPlace{718, 30, 50, 50};
const QPoint titlePlace{20, 40};
// Between the title and the page's edge or the clear button.
constexpr int titleGap = 6;
const QRect modePlaces[2] = {{600, 90, 150, 40}, {600, 150, 150, 40}};
const QRect showExamplePlace{575, 220, 96, 40};
const QRect loadExamplePlace{672, 220, 96, 40};

} // namespace

namespace {

// Loading an example or clearing a sheet, undone by putting the mode's
// content back as it was (and redone likewise).
class ModeContentCommand : public RecordedStep
{
public:
    ModeContentCommand(CalculatorPage *page, int position, CalculatorPage::ModeContent before,
                       CalculatorPage::ModeContent after, const QString &text)
        : m_page(page), m_position(position), m_before(std::move(before)), m_after(std::move(after))
    {
        setText(text);
    }

protected:
    void putBack(State state) override
    {
        if (m_page)
            m_page->setModeContent(m_position, state == State::Before ? m_before : m_after);
    }

private:
    QPointer<CalculatorPage> m_page;
    int m_position;
    CalculatorPage::ModeContent m_before;
    CalculatorPage::ModeContent m_after;
};

} // namespace

CalculatorPage *CalculatorPage::create(QTabWidget *tabs, const CalculatorPageInfo &info)
{
    CalculatorPage *page = info.key == QLatin1String("ROTATIVO") ? new RotationalPage(tabs, info)
                                                                 : new CalculatorPage(tabs, info);
    page->build();
    return page;
}

CalculatorPage::CalculatorPage(QTabWidget *tabs, const CalculatorPageInfo &info)
    : TabPage(tabs, info.caption), m_info(info)
{
    setObjectName(QStringLiteral("Pagina_") + info.key);
    setHelpChapter(this, QStringLiteral("Las páginas y los modos de cálculo"));
    // Whichever way the page is chosen (mouse, Ctrl+Tab), a figure can be
    // typed at once. The tab control has moved the focus by the time it
    // signals the change.
    connect(tabs, &QTabWidget::currentChanged, this, [this, tabs](int index) {
        if (tabs->widget(index) != this)
            return;
        if (SheetView *sheet = inputSheet(selectedPosition()))
            sheet->setFocus(Qt::TabFocusReason);
    });
    for (int position : {1, 2})
        slot(position).mode = &calculationMode(info.modes[position - 1]);
}

int CalculatorPage::selectedPosition() const
{
    return programValues().selector(m_info.key) == 1 ? 1 : 2;
}

const CalculationMode &CalculatorPage::mode(int position) const
{
    return *slot(position).mode;
}

QRect CalculatorPage::calculateButtonPlace() const
{
    return {600, 330, 150, 50};
}

QRect CalculatorPage::printButtonPlace() const
{
    return {600, 420, 150, 50};
}

void CalculatorPage::build()
{
    QWidget *area = canvas();
    programValues().selector(m_info.key) = 1;
    registerProcedures();

    m_title = createAutoLabel(area, m_info.titleLabel(), m_info.initialTitle,
                              toolkitFont(14, true, QStringLiteral("Times New Roman")), titlePlace);

    QPushButton *clear = pictureButton(area, m_info.button(QStringLiteral("Borrar")), QString(),
                                       QStringLiteral("borrar"), clearPlace);
    clear->setToolTip(QStringLiteral("Cerar datos"));
    connect(clear, &QPushButton::clicked, this,
            [this] { CARGAR_EJEMPLO(mode(selectedPosition()).number, false); });

    for (int position : {1, 2}) {
        ModeWidgets &m = slot(position);
        m.modeButton =
            pictureButton(area, modeButtonName(*m.mode), m.mode->buttonCaption,
                          position == 1 ? QStringLiteral("bola1") : QStringLiteral("bola2"),
                          modePlaces[position - 1]);
        connect(m.modeButton, &QPushButton::clicked, this, [this, position] {
            programValues().selector(m_info.key) = position;
            activate(position);
        });
    }

    QPushButton *showExample = pictureButton(area, m_info.button(QStringLiteral("Ejemplo1")),
                                             QStringLiteral("Ver\r\nEjemplo"),
                                             QStringLiteral("Ejemplo1"), showExamplePlace);
    connect(showExample, &QPushButton::clicked, this,
            [this] { emit exampleDocumentRequested(mode(selectedPosition()).number); });
    QPushButton *loadExample = pictureButton(area, m_info.button(QStringLiteral("Ejemplo2")),
                                             QStringLiteral("Cargar\r\nEjemplo"),
                                             QStringLiteral("Ejemplo2"), loadExamplePlace);
    connect(loadExample, &QPushButton::clicked, this,
            [this] { CARGAR_EJEMPLO(mode(selectedPosition()).number); });
    QPushButton *calculateButton =
        pictureButton(area, m_info.button(QStringLiteral("CALCULAR")), QStringLiteral("CALCULAR"),
                      QStringLiteral("calcular2"), calculateButtonPlace());
    connect(calculateButton, &QPushButton::clicked, this,
            [this] { calculate(selectedPosition(), true); });
    addPageButtons(area);

    for (int position : {1, 2}) {
        ModeWidgets &m = slot(position);
        m.print = pictureButton(area, printButtonName(*m.mode), QStringLiteral("IMPRIMIR"),
                                QStringLiteral("impresora"), printButtonPlace());
        m.print->hide();
        m.print->setEnabled(false);
        connect(m.print, &QPushButton::clicked, this,
                [this, position] { emit printRequested(reportContent(position)); });
    }

    for (int position : {1, 2}) {
        ModeWidgets &m = slot(position);
        programValues().model.RESTABLECER_VALORES_ORIGINALES_MODELO();
        m.input = DEFINIR_GRID_INPUT(area, inputSheetName(*m.mode), m.mode->inputRows,
                                     m_info.columnWidths, changeActionText(*m.mode), position);
        m.result = DEFINIR_GRID_OUTPUT(area, resultSheetName(*m.mode), m.mode->resultRows,
                                       m_info.columnWidths);
    }
    initialiseTables();
    activate(1);
}

void CalculatorPage::registerProcedures()
{
    for (int position : {1, 2}) {
        const CalculationMode &m = mode(position);
        registerProcedure(calculateProcedureName(m),
                          [this, position](bool compute) { calculate(position, compute); });
        registerProcedure(activateProcedureName(m), [this, position](bool) { activate(position); });
    }
}

void CalculatorPage::activate(int position)
{
    beforeActivate();
    ModeWidgets &shown = slot(position);
    ModeWidgets &other = slot(position == 1 ? 2 : 1);
    other.input->hide();
    other.result->hide();
    shown.modeButton->setEnabled(false);
    other.modeButton->setEnabled(true);
    shown.print->show();
    other.print->hide();
    setLabelText(m_title, shown.mode->activeTitle);
    placeTitle();
    shown.input->show();
    shown.result->show();
    shown.input->setFocus(Qt::OtherFocusReason);
}

void CalculatorPage::placeTitle()
{
    // A long title ("... DIFERENTE en todas las parcelas") moves left rather
    // than run under the clear button; a short one keeps its place.
    const int room = clearPlace.left() - titleGap - m_title->width();
    m_title->move(qBound(titleGap, room, titlePlace.x()), titlePlace.y());
}

void CalculatorPage::calculate(int position, bool compute)
{
    ModeWidgets &m = slot(position);
    if (!compute) {
        // An input sheet's change action can run before the sheets exist.
        if (!m.input || !m.result)
            return;
        m.print->setEnabled(false);
        beforeReset(position);
        CERAR_GRID(*m.result);
        afterReset(position);
        m.result->refresh();
        return;
    }
    beforeCompute(position);
    const CalculationResult result = computeMode(
        *m.mode, programValues().model, m.input->sheet()->quantities(), paddocksFor(position));
    // Each warning only informs; the results follow once it is closed.
    for (const CalculationWarning &warning : result.warnings)
        MSGINFO(warning.text, warning.title);
    showResults(*m.result, m.mode->resultRows, result.results);
    m.result->refresh();
    m.print->setEnabled(true);
}

ReportContent CalculatorPage::reportContent(int position) const
{
    const ModeWidgets &m = slot(position);
    const auto rowsOf = [](const SheetView *sheet) {
        std::vector<ReportRow> rows;
        const SheetModel *model = sheet->sheet();
        rows.reserve(static_cast<std::size_t>(model->rowCount()));
        for (int row = 0; row < model->rowCount(); ++row)
            rows.push_back({model->text(row, 0), model->text(row, 1), model->text(row, 2)});
        return rows;
    };
    ReportContent content;
    content.title = m.mode->reportTitle;
    content.farmLine = programValues().printedFarm;
    content.inputRows = rowsOf(m.input);
    content.paddockSelector = paddockSelectorOf(*m.mode);
    if (content.hasPaddockTable())
        content.paddocks = paddocksFor(position);
    content.resultRows = rowsOf(m.result);
    return content;
}

void CalculatorPage::CARGAR_EJEMPLO(int number, bool load)
{
    PLAYASTERISK();
    const bool confirmed =
        load ? MSGOKCANCEL(
            QStringLiteral("ATENCION!\r\nAl cargar el ejemplo se perderán los datos ya "
                           "ingresados"),
            QStringLiteral("TOVEL - Cargar Ejemplos"))
             : MSGOKCANCEL(QStringLiteral("ATENCION!\r\n¿Está seguro que desea borrar los datos?"),
                           QStringLiteral("TOVEL - Cerar datos"));
    if (!confirmed)
        return;
    for (int position : {1, 2}) {
        if (mode(position).number == number) {
            const ModeContent before = modeContent(position);
            applyExample(position, load);
            undoHistoryOf(this)->push(new ModeContentCommand(
                this, position, before, modeContent(position),
                load ? QStringLiteral("Cargar ejemplo") : QStringLiteral("Borrar datos")));
            return;
        }
    }
}

CalculatorPage::ModeContent CalculatorPage::modeContent(int position) const
{
    return {slot(position).input->sheet()->quantities(), {}, {}};
}

void CalculatorPage::setModeContent(int position, const ModeContent &content)
{
    slot(position).input->sheet()->setQuantities(content.quantities);
    calculate(position, false);
}

void CalculatorPage::applyExample(int position, bool load)
{
    ModeWidgets &m = slot(position);
    const Example &chosen = example(m.mode->number);
    std::vector<double> values = chosen.values;
    if (!load)
        std::fill(values.begin(), values.end(), 0.0);
    m.input->sheet()->setQuantities(values);
    calculate(position, false);
}

} // namespace tovel
