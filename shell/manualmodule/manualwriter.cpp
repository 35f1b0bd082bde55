// The part of tovel-calc that writes the user's manual. The manual shows the
// program's own windows, drawn offscreen while it is written, so this module
// carries the whole widget library; tovel-calc loads it only for
// --manual-document, and it writes the other two documents too when the same
// run asks for them.

#include "app/core/outputfile.h"
#include "app/core/printabletext.h"
#include "cli/core/reportmodule.h"
#include "cli/core/documentoptions.h"
#include "docwriter/pdf/documentcommand.h"
#include "docwriter/pdf/documentfiles.h"
#include "docwriter/pdf/manualpdf.h"
#include "shell/gui/manualpictures.h"

#include <QApplication>
#include <QTemporaryDir>

extern "C" Q_DECL_EXPORT int tovelRunManualCommand(int &argc, char **argv,
                                                   const QStringList &arguments,
                                                   const std::function<void(const QString &)> &err)
{
    tovel::DocumentRequest request;
    QString problem;
    if (!tovel::readDocumentRequest(arguments, true, &request, &problem)) {
        err(problem);
        return 2;
    }

    // Windows are drawn offscreen: no display is needed. The screen is a
    // desktop's, large enough for every window at the size the program gives
    // it (the offscreen platform's own is 800 × 600).
    static const QByteArray desktopScreen =
        R"({ "screens": [ { "name": "desktop", "x": 0, "y": 0, "width": 1920, "height": 1200,
             "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1 } ] })";
    QTemporaryDir screenFolder;
    const QString screen = screenFolder.filePath(QStringLiteral("screen.json"));
    if (!screenFolder.isValid() || !tovel::writeOutputFile(screen, desktopScreen)) {
        err(QStringLiteral("tovel-calc: no se pudo preparar la pantalla de las figuras\n"));
        return 1;
    }
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + screen).toLocal8Bit());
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
    if (pictures.isEmpty() || !tovel::writeManualDocument(request.manual, pictures, &error)) {
        err(QStringLiteral("tovel-calc: %1\n").arg(tovel::escapeControlCharacters(error)));
        return 1;
    }
    // The examples and the guide, when the same run asks for them.
    return tovel::writeRequestedDocuments(request, err);
}
