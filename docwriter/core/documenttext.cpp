#include "docwriter/core/documenttext.h"

#include "app/core/runtimeerror.h"
#include "docwriter/core/htmlblocks.h"

#include <QFile>
#include <QRegularExpression>

#include <map>

namespace tovel {

TextValues &TextValues::text(const QString &name, const QString &plain)
{
    m_text.insert(name, plain);
    return *this;
}

TextValues &TextValues::html(const QString &name, const QString &markup)
{
    m_html.insert(name, {markup});
    return *this;
}

TextValues &TextValues::blocks(const QString &name, const QStringList &markup)
{
    m_html.insert(name, markup);
    return *this;
}

TextValues &TextValues::add(const TextValues &other)
{
    for (auto it = other.m_text.begin(); it != other.m_text.end(); ++it)
        m_text.insert(it.key(), it.value());
    for (auto it = other.m_html.begin(); it != other.m_html.end(); ++it)
        m_html.insert(it.key(), it.value());
    return *this;
}

namespace {

const QRegularExpression &placeholderPattern()
{
    static const QRegularExpression pattern(QStringLiteral("\\{\\{([^{}]*)\\}\\}"));
    return pattern;
}

bool isBlank(const QString &line)
{
    return line.trimmed().isEmpty();
}

// A table's separator row: "|---|--:|".
bool isSeparatorRow(const QStringList &cells)
{
    static const QRegularExpression dashes(QStringLiteral("^:?-+:?$"));
    for (const QString &cell : cells) {
        if (!dashes.match(cell).hasMatch())
            return false;
    }
    return !cells.isEmpty();
}

QStringList tableCells(const QString &line)
{
    QString text = line.trimmed();
    if (text.startsWith(QLatin1Char('|')))
        text.remove(0, 1);
    if (text.endsWith(QLatin1Char('|')))
        text.chop(1);
    QStringList cells = text.split(QLatin1Char('|'));
    for (QString &cell : cells)
        cell = cell.trimmed();
    return cells;
}

} // namespace

DocumentText DocumentText::fromText(const QString &name, const QString &text)
{
    DocumentText document;
    document.m_name = name;
    QString current;
    QStringList lines;
    auto close = [&] {
        if (!current.isEmpty())
            document.m_sections.insert(current, lines.join(QLatin1Char('\n')));
    };
    // Lines before the first section are the file's own notes.
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("@@ "))) {
            close();
            current = line.mid(3).trimmed();
            if (document.m_sections.contains(current) || current.isEmpty())
                throw RunTimeError(QStringLiteral("%1: la sección «%2» está repetida o sin nombre.")
                                       .arg(name, current));
            document.m_order << current;
            lines.clear();
        } else if (!current.isEmpty()) {
            lines << (line.endsWith(QLatin1Char('\r')) ? line.chopped(1) : line);
        }
    }
    close();
    return document;
}

const DocumentText &DocumentText::file(const QString &name)
{
    // Read once; the texts are compiled in and never change during a run.
    static std::map<QString, DocumentText> files;
    auto found = files.find(name);
    if (found != files.end())
        return found->second;
    QFile file(QStringLiteral(":/documents/") + name);
    if (!file.open(QIODevice::ReadOnly))
        throw RunTimeError(
            QStringLiteral("No se encuentra el texto resources/documents/%1.").arg(name));
    const QString text = QString::fromUtf8(file.readAll());
    return files.emplace(name, fromText(name, text)).first->second;
}

void DocumentText::fail(const QString &section, const QString &what) const
{
    throw RunTimeError(
        QStringLiteral("resources/documents/%1, sección «%2»: %3").arg(m_name, section, what));
}

QString DocumentText::sectionText(const QString &section) const
{
    if (!m_sections.contains(section))
        fail(section, QStringLiteral("la sección no existe."));
    return m_sections.value(section);
}

QStringList DocumentText::placeholders(const QString &section) const
{
    QStringList names;
    auto it = placeholderPattern().globalMatch(sectionText(section));
    while (it.hasNext()) {
        const QString name = it.next().captured(1);
        if (!names.contains(name))
            names << name;
    }
    return names;
}

QString DocumentText::plainCell(const QString &section, const QString &raw,
                                const TextValues &values) const
{
    QString out;
    qsizetype from = 0;
    auto it = placeholderPattern().globalMatch(raw);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        if (!values.isText(m.captured(1)))
            fail(section,
                 QStringLiteral("el marcador {{%1}} no es una cifra conocida.").arg(m.captured(1)));
        out += raw.mid(from, m.capturedStart() - from) + values.textOf(m.captured(1));
        from = m.capturedEnd();
    }
    out += raw.mid(from);
    if (out.contains(QLatin1String("{{")) || out.contains(QLatin1String("}}")))
        fail(section, QStringLiteral("un marcador sin cerrar en «%1».").arg(raw.left(60)));
    return out;
}

QString DocumentText::inline_(const QString &section, const QString &raw, const TextValues &values,
                              bool keepUnits) const
{
    // Markup first, so that a figure's own characters ("****") are never
    // read as markup; then the figures, before the units are kept with them.
    QString marked = escaped(raw);
    static const QRegularExpression bold(QStringLiteral("\\*\\*(.+?)\\*\\*"));
    static const QRegularExpression code(QStringLiteral("`([^`]+)`"));
    marked.replace(bold, QStringLiteral("<b>\\1</b>"));
    marked.replace(code, QStringLiteral("<code>\\1</code>"));
    QString html;
    qsizetype from = 0;
    auto it = placeholderPattern().globalMatch(marked);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        if (!values.isText(m.captured(1)))
            fail(section,
                 QStringLiteral("el marcador {{%1}} no es una cifra conocida.").arg(m.captured(1)));
        html += marked.mid(from, m.capturedStart() - from) + escaped(values.textOf(m.captured(1)));
        from = m.capturedEnd();
    }
    html += marked.mid(from);
    if (html.contains(QLatin1String("{{")) || html.contains(QLatin1String("}}")))
        fail(section, QStringLiteral("un marcador sin cerrar en «%1».").arg(raw.left(60)));
    if (!keepUnits)
        return html;
    // Units are kept together in the words, never inside a tag.
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    QString out;
    from = 0;
    auto tags = tag.globalMatch(html);
    while (tags.hasNext()) {
        const QRegularExpressionMatch m = tags.next();
        out += unitsKeptTogether(html.mid(from, m.capturedStart() - from)) + m.captured();
        from = m.capturedEnd();
    }
    return out + unitsKeptTogether(html.mid(from));
}

QStringList DocumentText::blocks(const QString &section, const TextValues &values,
                                 const TextStyle &style) const
{
    const QStringList lines = sectionText(section).split(QLatin1Char('\n'));
    // Chunks between blank lines; a fenced block keeps its blank lines.
    QList<QStringList> chunks;
    QStringList chunk;
    bool fenced = false;
    for (const QString &line : lines) {
        if (line.trimmed().startsWith(QLatin1String("```"))) {
            if (!fenced && !chunk.isEmpty()) {
                chunks << chunk;
                chunk.clear();
            }
            chunk << line;
            if (fenced) {
                chunks << chunk;
                chunk.clear();
            }
            fenced = !fenced;
        } else if (!fenced && isBlank(line)) {
            if (!chunk.isEmpty())
                chunks << chunk;
            chunk.clear();
        } else {
            chunk << line;
        }
    }
    if (fenced)
        fail(section, QStringLiteral("un bloque ``` sin cerrar."));
    if (!chunk.isEmpty())
        chunks << chunk;

    static const QRegularExpression ordered(QStringLiteral("^\\d+\\. "));
    static const QRegularExpression wholeLine(QStringLiteral("^\\{\\{([^{}]*)\\}\\}$"));
    QStringList out;
    for (const QStringList &c : chunks) {
        const QString first = c.first().trimmed();
        if (first.startsWith(QLatin1String("```"))) {
            const QString body = c.mid(1, c.size() - 2).join(QLatin1Char('\n'));
            out << QStringLiteral("<pre>") + escaped(plainCell(section, body, values))
                       + QStringLiteral("</pre>");
            continue;
        }
        const QRegularExpressionMatch alone = wholeLine.match(first);
        if (c.size() == 1 && alone.hasMatch() && !values.isText(alone.captured(1))) {
            if (!values.isHtml(alone.captured(1)))
                fail(section, QStringLiteral("el marcador {{%1}} no es un cuadro ni una figura "
                                             "conocida.")
                                  .arg(alone.captured(1)));
            out << values.htmlOf(alone.captured(1));
            continue;
        }
        static const QRegularExpression picture(
            QStringLiteral("^!\\[(.*)\\]\\(([\\w-]+) (\\d+)\\)$"));
        const QRegularExpressionMatch drawn = picture.match(first);
        if (c.size() == 1 && drawn.hasMatch()) {
            if (!style.figure)
                fail(section, QStringLiteral("este documento no lleva figuras: «%1».").arg(first));
            out << style.figure(drawn.captured(2), drawn.captured(3).toInt(),
                                plainCell(section, drawn.captured(1), values));
            continue;
        }
        if (first.startsWith(QLatin1Char('#'))) {
            const qsizetype level = first.indexOf(QLatin1Char(' '));
            if (c.size() != 1 || level < 1 || level > 3
                || first.left(level) != QString(level, QLatin1Char('#')))
                fail(section, QStringLiteral("un título ocupa una línea sola: «%1».").arg(first));
            out << QStringLiteral("<h%1>%2</h%1>")
                       .arg(level)
                       .arg(inline_(section, first.mid(level + 1).trimmed(), values, false));
            continue;
        }
        const bool bullets = first.startsWith(QLatin1String("- "));
        if (bullets || ordered.match(first).hasMatch()) {
            QStringList items;
            for (const QString &line : c) {
                const QString text = line.trimmed();
                if (bullets ? text.startsWith(QLatin1String("- ")) : ordered.match(text).hasMatch())
                    items << text.mid(text.indexOf(QLatin1Char(' ')) + 1).trimmed();
                else
                    items.last() += QLatin1Char(' ') + text;
            }
            QString html = bullets ? QStringLiteral("<ul>") : QStringLiteral("<ol>");
            for (const QString &item : items)
                html += QStringLiteral("<li>") + inline_(section, item, values, style.keepUnits)
                        + QStringLiteral("</li>");
            out << html + (bullets ? QStringLiteral("</ul>") : QStringLiteral("</ol>"));
            continue;
        }
        qsizetype tableStart = -1;
        for (qsizetype i = 0; i < c.size() && tableStart < 0; ++i) {
            if (c[i].trimmed().startsWith(QLatin1Char('|')))
                tableStart = i;
        }
        if (tableStart >= 0) {
            // Lines above the rows are the caption.
            QStringList captionLines;
            for (qsizetype i = 0; i < tableStart; ++i)
                captionLines << c[i].trimmed();
            QList<QStringList> rows;
            QList<int> right;
            for (qsizetype i = tableStart; i < c.size(); ++i) {
                if (!c[i].trimmed().startsWith(QLatin1Char('|')))
                    fail(section, QStringLiteral("una fila de cuadro sin «|»: «%1».").arg(c[i]));
                const QStringList cells = tableCells(c[i]);
                if (isSeparatorRow(cells)) {
                    for (int k = 0; k < cells.size(); ++k) {
                        if (cells[k].endsWith(QLatin1Char(':')))
                            right << k;
                    }
                    continue;
                }
                QStringList filled;
                for (const QString &cell : cells)
                    filled << plainCell(section, cell, values);
                rows << filled;
            }
            if (rows.isEmpty())
                fail(section, QStringLiteral("un cuadro sin filas."));
            const QStringList headers = rows.takeFirst();
            out << table(plainCell(section, captionLines.join(QLatin1Char(' ')), values), headers,
                         rows, right, style.tablePadding)
                       + style.afterTable;
            continue;
        }
        QStringList trimmed;
        for (const QString &line : c)
            trimmed << line.trimmed();
        out << paragraphHtml(
            inline_(section, trimmed.join(QLatin1Char(' ')), values, style.keepUnits));
    }
    return out;
}

QString DocumentText::html(const QString &section, const TextValues &values,
                           const TextStyle &style) const
{
    return blocks(section, values, style).join(QString());
}

QString DocumentText::line(const QString &section, const TextValues &values) const
{
    return plainCell(section, sectionText(section).simplified(), values);
}

QStringList DocumentText::paragraphs(const QString &section) const
{
    QStringList out;
    QString current;
    for (const QString &line : sectionText(section).split(QLatin1Char('\n'))) {
        if (isBlank(line)) {
            if (!current.isEmpty())
                out << current;
            current.clear();
        } else {
            current += (current.isEmpty() ? QString() : QStringLiteral(" ")) + line.trimmed();
        }
    }
    if (!current.isEmpty())
        out << current;
    return out;
}

QList<QStringList> DocumentText::lineBlocks(const QString &section, const TextValues &values) const
{
    QList<QStringList> chunks;
    QStringList chunk;
    for (const QString &line : sectionText(section).split(QLatin1Char('\n'))) {
        if (isBlank(line)) {
            if (!chunk.isEmpty())
                chunks << chunk;
            chunk.clear();
        } else {
            chunk << plainCell(section, line.trimmed(), values);
        }
    }
    if (!chunk.isEmpty())
        chunks << chunk;
    return chunks;
}

} // namespace tovel
