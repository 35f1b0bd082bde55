#pragma once

#include "app/core/paddocktable.h"
#include "calc/gui/paddocktablemodel.h"

#include <QDialog>

#include <optional>

class QLabel;
class QPushButton;

namespace tovel {

class PaddockGridView;

// The modal editor of one rotational mode's paddock table,
// Ventana_Parcela_ROTATIVO_IGUAL or Ventana_Parcela_ROTATIVO_DIFERENTE. It
// shows a copy of the table; however it closes (ACEPTAR, the close box, the
// toolkit's Release) the grid is written back into the table.
class PaddockEditor : public QDialog
{
    Q_OBJECT
public:
    // `table` must outlive the window; `valorCambios` receives the value of
    // every cell whose edit starts (the program's VALOR_CAMBIOS).
    PaddockEditor(PaddockEditorKind kind, PaddockTable &table, double &valorCambios,
                  QWidget *parent = nullptr);

    static QString windowName(PaddockEditorKind kind);

    PaddockEditorKind kind() const { return m_kind; }
    PaddockGridView *grid() const { return m_grid; }
    QPushButton *acceptButton() const { return m_button; }
    QLabel *label() const { return m_label; }

    // FLAG_CAMBIOS_ROTATIVO_IGUAL / _DIFERENTE: a confirmed edit changed a
    // value during this opening (even if a later edit restored it).
    bool FLAG_CAMBIOS() const { return m_flagCambios; }

    // CHECK_CAMBIOS_ROTATIVO_IGUAL / _DIFERENTE: the acceptance rule of the
    // editable cells. Refuses a negative value; a value other than the one
    // the cell held when its edit started marks the opening as changed.
    bool CHECK_CAMBIOS(double candidate);

    // GUARDAR_DATOS_GRID_PARCELA_ROTATIVO_IGUAL / _DIFERENTE: every grid row
    // into the table entry of the same position, as the grid shows it.
    void GUARDAR_DATOS_GRID_PARCELA();

    void done(int result) override;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    // A change the acceptance rule let through is in the grid once its
    // model says so: then it goes into the window's undo history.
    void recordChange();

    PaddockEditorKind m_kind;
    PaddockTable &m_table;
    double &m_valorCambios;
    bool m_flagCambios = false;
    std::optional<PaddockTable> m_beforeChange; // the grid before a change being stored
    PaddockGridView *m_grid;
    QPushButton *m_button;
    QLabel *m_label;
};

// EDITAR_PARCELAS_ROTATIVO_IGUAL / _DIFERENTE with true, once the caller has
// run the paddock-count and sizing rules: shows the editor over `table`
// modally and returns when it has closed, with the grid written back into
// `table` and the window gone. Returns the opening's change flag; the caller
// clears the mode's results when it is true.
bool editPaddocks(PaddockEditorKind kind, PaddockTable &table, double &valorCambios,
                  QWidget *parent);

} // namespace tovel
