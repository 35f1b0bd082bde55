#pragma once

#include "schedule/core/grazingschedule.h"

#include <QAbstractTableModel>

#include <memory>

namespace tovel {

// The herd's moves, one row per visit: date, time, the paddock it leaves
// (none for the first) and the one it enters.
class ScheduleMovesModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { Date, Time, From, To, ColumnCount };

    explicit ScheduleMovesModel(QObject *parent = nullptr);

    void setSchedule(std::shared_ptr<const GrazingSchedule> schedule);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    std::shared_ptr<const GrazingSchedule> m_schedule;
};

} // namespace tovel
