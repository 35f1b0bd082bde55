#pragma once

namespace tovel {

class SchedulePrintLayout;

// "Imprimir": the chart's sheets as the reports are printed (the printer
// dialog, then the printer or the preview), starting on A4 landscape. The
// sheets are laid out once the dialog is accepted: the layout and its
// schedule must live until this returns.
void printSchedule(const SchedulePrintLayout &layout);

} // namespace tovel
