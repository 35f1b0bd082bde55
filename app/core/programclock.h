#pragma once

#include <QDate>
#include <QDateTime>

namespace tovel {

// The moment the windows show as now: the status bar's clock and start date,
// the calendar's "today" line, the date a new plan or calendar starts on. It
// is the system's clock unless a moment has been pinned, as the manual's
// pictures pin the sample plan's morning so that two manuals written from
// the same sources are the same.
QDateTime programNow();
QDate programToday();
void pinProgramClock(const QDateTime &moment);

} // namespace tovel
