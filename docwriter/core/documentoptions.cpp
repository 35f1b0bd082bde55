#include "docwriter/core/documentoptions.h"

namespace tovel {

bool asksForDocuments(const QStringList &arguments)
{
    for (const QString &argument : arguments) {
        for (const char *option : {EXAMPLES_DOCUMENT_OPTION, GUIDE_DOCUMENT_OPTION}) {
            const QLatin1String name(option);
            if (argument == name
                || (argument.startsWith(name) && argument.mid(name.size()).startsWith(u'=')))
                return true;
        }
    }
    return false;
}

} // namespace tovel
