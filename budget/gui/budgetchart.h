#pragma once

#include "budget/core/feedbudget.h"

#include <QChartView>

class QBarCategoryAxis;
class QBarSet;
class QLineSeries;
class QValueAxis;

namespace tovel {

// The months of the feed budget in a chart: bars of the month's growth
// against the herd's need (kg DM, left axis) and a line of the pasture at
// each month's end against the residual (kg DM/ha, right axis).
class BudgetChart : public QChartView
{
    Q_OBJECT
public:
    explicit BudgetChart(QWidget *parent = nullptr);

    // Shows a new result; the series are updated in place.
    void setResult(const BudgetResult &result, double residual);

    // For tests: the figures drawn.
    QBarSet *growthBars() const { return m_growth; }
    QBarSet *needBars() const { return m_need; }
    QLineSeries *pastureLine() const { return m_pasture; }
    QLineSeries *residualLine() const { return m_residual; }
    QBarCategoryAxis *monthAxis() const { return m_months; }
    QValueAxis *kgAxis() const { return m_kg; }

    // Labels on each side, from 0 to the round top, and the height the
    // chart needs to show them all; a shorter one shows 0, half and the top.
    static constexpr int TICKS = 6;
    static constexpr int TALL = 230;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QBarSet *m_growth;
    QBarSet *m_need;
    QLineSeries *m_pasture;
    QLineSeries *m_residual;
    QBarCategoryAxis *m_months;
    QValueAxis *m_kg;
    QValueAxis *m_kgPerHa;
};

} // namespace tovel
