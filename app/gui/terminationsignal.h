#pragma once

class QWidget;

namespace tovel {

// When the desktop session asks the program to end (SIGTERM, SIGINT or SIGHUP
// on Unix), close the main window as if the user had, so the program ends
// normally with exit code 0.
void closeOnTerminationSignal(QWidget *mainWindow);

} // namespace tovel
