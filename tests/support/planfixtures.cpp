#include "planfixtures.h"

#include "tovelfixture.h"

#include "plan/core/planfile.h"
#include "plan/gui/planningpage.h"
#include "plan/gui/plansession.h"
#include "plan/gui/recentplans.h"
#include "shell/gui/mainwindow.h"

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

PlanningParts startPlanning(const QString *chosen)
{
    for (const QString &path : tovel::RecentPlans::list())
        tovel::RecentPlans::remove(path);
    PlanningParts parts;
    parts.window = startTovel();
    if (!parts.window)
        return parts;
    parts.session = parts.window->findChild<tovel::PlanSession *>();
    if (parts.session) {
        parts.windows = parts.session->sectionWindows();
        parts.session->setFileChooser(
            [chosen](tovel::PlanSession::FileQuestion, const QString &) { return *chosen; });
    }
    parts.page = control<tovel::PlanningPage>(QStringLiteral("Pagina_PLAN"));
    return parts;
}

void saveScreenshot(QWidget *widget, const QString &name)
{
    const QString folder = qEnvironmentVariable("TOVEL_SCREENSHOTS");
    if (!folder.isEmpty())
        widget->grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}
