#pragma once

#include <QFont>
#include <QPoint>
#include <QString>

class QLabel;
class QWidget;

namespace tovel {

// A black label that sizes itself to its text: as wide as the text in the
// label's font, as high as the font size in points plus 16 (plus 12 below 12
// points). Its text is changed through setLabelText so that it keeps fitting.
QLabel *createAutoLabel(QWidget *parent, const QString &name, const QString &text,
                        const QFont &font, QPoint position);
// Gives an existing label (a link label, say) the same settings.
void makeAutoLabel(QLabel *label, const QString &name, const QFont &font, QPoint position);
void setLabelText(QLabel *label, const QString &text);

QFont toolkitFont(int pointSize, bool bold = false,
                  const QString &family = QStringLiteral("Arial"));

} // namespace tovel
