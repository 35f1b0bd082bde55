#pragma once

#include "app/core/tableexport.h"
#include "schedule/core/grazingschedule.h"
#include "schedule/core/schedulesettings.h"

#include <QWidget>

#include <memory>

class QCheckBox;
class QComboBox;
class QDateTimeEdit;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QSpinBox;
class QStackedWidget;
class QTableView;
class QTimeEdit;

namespace tovel {

struct SeasonTable;

struct CalculationMode;
struct CalculationResult;
class ScheduleChartView;
class ScheduleMovesModel;

// "Calendario de pastoreo": the rotation of a computed rotational mode as
// dates, in a window of its own. The chart and the list of moves follow the
// settings at the top; the calendar goes out as an iCalendar or csv file.
//
//   auto *window = new ScheduleWindow(mode, &result, plan.schedule, this);
//   connect(window, &ScheduleWindow::settingsChanged, ...mark the plan modified...);
//   window->show();
//
// The window copies the stays it needs: `computed` may go away afterwards.
// A mode not computed, or with every stay 0, shows why instead of a chart.
class ScheduleWindow : public QWidget
{
    Q_OBJECT

public:
    // With `season`, the stays follow the months and each return is checked
    // for regrowth.
    ScheduleWindow(const CalculationMode &mode, const CalculationResult *computed,
                   const ScheduleSettings &settings, QWidget *parent = nullptr,
                   const SeasonTable *season = nullptr);
    ~ScheduleWindow() override;

    const ScheduleSettings &settings() const { return m_settings; }
    const GrazingSchedule &schedule() const { return *m_schedule; }
    ScheduleChartView *chart() const { return m_chart; }

    // Write the calendar; false after telling the user why, or when the user
    // cancelled (no file is left then). The first export gives the plan its
    // calendar id, and every export records what it sent (and so changes the
    // settings). A long export runs off the GUI thread with a progress
    // dialog; one of more than 50 MB asks first.
    bool exportCalendar(const QString &path);
    bool exportCsv(const QString &path);
    // The visits for a spreadsheet: csv in either format, or a workbook.
    bool exportTable(const QString &path, TableFormat format);
    // True while an export runs (the window must not be replaced meanwhile).
    bool isExporting() const { return m_exporting; }
    // "Imprimir": the chart on A4 landscape sheets, previewed, then printed.
    void print();

signals:
    // The user changed a setting, or an export gave the plan its calendar id.
    void settingsChanged(const tovel::ScheduleSettings &settings);
    // An export was written: the settings hold its calendar id and record,
    // which the plan keeps whether or not its other changes are saved.
    void calendarExported(const tovel::ScheduleSettings &settings);

private:
    void buildControls();
    QHBoxLayout *buildSettingsRow();
    QHBoxLayout *buildSummaryRow();
    QStackedWidget *buildChartAndMoves();
    QHBoxLayout *buildLegend();
    void connectControls();
    void showSettings();
    void readControls();
    void rebuild();
    void chooseCalendarFile();
    void chooseCsvFile();
    void reportFailure(const QString &error);

    RotationStays m_rotation;
    QString m_error; // the mode could not give a calendar
    ScheduleSettings m_settings;
    std::shared_ptr<const GrazingSchedule> m_schedule;

    QDateTimeEdit *m_start = nullptr;
    QSpinBox *m_days = nullptr;
    QCheckBox *m_fixedHourOn = nullptr;
    QTimeEdit *m_fixedHour = nullptr;
    QComboBox *m_zoom = nullptr;
    QLabel *m_summary = nullptr;
    QLabel *m_message = nullptr;
    QStackedWidget *m_stack = nullptr;
    ScheduleChartView *m_chart = nullptr;
    ScheduleMovesModel *m_moves = nullptr;
    QTableView *m_movesView = nullptr;
    QPushButton *m_print = nullptr;
    QPushButton *m_exportCalendar = nullptr;
    QPushButton *m_exportCsv = nullptr;
    bool m_showing = false;
    bool m_exporting = false;
};

} // namespace tovel
