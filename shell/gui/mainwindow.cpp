#include "shell/gui/mainwindow.h"

#include "app/core/programclock.h"
#include "app/gui/helpchapter.h"
#include "app/gui/programvalues.h"
#include "app/gui/labels.h"
#include "app/gui/pictures.h"
#include "app/gui/statusbar.h"
#include "app/gui/toolkit.h"
#include "app/gui/windowplacement.h"
#include "plan/gui/plansession.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDate>
#include <QLabel>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTime>
#include <QTimer>

namespace tovel {

namespace {

constexpr int windowWidth = 795;
constexpr int windowHeight = 595;
constexpr int clockWidth = 70;

} // namespace

MainWindow::MainWindow(const QDate &startDate)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                               | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                               | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("Ventana_1"));
    // The about page and anything else without a chapter of its own.
    setHelpChapter(this, QStringLiteral("Puesta en marcha e instalación"));
    setWindowTitle(QStringLiteral("Marvesta"));
    setWindowIcon(tovel::windowIcon(QStringLiteral("icono1")));
    // The window's size is its outer size, frame included.
    placeFixedWindow(this, QSize(windowWidth, windowHeight));

    auto *central = new QWidget(this);
    central->setObjectName(QStringLiteral("client"));
    setCentralWidget(central);

    m_tabs = new QTabWidget(central);
    m_tabs->setObjectName(QStringLiteral("Tab_1"));
    m_tabs->setGeometry(10, 10, 775, 520);
    m_tabs->setDocumentMode(false);
    m_tabs->tabBar()->setFont(toolkitFont(10));
    m_tabs->tabBar()->setExpanding(false);
    m_tabs->setUsesScrollButtons(false);

    buildStatusBar(startDate);
}

void MainWindow::buildStatusBar(const QDate &startDate)
{
    auto *bar = new StatusBar(this);
    bar->setFont(toolkitFont(9));
    setStatusBar(bar);

    const QString dateFormat = QString::fromLatin1(DATE_FORMAT);
    // The date item is wider when the year is written with four digits.
    const bool longYear = dateFormat.startsWith(QLatin1String("yyyy"), Qt::CaseInsensitive)
                          || dateFormat.endsWith(QLatin1String("yyyy"), Qt::CaseInsensitive);
    const int dateWidth = longYear ? 90 : 70;

    bar->addItem(QStringLiteral("StatusItem1"), QStringLiteral(" TOVEL - Marvesta"),
                 windowWidth - dateWidth - clockWidth);
    bar->addItem(QStringLiteral("StatusItem2"), startDate.toString(dateFormat), dateWidth);
    m_clock = bar->addItem(QStringLiteral("StatusItem3"), QString(), clockWidth);
    m_clock->setToolTip(QStringLiteral("Clock"));
    updateClock();

    m_clockTimer = new QTimer(this);
    m_clockTimer->setObjectName(QStringLiteral("StatusTimer"));
    m_clockTimer->setInterval(1000);
    connect(m_clockTimer, &QTimer::timeout, this, &MainWindow::updateClock);
    m_clockTimer->start();
}

void MainWindow::updateClock()
{
    m_clock->setText(programNow().time().toString(QStringLiteral("HH:mm:ss")));
}

void MainWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (!m_initialised) {
        m_initialised = true;
        emit initialised();
    }
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // Closing asks nothing and ends the program, unless an opened plan has
    // unsaved changes and the user cancels.
    if (m_planSession && !m_planSession->mayClose()) {
        event->ignore();
        return;
    }
    event->accept();
    QApplication::closeAllWindows();
    QCoreApplication::exit(0);
}

} // namespace tovel
