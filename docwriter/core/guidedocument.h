#pragma once

#include <QString>
#include <QStringList>

namespace tovel {

inline constexpr const char *GUIDE_TITLE = "Guía del usuario de TOVEL";

// The pages of the user's guide, as HTML, in three parts: using the program
// (from page 1), the calculations (from page 7, its "Cuadro 7" on page 14)
// and reference (from page 17). The figures are computed when the pages are
// built.
QStringList guideDocumentPages();

// The parts on their own, each a whole number of pages.
QStringList guidePartOne();
QStringList guidePartTwo();
QStringList guidePartThree();

// The opening of a part's first page: "Parte I" and the part's title.
QString partOpening(const QString &part, const QString &title);

} // namespace tovel
