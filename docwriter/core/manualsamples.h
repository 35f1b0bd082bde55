#pragma once

#include <QByteArray>
#include <QString>

namespace tovel {

// The small files the user's manual shows, one of each format the program
// reads or writes. Each is real: the program's own readers take it back.

// A plan file holding one rotational mode with its paddocks; the modes left
// out read as on fresh pages.
QString samplePlanFile();
// A paddock list with names, under a header line.
QString samplePaddockList();
// A batch file for mode 1 (NOF_CARGA): three cases.
QString sampleBatchFile();
// The command that runs the batch file, with the example's other inputs, and
// what tovel-calc writes for it.
QString sampleBatchCommand();
QString sampleBatchOutput();
// The iCalendar file tovel-calc writes for the sample plan file over its
// first SAMPLE_CALENDAR_DAYS days, stamped at 09:30 UTC of the plan's date.
inline constexpr int SAMPLE_CALENDAR_DAYS = 90;
QByteArray sampleICalendar();

} // namespace tovel
