#pragma once

#include "app/core/tableexport.h"

namespace tovel {

struct GrazingSchedule;

// The calendar for a spreadsheet, one row per visit: paddock, visit, entry,
// exit (instants), days with four decimals, the rest before it (empty on a
// first visit) and whether the paddock grows back in time ("sí"/"no"). The
// rows are made as they are written; the schedule must outlive the table.
ExportTable scheduleTable(const GrazingSchedule &schedule);

} // namespace tovel
