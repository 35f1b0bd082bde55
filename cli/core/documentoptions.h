#pragma once

#include <QStringList>

namespace tovel {

// The options of tovel-calc that write the reference documents.
inline constexpr const char *EXAMPLES_DOCUMENT_OPTION = "--examples-document";
inline constexpr const char *GUIDE_DOCUMENT_OPTION = "--guide-document";
// The user's manual draws the program's windows, so its module writes it, and
// the other two when they are asked for in the same run.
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

// The files a run of the document options names; empty where a document is
// not asked for.
struct DocumentRequest
{
    QString examples;
    QString guide;
    QString manual;
};

// Reads every argument as a document option (the manual's only when
// `manualAllowed`). False, with tovel-calc's line in `problem`, when an
// argument is no such option, an option names no file or a suspicious one,
// or two documents name the same file.
bool readDocumentRequest(const QStringList &arguments, bool manualAllowed, DocumentRequest *request,
                         QString *problem);

} // namespace tovel
