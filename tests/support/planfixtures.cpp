#include "planfixtures.h"

#include "plan/core/planfile.h"

#include <QPixmap>
#include <QWidget>
#include <QtGlobal>

QString writeTestPlan(const QDir &folder, const QString &name, const tovel::Plan &plan,
                      const QJsonObject &sections)
{
    const QString path = folder.filePath(name);
    QString error;
    if (!tovel::writePlanFile(path, plan, &error, sections))
        qWarning("%s", qPrintable(error));
    return path;
}

void saveScreenshot(QWidget *widget, const QString &name)
{
    const QString folder = qEnvironmentVariable("TOVEL_SCREENSHOTS");
    if (!folder.isEmpty())
        widget->grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}
