#include "schedule/gui/schedulemovesmodel.h"

#include "schedule/core/scheduleformat.h"
#include "schedule/core/schedulemoves.h"

#include <QBrush>
#include <QColor>

namespace tovel {

ScheduleMovesModel::ScheduleMovesModel(QObject *parent) : QAbstractTableModel(parent) {}

void ScheduleMovesModel::setSchedule(std::shared_ptr<const GrazingSchedule> schedule)
{
    beginResetModel();
    m_schedule = std::move(schedule);
    endResetModel();
}

int ScheduleMovesModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid() || !m_schedule)
        return 0;
    return int(m_schedule->visits.size());
}

int ScheduleMovesModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ScheduleMovesModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || !m_schedule)
        return QVariant();
    const ScheduleVisit &v = m_schedule->visits[std::size_t(index.row())];
    if (role == Qt::DisplayRole) {
        const ScheduleMove move = scheduleMove(*m_schedule, std::size_t(index.row()));
        switch (index.column()) {
        case Date:
            return move.date;
        case Time:
            return move.time;
        case From:
            return move.from;
        case To:
            return move.to;
        }
    } else if (role == Qt::ForegroundRole && index.column() == To && v.shortRest) {
        return QBrush(QColor(198, 40, 40));
    } else if (role == Qt::ToolTipRole && v.shortRest) {
        return QStringLiteral("Descanso de %1 días antes de entrar: rebrota %2 de los %3 kg MS/ha "
                              "que necesita")
            .arg(scheduleShownDays(v.restBefore), scheduleShownDays(v.regrowth),
                 scheduleShownDays(m_schedule->regrowthNeeded));
    }
    return QVariant();
}

QVariant ScheduleMovesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QVariant();
    if (orientation == Qt::Vertical)
        return section + 1;
    switch (section) {
    case Date:
        return QStringLiteral("Fecha");
    case Time:
        return QStringLiteral("Hora");
    case From:
        return QStringLiteral("De");
    case To:
        return QStringLiteral("A");
    }
    return QVariant();
}

} // namespace tovel
