#pragma once

#include <QApplication>

namespace tovel {

// The application object: any run-time error that escapes an event handler
// ends the program through the fatal-error handler instead of a crash.
class TovelApplication : public QApplication
{
    Q_OBJECT
public:
    TovelApplication(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;
};

} // namespace tovel
