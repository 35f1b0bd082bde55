#include "app/gui/procedures.h"

#include "app/gui/fatalerror.h"

#include <QHash>

namespace tovel {

namespace {

QHash<QString, Procedure> &registry()
{
    static QHash<QString, Procedure> procedures;
    return procedures;
}

QString keyOf(const QString &name)
{
    return name.trimmed().toUpper();
}

} // namespace

void registerProcedure(const QString &name, Procedure procedure)
{
    registry().insert(keyOf(name), std::move(procedure));
}

void runProcedureText(const QString &text)
{
    const qsizetype open = text.indexOf(QLatin1Char('('));
    const QString name = keyOf(open < 0 ? text : text.left(open));
    bool argument = true;
    if (open >= 0) {
        QString args = text.mid(open + 1).trimmed();
        if (!args.endsWith(QLatin1Char(')')))
            fatalError(QStringLiteral("Syntax error: %1").arg(text));
        args.chop(1);
        args = args.trimmed().toUpper();
        if (args == QLatin1String(".F."))
            argument = false;
        else if (!(args.isEmpty() || args == QLatin1String(".T.")))
            fatalError(QStringLiteral("Syntax error: %1").arg(text));
    }
    const auto it = registry().constFind(name);
    if (it == registry().constEnd())
        fatalError(QStringLiteral("Undefined function: %1").arg(name));
    // Copy: the procedure may register others while it runs.
    const Procedure procedure = it.value();
    procedure(argument);
}

} // namespace tovel
