#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace tovel {

struct TextStyle;

inline constexpr const char *ARTICLES_TITLE = "Planificación del pastoreo controlado";
inline constexpr const char *ARTICLES_PART_ONE_TITLE = "Bases del pastoreo controlado";
inline constexpr const char *ARTICLES_PART_TWO_TITLE = "Los cuatro sistemas de pastoreo";
inline constexpr const char *ARTICLES_PART_THREE_TITLE = "Planificar la temporada";

// The authors of the articles, as the program's credits name them:
// "Equipo técnico del proyecto TOVEL".
QString articlesAuthors();

// The articles cited as a whole: authors, year, title, the three parts with
// their titles, and the program they accompany.
QString articlesReference();
// The same on one short line, the parts by number only: the about page has
// one line of about 720 pixels for it, too narrow for the parts' titles.
QString articlesShortReference();

// The pages of the three articles, as HTML: the bases of controlled grazing
// (from page 1), the four grazing systems with a worked farm case each (from
// page 7, the paddocks of the rotational case as its "Cuadro 7" on page 14)
// and planning the season, with the bibliography (from page 17). The figures
// of the cases are computed by the program's own calculation when the pages
// are built.
QStringList articlesDocumentPages();

// The parts on their own, each a whole number of pages.
QStringList articlesPartOne();
QStringList articlesPartTwo();
QStringList articlesPartThree();

// The opening of a part's first page: "Parte I" and the part's title.
QString partOpening(const QString &part, const QString &title);

// One published work the articles cite: the text cites it as "(Autor, año)"
// or "Autor (año)", the bibliography lists `entry`.
struct ArticleReference
{
    QString entry;
};
const QList<ArticleReference> &articlesBibliography();

// Every citation of `body` (plain text: "(Voisin, 1959)", "Mott (1960)",
// "(Earle y McGowan, 1979)") found among `works` by first author and year,
// and every work cited; a RunTimeError names the first that is not.
void checkCitations(const QString &body, const QList<ArticleReference> &works);
// The text of a piece of the documents' HTML, tags and entities resolved.
QString plainTextOfHtml(const QString &html);

// A paragraph and a bulleted list of running text (see proseHtml).
QString articleParagraph(const QString &text);
QString articleList(const QStringList &items);

// The quantities of the articles' tables: cells padded clear of the borders.
inline constexpr int ARTICLES_CELL_PADDING = 4;

// Closes a table with a little room before the text that follows it.
QString afterTable();

// How the articles set their text files: figures kept with their units,
// tables padded and followed by afterTable().
TextStyle articlesTextStyle();

// A figure in running text as the sheets show it, without ".00" on a whole
// number ("21 franjas", "16.67 días").
QString articleFigure(double value);

} // namespace tovel
