#include "docwriter/pdf/documentfiles.h"

#include "app/core/runtimeerror.h"

#include "docwriter/core/examplesdocument.h"
#include "docwriter/core/guidedocument.h"
#include "docwriter/pdf/pagedpdf.h"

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
