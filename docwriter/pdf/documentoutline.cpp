#include "docwriter/pdf/documentoutline.h"

#include <QRegularExpression>
#include <QTextDocumentFragment>

namespace tovel {

namespace {

QString plainText(const QString &html)
{
    return QTextDocumentFragment::fromHtml(html).toPlainText().simplified();
}

} // namespace

QList<PdfOutlineEntry> outlineOfPages(const QStringList &pages, int deepest)
{
    // The markup of the page builders: a part opening is two paragraphs of
    // their own classes, a heading an h1 or h2 element.
    static const QRegularExpression marks(
        QStringLiteral("<p class=\"part\">(.*?)</p>\\s*<p class=\"parttitle\">(.*?)</p>"
                       "|<h([12])(?:\\s[^>]*)?>(.*?)</h\\3>"),
        QRegularExpression::DotMatchesEverythingOption);

    QList<PdfOutlineEntry> entries;
    int partLevel = 0;    // 1 once a part has opened
    int headingLevel = 0; // the level of the last h1 since then, 0 for none
    for (int i = 0; i < pages.size(); ++i) {
        QRegularExpressionMatchIterator it = marks.globalMatch(pages[i]);
        while (it.hasNext()) {
            const QRegularExpressionMatch match = it.next();
            if (match.capturedLength(1) > 0) {
                const QString part = plainText(match.captured(1));
                const QString title = plainText(match.captured(2));
                entries.append(
                    {title.isEmpty() ? part : part + QStringLiteral(". ") + title, i + 1, 1, 0});
                partLevel = 1;
                headingLevel = 0;
                continue;
            }
            const int tag = match.captured(3).toInt();
            if (tag > deepest)
                continue;
            const QString title = plainText(match.captured(4));
            if (title.isEmpty())
                continue;
            if (tag == 1) {
                headingLevel = partLevel + 1;
                entries.append({title, i + 1, headingLevel, 0});
            } else {
                entries.append({title, i + 1, (headingLevel ? headingLevel : partLevel) + 1, 0});
            }
        }
    }
    return entries;
}

} // namespace tovel
