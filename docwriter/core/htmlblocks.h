#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace tovel {

// Small builders for the HTML of one document page. Every text given to them
// is plain text and is escaped here; only the *Html variants take markup.

QString escaped(const QString &text);
// Escaped, with blanks kept as they are ("Parcela    1").
QString escapedKeepingBlanks(const QString &text);

// Running text, escaped, with every unit kept on one line with its figure: Qt
// would otherwise break "18 kg MS/ha/día" at its blanks and after a slash.
// "et al." stays whole too.
QString proseHtml(const QString &text);
// The same over text that is HTML already, tags left out of it.
QString unitsKeptTogether(const QString &html);

// A sheet's unit in the one spelling the documents use: "kg MS/ha", "ha",
// "días", "animales/ha"; the abbreviations MS and PV stay in capitals.
QString documentUnit(const QString &unit);

QString heading(int level, const QString &text);
QString paragraph(const QString &text);
QString paragraphHtml(const QString &html);
QString bulletList(const QStringList &items);

// A table with a caption above it ("Cuadro 7: ..."; none when empty), a header
// row and plain-text cells; columns listed in `rightAligned` are set to the
// right, as quantities are on the sheets.
// `padding` is the cell padding in device pixels.
QString table(const QString &caption, const QStringList &headers, const QList<QStringList> &rows,
              const QList<int> &rightAligned = {}, int padding = 3);

// A number as a reader checks it by hand: whole numbers without decimals,
// others with up to `decimals`, trailing zeros dropped, always with a point.
QString plainNumber(double value, int decimals = 4);

} // namespace tovel
