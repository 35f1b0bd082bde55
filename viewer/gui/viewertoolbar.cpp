#include "viewer/gui/viewertoolbar.h"

#include "app/gui/pictures.h"
#include "viewer/core/zoomsteps.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStyle>
#include <QToolButton>

namespace tovel {

namespace {

constexpr int fitEntries = 3;
constexpr int percents[] = {50, 75, 100, 125, 150, 200, 300, 400};

QToolButton *toolButton(QWidget *parent, const QString &name, const QString &text,
                        const QString &tip)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(text);
    button->setToolTip(tip);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

} // namespace

ViewerToolbar::ViewerToolbar(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Barra_Documento"));
    setAutoFillBackground(true);

    m_outline = toolButton(this, QStringLiteral("Boton_Indice"), QStringLiteral("Índice"),
                           QStringLiteral("Mostrar u ocultar el índice del documento"));
    m_outline->setCheckable(true);
    m_outline->setEnabled(false);

    m_zoomOut = toolButton(this, QStringLiteral("Boton_Alejar"), QStringLiteral("−"),
                           QStringLiteral("Reducir (Ctrl+-)"));
    m_zoomIn = toolButton(this, QStringLiteral("Boton_Acercar"), QStringLiteral("+"),
                          QStringLiteral("Ampliar (Ctrl++)"));

    m_zoomBox = new QComboBox(this);
    m_zoomBox->setObjectName(QStringLiteral("Combo_Zoom"));
    m_zoomBox->setToolTip(QStringLiteral("Tamaño de la página"));
    m_zoomBox->setEditable(true);
    m_zoomBox->setInsertPolicy(QComboBox::NoInsert);
    m_zoomBox->addItems({QStringLiteral("Automático"), QStringLiteral("Ancho de página"),
                         QStringLiteral("Página entera")});
    for (int percent : percents)
        m_zoomBox->addItem(zoomPercentText(percent / 100.0));
    m_zoomBox->setMinimumContentsLength(13);
    m_zoomBox->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);

    m_page = new QSpinBox(this);
    m_page->setObjectName(QStringLiteral("Spin_Pagina"));
    m_page->setToolTip(QStringLiteral("Ir a la página"));
    m_page->setKeyboardTracking(false);
    m_page->setAlignment(Qt::AlignRight);
    m_page->setButtonSymbols(QAbstractSpinBox::NoButtons);
    m_page->setRange(0, 0);
    m_page->setFixedWidth(40);
    m_pageCount = new QLabel(this);
    m_pageCount->setObjectName(QStringLiteral("Label_Paginas"));

    m_search = new QLineEdit(this);
    m_search->setObjectName(QStringLiteral("Texto_Buscar"));
    m_search->setPlaceholderText(QStringLiteral("Buscar"));
    m_search->setToolTip(QStringLiteral("Buscar en el documento (Ctrl+F)"));
    m_search->setClearButtonEnabled(true);
    m_search->setMinimumWidth(90);
    m_previousHit = toolButton(this, QStringLiteral("Boton_Buscar_Anterior"), QString(),
                               QStringLiteral("Resultado anterior (Mayús+F3)"));
    m_previousHit->setIcon(style()->standardIcon(QStyle::SP_ArrowUp));
    m_nextHit = toolButton(this, QStringLiteral("Boton_Buscar_Siguiente"), QString(),
                           QStringLiteral("Resultado siguiente (F3)"));
    m_nextHit->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
    m_hits = new QLabel(this);
    m_hits->setObjectName(QStringLiteral("Label_Resultados"));

    m_print = toolButton(this, QStringLiteral("Boton_Imprimir_Documento"), QString(),
                         QStringLiteral("Imprimir el documento (Ctrl+P)"));
    m_print->setIcon(pictureIcon(QStringLiteral("impresora")));

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 1, 2, 1);
    layout->setSpacing(2);
    layout->addWidget(m_outline);
    layout->addSpacing(4);
    layout->addWidget(m_zoomOut);
    layout->addWidget(m_zoomBox);
    layout->addWidget(m_zoomIn);
    layout->addSpacing(6);
    layout->addWidget(m_page);
    layout->addWidget(m_pageCount);
    layout->addSpacing(6);
    layout->addWidget(m_search, 1);
    layout->addWidget(m_previousHit);
    layout->addWidget(m_nextHit);
    layout->addWidget(m_hits);
    layout->addSpacing(4);
    layout->addWidget(m_print);

    connect(m_outline, &QToolButton::toggled, this, &ViewerToolbar::outlineToggled);
    connect(m_zoomIn, &QToolButton::clicked, this, &ViewerToolbar::zoomInRequested);
    connect(m_zoomOut, &QToolButton::clicked, this, &ViewerToolbar::zoomOutRequested);
    connect(m_zoomBox, &QComboBox::activated, this, &ViewerToolbar::zoomChosen);
    connect(m_zoomBox->lineEdit(), &QLineEdit::editingFinished, this, &ViewerToolbar::zoomTyped);
    connect(m_page, &QSpinBox::valueChanged, this, [this](int page) {
        if (page > 0)
            emit pageRequested(page);
    });
    connect(m_search, &QLineEdit::textChanged, this, &ViewerToolbar::searchRequested);
    connect(m_search, &QLineEdit::returnPressed, this, &ViewerToolbar::nextHitRequested);
    // Escape in the field ends the search and its highlights.
    auto *endSearch = new QShortcut(QKeySequence(Qt::Key_Escape), m_search);
    endSearch->setContext(Qt::WidgetShortcut);
    connect(endSearch, &QShortcut::activated, m_search, &QLineEdit::clear);
    connect(m_nextHit, &QToolButton::clicked, this, &ViewerToolbar::nextHitRequested);
    connect(m_previousHit, &QToolButton::clicked, this, &ViewerToolbar::previousHitRequested);
    connect(m_print, &QToolButton::clicked, this, &ViewerToolbar::printRequested);

    setPageCount(0);
    showHits(0, 0, false);
}

void ViewerToolbar::setPageCount(int pages)
{
    const QSignalBlocker blocker(m_page);
    m_page->setRange(pages > 0 ? 1 : 0, pages);
    m_page->setEnabled(pages > 0);
    m_pageCount->setText(QStringLiteral("de %1").arg(pages));
    m_print->setEnabled(pages > 0);
}

void ViewerToolbar::setCurrentPage(int page)
{
    const QSignalBlocker blocker(m_page);
    m_page->setValue(page);
}

void ViewerToolbar::showFit(FitChoice fit)
{
    m_fitIndex = int(fit);
    const QSignalBlocker blocker(m_zoomBox);
    m_zoomBox->setCurrentIndex(m_fitIndex);
}

void ViewerToolbar::showZoom(double zoom)
{
    m_zoom = zoom;
    if (m_fitIndex >= 0)
        return;
    const QSignalBlocker blocker(m_zoomBox);
    m_zoomBox->setCurrentIndex(-1);
    m_zoomBox->setEditText(zoomPercentText(zoom));
}

void ViewerToolbar::showChosenZoom(double zoom)
{
    m_fitIndex = -1;
    showZoom(zoom);
}

void ViewerToolbar::setOutlineAvailable(bool available)
{
    m_outline->setEnabled(available);
}

void ViewerToolbar::setOutlineShown(bool shown)
{
    const QSignalBlocker blocker(m_outline);
    m_outline->setChecked(shown);
}

void ViewerToolbar::showHits(int current, int count, bool searching)
{
    if (!searching)
        m_hits->clear();
    else if (count == 0)
        m_hits->setText(QStringLiteral("Sin resultados"));
    else
        m_hits->setText(QStringLiteral("%1 de %2").arg(current).arg(count));
    m_nextHit->setEnabled(count > 0);
    m_previousHit->setEnabled(count > 0);
}

void ViewerToolbar::focusSearch()
{
    m_search->setFocus(Qt::ShortcutFocusReason);
    m_search->selectAll();
}

void ViewerToolbar::zoomChosen(int index)
{
    if (index < 0)
        return;
    if (index < fitEntries) {
        m_fitIndex = index;
        emit fitRequested(FitChoice(index));
        return;
    }
    m_fitIndex = -1;
    emit zoomRequested(percents[index - fitEntries] / 100.0);
}

void ViewerToolbar::zoomTyped()
{
    const QString typed = m_zoomBox->currentText();
    if (m_fitIndex >= 0 && typed == m_zoomBox->itemText(m_fitIndex))
        return; // left as it was
    if (const std::optional<double> zoom = parseZoomPercent(typed)) {
        m_fitIndex = -1;
        emit zoomRequested(*zoom);
        return;
    }
    // Not a percentage: show again what is in force.
    if (m_fitIndex >= 0)
        showFit(FitChoice(m_fitIndex));
    else
        showZoom(m_zoom);
}

} // namespace tovel
