#pragma once

#include <QDateTime>

class QPagedPaintDevice;

namespace tovel {

class SchedulePrintLayout;

// Draws the chart's sheets on a paged device (printer or PDF writer) set to
// A4 landscape with its origin at the paper's corner; false when the device
// cannot be painted on.
bool paintSchedulePages(QPagedPaintDevice &device, const SchedulePrintLayout &layout);

// Sets a device to the chart's paper: A4 landscape, no margins.
void setSchedulePaper(QPagedPaintDevice &device);

// "Imprimir": the chart's sheets as the reports are printed (the printer
// dialog, then the printer or the preview), starting on A4 landscape. The
// sheets are laid out once the dialog is accepted: the layout and its
// schedule must live until this returns.
void printSchedule(const SchedulePrintLayout &layout);

} // namespace tovel
