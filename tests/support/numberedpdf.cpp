#include "numberedpdf.h"

#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

QByteArray numberedPagesPdf(int pages, const QString &title)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        if (!title.isEmpty())
            writer.setTitle(title);
        QPainter painter(&writer);
        for (int i = 1; i <= pages; ++i) {
            if (i > 1)
                writer.newPage();
            painter.drawText(QPointF(200, 400), QStringLiteral("Página %1").arg(i));
        }
    }
    return bytes;
}
