#include "cli/core/reportmodule.h"

#include <QDir>
#include <QLibrary>

namespace tovel {

ReportWriter reportModuleWriter(const QString &executableDirectory)
{
    return [executableDirectory](const QString &path, const ReportContent &content,
                                 QString *error) {
        const QDir here(executableDirectory);
        QString reason;
        for (const QString &candidate :
             {here.filePath(QLatin1String(REPORT_MODULE_NAME)),
              here.filePath(QStringLiteral("../lib/tovel/") + QLatin1String(REPORT_MODULE_NAME))}) {
            QLibrary module(candidate);
            auto write =
                reinterpret_cast<ReportModuleFunction>(module.resolve(REPORT_MODULE_SYMBOL));
            if (write)
                return write(path, content, error); // the module stays loaded
            if (reason.isEmpty())
                reason = module.errorString();
        }
        *error = QStringLiteral("the report module is missing (%1)").arg(reason);
        return false;
    };
}

} // namespace tovel
