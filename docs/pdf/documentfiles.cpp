#include "docs/pdf/documentfiles.h"

#include "app/core/runtimeerror.h"

#include "docs/core/examplesdocument.h"
#include "docs/core/guidedocument.h"
#include "docs/pdf/pagedpdf.h"

namespace tovel {

bool writeExamplesDocument(const QString &path, QString *error)
{
    return writePagedPdf(path, QString::fromUtf8(EXAMPLES_DOCUMENT_TITLE), examplesDocumentPages(),
                         error);
}

bool writeGuideDocument(const QString &path, QString *error)
{
    QStringList pages;
    try {
        pages = guideDocumentPages();
    } catch (const RunTimeError &e) {
        if (error)
            *error = e.message();
        return false;
    }
    return writePagedPdf(path, QString::fromUtf8(GUIDE_TITLE), pages, error);
}

} // namespace tovel
