#pragma once

#include <QStringList>

namespace tovel {

// The options of tovel-calc that write the two reference documents.
inline constexpr const char *EXAMPLES_DOCUMENT_OPTION = "--examples-document";
inline constexpr const char *GUIDE_DOCUMENT_OPTION = "--guide-document";

// True when the arguments ask for a document ("--name FILE" or "--name=FILE").
bool asksForDocuments(const QStringList &arguments);

} // namespace tovel
