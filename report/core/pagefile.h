#pragma once

#include "report/core/reportpage.h"

#include <QString>
#include <QTime>

#include <optional>

namespace tovel {

// A preview records each page into a file of its own and reads it back to show
// or print it. The file holds the page's drawing operations.

// The run stamp of a preview: hundredths of a second since midnight, rounded,
// at the moment the printer dialog closed.
int previewRunStamp(const QTime &time);

// The file name of a recorded page: the stamp in 8 digits,
// "_hmg_print_preview_", the page number (from 1) in 4 digits and ".Emf".
QString previewPageFileName(int runStamp, int pageNumber);

// Written whole or not at all; false, with the reason in `error`, when the
// file cannot be written (a full temporary folder).
bool writePageFile(const QString &path, const ReportPage &page, QString *error = nullptr);
// Nothing when the file is missing, truncated or not a recorded page.
std::optional<ReportPage> readPageFile(const QString &path);

} // namespace tovel
