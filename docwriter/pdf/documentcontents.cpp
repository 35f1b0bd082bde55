#include "docwriter/pdf/documentcontents.h"

#include "docwriter/core/htmlblocks.h"
#include "pdf/pagedpdf.h"

#include <QAbstractTextDocumentLayout>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

namespace tovel {

QString contentsRow(const ContentsEntry &entry, int pageOffset)
{
    const QString style = entry.level == 1 ? QStringLiteral("chapter") : QStringLiteral("section");
    return QStringLiteral("<tr><td class=\"%1\">%2</td><td class=\"%1\" align=\"right\">%3</td>"
                          "</tr>")
        .arg(style, escaped(entry.title))
        .arg(entry.page + pageOffset);
}

QString contentsTable(const QStringList &rows)
{
    return QStringLiteral("<table class=\"contents\" width=\"100%\" cellspacing=\"0\" "
                          "cellpadding=\"2\">")
           + rows.join(QString()) + QStringLiteral("</table>");
}

QList<QRectF> contentsLineRects(QPaintDevice *device, const QString &html)
{
    QTextDocument document;
    layOutPage(document, device, html, {});
    QTextTable *table = nullptr;
    for (QTextFrame *frame : document.rootFrame()->childFrames()) {
        if ((table = qobject_cast<QTextTable *>(frame)))
            break;
    }
    QList<QRectF> rects;
    if (!table)
        return rects;
    QAbstractTextDocumentLayout *layout = document.documentLayout();
    const QRectF body = pageBody();
    for (int r = 0; r < table->rows(); ++r) {
        QRectF line;
        for (int c = 0; c < table->columns(); ++c)
            line |= layout->blockBoundingRect(table->cellAt(r, c).firstCursorPosition().block());
        line.setLeft(0);
        line.setRight(body.width());
        line.translate(body.topLeft());
        rects << QRectF(pagePoints(line.left()), pagePoints(line.top()), pagePoints(line.width()),
                        pagePoints(line.height()));
    }
    return rects;
}

} // namespace tovel
