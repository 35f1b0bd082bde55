#include "docwriter/pdf/manualpdf.h"

#include "app/core/credits.h"
#include "docwriter/core/articlesdocument.h"
#include "docwriter/core/htmlblocks.h"
#include "docwriter/pdf/documentcontents.h"
#include "pdf/a4paper.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QPdfWriter>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextTable>

namespace tovel {

namespace {

// Pages are measured on a device of the writer's resolution, as they are
// drawn.
class PageMeasure
{
public:
    explicit PageMeasure(const DocumentPictures &pictures)
        : m_writer(&m_buffer), m_pictures(pictures)
    {
        m_buffer.open(QIODevice::WriteOnly);
        m_writer.setResolution(PAGE_RESOLUTION);
        setA4Paper(m_writer);
    }

    // The height of a page's HTML in device pixels; -1 when it names a
    // missing picture.
    double height(const QString &html, QString *missing = nullptr)
    {
        QTextDocument document;
        if (!layOutPage(document, &m_writer, html, m_pictures, missing))
            return -1;
        return document.size().height();
    }
    bool fits(const QString &html) { return height(html) <= pageBody().height(); }
    QPaintDevice *device() { return &m_writer; }

private:
    QBuffer m_buffer;
    QPdfWriter m_writer;
    const DocumentPictures &m_pictures;
};

QString plainText(const QString &html)
{
    return QTextDocumentFragment::fromHtml(html).toPlainText().simplified();
}

// The most of a page a chapter's end may leave empty before the next chapter
// follows on it, and the room above a chapter's heading there (CSS pixels, of
// 1/96 inch).
constexpr double largestGap = 0.4;
constexpr int chapterGap = 32;

bool isSectionHeading(const QString &block)
{
    return block.startsWith(QLatin1String("<h2"));
}

QString contentsOpening()
{
    return QStringLiteral("<p class=\"title\">%1</p><p class=\"subtitle\">%2<br>%3</p>"
                          "<h1>Índice</h1>")
        .arg(escaped(QString::fromUtf8(MANUAL_TITLE)),
             escaped(QString::fromUtf8(credits::programName)),
             escaped(QString::fromUtf8(credits::authors)));
}

// The contents split into pages, with the row numbers of each page.
QStringList contentsPages(PageMeasure &measure, const QList<ContentsEntry> &entries,
                          int firstChapterPage, QList<QList<int>> *rowsOfPages)
{
    QStringList pages;
    rowsOfPages->clear();
    QString opening = contentsOpening();
    QStringList rows;
    QList<int> numbers;
    for (int i = 0; i < entries.size(); ++i) {
        const QString row = contentsRow(entries[i], firstChapterPage - 1);
        if (!rows.isEmpty() && !measure.fits(opening + contentsTable(rows + QStringList{row}))) {
            pages << opening + contentsTable(rows);
            rowsOfPages->append(numbers);
            opening.clear();
            rows.clear();
            numbers.clear();
        }
        rows << row;
        numbers << i;
    }
    pages << opening + contentsTable(rows);
    rowsOfPages->append(numbers);
    return pages;
}

bool failed(QString *error, const QString &why)
{
    if (error)
        *error = why;
    return false;
}

} // namespace

ManualLayout layOutManual(const QList<ManualChapter> &chapters, const DocumentPictures &pictures,
                          QString *error)
{
    PageMeasure measure(pictures);
    const double bodyHeight = pageBody().height();
    QStringList chapterPages;
    QList<ContentsEntry> entries;
    QList<int> chapterEnds;
    QString page;
    for (int c = 0; c < chapters.size(); ++c) {
        const ManualChapter &chapter = chapters[c];
        const QString title = QStringLiteral("%1. %2").arg(c + 1).arg(chapter.title);
        const QStringList &blocks = chapter.blocks;
        // A chapter opens a page of its own, unless the last one would be
        // left more than 40 % empty: then it follows on, after a gap, when
        // its heading fits there with what comes first under it.
        if (!page.isEmpty()) {
            const QString opening = QStringLiteral("<h1 style=\"margin-top: %1px\">%2</h1>")
                                        .arg(chapterGap)
                                        .arg(escaped(title));
            const int first = blocks.size() > 1 && isSectionHeading(blocks[0]) ? 2 : 1;
            const QString start = opening + blocks.mid(0, first).join(QString());
            const double filled = measure.height(page);
            if (filled < (1 - largestGap) * bodyHeight
                && measure.height(page + start) <= bodyHeight) {
                // The outline lands on the heading's line, below the gap.
                page += opening;
                entries.append({title, 1, int(chapterPages.size()) + 1,
                                measure.height(page) - measure.height(heading(1, title))});
            } else {
                chapterPages << page;
                page.clear();
            }
        }
        if (page.isEmpty()) {
            entries.append({title, 1, int(chapterPages.size()) + 1, 0});
            page = heading(1, title);
        }
        for (int b = 0; b < blocks.size(); ++b) {
            const bool section = isSectionHeading(blocks[b]);
            // A section heading is never left alone at a page's foot.
            const QString unit =
                section && b + 1 < blocks.size() ? blocks[b] + blocks[b + 1] : blocks[b];
            QString missing;
            const double height = measure.height(page + unit, &missing);
            if (height < 0) {
                failed(error, QStringLiteral("Falta la imagen \"%1\" del manual.").arg(missing));
                return {};
            }
            if (height > bodyHeight && !page.isEmpty()) {
                chapterPages << page;
                page.clear();
            }
            if (section) {
                entries.append({plainText(blocks[b]), 2, int(chapterPages.size()) + 1,
                                page.isEmpty() ? 0.0 : measure.height(page)});
            }
            page += blocks[b];
        }
        chapterEnds << int(chapterPages.size()) + 1;
    }
    chapterPages << page;

    // The contents take as many pages as their lines need; their own count
    // moves the page numbers they show, so they are made until it settles.
    QList<QList<int>> rowsOfPages;
    QStringList contents = contentsPages(measure, entries, 2, &rowsOfPages);
    for (int guard = 0; guard < 3; ++guard) {
        const QStringList again =
            contentsPages(measure, entries, int(contents.size()) + 1, &rowsOfPages);
        const bool settled = again.size() == contents.size();
        contents = again;
        if (settled)
            break;
    }
    const int offset = int(contents.size());

    ManualLayout layout;
    layout.contentsPages = offset;
    layout.pages = contents + chapterPages;
    for (int end : chapterEnds)
        layout.chapterEnds << end + offset;

    const QRectF body = pageBody();
    layout.navigation.outline.append({QStringLiteral("Índice"), 1, 1, 0});
    for (const ContentsEntry &entry : entries) {
        layout.navigation.outline.append(
            {entry.title, entry.page + offset, entry.level, pagePoints(body.top() + entry.top)});
    }
    for (int p = 0; p < contents.size(); ++p) {
        const QList<QRectF> rects = contentsLineRects(measure.device(), contents[p]);
        const QList<int> &rows = rowsOfPages[p];
        for (int r = 0; r < rects.size() && r < rows.size(); ++r) {
            const ContentsEntry &entry = entries[rows[r]];
            layout.navigation.links.append(
                {p + 1, rects[r], entry.page + offset, pagePoints(body.top() + entry.top)});
        }
    }
    layout.navigation.info = {
        {QStringLiteral("Author"), articlesAuthors()},
        {QStringLiteral("Subject"), QString::fromUtf8(MANUAL_SUBJECT)},
        {QStringLiteral("Keywords"),
         QStringLiteral("TOVEL; manual; pastoreo controlado; planillas; parcelas; informes; "
                        "planes; balance forrajero; calendario de pastoreo; tovel-calc")}};
    return layout;
}

bool writeManualDocument(const QString &path, const DocumentPictures &pictures, QString *error)
{
    const ManualLayout layout = layOutManual(manualChapters(), pictures, error);
    if (layout.pages.isEmpty())
        return false;
    return writePagedPdf(path, QString::fromUtf8(MANUAL_TITLE), layout.pages, error,
                         layout.navigation, pictures);
}

} // namespace tovel
