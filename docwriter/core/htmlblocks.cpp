#include "docwriter/core/htmlblocks.h"

#include <QRegularExpression>

#include <cmath>

namespace tovel {

QString escaped(const QString &text)
{
    return text.toHtmlEscaped();
}

QString escapedKeepingBlanks(const QString &text)
{
    return escaped(text).replace(QLatin1Char(' '), QStringLiteral("&nbsp;"));
}

QString heading(int level, const QString &text)
{
    return QStringLiteral("<h%1>%2</h%1>").arg(level).arg(escaped(text));
}

QString paragraph(const QString &text)
{
    return paragraphHtml(escaped(text));
}

QString paragraphHtml(const QString &html)
{
    return QStringLiteral("<p>") + html + QStringLiteral("</p>");
}

QString bulletList(const QStringList &items)
{
    QString html = QStringLiteral("<ul>");
    for (const QString &item : items)
        html += QStringLiteral("<li>") + escaped(item) + QStringLiteral("</li>");
    return html + QStringLiteral("</ul>");
}

QString table(const QString &caption, const QStringList &headers, const QList<QStringList> &rows,
              const QList<int> &rightAligned, int padding)
{
    QString html;
    if (!caption.isEmpty())
        html += QStringLiteral("<p class=\"caption\">") + escaped(caption) + QStringLiteral("</p>");
    html += QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"%1\" "
                           "border=\"1\"><tr>")
                .arg(padding);
    for (int c = 0; c < headers.size(); ++c) {
        html +=
            QStringLiteral("<th align=\"%1\">")
                .arg(rightAligned.contains(c) ? QStringLiteral("right") : QStringLiteral("left"))
            + escaped(headers[c]) + QStringLiteral("</th>");
    }
    html += QStringLiteral("</tr>");
    for (const QStringList &row : rows) {
        html += QStringLiteral("<tr>");
        for (int c = 0; c < row.size(); ++c) {
            const bool right = rightAligned.contains(c);
            // Runs of blanks (paddock names) are kept; other text may wrap.
            html += QStringLiteral("<td align=\"%1\">")
                        .arg(right ? QStringLiteral("right") : QStringLiteral("left"))
                    + (row[c].contains(QLatin1String("  ")) ? escapedKeepingBlanks(row[c])
                                                            : escaped(row[c]))
                    + QStringLiteral("</td>");
        }
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}

QString plainNumber(double value, int decimals)
{
    if (!std::isfinite(value))
        return QStringLiteral("0");
    QString text = QString::number(value, 'f', decimals);
    while (text.contains(QLatin1Char('.')) && text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    if (text == QLatin1String("-0"))
        text = QStringLiteral("0");
    return text;
}

QString proseHtml(const QString &text)
{
    return unitsKeptTogether(escaped(text));
}

QString unitsKeptTogether(const QString &html)
{
    // Units as the documents write them: "kg MS/ha/día", "kg MS/100 kg PV".
    static const QRegularExpression unit(QStringLiteral("[\\w.]+(?: MS)?(?:/[\\w.]+)+"),
                                         QRegularExpression::UseUnicodePropertiesOption);
    QString out;
    qsizetype from = 0;
    auto it = unit.globalMatch(html);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        out += html.mid(from, m.capturedStart() - from);
        // A zero-width joiner after each slash: no break there. (The word
        // joiner would do the same, but the body font lacks it and another
        // font would be embedded for an invisible mark.)
        out += m.captured().replace(QLatin1Char('/'), QStringLiteral("/&#8205;"));
        from = m.capturedEnd();
    }
    out += html.mid(from);
    out.replace(QStringLiteral("kg MS"), QStringLiteral("kg&nbsp;MS"));
    static const QRegularExpression figure(
        QStringLiteral("(\\d) (kg|ha|días|día|%|m²|g|horas|°C|cm)(?!\\w)"),
        QRegularExpression::UseUnicodePropertiesOption);
    out.replace(figure, QStringLiteral("\\1&nbsp;\\2"));
    // "et al." and "(Autor, año)" stay whole.
    out.replace(QStringLiteral("et al."), QStringLiteral("et&nbsp;al."));
    out.replace(QStringLiteral("'t Mannetje"), QStringLiteral("'t&nbsp;Mannetje"));
    return out;
}

QString documentUnit(const QString &unit)
{
    QString text = unit.toLower();
    text.replace(QStringLiteral("ms"), QStringLiteral("MS"));
    text.replace(QStringLiteral("pv"), QStringLiteral("PV"));
    // Per head and per period say the same in fewer words in the text.
    if (text == QStringLiteral("kg MS/anim/hora"))
        return QStringLiteral("kg MS/animal/hora");
    if (text == QStringLiteral("anim/ha/período"))
        return QStringLiteral("animales/ha");
    if (text == QStringLiteral("ha/período"))
        return QStringLiteral("ha");
    return text;
}

} // namespace tovel
