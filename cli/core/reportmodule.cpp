#include "cli/core/reportmodule.h"

#include "installlayout.h"

#include <QDir>
#include <QLibrary>

namespace tovel {

QFunctionPointer reportModuleFunction(const QString &executableDirectory, const char *symbol,
                                      QString *error)
{
    const QDir here(executableDirectory);
    QString reason;
    for (const QString &candidate : {here.filePath(QLatin1String(REPORT_MODULE_NAME)),
                                     here.filePath(QLatin1String(INSTALLED_MODULE_FOLDER) + u'/'
                                                   + QLatin1String(REPORT_MODULE_NAME))}) {
        QLibrary module(candidate);
        // The module stays loaded for the rest of the run.
        if (QFunctionPointer function = module.resolve(symbol))
            return function;
        if (reason.isEmpty())
            reason = module.errorString();
    }
    *error = QStringLiteral("falta el módulo de informes (%1)").arg(reason);
    return nullptr;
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
