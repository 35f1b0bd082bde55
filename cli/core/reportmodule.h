#pragma once

#include "cli/core/calcrun.h"

#include <QString>

namespace tovel {

// The file name of the module that writes tovel-calc's reports, looked for
// beside the executable and in ../lib/tovel from it.
inline constexpr const char *REPORT_MODULE_NAME = "libtovel-calc-report.so";
// The function the module exports, a ReportWriter.
inline constexpr const char *REPORT_MODULE_SYMBOL = "tovelWriteReport";
using ReportModuleFunction = bool (*)(const QString &path, const ReportContent &content,
                                      QString *error);

// A ReportWriter that loads the module at its first use; without the module
// it says so as its error.
ReportWriter reportModuleWriter(const QString &executableDirectory);

} // namespace tovel
