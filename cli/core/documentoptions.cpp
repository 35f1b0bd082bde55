#include "cli/core/documentoptions.h"

#include "app/core/printabletext.h"
#include "cli/core/outputnames.h"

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

QString documentOptionFile(const QStringList &arguments, int &i, const QString &given,
                           QString *problem)
{
    const QString &argument = arguments[i];
    const QString name = argument.section(QLatin1Char('='), 0, 0);
    QString value;
    if (argument.contains(QLatin1Char('=')))
        value = argument.section(QLatin1Char('='), 1);
    else if (i + 1 < arguments.size())
        value = arguments[++i];
    if (value.isEmpty()) {
        *problem = QStringLiteral("tovel-calc: %1 necesita un nombre de archivo\n").arg(name);
        return {};
    }
    if (!given.isEmpty()) {
        *problem = QStringLiteral("tovel-calc: %1 se indica dos veces\n").arg(name);
        return {};
    }
    const QString suspicious = suspiciousOutputName(value);
    if (!suspicious.isEmpty()) {
        *problem = QStringLiteral("tovel-calc: %1 \"%2\" %3 (si de verdad es el nombre del "
                                  "archivo, escriba ./%2)\n")
                       .arg(name, escapeControlCharacters(value), suspicious);
        return {};
    }
    return value;
}

} // namespace tovel
