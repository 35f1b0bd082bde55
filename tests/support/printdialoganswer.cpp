#include "printdialoganswer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPushButton>

PrintDialogAnswer::PrintDialogAnswer(Action action, QString target)
    : m_action(action), m_target(std::move(target))
{
    m_timer.setInterval(10);
    connect(&m_timer, &QTimer::timeout, this, &PrintDialogAnswer::poll);
    m_timer.start();
}

QPrintDialog *openPrintDialog()
{
    // It belongs to no window and is modal to none: looked for among them all.
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (auto *dialog = qobject_cast<QPrintDialog *>(window); dialog && dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

void PrintDialogAnswer::poll()
{
    QPrintDialog *dialog = openPrintDialog();
    if (!dialog || m_answered)
        return;
    m_answered = true;
    m_timer.stop();
    answer(dialog);
}

void PrintDialogAnswer::answer(QPrintDialog *dialog)
{
    if (m_action == Action::Cancel) {
        dialog->reject();
        return;
    }
    // The printer list of Qt's own dialog; printing to a file is its last entry.
    auto *printers = dialog->findChild<QComboBox *>(QStringLiteral("printers"));
    if (!printers) {
        m_problem = QStringLiteral("no printer list in the dialog");
        dialog->reject();
        return;
    }
    for (int i = 0; i < printers->count(); ++i)
        m_offered << printers->itemText(i);
    const int index =
        m_action == Action::PrintToFile ? printers->count() - 1 : printers->findText(m_target);
    if (index < 0) {
        m_problem = QStringLiteral("printer %1 not offered").arg(m_target);
        dialog->reject();
        return;
    }
    printers->setCurrentIndex(index);
    if (m_action == Action::PrintToFile) {
        auto *file = dialog->findChild<QLineEdit *>(QStringLiteral("filename"));
        if (!file) {
            m_problem = QStringLiteral("no file name field in the dialog");
            dialog->reject();
            return;
        }
        file->setText(m_target);
    }
    auto *buttons = dialog->findChild<QDialogButtonBox *>();
    QAbstractButton *ok = buttons ? buttons->button(QDialogButtonBox::Ok) : nullptr;
    if (!ok) {
        m_problem = QStringLiteral("no OK button in the dialog");
        dialog->reject();
        return;
    }
    ok->click();
}
