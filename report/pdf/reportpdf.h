#pragma once

#include "report/core/reportcontent.h"

#include <QDateTime>
#include <QString>

namespace tovel {

// Writes a report straight to an A4 PDF file, without any dialog, exactly as
// it would be printed. Needs a QGuiApplication (fonts); the offscreen platform
// will do. False when the file cannot be written.
bool writeReportPdf(const QString &path, const ReportContent &content,
                    const QDateTime &when = QDateTime::currentDateTime());

} // namespace tovel
