#include "calc/gui/paddockcelldelegate.h"

#include "app/core/quantityinput.h"

#include <QLineEdit>
#include <QValidator>

namespace tovel {

namespace {

// Accepts what a person may type as a quantity and turns a decimal comma into
// the point at once, so the editor's text always reads back as typed.
class CommaQuantityValidator : public QValidator
{
public:
    using QValidator::QValidator;

    State validate(QString &input, int &pos) const override
    {
        Q_UNUSED(pos);
        if (checkQuantityText(input) != QuantityText::Acceptable)
            return Invalid;
        input.replace(QLatin1Char(','), QLatin1Char('.'));
        return Acceptable;
    }
};

} // namespace

PaddockCellDelegate::PaddockCellDelegate(EditStart editStart, Acceptance acceptance,
                                         QObject *parent)
    : QuantityDelegate(std::move(editStart), acceptance, parent),
      m_acceptance(std::move(acceptance))
{}

QWidget *PaddockCellDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                           const QModelIndex &index) const
{
    QWidget *editor = QuantityDelegate::createEditor(parent, option, index);
    if (auto *line = qobject_cast<QLineEdit *>(editor)) {
        const QValidator *old = line->validator();
        line->setValidator(new CommaQuantityValidator(line));
        delete old;
    }
    return editor;
}

void PaddockCellDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                       const QModelIndex &index) const
{
    // Enter has run the rule already and it gives the same answer again; a
    // commit from moving elsewhere has not, and a refused entry is dropped.
    const auto *line = qobject_cast<QLineEdit *>(editor);
    if (!line)
        return;
    const double candidate = candidateOf(line->text());
    if (m_acceptance && !m_acceptance(candidate))
        return;
    model->setData(index, candidate, Qt::EditRole);
}

} // namespace tovel
