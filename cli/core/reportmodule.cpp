#include "cli/core/reportmodule.h"

#include "installlayout.h"

#include <QDir>
#include <QLibrary>

namespace tovel {

QFunctionPointer moduleFunction(const QString &executableDirectory, const char *moduleName,
                                const char *symbol, QString *error)
{
    const QDir here(executableDirectory);
    const QString name = QLatin1String(moduleName);
    QString reason;
    for (const QString &candidate :
         {here.filePath(name),
          here.filePath(QLatin1String(INSTALLED_MODULE_FOLDER) + u'/' + name)}) {
        QLibrary module(candidate);
        // The module stays loaded for the rest of the run.
        if (QFunctionPointer function = module.resolve(symbol))
            return function;
        if (reason.isEmpty())
            reason = module.errorString();
    }
    *error = QStringLiteral("falta el módulo %1 (%2)").arg(name, reason);
    return nullptr;
}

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
