#include "viewer/gui/documentlinks.h"

#include "app/core/companionmodule.h"

#include <QCoreApplication>

namespace tovel {

QList<PdfPageLink> documentLinks(const QByteArray &pdf)
{
    static const LinksReaderFunction read = [] {
        QString error;
        return reinterpret_cast<LinksReaderFunction>(
            moduleFunction(QCoreApplication::applicationDirPath(), LINKS_MODULE_NAME,
                           LINKS_READER_SYMBOL, &error));
    }();
    return read ? read(pdf) : QList<PdfPageLink>();
}

} // namespace tovel
