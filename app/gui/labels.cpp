#include "app/gui/labels.h"

#include <QFontMetrics>
#include <QLabel>

namespace tovel {

namespace {

const char *const autoSizeProperty = "tovelAutoSize";

void fitToText(QLabel *label)
{
    const QFont font = label->font();
    const int points = font.pointSize() > 0 ? font.pointSize() : 9;
    const int width = QFontMetrics(font).horizontalAdvance(label->text());
    label->resize(width, points + (points < 12 ? 12 : 16));
}

} // namespace

QFont toolkitFont(int pointSize, bool bold, const QString &family)
{
    QFont font(family, pointSize);
    font.setBold(bold);
    return font;
}

QLabel *createAutoLabel(QWidget *parent, const QString &name, const QString &text,
                        const QFont &font, QPoint position)
{
    auto *label = new QLabel(text, parent);
    makeAutoLabel(label, name, font, position);
    return label;
}

void makeAutoLabel(QLabel *label, const QString &name, const QFont &font, QPoint position)
{
    label->setObjectName(name);
    label->setFont(font);
    label->setTextFormat(Qt::PlainText);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
    label->setProperty(autoSizeProperty, true);
    label->move(position);
    fitToText(label);
}

void setLabelText(QLabel *label, const QString &text)
{
    label->setText(text);
    if (label->property(autoSizeProperty).toBool())
        fitToText(label);
}

} // namespace tovel
