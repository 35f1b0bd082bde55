#include "app/gui/undohistory.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QShortcut>
#include <QUndoStack>
#include <QWidget>

namespace tovel {

namespace {

const char *const historyName = "HistorialDeshacer";

void addShortcut(QWidget *window, const QKeySequence &keys, QUndoStack *history, bool undo)
{
    auto *shortcut = new QShortcut(keys, window);
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, history,
                     undo ? &QUndoStack::undo : &QUndoStack::redo);
}

} // namespace

void showUndoMenu(QWidget *widget, const QPoint &where)
{
    QUndoStack *history = undoHistoryOf(widget);
    QMenu menu(widget);
    QAction *undo = history->createUndoAction(&menu, QStringLiteral("Deshacer"));
    undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    QAction *redo = history->createRedoAction(&menu, QStringLiteral("Rehacer"));
    redo->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    menu.addAction(undo);
    menu.addAction(redo);
    menu.exec(where);
}

void offerUndoMenu(QWidget *view)
{
    view->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(view, &QWidget::customContextMenuRequested, view,
                     [view](const QPoint &at) { showUndoMenu(view, view->mapToGlobal(at)); });
}

QUndoStack *undoHistoryOf(QWidget *widget)
{
    QWidget *window = widget->window();
    if (auto *history = window->findChild<QUndoStack *>(QString::fromLatin1(historyName),
                                                        Qt::FindDirectChildrenOnly))
        return history;
    auto *history = new QUndoStack(window);
    history->setObjectName(QString::fromLatin1(historyName));
    addShortcut(window, QKeySequence(Qt::CTRL | Qt::Key_Z), history, true);
    addShortcut(window, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), history, false);
    addShortcut(window, QKeySequence(Qt::CTRL | Qt::Key_Y), history, false);
    return history;
}

} // namespace tovel
