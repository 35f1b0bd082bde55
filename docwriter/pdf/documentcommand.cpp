#include "docwriter/pdf/documentcommand.h"

#include "app/core/printabletext.h"
#include "cli/core/documentoptions.h"
#include "cli/core/outputnames.h"
#include "docwriter/pdf/documentfiles.h"

#include <QGuiApplication>

namespace tovel {

int runDocumentCommand(int &argc, char **argv, const QStringList &arguments,
                       const std::function<void(const QString &)> &err)
{
    DocumentRequest request;
    QString problem;
    if (!readDocumentRequest(arguments, false, &request, &problem)) {
        err(problem);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    return writeRequestedDocuments(request, err);
}

int writeRequestedDocuments(const DocumentRequest &request,
                            const std::function<void(const QString &)> &err)
{
    int status = 0;
    QString error;
    if (!request.examples.isEmpty() && !writeExamplesDocument(request.examples, &error)) {
        err(QStringLiteral("tovel-calc: %1\n").arg(escapeControlCharacters(error)));
        status = 1;
    }
    if (!request.guide.isEmpty() && !writeGuideDocument(request.guide, &error)) {
        err(QStringLiteral("tovel-calc: %1\n").arg(escapeControlCharacters(error)));
        status = 1;
    }
    return status;
}

} // namespace tovel
