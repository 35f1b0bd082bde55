#pragma once

#include "plan/core/plan.h"

#include <QDir>
#include <QJsonObject>
#include <QString>

class QWidget;

// Writes `plan` (with its budget and calendar `sections`, when given) as
// `name` in `folder` and returns its path; a failure is a warning, and the
// test then fails where it reads the file.
QString writeTestPlan(const QDir &folder, const QString &name, const tovel::Plan &plan,
                      const QJsonObject &sections = {});

// Saves a picture of `widget` as NAME.png in the folder TOVEL_SCREENSHOTS
// names, when it names one: the README's and the software centres'
// pictures come from these.
void saveScreenshot(QWidget *widget, const QString &name);
