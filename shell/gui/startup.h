#pragma once

class QApplication;

namespace tovel {

class MainWindow;

// Fixes the run's conventions: the number of command-line arguments (which
// sends reports to the preview), Spanish built-in texts, the default font.
void prepareApplication(QApplication &app, int argumentCount);

// Creates the program-wide values and builds the main window with its status
// bar, about page and calculator pages, centred and not yet shown.
MainWindow *buildMainWindow();

// The program: start-up, then the event loop until the main window closes.
int MAIN(int argc, char **argv);

} // namespace tovel
