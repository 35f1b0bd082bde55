#pragma once

#include "report/core/reportcontent.h"

class QPrinter;

namespace tovel {

class ReportPreview;

// The job name every report is printed under.
inline constexpr const char *REPORT_JOB_NAME = "HMG Print System";

// Prints the report of one calculation mode. Shows the printer-setup dialog;
// then, when PARAM1 is 0, prints straight on the chosen printer, otherwise
// records the pages into a fresh private folder in the temporary folder and
// opens the preview, which is not modal. While a report is in progress (the
// dialog or the preview open) every further call only shows a message.
// Cancelling the dialog abandons the report silently; a step that fails ends
// it with a message. Either way the report is no longer in progress.
void PRINTDOC(const ReportContent &content);

// True from the moment a report passes the first check until its dialog is
// cancelled, it has been handed to the printer, or its preview has closed.
bool reportInProgress();

// The preview of the report in progress, if one is open.
ReportPreview *openReportPreview();

} // namespace tovel
