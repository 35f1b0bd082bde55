#include "docwriter/core/guidedocument.h"

#include "app/core/runtimeerror.h"
#include "docwriter/core/htmlblocks.h"
#include "viewer/core/viewertexts.h"

namespace tovel {

QString partOpening(const QString &part, const QString &title)
{
    return QStringLiteral("<p class=\"part\">%1</p><p class=\"parttitle\">%2</p>")
        .arg(escaped(part), escaped(title));
}

QStringList guideDocumentPages()
{
    const QStringList one = guidePartOne();
    const QStringList two = guidePartTwo();
    const QStringList three = guidePartThree();
    // The viewer's buttons open the parts at fixed pages.
    if (one.size() != PAGE_PART_TWO - PAGE_PART_ONE || two.size() != PAGE_PART_THREE - PAGE_PART_TWO
        || three.isEmpty())
        throw RunTimeError(QStringLiteral("Las partes de la guía no empiezan en sus páginas."));
    return one + two + three;
}

} // namespace tovel
