#include "viewer/gui/documentviewers.h"

#include "app/gui/programvalues.h"
#include "app/gui/toolkit.h"
#include "viewer/core/viewerflags.h"
#include "viewer/core/viewertexts.h"
#include "viewer/gui/viewerwindow.h"

#include <QFileInfo>
#include <QPointer>
#include <QWidget>

namespace tovel {

namespace {

// The viewer windows live for the run once made; the program never releases
// them (a guarded pointer only in case the toolkit is torn down first).
QPointer<ViewerWindow> articlesWindow;
QPointer<ViewerWindow> examplesWindow;
QPointer<ViewerWindow> manualWindow;

// True when the document exists; otherwise, when asked to show it, tells the
// user where it was looked for.
bool documentPresent(const QString &path, bool show, const char *title)
{
    if (QFileInfo(path).isFile())
        return true;
    if (show)
        MSGINFO(QString::fromUtf8(MISSING_DOCUMENT_TEXT) + path, QString::fromUtf8(title));
    return false;
}

QPointer<QWidget> focusReturn;

// A new viewer starts hidden and centred (as it is made), and the keyboard
// goes back to the main window's tabs.
void prepared()
{
    if (focusReturn)
        focusReturn->setFocus(Qt::OtherFocusReason);
}

void showErrata(ViewerWindow *window)
{
    MSGINFO(QString::fromUtf8(ERRATA_FIRST_PARAGRAPH) + QStringLiteral("\r\n\r\n")
                + QString::fromUtf8(ERRATA_SECOND_PARAGRAPH),
            QString::fromUtf8(ERRATA_TITLE));
    window->showPage(PAGE_ERRATA);
}

ViewerButton pageButton(const QString &name, int column, const QString &caption,
                        const QString &picture, int page)
{
    return {name, caption, picture, QRect(column, 5, 100, 40),
            [page](ViewerWindow *window) { window->showPage(page); }};
}

ViewerWindow *createArticlesWindow()
{
    ViewerSettings settings;
    settings.windowName = QStringLiteral("Ventana_PDF");
    settings.title = QString::fromUtf8(ARTICLES_WINDOW_TITLE);
    settings.controlName = QStringLiteral("Mostrar_PDF");
    settings.controlPosition = QPoint(50, 50);
    settings.buttons = {
        pageButton(QStringLiteral("Boton_PDF1"), 50, QStringLiteral("Parte I"),
                   QStringLiteral("parte1"), PAGE_PART_ONE),
        pageButton(QStringLiteral("Boton_PDF2"), 155, QStringLiteral("Parte II"),
                   QStringLiteral("parte2"), PAGE_PART_TWO),
        pageButton(QStringLiteral("Boton_PDF3"), 260, QStringLiteral("Parte III"),
                   QStringLiteral("parte3"), PAGE_PART_THREE),
        {QStringLiteral("Boton_PDF4"), QStringLiteral("Fe de Errata"), QStringLiteral("errata"),
         QRect(410, 5, 150, 40), showErrata},
    };
    settings.minimisedFlag = &viewerFlags().articlesMinimised;
    settings.onPaint = PAINT_PDF;
    return new ViewerWindow(std::move(settings));
}

ViewerWindow *createExamplesWindow()
{
    ViewerSettings settings;
    settings.windowName = QStringLiteral("Ventana_PDF2");
    settings.title = QString::fromUtf8(EXAMPLES_WINDOW_TITLE);
    settings.controlName = QStringLiteral("Mostrar_PDF2");
    settings.controlPosition = QPoint(50, 20);
    settings.minimisedFlag = &viewerFlags().examplesMinimised;
    settings.onPaint = PAINT_PDF2;
    return new ViewerWindow(std::move(settings));
}

ViewerWindow *createManualWindow()
{
    ViewerSettings settings;
    settings.windowName = QStringLiteral("Ventana_MANUAL");
    settings.title = QString::fromUtf8(MANUAL_WINDOW_TITLE);
    settings.controlName = QStringLiteral("Mostrar_MANUAL");
    settings.controlPosition = QPoint(50, 20);
    settings.minimisedFlag = &viewerFlags().manualMinimised;
    settings.onPaint = PAINT_MANUAL;
    return new ViewerWindow(std::move(settings));
}

} // namespace

void setViewerFocusReturn(QWidget *control)
{
    focusReturn = control;
}

void ABRIR_PDF(bool show)
{
    if (!documentPresent(programValues().ARCHIVO_PDF, show, ARTICLES_MISSING_TITLE))
        return;
    if (!articlesWindow) {
        articlesWindow = createArticlesWindow();
        prepared();
        return;
    }
    if (!show)
        return;
    ViewerFlags &flags = viewerFlags();
    if (flags.articlesMinimised) {
        flags.articlesMinimised = false;
        articlesWindow->restoreFromMinimised();
    }
    if (!flags.articlesMaximisedOnce) {
        flags.articlesMaximisedOnce = true;
        // Asked for before the window maps: asked for just after, it can
        // reach the window manager before the window is its own, and be lost.
        articlesWindow->setWindowState(articlesWindow->windowState() | Qt::WindowMaximized);
    }
    articlesWindow->showInFront();
    articlesWindow->takeFocus();
}

void ABRIR_PDF2(bool show, int page)
{
    if (!documentPresent(programValues().ARCHIVO_PDF2, show, EXAMPLES_MISSING_TITLE))
        return;
    if (!examplesWindow) {
        examplesWindow = createExamplesWindow();
        prepared();
        return;
    }
    if (!show)
        return;
    ViewerFlags &flags = viewerFlags();
    if (flags.examplesMinimised) {
        flags.examplesMinimised = false;
        examplesWindow->restoreFromMinimised();
    }
    // Asked before and after showing: a document loaded by this first
    // showing still opens at the page.
    examplesWindow->showPage(page);
    examplesWindow->showInFront();
    examplesWindow->showPage(page);
    examplesWindow->takeFocus();
}

void ABRIR_MANUAL(bool show, const QString &chapter)
{
    if (!documentPresent(programValues().ARCHIVO_MANUAL, show, MANUAL_MISSING_TITLE))
        return;
    if (!manualWindow) {
        manualWindow = createManualWindow();
        prepared();
    }
    // Help is asked for when it is needed: a manual added after start-up
    // opens on the first request, not the second.
    if (!show)
        return;
    ViewerFlags &flags = viewerFlags();
    if (flags.manualMinimised) {
        flags.manualMinimised = false;
        manualWindow->restoreFromMinimised();
    }
    manualWindow->showInFront();
    if (!chapter.isEmpty())
        manualWindow->showOutlineEntry(chapter);
    manualWindow->takeFocus();
}

void PAINT_PDF()
{
    ViewerFlags &flags = viewerFlags();
    if (flags.articlesLoaded || !articlesWindow)
        return;
    flags.articlesLoaded = true;
    articlesWindow->loadDocument(programValues().ARCHIVO_PDF);
}

void PAINT_PDF2()
{
    ViewerFlags &flags = viewerFlags();
    if (flags.examplesLoaded || !examplesWindow)
        return;
    flags.examplesLoaded = true;
    examplesWindow->loadDocument(programValues().ARCHIVO_PDF2);
}

} // namespace tovel

namespace tovel {

void PAINT_MANUAL()
{
    ViewerFlags &flags = viewerFlags();
    if (flags.manualLoaded || !manualWindow)
        return;
    flags.manualLoaded = true;
    manualWindow->loadDocument(programValues().ARCHIVO_MANUAL);
}

} // namespace tovel
