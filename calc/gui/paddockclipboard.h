#pragma once

#include <QObject>

class QAction;

namespace tovel {

class PaddockGridView;

// Copy and paste between a paddock grid and a spreadsheet: Ctrl+C and
// Ctrl+V on the grid, and "Copiar" and "Pegar" in its context menu. A paste
// goes in whole through the grid's acceptance rule, or not at all with one
// message naming the row.
class PaddockClipboard : public QObject
{
    Q_OBJECT
public:
    explicit PaddockClipboard(PaddockGridView *grid);

    // The selected cells as tab-separated lines.
    QString selectedText() const;
    void copy();
    void paste();
    // Pastes `text` into the selection; false, with its message shown and
    // the grid untouched, when it is refused.
    bool pasteText(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    PaddockGridView *m_grid;
    QAction *m_copy;
    QAction *m_paste;
};

} // namespace tovel
