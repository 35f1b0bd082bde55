#include "docwriter/core/articlesdocument.h"

#include "app/core/credits.h"
#include "app/core/quantityformat.h"
#include "app/core/runtimeerror.h"
#include "docwriter/core/documenttext.h"
#include "docwriter/core/htmlblocks.h"
#include "viewer/core/viewertexts.h"

#include <QRegularExpression>

namespace tovel {

QString partOpening(const QString &part, const QString &title)
{
    return QStringLiteral("<p class=\"part\">%1</p><p class=\"parttitle\">%2</p>")
        .arg(escaped(part), escaped(title));
}

QString articlesAuthors()
{
    QString authors = QString::fromUtf8(credits::authors);
    const QString label = QStringLiteral("Autores: ");
    if (authors.startsWith(label))
        authors.remove(0, label.size());
    if (!authors.isEmpty())
        authors[0] = authors[0].toUpper();
    return authors;
}

QString articlesReference()
{
    // The year the work ended: the last figures of the credits' period.
    const QString period = QString::fromUtf8(credits::period);
    return QStringLiteral("%1 (%2). %3. I: %4. II: %5. III: %6. TOVEL 2.0.")
        .arg(articlesAuthors(), period.right(4), QString::fromUtf8(ARTICLES_TITLE),
             QString::fromUtf8(ARTICLES_PART_ONE_TITLE), QString::fromUtf8(ARTICLES_PART_TWO_TITLE),
             QString::fromUtf8(ARTICLES_PART_THREE_TITLE));
}

QString articlesShortReference()
{
    const QString period = QString::fromUtf8(credits::period);
    return QStringLiteral("%1 (%2). %3, Partes I a III. TOVEL 2.0.")
        .arg(articlesAuthors(), period.right(4), QString::fromUtf8(ARTICLES_TITLE));
}

QString plainTextOfHtml(const QString &html)
{
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    QString text = html;
    text.replace(tag, QStringLiteral(" "));
    text.replace(QStringLiteral("&#8205;"), QString());
    text.replace(QStringLiteral("&nbsp;"), QStringLiteral(" "));
    text.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    text.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    text.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    text.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return text.simplified();
}

const QRegularExpression &citationPattern()
{
    static const QRegularExpression pattern(
        QStringLiteral("('t \\p{Lu}[\\p{L}-]+|\\p{Lu}[\\p{L}'-]+)"
                       "(?: et al\\.| y (?:'t )?\\p{Lu}[\\p{L}-]+)?(?:, | \\()((?:19|20)\\d\\d)"
                       "(?=[);])"),
        QRegularExpression::UseUnicodePropertiesOption);
    return pattern;
}

QPair<QString, QString> firstAuthorAndYear(const QString &entry)
{
    static const QRegularExpression lead(QStringLiteral("^('t \\w+|[^,( ]+).*?\\((\\d{4})\\)"),
                                         QRegularExpression::UseUnicodePropertiesOption);
    const QRegularExpressionMatch m = lead.match(entry);
    return m.hasMatch() ? qMakePair(m.captured(1), m.captured(2)) : QPair<QString, QString>();
}

void checkCitations(const QString &body, const QList<ArticleReference> &works)
{
    QList<QPair<QString, QString>> listed;
    for (const ArticleReference &work : works) {
        const QPair<QString, QString> key = firstAuthorAndYear(work.entry);
        if (key.first.isEmpty())
            throw RunTimeError(QStringLiteral("bibliografia.md: la obra «%1» no empieza por "
                                              "autor y año.")
                                   .arg(work.entry.left(60)));
        listed << key;
    }
    QList<QPair<QString, QString>> cited;
    auto it = citationPattern().globalMatch(body);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        const QPair<QString, QString> key(m.captured(1), m.captured(2));
        if (!listed.contains(key))
            throw RunTimeError(QStringLiteral("Los artículos citan «%1», que no está en "
                                              "bibliografia.md.")
                                   .arg(m.captured(0)));
        cited << key;
    }
    for (int i = 0; i < works.size(); ++i) {
        if (!cited.contains(listed[i]))
            throw RunTimeError(QStringLiteral("bibliografia.md: «%1» no se cita en los artículos.")
                                   .arg(works[i].entry.left(60)));
    }
}

QStringList articlesDocumentPages()
{
    const QStringList one = articlesPartOne();
    const QStringList two = articlesPartTwo();
    const QStringList three = articlesPartThree();
    // Every citation of the text in the bibliography, every work cited; the
    // bibliography's own page is left out of the text.
    checkCitations(
        plainTextOfHtml((one + two + three.mid(0, three.size() - 1)).join(QLatin1Char(' '))),
        articlesBibliography());
    // The viewer's buttons open the parts at fixed pages.
    if (one.size() != PAGE_PART_TWO - PAGE_PART_ONE || two.size() != PAGE_PART_THREE - PAGE_PART_TWO
        || three.isEmpty())
        throw RunTimeError(
            QStringLiteral("Las partes de los artículos no empiezan en sus páginas."));
    return one + two + three;
}

const QList<ArticleReference> &articlesBibliography()
{
    static const QList<ArticleReference> works = [] {
        QList<ArticleReference> list;
        const DocumentText &text = DocumentText::file(QStringLiteral("bibliografia.md"));
        for (const QString &entry : text.paragraphs(QStringLiteral("obras")))
            list << ArticleReference{entry};
        return list;
    }();
    return works;
}

QString articleParagraph(const QString &text)
{
    return paragraphHtml(proseHtml(text));
}

QString articleList(const QStringList &items)
{
    QString html = QStringLiteral("<ul>");
    for (const QString &item : items)
        html += QStringLiteral("<li>") + proseHtml(item) + QStringLiteral("</li>");
    return html + QStringLiteral("</ul>");
}

QString afterTable()
{
    return QStringLiteral("<p style=\"margin-top: 0px; margin-bottom: 0px; font-size: 5pt\">"
                          "&nbsp;</p>");
}

TextStyle articlesTextStyle()
{
    TextStyle style;
    style.keepUnits = true;
    style.tablePadding = ARTICLES_CELL_PADDING;
    style.afterTable = afterTable();
    return style;
}

QString articleFigure(double value)
{
    QString text = formatQuantity(value).trimmed();
    if (text.endsWith(QLatin1String(".00")))
        text.chop(3);
    return text;
}

} // namespace tovel
