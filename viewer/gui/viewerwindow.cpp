#include "viewer/gui/viewerwindow.h"

#include "app/gui/helpchapter.h"
#include "app/gui/buttons.h"
#include "app/gui/pictures.h"
#include "app/gui/windowplacement.h"

#include <QBuffer>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPdfDocument>
#include <QPdfPageNavigator>
#include <QPdfView>
#include <QPushButton>
#include <QScrollBar>

#include <utility>

namespace tovel {

ViewerWindow::ViewerWindow(ViewerSettings settings)
    : QWidget(nullptr, Qt::Window), m_settings(std::move(settings))
{
    setObjectName(m_settings.windowName);
    setHelpChapter(this, QStringLiteral("Los visores de documentos"));
    setWindowTitle(m_settings.title);
    setWindowIcon(tovel::windowIcon(QStringLiteral("icono2")));
    // Created hidden and centred; the size given is the outer one.
    placeResizableWindow(this, QSize(outerWidth, outerHeight));

    m_buffer = new QBuffer(this);
    m_document = new QPdfDocument(this);
    m_view = new DocumentView(this);
    m_view->setObjectName(m_settings.controlName);
    m_view->setDocument(m_document);
    m_view->setGeometry(QRect(m_settings.controlPosition, QSize(100, 100)));

    m_failure = new QLabel(this);
    m_failure->setObjectName(m_settings.controlName + QStringLiteral("_Mensaje"));
    m_failure->setTextFormat(Qt::PlainText); // a path is never markup
    m_failure->setAlignment(Qt::AlignCenter);
    m_failure->setWordWrap(true);
    m_failure->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    m_failure->hide();

    for (const ViewerButton &button : m_settings.buttons) {
        QPushButton *pushButton =
            pictureButton(this, button.name, button.caption, button.picture, button.geometry);
        const auto action = button.action;
        connect(pushButton, &QPushButton::clicked, this, [this, action] {
            if (action)
                action(this);
        });
    }

    fitViewer();
}

bool ViewerWindow::loadDocument(const QString &path)
{
    // The document is read whole into memory: the viewer reads pages on
    // demand, and a file replaced or removed while the program runs must not
    // change what is on screen.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        showFailure(path, file.exists() ? Failure::Unreadable : Failure::Missing);
        return false;
    }
    m_buffer->close();
    m_buffer->setData(file.readAll());
    file.close();
    m_buffer->open(QIODevice::ReadOnly);
    m_document->load(m_buffer);
    if (m_document->status() != QPdfDocument::Status::Ready) {
        const QPdfDocument::Error error = m_document->error();
        showFailure(path, error == QPdfDocument::Error::IncorrectPassword
                                  || error == QPdfDocument::Error::UnsupportedSecurityScheme
                              ? Failure::Protected
                              : Failure::Damaged);
        return false;
    }
    m_view->readLinks(m_buffer->data());
    m_failure->hide();
    m_view->show();
    if (m_pendingPage > 0) {
        const int page = m_pendingPage;
        m_pendingPage = 0;
        showPage(page);
    }
    if (!m_pendingEntry.isEmpty())
        showOutlineEntry(std::exchange(m_pendingEntry, QString()));
    return true;
}

void ViewerWindow::showFailure(const QString &path, Failure failure)
{
    QString reason;
    switch (failure) {
    case Failure::Missing:
        reason = QStringLiteral("El archivo ya no está en esa ubicación.");
        break;
    case Failure::Unreadable:
        reason = QStringLiteral("El archivo no se pudo leer.");
        break;
    case Failure::Damaged:
        reason = QStringLiteral("El archivo está dañado o no es un documento PDF.");
        break;
    case Failure::Protected:
        reason = QStringLiteral("El documento está protegido y no se puede abrir.");
        break;
    }
    m_failure->setText(QStringLiteral("No se pudo abrir el documento:\n%1\n\n%2")
                           .arg(QDir::toNativeSeparators(path), reason));
    m_view->hide();
    m_failure->show();
}

void ViewerWindow::showPage(int page)
{
    if (page < 1)
        return;
    if (m_document->status() != QPdfDocument::Status::Ready) {
        m_pendingPage = page;
        return;
    }
    m_view->goToPage(page);
}

void ViewerWindow::showOutlineEntry(const QString &title)
{
    if (m_document->status() != QPdfDocument::Status::Ready) {
        m_pendingEntry = title;
        return;
    }
    m_view->goToOutlineEntry(title);
}

int ViewerWindow::currentPage() const
{
    if (m_document->status() != QPdfDocument::Status::Ready)
        return 0;
    return m_view->pageNavigator()->currentPage() + 1;
}

void ViewerWindow::restoreFromMinimised()
{
    setWindowState(windowState() & ~Qt::WindowMinimized);
}

void ViewerWindow::showInFront()
{
    // Hiding withdraws the window, and the window manager forgets a
    // maximised state the user gave it: ask for it again on the new map.
    const bool maximised = isMaximized();
    hide();
    if (!maximised) {
        show();
        return;
    }
    setWindowState(windowState() & ~Qt::WindowMaximized);
    showMaximized();
}

void ViewerWindow::takeFocus()
{
    raise();
    activateWindow();
}

void ViewerWindow::fitViewer()
{
    // The pages are scaled to the viewer's width, so a new size rescales the
    // whole document: keep the same place in it on screen, not the same
    // scroll offset, which would land on another page.
    QScrollBar *bar = m_view->verticalScrollBar();
    const int extent = bar->maximum() + bar->pageStep();
    const double place = extent > 0 ? double(bar->value()) / extent : 0.0;

    const QSize outer = frameGeometry().size();
    m_view->resize(qMax(0, outer.width() - viewerMargin), qMax(0, outer.height() - viewerMargin));
    m_failure->setGeometry(m_view->geometry());

    if (extent > 0 && m_view->isVisible())
        bar->setValue(qRound(place * (bar->maximum() + bar->pageStep())));
}

void ViewerWindow::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    if (m_settings.onPaint)
        m_settings.onPaint();
}

void ViewerWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (!isMinimized())
        fitViewer();
}

void ViewerWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) {
        if (isMinimized()) {
            if (m_settings.minimisedFlag)
                *m_settings.minimisedFlag = true;
        } else if (isMaximized()) {
            fitViewer();
        }
    }
}

void ViewerWindow::closeEvent(QCloseEvent *event)
{
    // The close box only hides: the document, its page and the window's
    // place stay for the next request.
    event->ignore();
    hide();
}

} // namespace tovel
