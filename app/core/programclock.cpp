#include "app/core/programclock.h"

namespace tovel {

namespace {

QDateTime &pinned()
{
    static QDateTime moment;
    return moment;
}

} // namespace

QDateTime programNow()
{
    return pinned().isValid() ? pinned() : QDateTime::currentDateTime();
}

QDate programToday()
{
    return programNow().date();
}

void pinProgramClock(const QDateTime &moment)
{
    pinned() = moment;
}

} // namespace tovel
