#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

namespace tovel {

// How a document sets the blocks of its text files (resources/documents,
// whose README describes the markup).
struct TextStyle
{
    // Figures kept on one line with their units in paragraphs and lists
    // (proseHtml), as running text of the articles and examples is set.
    bool keepUnits = false;
    // Cell padding of a table, in device pixels, and what follows a table.
    int tablePadding = 3;
    QString afterTable;
    // A picture block, "![caption](name width)": the document draws it.
    QString (*figure)(const QString &name, int width, const QString &caption) = nullptr;
};

// The figures and pieces a section names: {{name}} in its text. A text value
// is plain text (escaped where it lands); an HTML value (a table, a picture)
// is set as it is and stands alone on its line.
class TextValues
{
public:
    TextValues &text(const QString &name, const QString &plain);
    TextValues &html(const QString &name, const QString &markup);
    // Several blocks in the place of one (tables a page may separate).
    TextValues &blocks(const QString &name, const QStringList &markup);
    // Every value of `other`, added to these.
    TextValues &add(const TextValues &other);

    bool isText(const QString &name) const { return m_text.contains(name); }
    bool isHtml(const QString &name) const { return m_html.contains(name); }
    QString textOf(const QString &name) const { return m_text.value(name); }
    QStringList htmlOf(const QString &name) const { return m_html.value(name); }

private:
    QHash<QString, QString> m_text;
    QHash<QString, QStringList> m_html;
};

// One text file of the documents, compiled in under :/documents. Sections
// open with a line "@@ name". Rendering a section resolves every
// placeholder; a placeholder the values do not name, a section or a file
// that does not exist is a RunTimeError naming the file and the section.
class DocumentText
{
public:
    // The file, read once.
    static const DocumentText &file(const QString &name);

    QStringList sections() const { return m_order; }
    bool hasSection(const QString &section) const { return m_sections.contains(section); }

    // The section's blocks (separated by blank lines in the file) as HTML.
    QStringList blocks(const QString &section, const TextValues &values = {},
                       const TextStyle &style = {}) const;
    QString html(const QString &section, const TextValues &values = {},
                 const TextStyle &style = {}) const;
    // A section of one line of plain text (a title), its placeholders filled.
    QString line(const QString &section, const TextValues &values = {}) const;
    // The paragraphs of a section as plain text (a list of entries).
    QStringList paragraphs(const QString &section) const;
    // The section's chunks between blank lines, each as its lines of plain
    // text with the placeholders filled, for a list the document reads
    // itself.
    QList<QStringList> lineBlocks(const QString &section, const TextValues &values = {}) const;

    // Every {{name}} the section uses, each once.
    QStringList placeholders(const QString &section) const;

    // Reads a file's text; public so that tests can render a text of their own.
    static DocumentText fromText(const QString &name, const QString &text);

private:
    QString sectionText(const QString &section) const;
    [[noreturn]] void fail(const QString &section, const QString &what) const;
    QString inline_(const QString &section, const QString &raw, const TextValues &values,
                    bool keepUnits) const;
    QString plainCell(const QString &section, const QString &raw, const TextValues &values) const;

    QString m_name;
    QStringList m_order;
    QHash<QString, QString> m_sections;
};

} // namespace tovel
