#pragma once

#include "pdf/pdfoutline.h"

#include <QImage>
#include <QMap>
#include <QRectF>
#include <QString>
#include <QStringList>

class QPaintDevice;
class QTextDocument;

namespace tovel {

// Pictures a page refers to by name: <img src="picture:NAME" width="W">, W
// in pixels of 1/96 inch. An image drawn at twice that (or more) stays sharp
// when the page is printed or zoomed.
using DocumentPictures = QMap<QString, QImage>;
inline constexpr const char *PICTURE_SCHEME = "picture";

// The page every document is written on: A4, its text body in device pixels
// at PAGE_RESOLUTION dots per inch.
inline constexpr int PAGE_RESOLUTION = 300;
QRectF pageBody();
// Device pixels to PDF points (1/72 inch).
inline double pagePoints(double devicePixels)
{
    return devicePixels * 72.0 / PAGE_RESOLUTION;
}

// Lays out one page's HTML as writePagedPdf draws it, on `device` (one of
// PAGE_RESOLUTION dots per inch), so that its height and the places of its
// lines can be measured before writing. False when the page names a picture
// not in `pictures`; `missing` then holds its name.
bool layOutPage(QTextDocument &document, QPaintDevice *device, const QString &html,
                const DocumentPictures &pictures, QString *missing = nullptr);

// Writes one A4 page per HTML page, in the fonts of the printed reports, with
// the document's title and "Página n de N" in every footer. A page whose
// content does not fit is an error, never clipped or carried over, so the
// pages stay where the document's readers (and its viewers' buttons) expect
// them. So is a picture a page names and `pictures` lacks.
//
// The file is written under a temporary name in the same directory and only
// renamed to `path` once complete; on any failure `path` is left as it was
// and `error` (when given) says why.
// `navigation` (outline, links, document information) is added to the
// written document.
bool writePagedPdf(const QString &path, const QString &title, const QStringList &pages,
                   QString *error, const PdfNavigation &navigation = {},
                   const DocumentPictures &pictures = {});

} // namespace tovel
