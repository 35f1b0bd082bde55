#include "shell/gui/manualpictures.h"

#include "app/core/programclock.h"
#include "app/core/runtimeerror.h"
#include "app/gui/programvalues.h"
#include "app/gui/sheetview.h"
#include "app/gui/toolkit.h"
#include "app/gui/windowplacement.h"
#include "budget/gui/budgetwindow.h"
#include "calc/core/calculation.h"
#include "calc/gui/calculatorpage.h"
#include "calc/gui/paddockeditor.h"
#include "plan/core/sampleplan.h"
#include "plan/gui/comparisonwindow.h"
#include "plan/gui/planningpage.h"
#include "plan/gui/plansectionwindows.h"
#include "plan/gui/plansession.h"
#include "schedule/gui/schedulewindow.h"
#include "shell/gui/mainwindow.h"
#include "shell/gui/startup.h"
#include "viewer/gui/documentviewers.h"

#include <QApplication>
#include <QDir>
#include <QDateTime>
#include <QElapsedTimer>
#include <QThread>
#include <QWindow>
#include <QMessageBox>
#include <QPainter>
#include <QTabWidget>

#include <memory>

namespace tovel {

namespace {

// Twice the size on the screen: sharp at print resolution and when zoomed.
constexpr qreal pictureScale = 2;

void settle()
{
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

// Drawn over white, without alpha: print queues rasterise a page holding
// transparency.
QImage pictureOf(QWidget *widget)
{
    settle();
    // A window is drawn at the size the program gives it: a screen too small
    // for it would cut its columns, and the picture would show less than the
    // window does.
    if (const auto *placement =
            widget->findChild<WindowPlacement *>(QString(), Qt::FindDirectChildrenOnly)) {
        const QMargins frame =
            widget->windowHandle() ? widget->windowHandle()->frameMargins() : QMargins();
        const QSize given = placement->outerSize().shrunkBy(frame);
        if (widget->isWindow() && widget->size() != given)
            throw RunTimeError(QStringLiteral("La ventana %1 se dibujaría de %2 × %3 px y el "
                                              "programa la abre de %4 × %5 px.")
                                   .arg(widget->objectName())
                                   .arg(widget->width())
                                   .arg(widget->height())
                                   .arg(given.width())
                                   .arg(given.height()));
    }
    QImage image(widget->size() * pictureScale, QImage::Format_RGB32);
    image.setDevicePixelRatio(pictureScale);
    image.fill(Qt::white);
    widget->render(&image);
    return image;
}

// A message box as the program shows it, with its title drawn above it (a
// window without a window manager has no title bar of its own).
QImage messagePicture(QMessageBox::Icon icon, const QString &title, const QString &text,
                      QMessageBox::StandardButtons buttons)
{
    QMessageBox box(icon, title,
                    QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")), buttons);
    box.setTextFormat(Qt::PlainText);
    box.show();
    const QImage body = pictureOf(&box);
    box.hide();
    const int bar = 26;
    QImage image(QSize(box.width(), box.height() + bar) * pictureScale, QImage::Format_RGB32);
    image.setDevicePixelRatio(pictureScale);
    image.fill(QColor(0xd8, 0xdc, 0xe2));
    QPainter painter(&image);
    painter.setFont(QFont(QStringLiteral("Arial"), 9, QFont::Bold));
    painter.drawText(QRect(10, 0, box.width() - 20, bar), Qt::AlignVCenter | Qt::AlignLeft,
                     title.isEmpty() ? QStringLiteral(" ") : title);
    painter.drawImage(QPoint(0, bar), body);
    painter.setPen(QColor(0x80, 0x80, 0x80));
    painter.drawRect(QRect(0, 0, box.width() - 1, box.height() + bar - 1));
    return image;
}

CalculatorPage *calculatorPage(QTabWidget *tabs, const QString &key)
{
    for (int i = 0; i < tabs->count(); ++i) {
        if (auto *page = qobject_cast<CalculatorPage *>(tabs->widget(i))) {
            if (page->info().key == key)
                return page;
        }
    }
    throw RunTimeError(QStringLiteral("No se encontró la página %1.").arg(key));
}

QImage tabPicture(MainWindow *window, QWidget *page)
{
    window->tabs()->setCurrentWidget(page);
    return pictureOf(window);
}

PlanningPage *planningPage(QTabWidget *tabs)
{
    for (int i = 0; i < tabs->count(); ++i) {
        if (auto *page = qobject_cast<PlanningPage *>(tabs->widget(i)))
            return page;
    }
    throw RunTimeError(QStringLiteral("No se encontró la página Planificación."));
}

// How much of the middle of a picture is ink: a PDF view whose page is not
// drawn yet shows a plain background there.
double inkInMiddle(const QImage &image)
{
    const QRect middle(image.width() / 4, image.height() / 4, image.width() / 2,
                       image.height() / 2);
    int ink = 0;
    for (int y = middle.top(); y <= middle.bottom(); y += 2) {
        for (int x = middle.left(); x <= middle.right(); x += 2)
            ink += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    }
    return ink / (middle.width() * middle.height() / 4.0);
}

// The PDF view draws its pages in the background: the picture is taken once
// the page shows, or after ten seconds as it is.
QImage documentPicture(QWidget *viewer)
{
    QElapsedTimer clock;
    clock.start();
    QImage image = pictureOf(viewer);
    while (inkInMiddle(image) < 0.005 && clock.elapsed() < 10000) {
        QApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(50);
        image = pictureOf(viewer);
    }
    // A last moment for the lines still being drawn.
    QApplication::processEvents(QEventLoop::AllEvents, 200);
    return pictureOf(viewer);
}

QMap<QString, QImage> drawPictures(const QString &examplesDocument)
{
    QMap<QString, QImage> pictures;
    // The windows show the sample plan's morning, never the moment the
    // manual is written: the same sources give the same pictures.
    const Plan plan = samplePlan();
    pinProgramClock(QDateTime(QDate::fromString(plan.identity.date, Qt::ISODate), QTime(9, 30)));
    std::unique_ptr<MainWindow> window(buildMainWindow());
    // The examples viewer shows the document given, whatever the current folder holds.
    if (!examplesDocument.isEmpty())
        programValues().ARCHIVO_PDF2 = examplesDocument;
    window->show();
    settle();
    QTabWidget *tabs = window->tabs();

    pictures.insert(QStringLiteral("principal"), tabPicture(window.get(), tabs->widget(0)));

    // Every page with its worked example typed in and computed, as a plan
    // that holds them shows them.
    PlanSession *session = window->planSession();
    session->screen().apply(plan);

    CalculatorPage *nof = calculatorPage(tabs, QStringLiteral("NOF"));
    pictures.insert(QStringLiteral("pagina-nof"), tabPicture(window.get(), nof));
    CalculatorPage *hours = calculatorPage(tabs, QStringLiteral("HORAS"));
    pictures.insert(QStringLiteral("pagina-horas"), tabPicture(window.get(), hours));
    CalculatorPage *strips = calculatorPage(tabs, QStringLiteral("FRANJA"));
    pictures.insert(QStringLiteral("pagina-franjas"), tabPicture(window.get(), strips));
    CalculatorPage *rotation = calculatorPage(tabs, QStringLiteral("ROTATIVO"));
    pictures.insert(QStringLiteral("pagina-rotativo"), tabPicture(window.get(), rotation));
    // The window keeps its size and the result sheet scrolls: the same page
    // again with the sheet scrolled down to the stay in every paddock.
    SheetView *rotationResults = rotation->resultSheet(rotation->selectedPosition());
    rotationResults->scrollToBottom();
    pictures.insert(QStringLiteral("pagina-rotativo-permanencias"), pictureOf(window.get()));
    rotationResults->scrollToTop();

    {
        PaddockTable table = plan.differentPaddocks;
        double valorCambios = 0;
        PaddockEditor editor(PaddockEditorKind::Diferente, table, valorCambios, window.get());
        editor.show();
        pictures.insert(QStringLiteral("editor-parcelas"), pictureOf(&editor));
        editor.hide();
    }

    PlanningPage *planning = planningPage(tabs);
    planning->setIdentity(plan.identity);
    // A sample folder, not the home of whoever writes the manual.
    const QString folder = QStringLiteral("/home/asesor/Planes/");
    planning->setRecentPlans({folder + QStringLiteral("La Esperanza 2026.tovel"),
                              folder + QStringLiteral("La Esperanza 2025.tovel"),
                              folder + QStringLiteral("El Ombú - recría.tovel")});
    planning->setPlanFile(folder + QStringLiteral("La Esperanza 2026.tovel"));
    pictures.insert(QStringLiteral("planificacion"), tabPicture(window.get(), planning));

    {
        // Last season: the same farm with fewer, lighter animals.
        Plan last = plan;
        last.identity.date = QStringLiteral("2025-07-01");
        for (auto &values : last.inputs) {
            if (!values.empty())
                values[0] = qRound(values[0] * 0.9);
        }
        ComparisonWindow comparison(plan, QStringLiteral("La Esperanza 2026.tovel"), last,
                                    QStringLiteral("La Esperanza 2025.tovel"), nullptr);
        comparison.show();
        pictures.insert(QStringLiteral("comparacion"), pictureOf(&comparison));
        comparison.hide();
    }

    PlanSectionWindows *sections = session->sectionWindows();
    sections->setSections(samplePlanSections());
    sections->showBudget();
    if (!sections->budgetWindow())
        throw RunTimeError(QStringLiteral("No se pudo abrir el balance forrajero."));
    pictures.insert(QStringLiteral("balance"), pictureOf(sections->budgetWindow()));
    sections->budgetWindow()->hide();
    sections->showCalendar();
    if (!sections->calendarWindow())
        throw RunTimeError(QStringLiteral("No se pudo abrir el calendario de pastoreo."));
    pictures.insert(QStringLiteral("calendario"), pictureOf(sections->calendarWindow()));
    sections->calendarWindow()->close();

    if (!examplesDocument.isEmpty()) {
        ABRIR_PDF2(true, 8);
        QWidget *viewer = findWindow(QStringLiteral("Ventana_PDF2"));
        if (!viewer || !viewer->isVisible())
            throw RunTimeError(QStringLiteral("No se pudo abrir el visor de los ejemplos."));
        pictures.insert(QStringLiteral("visor"), documentPicture(viewer));
        viewer->hide();
    }

    const CalculationWarning zero = zeroInputWarning();
    pictures.insert(
        QStringLiteral("mensaje-cero"),
        messagePicture(QMessageBox::Information, zero.title, zero.text, QMessageBox::Ok));
    window->hide();
    return pictures;
}

} // namespace

void prepareManualApplication(QApplication &app)
{
    prepareApplication(app, 0);
}

QMap<QString, QImage> manualPictures(const QString &examplesDocument, QString *error)
{
    try {
        return drawPictures(examplesDocument);
    } catch (const RunTimeError &e) {
        if (error)
            *error = e.message();
    } catch (const std::exception &e) {
        if (error)
            *error = QString::fromLocal8Bit(e.what());
    }
    return {};
}

} // namespace tovel
