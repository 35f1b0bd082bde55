#include "calc/gui/paddockfiles.h"

#include "app/core/inputfile.h"
#include "app/core/outputfile.h"
#include "app/gui/buttons.h"
#include "app/gui/tableexportdialog.h"
#include "app/gui/toolkit.h"
#include "calc/core/paddockblock.h"
#include "calc/core/paddocklist.h"
#include "calc/gui/paddockgridview.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

#include <algorithm>

namespace tovel {

namespace {

const QString fileFilter =
    QStringLiteral("Listas de parcelas (*.csv *.txt);;Todos los archivos (*)");
const QString boxTitle = QStringLiteral("TOVEL - Editar Parcelas");

// The folder of the last list imported or exported in this run; the user's
// home at first.
QString &lastFolder()
{
    static QString folder = QDir::homePath();
    return folder;
}

// A box lists this many bad lines, then how many more there are.
constexpr std::size_t listedMistakes = 15;

} // namespace

PaddockFiles::PaddockFiles(PaddockGridView *grid, QWidget *window, const QString &key)
    : QObject(window), m_grid(grid), m_window(window)
{
    setObjectName(QStringLiteral("PaddockFiles"));
    // Either side of ACEPTAR (300, 370, 150 by 40), in its size and look.
    m_import =
        pictureButton(window, QStringLiteral("Boton_Importar_") + key, QStringLiteral("Importar…"),
                      QStringLiteral("abrirplan"), QRect(130, 370, 150, 40));
    m_export =
        pictureButton(window, QStringLiteral("Boton_Exportar_") + key, QStringLiteral("Exportar…"),
                      QStringLiteral("guardarcomo"), QRect(470, 370, 150, 40));
    for (QPushButton *button : {m_import, m_export}) {
        // Enter belongs to the grid's cell editing.
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    connect(m_import, &QPushButton::clicked, this, &PaddockFiles::askAndImport);
    connect(m_export, &QPushButton::clicked, this, &PaddockFiles::askAndExport);
}

QString PaddockFiles::choose(Question question)
{
    if (m_chooser)
        return m_chooser(question);
    const QString path = QFileDialog::getOpenFileName(m_window, QStringLiteral("Importar parcelas"),
                                                      lastFolder(), fileFilter);
    if (!path.isEmpty())
        lastFolder() = QFileInfo(path).absolutePath();
    return path;
}

void PaddockFiles::askAndImport()
{
    const QString path = choose(Question::Import);
    if (!path.isEmpty())
        importFile(path);
}

void PaddockFiles::askAndExport()
{
    if (m_chooser) {
        const QString path = m_chooser(Question::Export);
        if (!path.isEmpty())
            exportFile(path);
        return;
    }
    const TableExportTarget target =
        askTableExport(m_window, QStringLiteral("Exportar parcelas"),
                       QDir(lastFolder()).filePath(QStringLiteral("parcelas")), false);
    if (target.path.isEmpty())
        return;
    lastFolder() = QFileInfo(target.path).absolutePath();
    exportFile(target.path, target.format);
}

bool PaddockFiles::importFile(const QString &path)
{
    // A refused open entry keeps its editor and has shown its warning.
    if (!m_grid->commitOpenEditor())
        return false;
    const QString name = QFileInfo(path).fileName();
    const InputReading reading = readInputFile(path, PADDOCK_FILE_LIMITS);
    if (!reading.problem.isEmpty()) {
        plainMessage(m_window, QMessageBox::Warning, boxTitle,
                     QStringLiteral("ATENCION!\nNo se puede leer el archivo \"%1\": %2")
                         .arg(name, reading.problem));
        return false;
    }
    const PaddockRows rows =
        readPaddockRows(QString::fromUtf8(reading.bytes), name, PaddockListForm::File);
    if (!rows.mistakes.empty()) {
        QString text = QStringLiteral("ATENCION!\nEl archivo \"%1\" no se ha importado:").arg(name);
        for (std::size_t i = 0; i < rows.mistakes.size() && i < listedMistakes; ++i)
            text += QLatin1Char('\n') + rows.mistakes[i].message;
        if (rows.mistakes.size() > listedMistakes) {
            text += QStringLiteral("\n… y %1 líneas más con errores")
                        .arg(rows.mistakes.size() - listedMistakes);
        }
        plainMessage(m_window, QMessageBox::Warning, boxTitle, text);
        return false;
    }

    const PaddockTableModel *model = m_grid->paddocks();
    PaddockFields editable{};
    for (int f = 0; f < 3; ++f)
        editable[std::size_t(f)] = model->isEditableColumn(PaddockTableModel::AreaColumn + f);
    // Where the editor does not let a figure be typed, it follows the sheet,
    // as every row shows it.
    const PaddockTable shown = model->shownTable();
    const Paddock fresh = shown.empty() ? Paddock{} : shown.front();
    if (!m_grid->enterTable(importedTable(rows.figures, editable, fresh))) {
        plainMessage(m_window, QMessageBox::Warning, QString(),
                     QStringLiteral("Entrada no válida"));
        return false;
    }
    // Say so when the list's own figures were set aside for the sheet's.
    const auto differs = [&](const std::array<double, 3> &line) {
        return (!editable[1] && line[1] != fresh.availability)
               || (!editable[2] && line[2] != fresh.growth);
    };
    if (std::any_of(rows.figures.begin(), rows.figures.end(), differs)) {
        plainMessage(
            m_window, QMessageBox::Information, boxTitle,
            QStringLiteral("ADVERTENCIA!\nEn esta ventana la disponibilidad (%1) y el crecimiento "
                           "(%2) son los de la hoja de datos:\ndel archivo \"%3\" se tomaron "
                           "solo las superficies.")
                .arg(QString::number(fresh.availability, 'f', 2),
                     QString::number(fresh.growth, 'f', 2), name));
    }
    return true;
}

bool PaddockFiles::exportFile(const QString &path, TableFormat format)
{
    if (!m_grid->commitOpenEditor())
        return false;
    QString error;
    const QString list = paddockListCsv(m_grid->paddocks()->shownTable(), format);
    if (!writeOutputFile(path, list.toUtf8(), &error)) {
        plainMessage(m_window, QMessageBox::Warning, boxTitle,
                     QStringLiteral("ATENCION!\nNo se han exportado las parcelas: %1").arg(error));
        return false;
    }
    return true;
}

} // namespace tovel
