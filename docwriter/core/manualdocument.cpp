#include "docwriter/core/manualdocument.h"

#include "docwriter/core/documenttext.h"
#include "docwriter/core/htmlblocks.h"

#include <QRegularExpression>

namespace tovel {

QList<ManualChapter> manualChapters()
{
    return {manualStartChapter(),       manualPagesChapter(),    manualSheetsChapter(),
            manualExamplesChapter(),    manualPaddocksChapter(), manualReportsChapter(),
            manualPlansChapter(),       manualBudgetChapter(),   manualCalendarChapter(),
            manualCommandLineChapter(), manualMessagesChapter(), manualFormatsChapter(),
            manualTroubleChapter(),     manualAboutChapter()};
}

QStringList manualPictureNames()
{
    static const QRegularExpression named(QStringLiteral("src=\"picture:([^\"]*)\""));
    QStringList names;
    for (const ManualChapter &chapter : manualChapters()) {
        for (const QString &block : chapter.blocks) {
            for (auto it = named.globalMatch(block); it.hasNext();) {
                const QString name = it.next().captured(1);
                if (!names.contains(name))
                    names << name;
            }
        }
    }
    return names;
}

QString manualFigure(const QString &name, int width, const QString &caption)
{
    return QStringLiteral("<p class=\"figure\" align=\"center\"><img src=\"picture:%1\" "
                          "width=\"%2\"></p><p class=\"figurecaption\" align=\"center\">%3</p>")
        .arg(escaped(name))
        .arg(width)
        .arg(escaped(caption));
}

QString manualCode(const QString &text)
{
    return QStringLiteral("<pre>") + escaped(text) + QStringLiteral("</pre>");
}

QString manualListHtml(const QStringList &items)
{
    QString html = QStringLiteral("<ul>");
    for (const QString &item : items)
        html += QStringLiteral("<li>") + item + QStringLiteral("</li>");
    return html + QStringLiteral("</ul>");
}

ManualChapter manualChapterFromText(const QString &file, const TextValues &values)
{
    const DocumentText &text = DocumentText::file(file);
    TextStyle style;
    style.figure = &manualFigure;
    return {text.line(QStringLiteral("título"), values),
            text.blocks(QStringLiteral("texto"), values, style)};
}

} // namespace tovel
