#include "app/gui/quantitydelegate.h"

#include "app/core/quantityformat.h"
#include "app/core/quantityinput.h"
#include "app/gui/toolkit.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

namespace tovel {

QValidator::State QuantityValidator::validate(QString &input, int &pos) const
{
    Q_UNUSED(pos);
    return checkTypedQuantity(input) == TypedQuantity::Acceptable ? Acceptable : Invalid;
}

void SheetDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    const QVariant foreground = index.data(Qt::ForegroundRole);
    if (foreground.isValid())
        option->palette.setColor(QPalette::HighlightedText, foreground.value<QColor>());
    option->palette.setColor(QPalette::Highlight, QColor(190, 210, 240));
}

QuantityDelegate::QuantityDelegate(EditStart editStart, Acceptance acceptance, QObject *parent)
    : SheetDelegate(parent), m_editStart(std::move(editStart)), m_acceptance(std::move(acceptance))
{}

double QuantityDelegate::candidateOf(const QString &text)
{
    // A text the editor could not have produced (asterisks set as the
    // editor opened) reads as the sheet reads it.
    return typedQuantity(text).value_or(parseQuantity(text));
}

bool QuantityDelegate::startsTypedEdit(const QKeyEvent *event)
{
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QString text = event->text();
    if (text.size() != 1)
        return false;
    const QChar c = text.at(0);
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('-')
           || c == QLatin1Char('.') || c == QLatin1Char(',');
}

QWidget *QuantityDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                        const QModelIndex &index) const
{
    auto *editor = new QLineEdit(parent);
    editor->setObjectName(QStringLiteral("QuantityEditor"));
    editor->setFont(option.font);
    editor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    editor->setValidator(new QuantityValidator(editor));
    editor->setFrame(false);
    if (m_editStart)
        m_editStart(index.data(Qt::EditRole).toDouble());
    return editor;
}

void QuantityDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    auto *line = static_cast<QLineEdit *>(editor);
    // Only fill the editor as it opens; later model updates must not overwrite
    // what the user is typing.
    if (line->property("tovelFilled").toBool())
        return;
    line->setProperty("tovelFilled", true);
    line->setText(formatQuantity(index.data(Qt::EditRole).toDouble()));
    line->selectAll();
}

void QuantityDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                    const QModelIndex &index) const
{
    const auto *line = static_cast<QLineEdit *>(editor);
    model->setData(index, candidateOf(line->text()), Qt::EditRole);
}

QuantityDelegate::Confirmation QuantityDelegate::confirm(QWidget *editor, bool warnWhenRefused)
{
    const auto *line = static_cast<QLineEdit *>(editor);
    const double candidate = candidateOf(line->text());
    // The acceptance rule may run a change action that shows boxes or
    // rebuilds things; the editor may not survive it.
    QPointer<QWidget> guard(editor);
    const bool accepted = !m_acceptance || m_acceptance(candidate);
    if (!guard)
        return accepted ? Confirmation::Accepted : Confirmation::Refused;
    if (!accepted) {
        if (warnWhenRefused) {
            m_warning = true;
            MSGINVALIDENTRY();
            m_warning = false;
            if (guard)
                guard->setFocus(Qt::OtherFocusReason);
        }
        return Confirmation::Refused;
    }
    emit commitData(editor);
    emit closeEditor(editor, QAbstractItemDelegate::NoHint);
    return Confirmation::Accepted;
}

bool QuantityDelegate::confirmOpenEditor(QWidget *editor)
{
    return confirm(editor, true) == Confirmation::Accepted;
}

void QuantityDelegate::abandon(QWidget *editor)
{
    emit closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
}

bool QuantityDelegate::eventFilter(QObject *object, QEvent *event)
{
    auto *editor = qobject_cast<QLineEdit *>(object);
    if (!editor)
        return QStyledItemDelegate::eventFilter(object, event);

    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_F2:
            if (confirm(editor, true) == Confirmation::Accepted)
                emit confirmedFromKeyboard();
            return true;
        case Qt::Key_Escape:
            abandon(editor);
            return true;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            // Moving on with Tab confirms like Enter.
            confirm(editor, true);
            return true;
        default:
            return false;
        }
    }
    if (event->type() == QEvent::FocusOut) {
        const auto *focus = static_cast<QFocusEvent *>(event);
        // Our own warning box, another window or a popup taking the focus
        // leaves the edit open.
        if (m_warning || focus->reason() == Qt::ActiveWindowFocusReason
            || focus->reason() == Qt::PopupFocusReason || QApplication::activeModalWidget())
            return false;
        if (confirm(editor, false) == Confirmation::Refused) {
            // A refused entry is never dropped silently: the cell keeps its
            // value and the warning comes once the focus has moved on.
            abandon(editor);
            QTimer::singleShot(0, this, [] { MSGINVALIDENTRY(); });
        }
        return false;
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

} // namespace tovel
