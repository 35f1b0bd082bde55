#pragma once

#include <QUndoCommand>

class QPoint;
class QUndoStack;
class QWidget;

namespace tovel {

// One undo history per window: what is typed into its sheets, examples
// loaded and sheets cleared. Made on the window's first use, with Ctrl+Z to
// undo and Ctrl+Shift+Z or Ctrl+Y to redo anywhere in it; a text field with
// the focus keeps those keys for its own text.
QUndoStack *undoHistoryOf(QWidget *widget);

// The menu of "Deshacer" and "Rehacer" of the window's history, at `where`
// on the screen: what a right click on a table or sheet offers.
void showUndoMenu(QWidget *widget, const QPoint &where);
// Gives `view` that menu on a right click.
void offerUndoMenu(QWidget *view);

// A step recorded once it is done: pushing it changes nothing, undo puts
// back the state before it and redo the state after.
class RecordedStep : public QUndoCommand
{
public:
    using QUndoCommand::QUndoCommand;
    void undo() override { putBack(State::Before); }
    void redo() override
    {
        if (m_recorded)
            putBack(State::After);
        m_recorded = true;
    }

protected:
    enum class State { Before, After };
    virtual void putBack(State state) = 0;

private:
    bool m_recorded = false;
};

} // namespace tovel
