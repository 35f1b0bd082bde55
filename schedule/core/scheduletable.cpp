#include "schedule/core/scheduletable.h"

#include "schedule/core/grazingschedule.h"
#include "schedule/core/scheduleformat.h"

#include <cmath>

namespace tovel {

ExportTable scheduleTable(const GrazingSchedule &schedule)
{
    ExportTable table;
    table.header = QStringList{QStringLiteral("Parcela"),
                               QStringLiteral("Visita"),
                               QStringLiteral("Entrada"),
                               QStringLiteral("Salida"),
                               QStringLiteral("Días"),
                               QStringLiteral("Descanso previo"),
                               QStringLiteral("No rebrota a tiempo")};
    table.rowCount = schedule.visits.size();
    table.row = [&schedule](std::size_t row, std::vector<TableCell> &cells) {
        const ScheduleVisit &v = schedule.visits[row];
        cells.push_back(TableCell::number(QString::number(v.paddock)));
        cells.push_back(TableCell::number(QString::number(v.number)));
        cells.push_back(TableCell::moment(scheduleIsoTime(schedule, v.entryMinute)));
        cells.push_back(TableCell::moment(scheduleIsoTime(schedule, v.exitMinute)));
        cells.push_back(TableCell::number(QString::number(v.days, 'f', 4)));
        cells.push_back(std::isnan(v.restBefore)
                            ? TableCell::word(QString())
                            : TableCell::number(QString::number(v.restBefore, 'f', 4)));
        cells.push_back(TableCell::word(v.shortRest ? QStringLiteral("sí") : QStringLiteral("no")));
    };
    return table;
}

} // namespace tovel
