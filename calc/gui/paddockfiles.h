#pragma once

#include "app/core/tableexport.h"

#include <QObject>

#include <functional>

class QPushButton;
class QWidget;

namespace tovel {

class PaddockGridView;

// The "Importar…" and "Exportar…" buttons of a paddock editor: a paddock
// list read from a csv file into the grid, or the grid written as one, in
// the form tovel-calc --paddocks reads.
class PaddockFiles : public QObject
{
    Q_OBJECT
public:
    enum class Question { Import, Export };
    // Asks for a file's name; empty when the user gives up. Tests answer it.
    using Chooser = std::function<QString(Question)>;

    // The buttons go on `window` beside ACEPTAR; `key` is the mode key that
    // names them.
    PaddockFiles(PaddockGridView *grid, QWidget *window, const QString &key);

    QPushButton *importButton() const { return m_import; }
    QPushButton *exportButton() const { return m_export; }
    void setChooser(Chooser chooser) { m_chooser = std::move(chooser); }

    // Replaces the grid with the file's list; on any bad line the grid stays
    // as it was and one box lists every bad line. True when imported.
    bool importFile(const QString &path);
    // Writes the grid as shown, as csv in `format`; a box says why when it
    // cannot.
    bool exportFile(const QString &path, TableFormat format = TableFormat::CsvInternational);

private:
    void askAndImport();
    void askAndExport();
    QString choose(Question question);

    PaddockGridView *m_grid;
    QWidget *m_window;
    QPushButton *m_import;
    QPushButton *m_export;
    Chooser m_chooser;
};

} // namespace tovel
