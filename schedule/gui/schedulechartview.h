#pragma once

#include "schedule/core/grazingschedule.h"

#include <QAbstractScrollArea>
#include <QDateTime>
#include <QStringList>

#include <memory>

namespace tovel {

// The grazing chart: paddocks down the side, days across, a bar for each stay
// and shading for each rest, short rests in red, today marked. It paints
// straight from the schedule, only the rows and days in sight, so 99 999
// paddocks scroll as smoothly as six.
class ScheduleChartView : public QAbstractScrollArea
{
    Q_OBJECT

public:
    enum class Zoom { Day, Week };

    explicit ScheduleChartView(QWidget *parent = nullptr);

    void setSchedule(std::shared_ptr<const GrazingSchedule> schedule);
    const GrazingSchedule *schedule() const { return m_schedule.get(); }

    void setZoom(Zoom zoom);
    Zoom zoom() const { return m_zoom; }

    // The day taken as today (the clock's by default), for tests and pictures.
    void setToday(const QDateTime &now);

    // Scrolls so that a visit's bar is in sight.
    void showVisit(std::size_t index);

    // Geometry, in pixels, for tests and benchmarks.
    int rowHeight() const { return m_rowHeight; }
    int headerHeight() const { return m_headerHeight; }
    int namesWidth() const { return m_namesWidth; }
    double pixelsPerDay() const;
    // The first paddock row in sight, from 1.
    int firstVisibleRow() const;

    // What the tooltip at a point of the viewport says; empty over nothing.
    QString toolTipAt(const QPoint &point) const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void updateScrollBars();
    double xOfMinute(qint64 minute) const;
    qint64 minuteOfX(double x) const;
    // The first visit of a paddock (k from 0) that ends at or after `minute`.
    int firstVisitEndingAfter(int paddock, qint64 minute) const;
    void paintHeader(class QPainter &painter, const QRect &area) const;

    std::shared_ptr<const GrazingSchedule> m_schedule;
    Zoom m_zoom = Zoom::Day;
    QDateTime m_today;
    int m_rowHeight = 20;
    int m_headerHeight = 38;
    int m_namesWidth = 96;
};

} // namespace tovel
