#pragma once

#include "plan/core/plan.h"

#include <QDir>
#include <QJsonObject>
#include <QString>

class QWidget;

namespace tovel {
class MainWindow;
class PlanningPage;
class PlanSectionWindows;
class PlanSession;
} // namespace tovel

// The running program's parts a test of plans works with.
struct PlanningParts
{
    tovel::MainWindow *window = nullptr;
    tovel::PlanSession *session = nullptr;
    tovel::PlanSectionWindows *windows = nullptr;
    tovel::PlanningPage *page = nullptr;

    bool ok() const { return window && session && windows && page; }
};

// Starts the program (once) with no recent plans, its plan session answering
// every file question with what `chosen` holds at the time.
PlanningParts startPlanning(const QString *chosen);

// Writes `plan` (with its budget and calendar `sections`, when given) as
// `name` in `folder` and returns its path; a failure is a warning, and the
// test then fails where it reads the file.
QString writeTestPlan(const QDir &folder, const QString &name, const tovel::Plan &plan,
                      const QJsonObject &sections = {});

// Saves a picture of `widget` as NAME.png in the folder TOVEL_SCREENSHOTS
// names, when it names one: the README's and the software centres'
// pictures come from these.
void saveScreenshot(QWidget *widget, const QString &name);
