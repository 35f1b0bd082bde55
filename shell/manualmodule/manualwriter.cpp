// The part of tovel-calc that writes the user's manual. The manual shows the
// program's own windows, drawn offscreen while it is written, so this module
// carries the whole widget library; tovel-calc loads it only for
// --manual-document.

#include "app/core/printabletext.h"
#include "cli/core/reportmodule.h"
#include "cli/core/documentoptions.h"
#include "docwriter/pdf/documentfiles.h"
#include "docwriter/pdf/manualpdf.h"
#include "shell/gui/manualpictures.h"

#include <QApplication>
#include <QTemporaryDir>

extern "C" Q_DECL_EXPORT int tovelRunManualCommand(int &argc, char **argv,
                                                   const QStringList &arguments,
                                                   const std::function<void(const QString &)> &err)
{
    const QString option = QLatin1String(tovel::MANUAL_DOCUMENT_OPTION);
    QString path;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        const QString name = argument.section(QLatin1Char('='), 0, 0);
        if (name != option) {
            err(QStringLiteral("tovel-calc: %1 no se admite junto con %2\n")
                    .arg(tovel::escapeControlCharacters(argument), option));
            return 2;
        }
        QString problem;
        path = tovel::documentOptionFile(arguments, i, path, &problem);
        if (path.isEmpty()) {
            err(problem);
            return 2;
        }
    }

    // Windows are drawn offscreen: no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    tovel::prepareManualApplication(app);
    QString error;
    // The examples viewer is shown with the program's own examples.
    QTemporaryDir scratch;
    const QString examples = scratch.filePath(QStringLiteral("TOVEL_Ejemplos.pdf"));
    if (!scratch.isValid() || !tovel::writeExamplesDocument(examples, &error)) {
        err(QStringLiteral("tovel-calc: %1\n").arg(tovel::escapeControlCharacters(error)));
        return 1;
    }
    const tovel::DocumentPictures pictures = tovel::manualPictures(examples, &error);
    if (pictures.isEmpty() || !tovel::writeManualDocument(path, pictures, &error)) {
        err(QStringLiteral("tovel-calc: %1\n").arg(tovel::escapeControlCharacters(error)));
        return 1;
    }
    return 0;
}
