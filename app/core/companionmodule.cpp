#include "app/core/companionmodule.h"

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
        if (QFunctionPointer function = module.resolve(symbol))
            return function;
        if (reason.isEmpty())
            reason = module.errorString();
    }
    *error = QStringLiteral("falta el módulo %1 (%2)").arg(name, reason);
    return nullptr;
}

} // namespace tovel
