#include "docwriter/pdf/documentcommand.h"

#include "app/core/printabletext.h"
#include "cli/core/documentoptions.h"
#include "cli/core/outputnames.h"
#include "docwriter/pdf/documentfiles.h"

#include <QGuiApplication>

namespace tovel {

namespace {

const QString examplesOption = QLatin1String(EXAMPLES_DOCUMENT_OPTION);
const QString guideOption = QLatin1String(GUIDE_DOCUMENT_OPTION);

} // namespace

int runDocumentCommand(int &argc, char **argv, const QStringList &arguments,
                       const std::function<void(const QString &)> &err)
{
    QString examples;
    QString guide;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        QString *target = nullptr;
        const QString name = argument.section(QLatin1Char('='), 0, 0);
        if (name == examplesOption)
            target = &examples;
        else if (name == guideOption)
            target = &guide;
        if (!target) {
            err(QStringLiteral("tovel-calc: %1 no se admite junto con las opciones de "
                               "documentos\n")
                    .arg(escapeControlCharacters(argument)));
            return 2;
        }
        QString problem;
        const QString value = documentOptionFile(arguments, i, *target, &problem);
        if (value.isEmpty()) {
            err(problem);
            return 2;
        }
        *target = value;
    }
    if (!examples.isEmpty() && !guide.isEmpty() && sameFile(examples, guide)) {
        err(QStringLiteral("tovel-calc: %1 y %2 nombran el mismo archivo \"%3\"\n")
                .arg(examplesOption, guideOption, escapeControlCharacters(guide)));
        return 2;
    }

    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    int status = 0;
    QString error;
    if (!examples.isEmpty() && !writeExamplesDocument(examples, &error)) {
        err(QStringLiteral("tovel-calc: %1\n").arg(escapeControlCharacters(error)));
        status = 1;
    }
    if (!guide.isEmpty() && !writeGuideDocument(guide, &error)) {
        err(QStringLiteral("tovel-calc: %1\n").arg(escapeControlCharacters(error)));
        status = 1;
    }
    return status;
}

} // namespace tovel
