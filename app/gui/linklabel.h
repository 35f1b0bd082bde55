#pragma once

#include <QLabel>

namespace tovel {

// An underlined label that opens its address with the desktop's default
// handler when clicked: a web address as written, anything else as a mail
// address. The program neither waits for the handler nor looks at its outcome.
class LinkLabel : public QLabel
{
    Q_OBJECT
public:
    LinkLabel(const QString &address, QWidget *parent);
    QUrl url() const;
    static QUrl urlFor(const QString &address);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};

} // namespace tovel
