#include "plan/gui/comparisonwindow.h"

#include "app/core/outputfile.h"
#include "app/gui/helpchapter.h"
#include "app/gui/labels.h"
#include "app/gui/pictures.h"
#include "app/gui/tableexportdialog.h"
#include "app/gui/toolkit.h"
#include "app/gui/windowplacement.h"
#include "plan/gui/comparisonmodel.h"

#include <QCheckBox>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

namespace tovel {

ComparisonWindow::ComparisonWindow(const Plan &first, const QString &firstName, const Plan &second,
                                   const QString &secondName, QWidget *parent)
    : QWidget(parent, Qt::Window), m_firstName(firstName), m_secondName(secondName)
{
    setObjectName(QStringLiteral("Ventana_COMPARAR"));
    setHelpChapter(this, QStringLiteral("Comparar dos planes"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Comparar planes - %1 y %2").arg(firstName, secondName));
    setWindowIcon(tovel::windowIcon(QStringLiteral("icono1")));

    auto *title = new QLabel(QStringLiteral("COMPARACIÓN DE PLANES"), this);
    title->setObjectName(QStringLiteral("Label_COMPARAR"));
    title->setFont(toolkitFont(14, true, QStringLiteral("Times New Roman")));
    auto *legend = new QLabel(
        QStringLiteral("Las cifras distintas en los dos planes se marcan en amarillo. Los "
                       "resultados (→) son los que muestra cada plan al abrirlo."),
        this);
    legend->setWordWrap(true);
    legend->setFont(toolkitFont(9));

    m_model = new ComparisonModel(comparePlans(first, second), firstName, secondName, this);
    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("Grid_COMPARAR"));
    m_table->setModel(m_model);
    m_table->setFont(toolkitFont(9));
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setDefaultSectionSize(20);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    m_table->horizontalHeader()->setStretchLastSection(false);
    m_table->resizeColumnsToContents();
    m_table->setColumnWidth(ComparisonModel::Description,
                            qMin(m_table->columnWidth(ComparisonModel::Description), 300));

    m_onlyDifferences = new QCheckBox(QStringLiteral("Solo las diferencias"), this);
    m_onlyDifferences->setObjectName(QStringLiteral("Check_DIFERENCIAS"));
    connect(m_onlyDifferences, &QCheckBox::toggled, this, &ComparisonWindow::showOnlyDifferences);

    m_export = new QPushButton(QStringLiteral("Exportar tabla…"), this);
    m_export->setObjectName(QStringLiteral("Boton_EXPORTAR_CSV"));
    m_export->setIcon(pictureIcon(QStringLiteral("guardarplan")));
    m_export->setIconSize(QSize(32, 32));
    m_export->setFont(toolkitFont(9, true));
    connect(m_export, &QPushButton::clicked, this, &ComparisonWindow::askAndExport);

    auto *close = new QPushButton(QStringLiteral("Cerrar"), this);
    close->setObjectName(QStringLiteral("Boton_CERRAR_COMPARAR"));
    close->setFont(toolkitFont(9, true));
    close->setMinimumHeight(m_export->sizeHint().height());
    connect(close, &QPushButton::clicked, this, &QWidget::close);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_onlyDifferences);
    buttons->addStretch();
    buttons->addWidget(m_export);
    buttons->addWidget(close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addWidget(legend);
    layout->addWidget(m_table, 1);
    layout->addLayout(buttons);

    // Wide enough for every column, both plans' included, as far as the
    // screen allows (a laptop's 1366 pixels hold them).
    // The frame and the scroll bar as the style draws them once shown, with
    // a few pixels to spare.
    int tableWidth =
        2 * m_table->frameWidth() + m_table->verticalScrollBar()->sizeHint().width() + 8;
    for (int column = 0; column < ComparisonModel::ColumnCount; ++column)
        tableWidth += m_table->columnWidth(column);
    const QMargins margins = layout->contentsMargins();
    placeResizableWindow(this,
                         QSize(qMax(860, tableWidth + margins.left() + margins.right()), 560));
}

void ComparisonWindow::showOnlyDifferences(bool only)
{
    const std::vector<ComparisonRow> &rows = m_model->rows();
    for (std::size_t i = 0; i < rows.size(); ++i)
        m_table->setRowHidden(static_cast<int>(i), only && !rows[i].differs);
}

bool ComparisonWindow::exportCsv(const QString &path)
{
    return exportTable(path, TableFormat::CsvInternational);
}

bool ComparisonWindow::exportTable(const QString &path, TableFormat format)
{
    QString error;
    const QByteArray bytes = tableBytes(comparisonTable(m_model->rows(), m_firstName, m_secondName),
                                        format, QStringLiteral("Comparación"), &error);
    if (!bytes.isEmpty() && writeOutputFile(path, bytes, &error))
        return true;
    plainMessage(this, QMessageBox::Warning, QStringLiteral("Exportar tabla"),
                 QStringLiteral("No se pudo exportar la comparación.\n\n%1")
                     .arg(error.isEmpty() ? QDir::toNativeSeparators(path) : error));
    return false;
}

void ComparisonWindow::askAndExport()
{
    if (m_chooser) {
        const QString path = m_chooser(QStringLiteral("comparacion.csv"));
        if (!path.isEmpty())
            exportTable(path, formatForPath(path, TableFormat::CsvInternational));
        return;
    }
    const TableExportTarget target =
        askTableExport(this, QStringLiteral("Exportar tabla"), QStringLiteral("comparacion"), true);
    if (!target.path.isEmpty())
        exportTable(target.path, target.format);
}

} // namespace tovel
