#pragma once

#include "calc/core/reportcontent.h"
#include "report/core/reportpage.h"

#include <QDateTime>
#include <QPageLayout>
#include <QString>

#include <vector>

namespace tovel {

// Writes laid-out pages (a report's, the feed budget's, the calendar's)
// straight to an A4 PDF file titled `title` (the calendar's sheets in
// landscape), without any dialog, exactly as they would be printed: the one
// PDF writer of every printout. Needs a
// QGuiApplication (fonts); the offscreen platform will do. The file is
// written whole or not at all (see OutputFile); false, with the reason in
// `error`, when it cannot be written.
bool writePagesPdf(const QString &path, const QString &title, const std::vector<ReportPage> &pages,
                   QString *error = nullptr,
                   QPageLayout::Orientation orientation = QPageLayout::Portrait);

// A report laid out and written as above.
bool writeReportPdf(const QString &path, const ReportContent &content,
                    const QDateTime &when = QDateTime::currentDateTime(), QString *error = nullptr);

} // namespace tovel
