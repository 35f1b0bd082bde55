#pragma once

#include "shell/gui/mainwindow.h"

#include <QString>
#include <QVariant>

// The program's main window, started once per test program as the program
// starts it (without arguments) and shown.
tovel::MainWindow *startTovel();

// What a failed test may leave behind, put away before the next one starts:
// message boxes and other modal windows still open, cell editors still open,
// and the main window no longer active.
void putAwayLeftovers();

// Shorthands over the toolkit for Ventana_1.
QVariant cellOf(const QString &sheet, int row);
QString shownCell(const QString &sheet, int row); // the quantity as the sheet shows it
template <typename T> T *control(const QString &name);

// Makes the page of Tab_1 that holds `widget` the current one, as a user does
// before clicking a control on it.
void showPageOf(QWidget *widget);

namespace tovel {
class ViewerWindow;
}
// The text of the page a viewer shows, blanks simplified; empty before it
// shows one.
QString shownPageText(tovel::ViewerWindow *window);

#include "app/gui/toolkit.h"

template <typename T> T *control(const QString &name)
{
    return qobject_cast<T *>(tovel::findControl(QStringLiteral("Ventana_1"), name));
}
