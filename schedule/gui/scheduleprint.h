#pragma once

#include <QDateTime>

class QPagedPaintDevice;
class QWidget;

namespace tovel {

struct GrazingSchedule;
class SchedulePrintLayout;

// Draws the chart's sheets on a paged device (printer or PDF writer) set to
// A4 landscape with its origin at the paper's corner; false when the device
// cannot be painted on.
bool paintSchedulePages(QPagedPaintDevice &device, const SchedulePrintLayout &layout);

// Sets a device to the chart's paper: A4 landscape, no margins.
void setSchedulePaper(QPagedPaintDevice &device);

// "Imprimir": the chart in the print preview, from which it goes to the
// printer chosen in the print dialog.
void printSchedule(const GrazingSchedule &schedule, QWidget *parent);

} // namespace tovel
