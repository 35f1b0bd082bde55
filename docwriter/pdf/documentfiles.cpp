#include "docwriter/pdf/documentfiles.h"

#include "app/core/runtimeerror.h"

#include "docwriter/core/examplesdocument.h"
#include "docwriter/core/guidedocument.h"
#include "docwriter/pdf/documentoutline.h"
#include "docwriter/pdf/pagedpdf.h"

namespace tovel {

namespace {

const char *EXAMPLES_SUBJECT = "Ejemplos resueltos de los ocho modos de cálculo de TOVEL";
const char *GUIDE_SUBJECT = "Planificación del pastoreo controlado con TOVEL";

QList<QPair<QString, QString>> documentInformation(const char *subject)
{
    return {{QStringLiteral("Author"), QStringLiteral("TOVEL")},
            {QStringLiteral("Subject"), QString::fromUtf8(subject)},
            {QStringLiteral("Keywords"),
             QStringLiteral("pastoreo controlado; carga animal; oferta forrajera; pastoreo "
                            "por horas; pastoreo en franjas; pastoreo rotativo")}};
}

} // namespace

bool writeExamplesDocument(const QString &path, QString *error)
{
    const QStringList pages = examplesDocumentPages();
    return writePagedPdf(path, QString::fromUtf8(EXAMPLES_DOCUMENT_TITLE), pages, error,
                         {outlineOfPages(pages, 1), {}, documentInformation(EXAMPLES_SUBJECT)});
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
    return writePagedPdf(path, QString::fromUtf8(GUIDE_TITLE), pages, error,
                         {outlineOfPages(pages, 2), {}, documentInformation(GUIDE_SUBJECT)});
}

} // namespace tovel
