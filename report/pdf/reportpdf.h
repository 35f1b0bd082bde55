#pragma once

#include "calc/core/reportcontent.h"

#include <QDateTime>
#include <QString>

namespace tovel {

// Writes a report straight to an A4 PDF file, without any dialog, exactly as
// it would be printed. Needs a QGuiApplication (fonts); the offscreen platform
// will do. The file is written whole or not at all (see OutputFile); false,
// with the reason in `error`, when it cannot be written.
bool writeReportPdf(const QString &path, const ReportContent &content,
                    const QDateTime &when = QDateTime::currentDateTime(), QString *error = nullptr);

} // namespace tovel
