#include "docwriter/pdf/documentfiles.h"

#include "app/core/runtimeerror.h"

#include "docwriter/core/examplesdocument.h"
#include "docwriter/core/articlesdocument.h"
#include "docwriter/pdf/documentoutline.h"
#include "pdf/pagedpdf.h"

namespace tovel {

namespace {

const char *EXAMPLES_SUBJECT = "Ejemplos resueltos de los ocho modos de cálculo de TOVEL";
const char *ARTICLES_SUBJECT =
    "Tres artículos sobre la planificación del pastoreo controlado: bases y mediciones, los "
    "cuatro sistemas de pastoreo con casos resueltos, y la planificación de la temporada";

QList<QPair<QString, QString>> documentInformation(const char *subject,
                                                   const QString &author = QStringLiteral("TOVEL"))
{
    return {{QStringLiteral("Author"), author},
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
        pages = articlesDocumentPages();
    } catch (const RunTimeError &e) {
        if (error)
            *error = e.message();
        return false;
    }
    return writePagedPdf(
        path, QString::fromUtf8(ARTICLES_TITLE), pages, error,
        {outlineOfPages(pages, 2), {}, documentInformation(ARTICLES_SUBJECT, articlesAuthors())});
}

} // namespace tovel
