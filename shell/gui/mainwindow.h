#pragma once

#include <QMainWindow>

class QLabel;
class QTabWidget;
class QTimer;

namespace tovel {

class PlanSession;

// The main window, Ventana_1: a fixed-size window with the tab control of the
// about page and the four calculator pages, and a status bar with the
// program's name, the start-up date and a clock. Closing it ends the program.
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit MainWindow(const QDate &startDate);

    QTabWidget *tabs() const { return m_tabs; }
    void updateClock();
    // Asked before the window closes; false keeps it open (plan: unsaved changes).
    // The plan session asks on closing whether unsaved plan changes are kept.
    void setPlanSession(PlanSession *session) { m_planSession = session; }
    PlanSession *planSession() const { return m_planSession; }

signals:
    // Emitted once, when the window is first shown.
    void initialised();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildStatusBar(const QDate &startDate);

    QTabWidget *m_tabs;
    QLabel *m_clock = nullptr;
    QTimer *m_clockTimer = nullptr;
    bool m_initialised = false;
    PlanSession *m_planSession = nullptr;
};

} // namespace tovel
