#include "budget/gui/budgetchart.h"

#include "budget/core/chartaxis.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QLineSeries>
#include <QPen>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace tovel {

namespace {

void setTop(QValueAxis *axis, double largest)
{
    const double top = chartAxisTop(largest);
    if (axis->min() != 0 || axis->max() != top)
        axis->setRange(0, top);
    // Steps of a small top need decimals: 0.2, 0.4, ... not 0, 0, 1.
    const QString format = top >= 5     ? QStringLiteral("%.0f")
                           : top >= 0.5 ? QStringLiteral("%.1f")
                                        : QStringLiteral("%.2f");
    if (axis->labelFormat() != format)
        axis->setLabelFormat(format);
}

// A month under its bars: "Jul 26", or "7/26" in a longer budget, where the
// bars are narrow. Every label must differ: the axis drops repeated ones.
QString shortMonth(const BudgetMonth &m, bool narrow)
{
    static const char *const names[] = {"Ene", "Feb", "Mar", "Abr", "May", "Jun",
                                        "Jul", "Ago", "Sep", "Oct", "Nov", "Dic"};
    const QString name = QString::fromLatin1(names[(m.month - 1) % 12]);
    const QString year = QString::number(m.year % 100).rightJustified(2, QLatin1Char('0'));
    if (narrow)
        return QString::number(m.month) + QLatin1Char('/') + year;
    return name + QLatin1Char(' ') + year;
}

} // namespace

BudgetChart::BudgetChart(QWidget *parent)
    : QChartView(parent), m_growth(new QBarSet(QStringLiteral("Crecimiento (kg MS)"))),
      m_need(new QBarSet(QStringLiteral("Consumo del rodeo (kg MS)"))), m_pasture(new QLineSeries),
      m_residual(new QLineSeries), m_months(new QBarCategoryAxis), m_kg(new QValueAxis),
      m_kgPerHa(new QValueAxis)
{
    setObjectName(QStringLiteral("Chart_BALANCE"));
    setRenderHint(QPainter::Antialiasing);

    auto *chart = new QChart;
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->setMargins(QMargins(4, 4, 4, 4));

    m_growth->setColor(QColor(80, 160, 60));
    m_need->setColor(QColor(200, 140, 40));
    auto *bars = new QBarSeries;
    bars->append(m_growth);
    bars->append(m_need);
    chart->addSeries(bars);

    m_pasture->setName(QStringLiteral("Pasto al final del mes (kg MS/ha)"));
    m_pasture->setPen(QPen(QColor(20, 70, 160), 2.5));
    m_pasture->setPointsVisible(true);
    m_residual->setName(QStringLiteral("Remanente (kg MS/ha)"));
    m_residual->setPen(QPen(QColor(200, 0, 0), 1.5, Qt::DashLine));
    chart->addSeries(m_pasture);
    chart->addSeries(m_residual);

    m_kg->setTitleText(QStringLiteral("kg MS"));
    m_kg->setLabelFormat(QStringLiteral("%.0f"));
    m_kg->setTickCount(TICKS);
    m_kgPerHa->setTitleText(QStringLiteral("kg MS/ha"));
    m_kgPerHa->setLabelFormat(QStringLiteral("%.0f"));
    m_kgPerHa->setTickCount(TICKS);
    chart->addAxis(m_months, Qt::AlignBottom);
    chart->addAxis(m_kg, Qt::AlignLeft);
    chart->addAxis(m_kgPerHa, Qt::AlignRight);
    bars->attachAxis(m_months);
    bars->attachAxis(m_kg);
    for (QLineSeries *line : {m_pasture, m_residual}) {
        line->attachAxis(m_months);
        line->attachAxis(m_kgPerHa);
    }
    setChart(chart);
}

void BudgetChart::setResult(const BudgetResult &result, double residual)
{
    const int n = static_cast<int>(result.months.size());
    QStringList categories;
    QList<qreal> growth;
    QList<qreal> need;
    QList<QPointF> pasture;
    double topKg = 0;
    double topKgPerHa = residual;
    for (int i = 0; i < n; ++i) {
        const BudgetMonth &m = result.months[static_cast<std::size_t>(i)];
        categories << shortMonth(m, n > 12);
        growth << m.growth;
        need << m.need;
        pasture << QPointF(i, m.pastureEnd);
        topKg = std::max({topKg, m.growth, m.need});
        topKgPerHa = std::max(topKgPerHa, m.pastureEnd);
    }
    if (m_months->categories() != categories)
        m_months->setCategories(categories);
    // One batch per set: replacing value by value lays the series out again
    // at each value.
    for (auto [set, values] : {std::pair{m_growth, &growth}, std::pair{m_need, &need}}) {
        set->remove(0, set->count());
        set->append(*values);
    }
    m_pasture->replace(pasture);
    // The residual spans the months from edge to edge.
    m_residual->replace(QList<QPointF>{QPointF(-0.5, residual), QPointF(n - 0.5, residual)});
    setTop(m_kg, topKg);
    setTop(m_kgPerHa, topKgPerHa);
}

void BudgetChart::resizeEvent(QResizeEvent *event)
{
    QChartView::resizeEvent(event);
    // A short chart has no room for six labels on its side: the axes keep
    // their round top and halve it instead.
    const int ticks = height() >= TALL ? TICKS : 3;
    for (QValueAxis *axis : {m_kg, m_kgPerHa}) {
        if (axis->tickCount() != ticks)
            axis->setTickCount(ticks);
    }
}

} // namespace tovel
