#include "docwriter/pdf/documentoutline.h"

#include "pdf/a4paper.h"
#include "pdf/pagedpdf.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextDocumentFragment>

namespace tovel {

namespace {

QString plainText(const QString &html)
{
    return QTextDocumentFragment::fromHtml(html).toPlainText().simplified();
}

// A device of the pages' own resolution and size, to lay pages out on.
class PageDevice
{
public:
    PageDevice() : m_writer(&m_buffer)
    {
        m_buffer.open(QIODevice::WriteOnly);
        m_writer.setResolution(PAGE_RESOLUTION);
        setA4Paper(m_writer);
    }
    QPaintDevice *device() { return &m_writer; }

private:
    QBuffer m_buffer;
    QPdfWriter m_writer;
};

} // namespace

QList<PdfOutlineEntry> outlineOfPages(const QStringList &pages, int deepest)
{
    // The markup of the page builders: a part opening is two paragraphs of
    // their own classes, a heading an h1 or h2 element.
    static const QRegularExpression marks(
        QStringLiteral("<p class=\"part\">(.*?)</p>\\s*<p class=\"parttitle\">(.*?)</p>"
                       "|<h([12])(?:\\s[^>]*)?>(.*?)</h\\3>"),
        QRegularExpression::DotMatchesEverythingOption);

    PageDevice device;
    QList<PdfOutlineEntry> entries;
    int partLevel = 0;    // 1 once a part has opened
    int headingLevel = 0; // the level of the last h1 since then, 0 for none
    for (int i = 0; i < pages.size(); ++i) {
        // Each entry leads to its own line: the text its block starts with.
        QList<QPair<qsizetype, QString>> landings; // entry index, block text
        QRegularExpressionMatchIterator it = marks.globalMatch(pages[i]);
        while (it.hasNext()) {
            const QRegularExpressionMatch match = it.next();
            if (match.capturedLength(1) > 0) {
                const QString part = plainText(match.captured(1));
                const QString title = plainText(match.captured(2));
                landings.append({entries.size(), part});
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
            landings.append({entries.size(), title});
            if (tag == 1) {
                headingLevel = partLevel + 1;
                entries.append({title, i + 1, headingLevel, 0});
            } else {
                entries.append({title, i + 1, (headingLevel ? headingLevel : partLevel) + 1, 0});
            }
        }
        if (landings.isEmpty())
            continue;
        QTextDocument document;
        layOutPage(document, device.device(), pages[i], {});
        QAbstractTextDocumentLayout *layout = document.documentLayout();
        QTextBlock block = document.begin();
        for (const auto &[index, text] : landings) {
            while (block.isValid() && block.text().simplified() != text)
                block = block.next();
            if (!block.isValid())
                break;
            entries[index].top =
                pagePoints(pageBody().top() + layout->blockBoundingRect(block).top());
            block = block.next();
        }
    }
    return entries;
}

QList<double> pageHeights(const QStringList &pages)
{
    PageDevice device;
    QList<double> heights;
    for (const QString &page : pages) {
        QTextDocument document;
        layOutPage(document, device.device(), page, {});
        heights << document.size().height();
    }
    return heights;
}

} // namespace tovel
