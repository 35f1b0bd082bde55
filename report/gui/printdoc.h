#pragma once

#include "calc/core/reportcontent.h"
#include "report/core/reportpage.h"

#include <QPageLayout>
#include <QString>

#include <functional>
#include <vector>

class QPagedPaintDevice;
class QPrintDialog;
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

// Prints pages laid out beforehand (the feed budget, the grazing calendar)
// exactly as PRINTDOC prints a report: the same dialog, printer or preview
// by PARAM1, the same report in progress and the same messages. The job
// carries `jobName`; the paper starts as A4 in `orientation`, and the user
// may change it in the dialog. No pages: nothing happens.
void printReportPages(const QString &jobName, const std::vector<ReportPage> &pages,
                      QPageLayout::Orientation orientation = QPageLayout::Portrait);

// The same with the pages laid out once the dialog is accepted, off the
// window's thread with the drawing: for thousands of sheets that take
// seconds to lay out. `layout` touches no widget, and what it reads lives
// until this returns; the caller checks beforehand that there are pages.
void printReportPagesLater(const QString &jobName,
                           const std::function<std::vector<ReportPage>()> &layout,
                           QPageLayout::Orientation orientation = QPageLayout::Portrait);

// The printer-setup dialog as every print of the program shows it: owned by
// no window and modal to none, so that the windows stay usable while it is
// open. `setUp` may adjust the dialog before it shows (page ranges ...).
// Returns whether the user accepted it; the choices are in `printer`.
bool choosePrinter(QPrinter &printer, const QString &objectName,
                   const std::function<void(QPrintDialog &)> &setUp = {});

// Draws a print job on the printer the user chose with `paint`. When the
// dialog's "print to a file" was chosen, the pages go into that file through
// the output writer (a temporary file beside it, checked, then renamed over
// it) rather than Qt's own PDF writer, which leaves a truncated file on a
// full disk and says nothing: the old file stays whole or no file appears.
// False when the job failed, with the reason in `error` when there is one.
bool paintOnPrinter(QPrinter &printer, const std::function<bool(QPagedPaintDevice &)> &paint,
                    QString *error);

// True from the moment a report passes the first check until its dialog is
// cancelled, it has been handed to the printer, or its preview has closed.
bool reportInProgress();

// The preview of the report in progress, if one is open.
ReportPreview *openReportPreview();

} // namespace tovel
