#pragma once

#include <QImage>
#include <QMap>
#include <QString>

class QApplication;

namespace tovel {

// The application as the program sets it up (Spanish texts, fonts), for a
// tool that draws the program's windows without starting the program.
void prepareManualApplication(QApplication &app);

// The program's windows as the user's manual shows them, drawn offscreen
// from the program's own example data (a plan with every worked example
// typed in, its feed budget and grazing calendar), each at twice its size on
// the screen so that it stays sharp in print. By name, as the manual's text
// names them. The examples viewer is drawn over `examplesDocument` (none
// without it). Empty, with `error` set, when a window could not be made.
QMap<QString, QImage> manualPictures(const QString &examplesDocument, QString *error = nullptr);

} // namespace tovel
