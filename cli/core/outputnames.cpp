#include "cli/core/outputnames.h"

#include <QDir>
#include <QFileInfo>
#include <QStringView>

namespace tovel {

QString suspiciousOutputName(const QString &name)
{
    if (name.startsWith(QLatin1Char('-')))
        return QStringLiteral("parece una opción y no un nombre de archivo");
    const qsizetype equals = name.indexOf(QLatin1Char('='));
    if (equals > 0) {
        bool word = true;
        for (const QChar c : QStringView(name).left(equals))
            word = word && (c.isLetterOrNumber() || c == QLatin1Char('_'));
        if (word)
            return QStringLiteral("parece una entrada NOMBRE=VALOR y no un nombre de archivo");
    }
    return {};
}

bool sameFile(const QString &a, const QString &b)
{
    const QFileInfo first(a);
    const QFileInfo second(b);
    if (first.exists() && second.exists())
        return first.canonicalFilePath() == second.canonicalFilePath();
    return QDir::cleanPath(first.absoluteFilePath()) == QDir::cleanPath(second.absoluteFilePath());
}

} // namespace tovel
