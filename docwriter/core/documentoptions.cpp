#include "docwriter/core/documentoptions.h"

#include <initializer_list>

namespace tovel {

namespace {

bool namesOption(const QStringList &arguments, std::initializer_list<const char *> options)
{
    for (const QString &argument : arguments) {
        for (const char *option : options) {
            const QLatin1String name(option);
            if (argument == name
                || (argument.startsWith(name) && argument.mid(name.size()).startsWith(u'=')))
                return true;
        }
    }
    return false;
}

} // namespace

bool asksForDocuments(const QStringList &arguments)
{
    return namesOption(arguments, {EXAMPLES_DOCUMENT_OPTION, GUIDE_DOCUMENT_OPTION});
}

bool asksForManual(const QStringList &arguments)
{
    return namesOption(arguments, {MANUAL_DOCUMENT_OPTION});
}

} // namespace tovel
