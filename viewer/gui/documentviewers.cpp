#include "viewer/gui/documentviewers.h"

#include "app/gui/programvalues.h"
#include "app/gui/toolkit.h"

#include <QFileInfo>

namespace tovel {

namespace {

// True when the document exists; otherwise, when asked to show it, tells the
// user where it was looked for.
bool documentPresent(const QString &path, bool show, const QString &title)
{
    if (QFileInfo(path).isFile())
        return true;
    if (show)
        MSGINFO(QStringLiteral("No se encontró el archivo: ") + path, title);
    return false;
}

} // namespace

void ABRIR_PDF(bool show)
{
    if (!documentPresent(programValues().ARCHIVO_PDF, show, QStringLiteral("TOVEL - Artículos")))
        return;
    // The viewer window itself is not part of the program yet.
}

void ABRIR_PDF2(bool show, int page)
{
    Q_UNUSED(page);
    if (!documentPresent(programValues().ARCHIVO_PDF2, show,
                         QStringLiteral("TOVEL - Ejemplos de Aplicación")))
        return;
    // The viewer window itself is not part of the program yet.
}

} // namespace tovel
