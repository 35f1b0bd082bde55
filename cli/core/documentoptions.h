#pragma once

#include <QStringList>

namespace tovel {

// The options of tovel-calc that write the reference documents.
inline constexpr const char *EXAMPLES_DOCUMENT_OPTION = "--examples-document";
inline constexpr const char *GUIDE_DOCUMENT_OPTION = "--guide-document";
// The user's manual is written on its own: it draws the program's windows.
inline constexpr const char *MANUAL_DOCUMENT_OPTION = "--manual-document";

// True when the arguments ask for the examples or the guide ("--name FILE"
// or "--name=FILE").
bool asksForDocuments(const QStringList &arguments);
// True when the arguments ask for the user's manual.
bool asksForManual(const QStringList &arguments);

// The file a document option names at arguments[i], written "--name FILE"
// (`i` then moves past the file name) or "--name=FILE". Empty, with what
// tovel-calc says about it in `problem`, when no file is named, when
// `given` already holds one from an earlier occurrence, or when the name
// looks like an input or an option rather than a file.
QString documentOptionFile(const QStringList &arguments, int &i, const QString &given,
                           QString *problem);

} // namespace tovel
