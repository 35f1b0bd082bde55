#include "docwriter/pdf/documentfiles.h"

#include "app/core/runtimeerror.h"
#include "calc/core/calculationmodes.h"

#include "docwriter/core/examplesdocument.h"
#include "docwriter/core/articlesdocument.h"
#include "docwriter/core/htmlblocks.h"
#include "docwriter/pdf/documentcontents.h"
#include "docwriter/pdf/documentoutline.h"
#include "pdf/a4paper.h"
#include "pdf/pagedpdf.h"

#include <QBuffer>
#include <QPdfWriter>

namespace tovel {

namespace {

const char *EXAMPLES_SUBJECT = "Ejemplos resueltos de los ocho modos de cálculo de TOVEL";
const char *ARTICLES_SUBJECT =
    "Tres artículos sobre la planificación del pastoreo controlado: bases y mediciones, los "
    "cuatro sistemas de pastoreo con casos resueltos, y la planificación de la temporada";

QList<QPair<QString, QString>> documentInformation(const char *subject)
{
    // One author for the three documents: the program's authors.
    return {{QStringLiteral("Author"), articlesAuthors()},
            {QStringLiteral("Subject"), QString::fromUtf8(subject)},
            {QStringLiteral("Keywords"),
             QStringLiteral("pastoreo controlado; carga animal; oferta forrajera; pastoreo "
                            "por horas; pastoreo en franjas; pastoreo rotativo")}};
}

// The examples' pages: page n opens the example of mode n, as the pages'
// buttons expect; an example too long for its page goes on after the last
// opening page, on a page of its own. `continued` gets, for each
// continuation page in order, the mode it carries on.
QStringList examplesPages(QList<int> *continued)
{
    const double room = pageBody().height();
    QStringList pages;
    QStringList continuations;
    for (const CalculationMode &mode : calculationModes()) {
        QStringList opening = exampleBlocks(mode.number);
        QStringList rest;
        // Whole pieces while they fit; the rest goes on together on a later
        // page, and the opening page says where.
        const int later = int(calculationModes().size() + continuations.size()) + 1;
        const QString note = exampleCarriedOver(later);
        auto fits = [&] {
            const QString page = opening.join(QString()) + (rest.isEmpty() ? QString() : note);
            return opening.size() <= 1 || pageHeights({page}).first() <= room;
        };
        while (!fits())
            rest.prepend(opening.takeLast());
        if (!rest.isEmpty()) {
            opening << note;
            continuations << exampleContinuation(mode.number, int(pages.size()) + 1)
                                 + rest.join(QString());
            continued->append(mode.number);
        }
        pages << opening.join(QString());
    }
    return pages + continuations;
}

} // namespace

bool writeExamplesDocument(const QString &path, QString *error)
{
    QList<int> continued;
    const QStringList pages = examplesPages(&continued);
    const int openings = int(pages.size() - continued.size());
    // The outline lists the examples by title; a continuation sits under its
    // example.
    QList<PdfOutlineEntry> outline = outlineOfPages(pages.mid(0, openings), 1);
    for (int c = 0; c < continued.size(); ++c) {
        const int page = openings + c + 1;
        qsizetype at = 0;
        while (at < outline.size()
               && (outline[at].page <= continued[c] || outline[at].page > openings))
            ++at;
        outline.insert(at, {QStringLiteral("Continuación (página %1)").arg(page), page, 2, 0});
    }
    return writePagedPdf(path, QString::fromUtf8(EXAMPLES_DOCUMENT_TITLE), pages, error,
                         {outline, {}, documentInformation(EXAMPLES_SUBJECT)});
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
    PdfNavigation navigation{outlineOfPages(pages, 2), {}, documentInformation(ARTICLES_SUBJECT)};
    // The contents close the document, after the bibliography, as Spanish
    // books often place them: the parts keep the pages the viewer's buttons
    // open.
    QStringList rows;
    for (const PdfOutlineEntry &entry : navigation.outline)
        rows << contentsRow({entry.title, entry.level, entry.page, 0}, 0);
    const QString contents = heading(1, QStringLiteral("Índice")) + contentsTable(rows);
    pages << contents;
    const int contentsPage = int(pages.size());
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter device(&buffer);
    device.setResolution(PAGE_RESOLUTION);
    setA4Paper(device);
    const QList<QRectF> lines = contentsLineRects(&device, contents);
    for (int i = 0; i < lines.size() && i < navigation.outline.size(); ++i) {
        const PdfOutlineEntry &entry = navigation.outline[i];
        navigation.links.append({contentsPage, lines[i], entry.page, entry.top});
    }
    navigation.outline.append({QStringLiteral("Índice"), contentsPage, 1, 0});
    return writePagedPdf(path, QString::fromUtf8(ARTICLES_TITLE), pages, error, navigation);
}

} // namespace tovel
