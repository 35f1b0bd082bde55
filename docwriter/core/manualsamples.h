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
// The iCalendar file of the sample plan's rotation over its first days.
QByteArray sampleICalendar();

} // namespace tovel
