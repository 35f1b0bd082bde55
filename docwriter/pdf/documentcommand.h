#pragma once

#include <QStringList>

#include <functional>

namespace tovel {

struct DocumentRequest;

// The command-line side of the two documents, for tovel-calc:
//   --examples-document FILE.pdf   --guide-document FILE.pdf
// (either or both, "--name=FILE" too).

// Writes the documents asked for and returns the exit status: 0 written,
// 1 a document could not be written, 2 the arguments are wrong (nothing is
// written). Messages go to `err`. Starts its own QGuiApplication on the
// offscreen platform: fonts are needed, a display is not.
int runDocumentCommand(int &argc, char **argv, const QStringList &arguments,
                       const std::function<void(const QString &)> &err);

// Writes the examples and the guide a request names, with an application
// already running; 0 written, 1 one could not be written (said to `err`).
int writeRequestedDocuments(const DocumentRequest &request,
                            const std::function<void(const QString &)> &err);

} // namespace tovel
