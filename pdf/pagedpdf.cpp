#include "pdf/pagedpdf.h"

#include "app/core/outputfile.h"
#include "pdf/a4paper.h"
#include "pdf/pdfoutline.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QDir>
#include <QFont>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextDocument>
#include <QUrl>

namespace tovel {

namespace {

constexpr int resolution = PAGE_RESOLUTION;
constexpr double bodyLeftMm = 20;
constexpr double bodyTopMm = 18;
constexpr double bodyWidthMm = 170;
constexpr double bodyHeightMm = 252;
constexpr double footerLineMm = 275;

const char *styleSheet = R"(
h1 { font-size: 15pt; font-weight: bold; margin-top: 0px; margin-bottom: 8px; }
h2 { font-size: 12.5pt; font-weight: bold; margin-top: 12px; margin-bottom: 5px; }
h2.compact { font-size: 10pt; margin-top: 4px; margin-bottom: 2px; }
h3 { font-size: 11.5pt; font-weight: bold; margin-top: 9px; margin-bottom: 4px; }
p { margin-top: 0px; margin-bottom: 6px; }
ul { margin-top: 0px; margin-bottom: 6px; }
li { margin-bottom: 2px; }
p.caption { font-weight: bold; margin-top: 8px; margin-bottom: 4px; }
p.running { font-size: 9pt; color: #555555; margin-bottom: 10px; }
p.part { font-size: 24pt; font-weight: bold; margin-bottom: 2px; }
p.parttitle { font-size: 17pt; font-weight: bold; margin-bottom: 12px; }
p.note { font-size: 10pt; }
table { border-collapse: collapse; border-color: #555555; border-style: solid; }
th { background-color: #dedede; border-color: #555555; }
table.formulas { border-style: none; }
table.contents { border-style: none; }
td.chapter { font-weight: bold; padding-top: 10px; }
td.section { padding-left: 50px; }
p.figure { margin-top: 6px; margin-bottom: 2px; }
p.figurecaption { font-size: 9.5pt; font-style: italic; color: #333333; margin-bottom: 10px; }
pre { font-family: 'Courier New'; font-size: 8.5pt; margin-top: 2px; margin-bottom: 8px; }
code { font-family: 'Courier New'; }
p.message { margin-left: 30px; font-family: 'Arial'; font-size: 9.5pt; margin-bottom: 5px; }
p.title { font-size: 24pt; font-weight: bold; margin-top: 40px; margin-bottom: 6px; }
p.subtitle { font-size: 13pt; margin-bottom: 24px; }
p.formula { margin-top: 4px; margin-bottom: 0px; margin-left: 24px; text-indent: -24px; }
p.numbers { margin-top: 0px; margin-bottom: 2px; margin-left: 24px; }
p.compactformula { margin-top: 0px; margin-bottom: 1px; margin-left: 24px; text-indent: -24px; }
)";

QFont timesFont(double points, bool bold = false)
{
    QFont font(QStringLiteral("Times New Roman"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

bool fail(QString *error, const QString &why)
{
    if (error)
        *error = why;
    return false;
}

} // namespace

QRectF pageBody()
{
    const double mm = resolution / 25.4;
    return QRectF(bodyLeftMm * mm, bodyTopMm * mm, bodyWidthMm * mm, bodyHeightMm * mm);
}

bool layOutPage(QTextDocument &document, QPaintDevice *device, const QString &html,
                const DocumentPictures &pictures, QString *missing)
{
    static const QRegularExpression named(
        QStringLiteral("src=\"%1:([^\"]*)\"").arg(QLatin1String(PICTURE_SCHEME)));
    for (auto it = named.globalMatch(html); it.hasNext();) {
        const QString name = it.next().captured(1);
        const auto picture = pictures.constFind(name);
        if (picture == pictures.constEnd()) {
            if (missing)
                *missing = name;
            return false;
        }
        document.addResource(QTextDocument::ImageResource,
                             QUrl(QLatin1String(PICTURE_SCHEME) + u':' + name), *picture);
    }
    document.documentLayout()->setPaintDevice(device);
    document.setDefaultFont(timesFont(11));
    document.setDefaultStyleSheet(QString::fromLatin1(styleSheet));
    document.setDocumentMargin(0);
    document.setHtml(html);
    document.setTextWidth(pageBody().width());
    return true;
}

bool writePagedPdf(const QString &path, const QString &title, const QStringList &pages,
                   QString *error, const PdfNavigation &navigation,
                   const DocumentPictures &pictures)
{
    if (pages.isEmpty())
        return fail(error, QStringLiteral("El documento no tiene páginas."));

    OutputFile file(path);
    if (!file.open())
        return fail(error, file.errorString());

    // Written in memory first: the outline and links are added to the bytes.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(resolution);
        setA4Paper(writer);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("TOVEL"));

        QPainter painter;
        if (!painter.begin(&writer)) {
            return fail(error, QStringLiteral("No se pudo iniciar el documento PDF."));
        }
        // Pictures of windows hold text: never JPEG.
        painter.setRenderHint(QPainter::LosslessImageRendering);
        const double mm = resolution / 25.4;
        const QRectF body(bodyLeftMm * mm, bodyTopMm * mm, bodyWidthMm * mm, bodyHeightMm * mm);

        for (int i = 0; i < pages.size(); ++i) {
            if (i > 0)
                writer.newPage();

            QTextDocument document;
            QString missing;
            if (!layOutPage(document, &writer, pages[i], pictures, &missing)) {
                painter.end();
                return fail(error, QStringLiteral("Falta la imagen \"%1\" de la página %2 de "
                                                  "\"%3\".")
                                       .arg(missing)
                                       .arg(i + 1)
                                       .arg(title));
            }
            if (document.size().height() > body.height()) {
                painter.end();
                return fail(error, QStringLiteral("La página %1 de \"%2\" no cabe en la hoja "
                                                  "(%3 mm de %4 mm).")
                                       .arg(i + 1)
                                       .arg(title)
                                       .arg(qRound(document.size().height() / mm))
                                       .arg(qRound(bodyHeightMm)));
            }
            painter.save();
            painter.translate(body.topLeft());
            document.drawContents(&painter, QRectF(QPointF(0, 0), body.size()));
            painter.restore();

            painter.setPen(QPen(Qt::black, 0.2 * mm));
            painter.drawLine(QPointF(body.left(), footerLineMm * mm),
                             QPointF(body.right(), footerLineMm * mm));
            painter.setFont(timesFont(9));
            const QRectF footer(body.left(), (footerLineMm + 1.5) * mm, body.width(), 6 * mm);
            painter.drawText(footer, Qt::AlignLeft | Qt::AlignTop, title);
            painter.drawText(footer, Qt::AlignRight | Qt::AlignTop,
                             QStringLiteral("Página %1 de %2").arg(i + 1).arg(pages.size()));
        }
        if (!painter.end()) {
            return fail(error, QStringLiteral("No se pudo completar el documento PDF."));
        }
    }

    bytes = addPdfNavigation(bytes, navigation, error);
    if (bytes.isEmpty())
        return false;
    // The file's device reports a short write or a full disk; commit checks it.
    file.device()->write(bytes);
    if (!file.commit())
        return fail(error, file.errorString());
    return true;
}

} // namespace tovel
