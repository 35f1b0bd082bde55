#pragma once

#include "viewer/gui/documentview.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QWidget>

#include <functional>

class QBuffer;
class QLabel;
class QPdfDocument;

namespace tovel {

class ViewerWindow;

// A picture button along the top of a viewer window.
struct ViewerButton
{
    QString name;
    QString caption;
    QString picture;
    QRect geometry; // column, row, width, height
    std::function<void(ViewerWindow *)> action;
};

// What tells the two viewer windows apart.
struct ViewerSettings
{
    QString windowName; // "Ventana_PDF"
    QString title;
    QString controlName;    // "Mostrar_PDF"
    QPoint controlPosition; // column, row of its top-left corner
    QList<ViewerButton> buttons;
    bool *minimisedFlag = nullptr; // set when the window is minimised
    std::function<void()> onPaint; // runs on every paint of the window
};

// A top-level window showing one PDF document, 700 x 500 outside, created
// hidden and centred. Its close box only hides it, so the document and the
// page shown stay for the run. The viewer control keeps its top-left corner
// and is always 100 pixels narrower and lower than the window's outer size.
class ViewerWindow : public QWidget
{
    Q_OBJECT
public:
    explicit ViewerWindow(ViewerSettings settings);

    DocumentView *view() const { return m_view; }
    QPdfDocument *document() const { return m_document; }
    // Shown in place of the document when it cannot be read.
    QLabel *failureMessage() const { return m_failure; }

    // Loads the document; when it cannot be read the window says why in
    // place of the blank view. Returns whether it loaded.
    bool loadDocument(const QString &path);
    // Shows a page counted from 1. Before the document is loaded the request
    // is kept and honoured once it is. Pages past the end go to the view as
    // they are; numbers below 1 ask for nothing.
    void showPage(int page);
    // Shows the heading of a line of the document's outline, by its title;
    // before the document is loaded, once it is.
    void showOutlineEntry(const QString &title);
    // The page shown, counted from 1 (0 before a document is shown).
    int currentPage() const;

    // Back from minimised to the state it had before.
    void restoreFromMinimised();
    // Hidden and shown again, which brings it in front of the others; a
    // window the user maximised comes back maximised.
    void showInFront();
    void takeFocus();

    static constexpr int outerWidth = 700;
    static constexpr int outerHeight = 500;
    static constexpr int viewerMargin = 100;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void fitViewer();
    enum class Failure { Missing, Unreadable, Damaged, Protected };
    void showFailure(const QString &path, Failure failure);

    ViewerSettings m_settings;
    QBuffer *m_buffer;
    QPdfDocument *m_document;
    DocumentView *m_view;
    QLabel *m_failure;
    int m_pendingPage = 0;
    QString m_pendingEntry;
};

} // namespace tovel
