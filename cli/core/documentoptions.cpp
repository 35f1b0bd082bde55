#include "cli/core/documentoptions.h"

#include "app/core/printabletext.h"
#include "cli/core/outputnames.h"

#include <QList>
#include <QPair>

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

bool readDocumentRequest(const QStringList &arguments, bool manualAllowed, DocumentRequest *request,
                         QString *problem)
{
    const QString examplesOption = QLatin1String(EXAMPLES_DOCUMENT_OPTION);
    const QString guideOption = QLatin1String(GUIDE_DOCUMENT_OPTION);
    const QString manualOption = QLatin1String(MANUAL_DOCUMENT_OPTION);
    for (int i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        const QString name = argument.section(QLatin1Char('='), 0, 0);
        QString *target = nullptr;
        if (name == examplesOption)
            target = &request->examples;
        else if (name == guideOption)
            target = &request->guide;
        else if (name == manualOption && manualAllowed)
            target = &request->manual;
        if (!target) {
            *problem = QStringLiteral("tovel-calc: %1 no se admite junto con las opciones de "
                                      "documentos\n")
                           .arg(escapeControlCharacters(argument));
            return false;
        }
        const QString value = documentOptionFile(arguments, i, *target, problem);
        if (value.isEmpty())
            return false;
        *target = value;
    }
    const QList<QPair<QString, const QString *>> named = {{examplesOption, &request->examples},
                                                          {guideOption, &request->guide},
                                                          {manualOption, &request->manual}};
    for (int a = 0; a < named.size(); ++a) {
        for (int b = a + 1; b < named.size(); ++b) {
            const QString &first = *named[a].second;
            const QString &second = *named[b].second;
            if (!first.isEmpty() && !second.isEmpty() && sameFile(first, second)) {
                *problem =
                    QStringLiteral("tovel-calc: %1 y %2 nombran el mismo archivo \"%3\"\n")
                        .arg(named[a].first, named[b].first, escapeControlCharacters(second));
                return false;
            }
        }
    }
    return true;
}

} // namespace tovel
