// The document viewers' own controls on a document with an outline: zoom,
// going to a page, searching with hits drawn over the page, the outline
// beside the page, and printing the document.

#include "cupspdfqueue.h"
#include "modalanswers.h"
#include "printdialoganswer.h"
#include "smalldisk.h"

#include "pdf/pdfoutline.h"
#include "viewer/core/pagestack.h"
#include "viewer/core/zoomsteps.h"
#include "viewer/gui/documentprint.h"
#include "viewer/gui/documentview.h"
#include "viewer/gui/viewertoolbar.h"
#include "viewer/gui/viewerwindow.h"

#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPageSize>
#include <QPainter>
#include <QPdfBookmarkModel>
#include <QPdfDocument>
#include <QPdfPageNavigator>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTimer>
#include <QScreen>
#include <QScrollBar>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeView>
#include <QWheelEvent>

#include <memory>

using namespace tovel;

namespace {

constexpr int documentPages = 6;
// Pages (from 1) that hold the searched word, once each.
const QList<int> wordPages{2, 4, 5};

// Where the black square of a page stands across the top margin.
int markLeftMm(int page)
{
    return 20 + page * 25;
}

// Six A4 pages of plain text in 11 pt, 20 mm margins, as the program's own
// documents; "rotativo" on pages 2, 4 and 5.
QByteArray writtenDocument()
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(300);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setTitle(QStringLiteral("Documento de prueba"));
        QPainter painter(&writer);
        const double mm = 300 / 25.4;
        QFont heading(QStringLiteral("Liberation Serif"));
        heading.setPointSizeF(16);
        QFont body(QStringLiteral("Liberation Serif"));
        body.setPointSizeF(11);
        for (int page = 1; page <= documentPages; ++page) {
            if (page > 1)
                writer.newPage();
            // A mark that tells the page from the others on paper.
            painter.fillRect(QRectF(markLeftMm(page) * mm, 8 * mm, 10 * mm, 10 * mm), Qt::black);
            painter.setFont(heading);
            painter.drawText(QPointF(20 * mm, 30 * mm), QStringLiteral("Capítulo %1").arg(page));
            painter.setFont(body);
            for (int line = 0; line < 30; ++line) {
                QString text = QStringLiteral("Línea %1 de la página %2: carga y oferta.")
                                   .arg(line + 1)
                                   .arg(page);
                if (line == 12 && wordPages.contains(page))
                    text = QStringLiteral("Aquí se explica el pastoreo rotativo de la página %1.")
                               .arg(page);
                painter.drawText(QPointF(20 * mm, (45 + line * 7) * mm), text);
            }
            // Rules across the text's width: it ends 20 mm from the right edge.
            painter.setPen(QPen(Qt::black, 0.6 * mm));
            painter.drawLine(QPointF(20 * mm, 36 * mm), QPointF(190 * mm, 36 * mm));
            painter.drawLine(QPointF(20 * mm, 260 * mm), QPointF(190 * mm, 260 * mm));
            painter.setPen(QPen(Qt::black));
        }
    }
    return bytes;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

ViewerSettings settingsFor(const QString &window)
{
    ViewerSettings settings;
    settings.windowName = window;
    settings.title = QStringLiteral("TOVEL - Prueba");
    settings.controlName = QStringLiteral("Mostrar_Prueba");
    settings.controlPosition = QPoint(50, 20);
    return settings;
}

template <typename T> T *part(QWidget *window, const QString &name)
{
    return window->findChild<T *>(name);
}

double pixelsPerPoint()
{
    return QGuiApplication::primaryScreen()->logicalDotsPerInch() / 72.0;
}

// Pixels that look like the hit colour drawn over white paper or ink.
bool highlighted(const QColor &c)
{
    return c.red() > 150 && c.blue() < 170 && c.red() - c.blue() > 60;
}

// Letters under the hit colour: darker than the tinted paper.
bool dark(const QColor &c)
{
    return c.lightness() < 150;
}

} // namespace

class ViewerToolsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void defaultZoomReadsAndControlsFit();
    void pagesStandWhereTheViewDrawsThem();
    void zoomByKeysWheelAndBox();
    void fitWidthAndWholePage();
    void goToPageAndIndicator();
    void searchDrawsHitsAndMovesBetweenThem();
    void outlineBesideThePage();
    void noOutlineNoPanel();
    void printToFile();
    void printToFileOnAFullDisk_data();
    void printToFileOnAFullDisk();
    void printCancelledPrintsNothing();
    void printDialogLeavesTheViewerUsable();
    void printChosenPagesOnly();
    void printerThatRefusesIsReported();
    void printOnACupsQueue();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_withOutline;
    QString m_withoutOutline;
    std::unique_ptr<ViewerWindow> m_window;
    std::unique_ptr<ModalAnswers> m_answers;

    DocumentView *view() const { return m_window->view(); }
    void open(const QString &path);
};

void ViewerToolsTest::initTestCase()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    const QByteArray plain = writtenDocument();
    m_withoutOutline = m_dir->filePath(QStringLiteral("sin_indice.pdf"));
    QVERIFY(writeFile(m_withoutOutline, plain));

    PdfNavigation navigation;
    navigation.outline = {{QStringLiteral("Parte I"), 1, 1, 0},
                          {QStringLiteral("Oferta de forraje"), 2, 2, 400},
                          {QStringLiteral("Parte II"), 4, 1, 0},
                          {QStringLiteral("Pastoreo rotativo"), 5, 2, 0}};
    QString error;
    const QByteArray outlined = addPdfNavigation(plain, navigation, &error);
    QVERIFY2(!outlined.isEmpty(), qPrintable(error));
    m_withOutline = m_dir->filePath(QStringLiteral("con_indice.pdf"));
    QVERIFY(writeFile(m_withOutline, outlined));
}

void ViewerToolsTest::init()
{
    m_answers = std::make_unique<ModalAnswers>();
    open(m_withOutline);
}

void ViewerToolsTest::cleanup()
{
    m_window.reset();
    m_answers.reset();
}

void ViewerToolsTest::open(const QString &path)
{
    m_window = std::make_unique<ViewerWindow>(settingsFor(QStringLiteral("Ventana_Prueba")));
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    QVERIFY(m_window->loadDocument(path));
    QTRY_VERIFY(view()->document()->status() == QPdfDocument::Status::Ready);
    QCOMPARE(m_window->frameGeometry().size(), QSize(700, 500));
}

void ViewerToolsTest::defaultZoomReadsAndControlsFit()
{
    // The printed text, not the paper, fills the width: 11 pt letters are
    // drawn larger than with the paper's width fitted.
    QCOMPARE(view()->fit(), DocumentView::Fit::Automatic);
    const double paperFit = (view()->viewport()->width() - 12) / (595.0 * pixelsPerPoint());
    QVERIFY2(view()->zoomFactor() > paperFit * 1.15,
             qPrintable(QStringLiteral("%1 against %2").arg(view()->zoomFactor()).arg(paperFit)));
    QVERIFY(11 * pixelsPerPoint() * view()->zoomFactor() >= 12);
    // ... and the text's left edge (20 mm in) is at the view's left.
    const QRect page = view()->pageRect(0);
    const double textLeft = page.left() + 20 / 25.4 * 72 * page.width() / 595.0;
    QVERIFY2(textLeft >= 0 && textLeft < 20, qPrintable(QString::number(textLeft)));
    // The text's right end (190 mm) is in view too.
    const double textRight = page.left() + 190 / 25.4 * 72 * page.width() / 595.0;
    QVERIFY2(textRight <= view()->viewport()->width(), qPrintable(QString::number(textRight)));

    // Every control of the toolbar is whole and inside the viewer control.
    ViewerToolbar *bar = view()->toolbar();
    QVERIFY(bar->isVisible());
    QVERIFY(view()->rect().contains(bar->geometry()));
    const QList<QWidget *> controls =
        bar->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(controls.size() >= 10);
    for (QWidget *control : controls) {
        if (!control->isVisible())
            continue;
        QVERIFY2(bar->rect().contains(control->geometry()), qPrintable(control->objectName()));
        QVERIFY2(control->width() >= control->minimumSizeHint().width()
                     || control->minimumSizeHint().width() <= 0,
                 qPrintable(control->objectName()));
    }
    QCOMPARE(part<QComboBox>(m_window.get(), QStringLiteral("Combo_Zoom"))->currentText(),
             QStringLiteral("Automático"));
    QCOMPARE(part<QLabel>(m_window.get(), QStringLiteral("Label_Paginas"))->text(),
             QStringLiteral("de 6"));

    // Page jumps still land on the page asked for, at its top.
    m_window->showPage(4);
    QCOMPARE(m_window->currentPage(), 4);
    QVERIFY(qAbs(view()->pageRect(3).top() - view()->documentMargins().top()) <= 1);
    // Asked again after scrolling within the same page, it comes back to its top.
    view()->verticalScrollBar()->setValue(view()->verticalScrollBar()->value() + 200);
    QCOMPARE(m_window->currentPage(), 4);
    m_window->showPage(4);
    QVERIFY(qAbs(view()->pageRect(3).top() - view()->documentMargins().top()) <= 1);
}

void ViewerToolsTest::pagesStandWhereTheViewDrawsThem()
{
    // The hits are drawn where the view's own layout has its pages: the
    // scroll ranges it sets agree with the computed stack at any zoom.
    for (double zoom : {0.5, 1.0, 1.75}) {
        view()->setZoom(zoom);
        const QList<QRect> pages = stackPages(QList<QSizeF>(documentPages, QSizeF(595, 842)),
                                              pixelsPerPoint(), zoom, view()->viewport()->width(),
                                              view()->documentMargins(), view()->pageSpacing());
        const QScrollBar *vertical = view()->verticalScrollBar();
        const int contentHeight = vertical->maximum() + vertical->pageStep();
        QVERIFY2(
            qAbs(contentHeight - (pages.last().bottom() + 1 + view()->documentMargins().bottom()))
                <= view()->pageSpacing() + 1,
            qPrintable(QStringLiteral("%1: %2").arg(zoom).arg(contentHeight)));
        const QScrollBar *horizontal = view()->horizontalScrollBar();
        const int contentWidth = pages.first().width() + 12;
        if (contentWidth > view()->viewport()->width())
            QCOMPARE(horizontal->maximum() + horizontal->pageStep(), contentWidth);
        else
            QCOMPARE(horizontal->maximum(), 0);
    }
    // And the paper drawn is white where the stack puts the page, grey beside it.
    view()->setZoom(0.5);
    view()->viewport()->repaint();
    QTRY_VERIFY([&] {
        const QImage shot = view()->viewport()->grab().toImage();
        const QRect page = view()->pageRect(0);
        return shot.pixelColor(page.left() + 2, page.top() + 2) == QColor(Qt::white)
               && shot.pixelColor(page.left() - 3, page.top() + 2) != QColor(Qt::white)
               && shot.pixelColor(page.right() + 3, page.top() + 2) != QColor(Qt::white);
    }());
}

void ViewerToolsTest::zoomByKeysWheelAndBox()
{
    m_window->showPage(3);
    view()->setZoom(1.0);
    QCOMPARE(m_window->currentPage(), 3);
    auto *box = part<QComboBox>(m_window.get(), QStringLiteral("Combo_Zoom"));
    QCOMPARE(box->currentText(), QStringLiteral("100 %"));

    QTest::keyClick(m_window.get(), Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(view()->zoomFactor(), 1.1);
    QCOMPARE(box->currentText(), QStringLiteral("110 %"));
    QTest::keyClick(m_window.get(), Qt::Key_Minus, Qt::ControlModifier);
    QTest::keyClick(m_window.get(), Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(view()->zoomFactor(), 0.9);
    // Zooming keeps the page in view.
    QCOMPARE(m_window->currentPage(), 3);

    // Ctrl + wheel zooms; the wheel alone scrolls.
    const QPoint centre = view()->viewport()->rect().center();
    QWheelEvent up(centre, view()->viewport()->mapToGlobal(centre), QPoint(), QPoint(0, 120),
                   Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(view()->viewport(), &up);
    QCOMPARE(view()->zoomFactor(), 1.0);
    const int before = view()->verticalScrollBar()->value();
    QWheelEvent down(centre, view()->viewport()->mapToGlobal(centre), QPoint(), QPoint(0, -120),
                     Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(view()->viewport(), &down);
    QCOMPARE(view()->zoomFactor(), 1.0);
    QVERIFY(view()->verticalScrollBar()->value() > before);

    // The buttons step too, and stop at the ends.
    auto *in = part<QToolButton>(m_window.get(), QStringLiteral("Boton_Acercar"));
    for (int i = 0; i < 20; ++i)
        in->click();
    QCOMPARE(view()->zoomFactor(), MAX_ZOOM);
    part<QToolButton>(m_window.get(), QStringLiteral("Boton_Alejar"))->click();
    QCOMPARE(view()->zoomFactor(), 3.0);

    // A percentage typed in the box; something else puts back what is in force.
    box->lineEdit()->selectAll();
    QTest::keyClicks(box->lineEdit(), QStringLiteral("150"));
    QTest::keyClick(box->lineEdit(), Qt::Key_Return);
    QCOMPARE(view()->zoomFactor(), 1.5);
    QCOMPARE(box->currentText(), QStringLiteral("150 %"));
    box->lineEdit()->selectAll();
    QTest::keyClicks(box->lineEdit(), QStringLiteral("grande"));
    QTest::keyClick(box->lineEdit(), Qt::Key_Return);
    QCOMPARE(view()->zoomFactor(), 1.5);
    QCOMPARE(box->currentText(), QStringLiteral("150 %"));

    // Ctrl+0 goes back to the automatic fit.
    QTest::keyClick(m_window.get(), Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(view()->fit(), DocumentView::Fit::Automatic);
    QCOMPARE(box->currentText(), QStringLiteral("Automático"));
}

void ViewerToolsTest::fitWidthAndWholePage()
{
    auto *box = part<QComboBox>(m_window.get(), QStringLiteral("Combo_Zoom"));
    const int widthEntry = box->findText(QStringLiteral("Ancho de página"));
    const int pageEntry = box->findText(QStringLiteral("Página entera"));
    QVERIFY(widthEntry > 0 && pageEntry > 0);

    box->setCurrentIndex(widthEntry);
    emit box->activated(widthEntry);
    QCOMPARE(view()->fit(), DocumentView::Fit::Width);
    QRect page = view()->pageRect(0);
    const int room = view()->viewport()->width() - 12;
    QVERIFY2(page.width() <= room && page.width() >= room - 2,
             qPrintable(QStringLiteral("%1 in %2").arg(page.width()).arg(room)));
    QCOMPARE(view()->horizontalScrollBar()->maximum(), 0);

    // The fit follows the window's size.
    view()->setOutlineShown(false);
    m_window->resize(m_window->size() + QSize(200, 0));
    QTRY_VERIFY(view()->pageRect(0).width() > page.width() + 150);

    box->setCurrentIndex(pageEntry);
    emit box->activated(pageEntry);
    QCOMPARE(view()->fit(), DocumentView::Fit::Page);
    m_window->showPage(2);
    page = view()->pageRect(1);
    QVERIFY(page.top() >= 0);
    QVERIFY2(page.bottom() < view()->viewport()->height(),
             qPrintable(
                 QStringLiteral("%1 in %2").arg(page.bottom()).arg(view()->viewport()->height())));
    QVERIFY(page.height() >= view()->viewport()->height() - 20);
}

void ViewerToolsTest::goToPageAndIndicator()
{
    auto *pageBox = part<QSpinBox>(m_window.get(), QStringLiteral("Spin_Pagina"));
    QVERIFY(pageBox);
    QCOMPARE(pageBox->maximum(), documentPages);
    QCOMPARE(pageBox->value(), 1);

    pageBox->selectAll();
    QTest::keyClicks(pageBox, QStringLiteral("5"));
    QTest::keyClick(pageBox, Qt::Key_Return);
    QCOMPARE(m_window->currentPage(), 5);
    QVERIFY(qAbs(view()->pageRect(4).top() - view()->documentMargins().top()) <= 1);

    // The indicator follows the page jumps and the scrolling.
    m_window->showPage(2);
    QTRY_COMPARE(pageBox->value(), 2);
    view()->verticalScrollBar()->setValue(view()->verticalScrollBar()->maximum());
    QTRY_COMPARE(pageBox->value(), documentPages);

    // Beyond the last page the box stays at the last.
    pageBox->selectAll();
    QTest::keyClicks(pageBox, QStringLiteral("9"));
    QTest::keyClick(pageBox, Qt::Key_Return);
    QVERIFY(pageBox->value() <= documentPages);
}

void ViewerToolsTest::searchDrawsHitsAndMovesBetweenThem()
{
    auto *field = part<QLineEdit>(m_window.get(), QStringLiteral("Texto_Buscar"));
    auto *hits = part<QLabel>(m_window.get(), QStringLiteral("Label_Resultados"));
    QVERIFY(field && hits);

    QTest::keyClick(m_window.get(), Qt::Key_F, Qt::ControlModifier);
    QTRY_VERIFY(field->hasFocus());
    QTest::keyClicks(field, QStringLiteral("rotativo"));
    QTRY_COMPARE(view()->hitCount(), int(wordPages.size()));
    // The first hit is shown at once, on its page.
    QTRY_COMPARE(view()->currentHit(), 0);
    QCOMPARE(hits->text(), QStringLiteral("1 de 3"));
    QCOMPARE(m_window->currentPage(), wordPages[0]);

    // The hit is drawn over the word: tinted paper, and ink inside it.
    QRectF bounds;
    for (const QRectF &rect : view()->hitRects(wordPages[0] - 1))
        bounds |= rect;
    const QRect hit = bounds.toAlignedRect();
    QVERIFY(view()->viewport()->rect().contains(hit));
    QTRY_VERIFY([&] {
        const QImage shot = view()->viewport()->grab().toImage();
        int tinted = 0;
        int ink = 0;
        for (int y = hit.top() + 1; y < hit.bottom(); ++y) {
            for (int x = hit.left() + 1; x < hit.right(); ++x) {
                const QColor c = shot.pixelColor(x, y);
                tinted += highlighted(c);
                ink += dark(c);
            }
        }
        // Just above the hit (a blank between lines) the paper is plain.
        const QColor above = shot.pixelColor(hit.center().x(), hit.top() - 6);
        return tinted > hit.width() * hit.height() / 3 && ink > 15 && !highlighted(above);
    }());

    // F3 and the buttons go from hit to hit, round the end.
    QTest::keyClick(m_window.get(), Qt::Key_F3);
    QCOMPARE(view()->currentHit(), 1);
    QCOMPARE(hits->text(), QStringLiteral("2 de 3"));
    QCOMPARE(m_window->currentPage(), wordPages[1]);
    part<QToolButton>(m_window.get(), QStringLiteral("Boton_Buscar_Siguiente"))->click();
    part<QToolButton>(m_window.get(), QStringLiteral("Boton_Buscar_Siguiente"))->click();
    QCOMPARE(view()->currentHit(), 0);
    QCOMPARE(m_window->currentPage(), wordPages[0]);
    QTest::keyClick(m_window.get(), Qt::Key_F3, Qt::ShiftModifier);
    QCOMPARE(view()->currentHit(), 2);
    QCOMPARE(m_window->currentPage(), wordPages[2]);
    QCOMPARE(hits->text(), QStringLiteral("3 de 3"));

    // Nothing found says so; an empty field clears the hits.
    field->clear();
    QTest::keyClicks(field, QStringLiteral("inexistente"));
    QTRY_COMPARE(hits->text(), QStringLiteral("Sin resultados"));
    QCOMPARE(view()->hitCount(), 0);
    QVERIFY(
        !part<QToolButton>(m_window.get(), QStringLiteral("Boton_Buscar_Siguiente"))->isEnabled());
    field->clear();
    QCOMPARE(hits->text(), QString());
    QVERIFY(view()->hitRects(wordPages[2] - 1).isEmpty());

    // Escape in the field ends a search.
    QTest::keyClicks(field, QStringLiteral("rotativo"));
    QTRY_COMPARE(view()->hitCount(), int(wordPages.size()));
    QTest::keyClick(field, Qt::Key_Escape);
    QCOMPARE(field->text(), QString());
    QCOMPARE(view()->hitCount(), 0);
    QCOMPARE(hits->text(), QString());
}

void ViewerToolsTest::outlineBesideThePage()
{
    auto *outlineButton = part<QToolButton>(m_window.get(), QStringLiteral("Boton_Indice"));
    auto *tree = part<QTreeView>(m_window.get(), QStringLiteral("Arbol_Indice"));
    QVERIFY(outlineButton && tree);
    QTRY_VERIFY(outlineButton->isEnabled());
    // At the window's first size the page has the whole width.
    QVERIFY(!tree->isVisible());
    QVERIFY(!outlineButton->isChecked());
    const int fullWidth = view()->viewport()->width();

    outlineButton->click();
    QVERIFY(tree->isVisible());
    QCOMPARE(view()->viewport()->width(), fullWidth - DocumentView::outlineWidth);
    QVERIFY(tree->geometry().right() < view()->viewport()->geometry().left());
    QVERIFY(view()->rect().contains(tree->geometry()));

    // Its lines, nested as written.
    QAbstractItemModel *model = tree->model();
    QCOMPARE(model->rowCount(), 2);
    const QModelIndex partOne = model->index(0, 0);
    QCOMPARE(partOne.data(int(QPdfBookmarkModel::Role::Title)).toString(),
             QStringLiteral("Parte I"));
    QCOMPARE(model->rowCount(partOne), 1);
    const QModelIndex supply = model->index(0, 0, partOne);
    QCOMPARE(supply.data(int(QPdfBookmarkModel::Role::Title)).toString(),
             QStringLiteral("Oferta de forraje"));
    QVERIFY(tree->isExpanded(partOne));

    // A line takes the page to its place.
    const QModelIndex partTwo = model->index(1, 0);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualRect(partTwo).center());
    QCOMPARE(m_window->currentPage(), 4);
    QVERIFY(qAbs(view()->pageRect(3).top() - view()->documentMargins().top()) <= 1);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualRect(supply).center());
    QCOMPARE(m_window->currentPage(), 2);
    // 400 points down page 2.
    const QRect page = view()->pageRect(1);
    const int landed = qRound(-page.top() / (page.height() / 842.0));
    QVERIFY2(qAbs(landed - 400) <= 3, qPrintable(QString::number(landed)));

    outlineButton->click();
    QVERIFY(!tree->isVisible());
    QCOMPARE(view()->viewport()->width(), fullWidth);

    // A window wide enough shows it of itself.
    open(m_withOutline);
    m_window->resize(1000, 700);
    QTRY_VERIFY(view()->outlineTree()->isVisible());
    QVERIFY(part<QToolButton>(m_window.get(), QStringLiteral("Boton_Indice"))->isChecked());
}

void ViewerToolsTest::noOutlineNoPanel()
{
    open(m_withoutOutline);
    m_window->resize(1000, 700);
    QTRY_VERIFY(view()->viewport()->width() > 800);
    QVERIFY(!part<QToolButton>(m_window.get(), QStringLiteral("Boton_Indice"))->isEnabled());
    QVERIFY(!view()->outlineTree()->isVisible());
    QCOMPARE(view()->viewport()->geometry().left(), view()->frameWidth());
}

void ViewerToolsTest::printToFile()
{
    const QString path = m_dir->filePath(QStringLiteral("impreso.pdf"));
    QFile::remove(path);
    PrintDialogAnswer answer(PrintDialogAnswer::Action::PrintToFile, path);
    QTest::keyClick(m_window.get(), Qt::Key_P, Qt::ControlModifier);
    QVERIFY2(answer.problem().isEmpty(), qPrintable(answer.problem()));
    QVERIFY(answer.answered());

    QPdfDocument printed;
    printed.load(path);
    QCOMPARE(printed.status(), QPdfDocument::Status::Ready);
    QCOMPARE(printed.pageCount(), documentPages);
    // Each sheet is the page: A4, the heading where it was written (20 mm
    // in, about 24-31 mm down), white paper elsewhere.
    for (int page : {0, documentPages - 1}) {
        QCOMPARE(printed.pagePointSize(page).toSize(), QSize(595, 842));
        const QImage sheet = printed.render(page, QSize(210, 297)); // 1 px per mm
        QImage paper(sheet.size(), QImage::Format_RGB32);
        paper.fill(Qt::white);
        QPainter(&paper).drawImage(0, 0, sheet);
        int headingInk = 0;
        for (int y = 23; y <= 31; ++y)
            for (int x = 20; x <= 60; ++x)
                headingInk += paper.pixelColor(x, y).lightness() < 200;
        QVERIFY2(headingInk > 10, qPrintable(QString::number(headingInk)));
        QCOMPARE(paper.pixelColor(5, 5), QColor(Qt::white));
        QCOMPARE(paper.pixelColor(200, 150), QColor(Qt::white));
    }
}

// Imprimir to a file on a full disk: written through the output writer, so
// an old file stays whole, a new one never appears half written, and the
// failure is told.
void ViewerToolsTest::printToFileOnAFullDisk_data()
{
    QTest::addColumn<bool>("oldFile");
    QTest::newRow("over an old file") << true;
    QTest::newRow("a new file") << false;
}

void ViewerToolsTest::printToFileOnAFullDisk()
{
    QFETCH(bool, oldFile);
    const QString folder = m_dir->filePath(QStringLiteral("lleno"));
    SmallDisk disk(folder);
    if (!disk.mounted())
        QSKIP(qPrintable(disk.problem()));
    const QString path = folder + QStringLiteral("/impreso.pdf");
    const QByteArray old("%PDF-1.4 lo impreso ayer\n");
    if (oldFile)
        QVERIFY(writeFile(path, old));
    QVERIFY(disk.fill());

    // The dialog asks before it lets a file be replaced.
    m_answers = std::make_unique<ModalAnswers>(
        oldFile ? QList<QMessageBox::StandardButton>{QMessageBox::Yes}
                : QList<QMessageBox::StandardButton>{});
    PrintDialogAnswer answer(PrintDialogAnswer::Action::PrintToFile, path);
    QTest::keyClick(m_window.get(), Qt::Key_P, Qt::ControlModifier);
    QVERIFY2(answer.problem().isEmpty(), qPrintable(answer.problem()));
    QVERIFY(answer.answered());
    QTRY_COMPARE(m_answers->boxes().size(), oldFile ? 2 : 1);
    const QString text = m_answers->boxes().last().text;
    QVERIFY2(text.startsWith(QStringLiteral("ATENCION!\nNo se pudo completar la impresión del "
                                            "documento: ")),
             qPrintable(text));
    QVERIFY2(text.endsWith(QStringLiteral("el disco está lleno")), qPrintable(text));
    QVERIFY(SmallDisk::untouched(path, oldFile ? std::optional<QByteArray>(old) : std::nullopt));
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), oldFile ? 2 : 1);
}

void ViewerToolsTest::printCancelledPrintsNothing()
{
    PrintDialogAnswer answer(PrintDialogAnswer::Action::Cancel);
    QVERIFY(!printPdfDocument(view()->document()));
    QVERIFY(answer.answered());
    QCOMPARE(m_answers->boxes().size(), 0);
    // Nothing to print, no dialog.
    QVERIFY(!printPdfDocument(nullptr));
}

// The reports' printer dialog: owned by no window, modal to none, and only
// one at a time.
void ViewerToolsTest::printDialogLeavesTheViewerUsable()
{
    QString seen;
    int dialogs = -1;
    bool second = true;
    QTimer::singleShot(0, this, [&] {
        QTRY_VERIFY(openPrintDialog());
        QPrintDialog *dialog = openPrintDialog();
        seen = QStringLiteral("%1|%2|%3")
                   .arg(dialog->objectName())
                   .arg(dialog->parentWidget() == nullptr)
                   .arg(int(dialog->windowModality()));
        QVERIFY(!QApplication::activeModalWidget());
        second = printPdfDocument(view()->document());
        dialogs = 0;
        for (QWidget *w : QApplication::topLevelWidgets())
            dialogs += qobject_cast<QPrintDialog *>(w) && w->isVisible() ? 1 : 0;
        dialog->reject();
    });
    QVERIFY(!printPdfDocument(view()->document()));
    QCOMPARE(seen, QStringLiteral("DocumentPrintDialog|1|%1").arg(int(Qt::NonModal)));
    QVERIFY(!second);
    QCOMPARE(dialogs, 1);
    QCOMPARE(m_answers->boxes().size(), 0);
}

// A page at 1 pixel per millimetre over white, as a reader sees it.
QImage paperOf(QPdfDocument &document, int page)
{
    const QImage ink = document.render(page, QSize(210, 297));
    QImage paper(ink.size(), QImage::Format_RGB32);
    paper.fill(Qt::white);
    QPainter(&paper).drawImage(0, 0, ink);
    return paper;
}

// Whether the black square of a page (from 1) is on a sheet at 1 px per mm.
bool markOf(const QImage &paper, int page)
{
    return paper.pixelColor(markLeftMm(page) + 5, 13).lightness() < 80;
}

void ViewerToolsTest::printChosenPagesOnly()
{
    const QString path = m_dir->filePath(QStringLiteral("paginas.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setFullPage(true);
    printer.setOutputFileName(path);
    QVERIFY(paintPdfPages(view()->document(), printer,
                          QPageRanges::fromString(QStringLiteral("2-3,5"))));

    QPdfDocument printed;
    printed.load(path);
    QCOMPARE(printed.status(), QPdfDocument::Status::Ready);
    QCOMPARE(printed.pageCount(), 3);
    // Each sheet is its page, not its neighbour.
    const QList<int> sources{2, 3, 5};
    for (int sheet = 0; sheet < 3; ++sheet) {
        const QImage paper = paperOf(printed, sheet);
        for (int page = 1; page <= documentPages; ++page)
            QCOMPARE(markOf(paper, page), page == sources[sheet]);
    }
}

void ViewerToolsTest::printerThatRefusesIsReported()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFileName(m_dir->filePath(QStringLiteral("no/existe/impreso.pdf")));
    QVERIFY(!paintPdfPages(view()->document(), printer, {}));
}

void ViewerToolsTest::printOnACupsQueue()
{
    CupsPdfQueue queue;
    if (!queue.ready())
        QSKIP(qPrintable(queue.error()));
    QDir output(CupsPdfQueue::outputFolder());
    const QStringList before = output.entryList({QStringLiteral("*.pdf")}, QDir::Files);

    PrintDialogAnswer answer(PrintDialogAnswer::Action::PrintOnPrinter, CupsPdfQueue::name());
    part<QToolButton>(m_window.get(), QStringLiteral("Boton_Imprimir_Documento"))->click();
    QVERIFY2(answer.problem().isEmpty(), qPrintable(answer.problem() + QLatin1String(": ")
                                                    + answer.offeredPrinters().join(',')));
    QVERIFY(answer.answered());
    QCOMPARE(m_answers->boxes().size(), 0);

    // The queue writes its file a few seconds later, named from the document.
    QString printed;
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            for (const QString &f : output.entryList({QStringLiteral("*.pdf")}, QDir::Files)) {
                if (!before.contains(f) && f.startsWith(QLatin1String("Documento_de_prueba")))
                    printed = output.filePath(f);
            }
            if (printed.isEmpty())
                return false;
            QPdfDocument document;
            document.load(printed);
            return document.status() == QPdfDocument::Status::Ready
                   && document.pageCount() == documentPages;
        }(),
        60000);
    QFile::remove(printed);
}

QTEST_MAIN(ViewerToolsTest)
#include "test_viewertools.moc"
