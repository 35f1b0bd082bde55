#pragma once

class QApplication;
class QString;

namespace tovel {

class MainWindow;

// Fixes the run's conventions: the number of command-line arguments (which
// sends reports to the preview), Spanish built-in texts, the default font.
void prepareApplication(QApplication &app, int argumentCount);

// Fixes where the reference documents are read for the rest of the run: the
// folder the program was started from, else the installed data folder found
// from the executable's folder (a start from the desktop menu, in the home
// folder).
void fixDocumentPaths(const QString &startDirectory, const QString &executableDirectory);

// Creates the program-wide values and builds the main window with its status
// bar, about page and calculator pages, centred and not yet shown.
MainWindow *buildMainWindow();

// The program: start-up, then the event loop until the main window closes.
int MAIN(int argc, char **argv);

} // namespace tovel
