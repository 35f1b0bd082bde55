#pragma once

#include "app/core/companionmodule.h"
#include "cli/core/calcrun.h"

#include <QString>

#include <functional>

namespace tovel {

// tovel-calc's reports and reference documents need Qt's GUI module for
// fonts, which takes longer to load than a whole calculation; they live in
// modules loaded only when one is asked for (see companionmodule.h).
inline constexpr const char *REPORT_MODULE_NAME = "libtovel-calc-report.so";
// The user's manual shows the program's windows, so its module carries the
// whole widget library: kept apart so that reports stay light.
inline constexpr const char *MANUAL_MODULE_NAME = "libtovel-calc-manual.so";

// What the module exports.
inline constexpr const char *REPORT_WRITER_SYMBOL = "tovelWriteReport";
using ReportWriterFunction = bool (*)(const QString &path, const ReportContent &content,
                                      QString *error);
inline constexpr const char *DOCUMENT_COMMAND_SYMBOL = "tovelRunDocumentCommand";
using DocumentCommandFunction = int (*)(int &argc, char **argv, const QStringList &arguments,
                                        const std::function<void(const QString &)> &err);

// The manual module's command, of the same shape as the documents' one.
inline constexpr const char *MANUAL_COMMAND_SYMBOL = "tovelRunManualCommand";

// A function of the report module.
QFunctionPointer reportModuleFunction(const QString &executableDirectory, const char *symbol,
                                      QString *error);

// A ReportWriter that loads the module at its first use.
ReportWriter reportModuleWriter(const QString &executableDirectory);

} // namespace tovel
