#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

class QPrintDialog;

// The printer-setup dialog the program has open, if any.
QPrintDialog *openPrintDialog();

// Answers the next printer-setup dialog the program opens, as a user would:
// picks a printer (or printing to a file, with its file name) in the dialog's
// own controls and presses its OK button, or cancels it.
class PrintDialogAnswer : public QObject
{
    Q_OBJECT
public:
    enum class Action { Cancel, PrintToFile, PrintOnPrinter };

    // `target` is the file path for PrintToFile, the printer name otherwise.
    explicit PrintDialogAnswer(Action action, QString target = {});

    bool answered() const { return m_answered; }
    // The entries the dialog offered in its printer list.
    const QStringList &offeredPrinters() const { return m_offered; }
    // Set when the dialog lacked what the answer needed.
    const QString &problem() const { return m_problem; }

private:
    void poll();
    void answer(QPrintDialog *dialog);

    Action m_action;
    QString m_target;
    bool m_answered = false;
    QStringList m_offered;
    QString m_problem;
    QTimer m_timer;
};
