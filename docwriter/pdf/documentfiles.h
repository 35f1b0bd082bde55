#pragma once

#include <QString>

namespace tovel {

// The two reference documents the viewers show, made by the program from its
// own formulas, texts and examples. Each is written to a temporary file beside
// `path` and renamed into place only when complete; on failure `path` is left
// as it was and `error` (when given) says why. They need a QGuiApplication
// (fonts), not a display: the offscreen platform serves.

// "TOVEL_Ejemplos.pdf": page n opens the worked example of mode n; what of an
// example does not fit on its page goes on after the eighth.
bool writeExamplesDocument(const QString &path, QString *error = nullptr);

// "TOVEL_Articulos.pdf": the three articles, their parts on pages 1, 7 and 17.
bool writeGuideDocument(const QString &path, QString *error = nullptr);

} // namespace tovel
