#include "cli/core/reportmodule.h"

namespace tovel {

QFunctionPointer reportModuleFunction(const QString &executableDirectory, const char *symbol,
                                      QString *error)
{
    return moduleFunction(executableDirectory, REPORT_MODULE_NAME, symbol, error);
}

ReportWriter reportModuleWriter(const QString &executableDirectory)
{
    return
        [executableDirectory](const QString &path, const ReportContent &content, QString *error) {
            const auto write = reinterpret_cast<ReportWriterFunction>(
                reportModuleFunction(executableDirectory, REPORT_WRITER_SYMBOL, error));
            return write && write(path, content, error);
        };
}

} // namespace tovel
