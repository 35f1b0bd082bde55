#include "schedule/gui/schedulechartview.h"

#include "app/core/programclock.h"
#include "schedule/core/scheduleformat.h"
#include "schedule/core/scheduleprintlayout.h"

#include <QEvent>
#include <QHelpEvent>
#include <QLocale>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace tovel {

namespace {

constexpr qint64 MINUTES_PER_DAY = 24 * 60;

QColor colour(Rgb rgb)
{
    return QColor(rgb.red, rgb.green, rgb.blue);
}

const QColor GRAZING = colour(CHART_GRAZING);
const QColor REST = colour(CHART_REST);
const QColor SHORT_REST = colour(CHART_SHORT_REST);
const QColor PASSED_OVER = colour(CHART_PASSED_OVER);
const QColor TODAY = colour(CHART_TODAY);
const QColor GRID_LINE(235, 235, 235);
const QColor WEEK_LINE(200, 200, 200);

} // namespace

ScheduleChartView::ScheduleChartView(QWidget *parent)
    : QAbstractScrollArea(parent), m_today(programNow())
{
    setObjectName(QStringLiteral("Grafico_Calendario"));
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setMouseTracking(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    const QFontMetrics metrics(font());
    m_rowHeight = std::max(18, metrics.height() + 4);
    m_headerHeight = 2 * m_rowHeight;
    m_namesWidth = metrics.horizontalAdvance(QStringLiteral("Parcela 99999")) + 12;
}

void ScheduleChartView::setSchedule(std::shared_ptr<const GrazingSchedule> schedule)
{
    m_schedule = std::move(schedule);
    updateScrollBars();
    viewport()->update();
}

void ScheduleChartView::setZoom(Zoom zoom)
{
    if (m_zoom == zoom)
        return;
    // Keep the day at the left edge in place.
    const qint64 left = minuteOfX(m_namesWidth);
    m_zoom = zoom;
    updateScrollBars();
    horizontalScrollBar()->setValue(
        int(std::lround(double(left) / MINUTES_PER_DAY * pixelsPerDay())));
    viewport()->update();
}

void ScheduleChartView::setToday(const QDateTime &now)
{
    m_today = now;
    viewport()->update();
}

double ScheduleChartView::pixelsPerDay() const
{
    return m_zoom == Zoom::Day ? 24.0 : 5.0;
}

int ScheduleChartView::firstVisibleRow() const
{
    return verticalScrollBar()->value() / m_rowHeight + 1;
}

void ScheduleChartView::showVisit(std::size_t index)
{
    if (!m_schedule || index >= m_schedule->visits.size())
        return;
    const ScheduleVisit &v = m_schedule->visits[index];
    const int bodyHeight = viewport()->height() - m_headerHeight;
    const int y = (v.paddock - 1) * m_rowHeight;
    QScrollBar *vertical = verticalScrollBar();
    if (y < vertical->value() || y + m_rowHeight > vertical->value() + bodyHeight)
        vertical->setValue(y - bodyHeight / 2);
    const int bodyWidth = viewport()->width() - m_namesWidth;
    const int x = int(double(v.entryMinute) / MINUTES_PER_DAY * pixelsPerDay());
    QScrollBar *horizontal = horizontalScrollBar();
    if (x < horizontal->value() || x > horizontal->value() + bodyWidth - 40)
        horizontal->setValue(x - bodyWidth / 4);
}

void ScheduleChartView::updateScrollBars()
{
    const int rows = m_schedule && m_schedule->ok() ? m_schedule->paddockCount : 0;
    const int days = m_schedule && m_schedule->ok() ? m_schedule->days : 0;
    const int bodyHeight = std::max(0, viewport()->height() - m_headerHeight);
    const int bodyWidth = std::max(0, viewport()->width() - m_namesWidth);
    // 99 999 rows of 20 pixels stay well inside an int.
    verticalScrollBar()->setRange(0, std::max(0, rows * m_rowHeight - bodyHeight));
    verticalScrollBar()->setPageStep(bodyHeight);
    verticalScrollBar()->setSingleStep(m_rowHeight);
    horizontalScrollBar()->setRange(0,
                                    std::max(0, int(std::ceil(days * pixelsPerDay())) - bodyWidth));
    horizontalScrollBar()->setPageStep(bodyWidth);
    horizontalScrollBar()->setSingleStep(int(pixelsPerDay()));
}

void ScheduleChartView::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBars();
}

void ScheduleChartView::scrollContentsBy(int, int)
{
    viewport()->update();
}

double ScheduleChartView::xOfMinute(qint64 minute) const
{
    return m_namesWidth - horizontalScrollBar()->value()
           + double(minute) / MINUTES_PER_DAY * pixelsPerDay();
}

qint64 ScheduleChartView::minuteOfX(double x) const
{
    return qint64(std::floor((x - m_namesWidth + horizontalScrollBar()->value()) / pixelsPerDay()
                             * MINUTES_PER_DAY));
}

int ScheduleChartView::firstVisitEndingAfter(int paddock, qint64 minute) const
{
    // A paddock's visits come in time order: search, since a rotation of a
    // few short stays visits each paddock thousands of times.
    int low = 0;
    int high = m_schedule->visitCount(paddock);
    while (low < high) {
        const int middle = (low + high) / 2;
        const ScheduleVisit &v =
            m_schedule->visits[std::size_t(m_schedule->visitIndex(paddock, middle))];
        if (v.exitMinute < minute)
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

void ScheduleChartView::paintHeader(QPainter &painter, const QRect &area) const
{
    painter.fillRect(area, palette().window());
    const GrazingSchedule &s = *m_schedule;
    const QDate first = s.start.date();
    const qint64 startOfDay = s.start.time().hour() * 60 + s.start.time().minute();
    const qint64 leftMinute = minuteOfX(m_namesWidth);
    const qint64 rightMinute = minuteOfX(area.right() + 1);
    const int firstDay = int(std::floor(double(leftMinute + startOfDay) / MINUTES_PER_DAY)) - 1;
    const int lastDay = int(std::ceil(double(rightMinute + startOfDay) / MINUTES_PER_DAY)) + 1;
    const QLocale spanish(QLocale::Spanish, QLocale::Spain);
    const int half = m_headerHeight / 2;
    painter.setClipRect(
        QRect(m_namesWidth, area.top(), area.width() - m_namesWidth, area.height()));
    for (int day = std::max(firstDay, 0); day <= lastDay; ++day) {
        const QDate date = first.addDays(day);
        const double x = xOfMinute(qint64(day) * MINUTES_PER_DAY - startOfDay);
        const bool weekStart = date.dayOfWeek() == 1;
        if (date.day() == 1 || day == std::max(firstDay, 0)) {
            // The month's name stays in sight while any of its days is, and
            // never runs into the next month's.
            const QDate next = QDate(date.year(), date.month(), 1).addMonths(1);
            const double x1 = xOfMinute(qint64(first.daysTo(next)) * MINUTES_PER_DAY - startOfDay);
            const double x0 = std::max<double>(x, m_namesWidth);
            painter.save();
            painter.setClipRect(QRectF(x0, area.top(), x1 - x0, half));
            painter.setPen(palette().color(QPalette::WindowText));
            painter.drawText(QRectF(x0 + 3, area.top(), std::max(0.0, x1 - x0 - 3), half),
                             Qt::AlignVCenter | Qt::AlignLeft,
                             spanish.toString(date, QStringLiteral("MMMM yyyy")));
            painter.restore();
            painter.setPen(WEEK_LINE);
            painter.drawLine(QPointF(x, area.top()), QPointF(x, area.top() + half));
        }
        if (m_zoom == Zoom::Day || weekStart) {
            painter.setPen(weekStart ? WEEK_LINE.darker(130) : WEEK_LINE);
            painter.drawLine(QPointF(x, area.top() + half), QPointF(x, area.bottom()));
            painter.setPen(palette().color(QPalette::WindowText));
            painter.drawText(
                QRectF(x, area.top() + half, m_zoom == Zoom::Day ? pixelsPerDay() : 40, half),
                Qt::AlignCenter, QString::number(date.day()));
        }
    }
    painter.setClipping(false);
    painter.setPen(WEEK_LINE.darker(150));
    painter.drawLine(area.left(), area.bottom(), area.right(), area.bottom());
}

void ScheduleChartView::paintEvent(QPaintEvent *)
{
    QPainter painter(viewport());
    const QRect all = viewport()->rect();
    painter.fillRect(all, palette().base());
    if (!m_schedule || !m_schedule->ok())
        return;
    const GrazingSchedule &s = *m_schedule;
    const int top = verticalScrollBar()->value();
    const int firstRow = top / m_rowHeight; // from 0
    const int lastRow =
        std::min(s.paddockCount - 1, (top + all.height() - m_headerHeight) / m_rowHeight);
    const qint64 leftMinute = minuteOfX(m_namesWidth);
    const qint64 rightMinute = minuteOfX(all.width() + 1);
    const qint64 horizon = s.horizonMinutes();
    const double chartRight = std::min<double>(all.width(), xOfMinute(horizon));

    // Body, clipped below the header and right of the names.
    painter.save();
    painter.setClipRect(QRect(m_namesWidth, m_headerHeight, all.width() - m_namesWidth,
                              all.height() - m_headerHeight));
    for (int row = firstRow; row <= lastRow; ++row) {
        const int paddock = row + 1;
        const double y = m_headerHeight + row * m_rowHeight - top;
        const QRectF band(m_namesWidth, y, chartRight - m_namesWidth, m_rowHeight);
        if (row % 2)
            painter.fillRect(band, palette().alternateBase());
        if (s.visitCount(paddock) == 0) {
            painter.fillRect(band.adjusted(0, 3, 0, -3), QBrush(PASSED_OVER, Qt::BDiagPattern));
            continue;
        }
        for (int k = firstVisitEndingAfter(paddock, leftMinute);; ++k) {
            const qint64 index = s.visitIndex(paddock, k);
            if (index >= qint64(s.visits.size())) {
                // Resting from the last exit to the horizon.
                if (k > 0) {
                    const ScheduleVisit &last = s.visits[std::size_t(s.visitIndex(paddock, k - 1))];
                    const double x0 = xOfMinute(last.exitMinute);
                    if (x0 < chartRight)
                        painter.fillRect(QRectF(x0, y + 5, chartRight - x0, m_rowHeight - 10),
                                         REST);
                }
                break;
            }
            const ScheduleVisit &v = s.visits[std::size_t(index)];
            if (k > 0) {
                const ScheduleVisit &previous = s.visits[std::size_t(s.visitIndex(paddock, k - 1))];
                const double x0 = xOfMinute(previous.exitMinute);
                const double x1 = xOfMinute(v.entryMinute);
                painter.fillRect(QRectF(x0, y + 5, x1 - x0, m_rowHeight - 10),
                                 v.shortRest ? SHORT_REST : REST);
            }
            if (v.entryMinute > rightMinute)
                break;
            const double x0 = xOfMinute(v.entryMinute);
            const double x1 = std::max(x0 + 1, xOfMinute(v.exitMinute));
            painter.fillRect(QRectF(x0, y + 2, x1 - x0, m_rowHeight - 4), GRAZING);
        }
    }
    // Today.
    const qint64 now = s.start.secsTo(scheduleDateTime(m_today.date(), m_today.time())) / 60;
    if (now >= 0 && now <= horizon) {
        const double x = xOfMinute(now);
        painter.setPen(QPen(TODAY, 2));
        painter.drawLine(QPointF(x, m_headerHeight), QPointF(x, all.height()));
    }
    painter.restore();

    // Header and the names, fixed while the body scrolls.
    paintHeader(painter, QRect(0, 0, all.width(), m_headerHeight));
    if (now >= 0 && now <= horizon) {
        const double x = xOfMinute(now);
        if (x >= m_namesWidth) {
            painter.setPen(QPen(TODAY, 2));
            painter.drawLine(QPointF(x, m_headerHeight / 2), QPointF(x, m_headerHeight));
        }
    }
    painter.fillRect(QRect(0, m_headerHeight, m_namesWidth, all.height()), palette().window());
    painter.setClipRect(QRect(0, m_headerHeight, m_namesWidth, all.height() - m_headerHeight));
    for (int row = firstRow; row <= lastRow; ++row) {
        const int paddock = row + 1;
        const double y = m_headerHeight + row * m_rowHeight - top;
        painter.setPen(s.visitCount(paddock) == 0
                           ? palette().color(QPalette::Disabled, QPalette::WindowText)
                           : palette().color(QPalette::WindowText));
        painter.drawText(QRectF(6, y, m_namesWidth - 8, m_rowHeight),
                         Qt::AlignVCenter | Qt::AlignLeft,
                         QStringLiteral("Parcela %1").arg(paddock));
    }
    painter.setClipping(false);
    painter.setPen(WEEK_LINE.darker(150));
    painter.drawLine(m_namesWidth - 1, 0, m_namesWidth - 1, all.height());
}

QString ScheduleChartView::toolTipAt(const QPoint &point) const
{
    if (!m_schedule || !m_schedule->ok() || point.y() < m_headerHeight)
        return QString();
    const GrazingSchedule &s = *m_schedule;
    const int paddock =
        (point.y() - m_headerHeight + verticalScrollBar()->value()) / m_rowHeight + 1;
    if (paddock < 1 || paddock > s.paddockCount)
        return QString();
    if (s.visitCount(paddock) == 0)
        return QStringLiteral("Parcela %1: permanencia 0, se saltea").arg(paddock);
    if (point.x() < m_namesWidth)
        return QString();
    const qint64 minute = minuteOfX(point.x());
    const int k = firstVisitEndingAfter(paddock, minute);
    const qint64 index = s.visitIndex(paddock, k);
    if (index >= qint64(s.visits.size()))
        return k > 0 && minute < s.horizonMinutes()
                   ? QStringLiteral("Parcela %1: descanso hasta el fin del calendario").arg(paddock)
                   : QString();
    const ScheduleVisit &v = s.visits[std::size_t(index)];
    if (minute >= v.entryMinute) {
        return QStringLiteral(
                   "Parcela %1, visita %2\nEntrada: %3\nSalida: %4\nPermanencia: %5 días")
            .arg(paddock)
            .arg(v.number)
            .arg(scheduleShownTime(s, v.entryMinute), scheduleShownTime(s, v.exitMinute),
                 scheduleShownDays(v.days));
    }
    if (k == 0)
        return QString();
    QString text = QStringLiteral("Parcela %1: descanso de %2 días antes de la visita %3\n"
                                  "Rebrote: %4 de %5 kg MS/ha")
                       .arg(paddock)
                       .arg(scheduleShownDays(v.restBefore))
                       .arg(v.number)
                       .arg(scheduleShownDays(v.regrowth), scheduleShownDays(s.regrowthNeeded));
    if (v.shortRest)
        text += QStringLiteral("\nNO REBROTA A TIEMPO");
    return text;
}

bool ScheduleChartView::viewportEvent(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        const QString text = toolTipAt(help->pos());
        if (text.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), text, viewport());
        return true;
    }
    return QAbstractScrollArea::viewportEvent(event);
}

} // namespace tovel
