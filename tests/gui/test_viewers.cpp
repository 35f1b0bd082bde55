// The articles and worked-examples viewers over one run of the program: the
// windows live for the whole run, so the cases follow one another as a user
// would meet them. The program starts in an empty directory; the documents
// are written there afterwards, as numbered PDFs whose pages each have a
// colour of their own, so the page a viewer shows can be read off its pixels.

#include "modalanswers.h"
#include "tovelfixture.h"

#include "app/gui/programvalues.h"
#include "app/gui/fatalerror.h"
#include "app/gui/toolkit.h"
#include "viewer/core/viewerflags.h"
#include "viewer/core/viewertexts.h"
#include "viewer/gui/documentviewers.h"
#include "viewer/gui/viewerwindow.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfPageNavigator>
#include <QPdfView>
#include <QPdfWriter>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>
#include <stdexcept>

using namespace tovel;

namespace {

constexpr int fixturePages = 20;

QColor pageColour(int page)
{
    return QColor::fromHsv((page * 37) % 360, 200, 220);
}

// A document of numbered pages, each filled with its page's colour (a grey
// one when `grey`), the number written in the lower half.
void writeNumberedPdf(const QString &path, int pages, bool grey = false)
{
    QPdfWriter writer(path);
    QPainter painter(&writer);
    for (int page = 1; page <= pages; ++page) {
        if (page > 1)
            writer.newPage();
        const QRect area(0, 0, writer.width(), writer.height());
        painter.fillRect(area, grey ? QColor(120, 120, 120) : pageColour(page));
        QFont font(QStringLiteral("Arial"));
        font.setPixelSize(area.height() / 5);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(area.adjusted(0, area.height() / 2, 0, 0), Qt::AlignCenter,
                         QString::number(page));
    }
}

bool near(const QColor &a, const QColor &b)
{
    return qAbs(a.red() - b.red()) <= 8 && qAbs(a.green() - b.green()) <= 8
           && qAbs(a.blue() - b.blue()) <= 8;
}

// The page whose colour fills the upper part of the viewer, 0 for none.
int shownPage(ViewerWindow *window)
{
    if (!window || !window->view()->isVisible())
        return 0;
    const QImage image = window->view()->viewport()->grab().toImage();
    if (image.isNull())
        return 0;
    const QColor seen = image.pixelColor(image.width() / 2, image.height() / 4);
    for (int page = 1; page <= fixturePages; ++page) {
        if (near(seen, pageColour(page)))
            return page;
    }
    return 0;
}

ViewerWindow *viewer(const QString &name)
{
    return qobject_cast<ViewerWindow *>(findWindow(name));
}

QPushButton *button(const QString &window, const QString &name)
{
    return qobject_cast<QPushButton *>(findControl(window, name));
}

// Presses a button of the main window, bringing its page to the front first.
void pressOnMainWindow(const QString &name)
{
    QPushButton *pressed = control<QPushButton>(name);
    QVERIFY2(pressed, qPrintable(name));
    auto *tabs = control<QTabWidget>(QStringLiteral("Tab_1"));
    for (int i = 0; i < tabs->count(); ++i) {
        if (tabs->widget(i)->isAncestorOf(pressed))
            tabs->setCurrentIndex(i);
    }
    QTest::mouseClick(pressed, Qt::LeftButton);
}

// Gives a window the outer size asked for.
void resizeOuter(QWidget *window, QSize outer)
{
    const QSize frame = window->frameGeometry().size() - window->geometry().size();
    window->resize(outer - frame);
}

QSize outerSize(const QString &window)
{
    return {GETPROPERTY(window, QStringLiteral("Width")).toInt(),
            GETPROPERTY(window, QStringLiteral("Height")).toInt()};
}

} // namespace

class ViewersTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void missingDocumentReported_data();
    void missingDocumentReported();
    void startUpPreparesTheViewerOfAnExistingDocument();
    void exampleButtonShowsPageOfMode_data();
    void exampleButtonShowsPageOfMode();
    void examplePageBeyondTheEnd();
    void examplesCloseBoxHidesAndNothingIsReloaded();
    void minimisedExamplesRestoredAndInFront();
    void articlesAddedAfterStartUp();
    void articlesWindowSettings();
    void articlesButtonsShowTheirPages_data();
    void articlesButtonsShowTheirPages();
    void errataShowsItsBoxBeforeThePage();
    void articlesComeBackAtTheUsersSize();
    void minimisedArticlesRestoredNotMaximisedAgain();
    void viewerFollowsWindowSize_data();
    void viewerFollowsWindowSize();
    void viewerFollowsMaximiseNotMinimise();
    void unreadableDocumentSaysSo_data();
    void unreadableDocumentSaysSo();

private:
    MainWindow *m_window = nullptr;
    std::unique_ptr<QTemporaryDir> m_startDirectory;
    std::unique_ptr<ModalAnswers> m_answers;
    QString m_previousDirectory;
    QPointer<ViewerWindow> m_examples;
};

void ViewersTest::initTestCase()
{
    m_previousDirectory = QDir::currentPath();
    m_startDirectory = std::make_unique<QTemporaryDir>();
    QVERIFY(m_startDirectory->isValid());
    QVERIFY(QDir::setCurrent(m_startDirectory->path()));
    setFatalExit([](int) { throw std::runtime_error("the program ended"); });

    ModalAnswers answers;
    try {
        m_window = startTovel();
    } catch (const std::runtime_error &error) {
        QFAIL(error.what());
    }
    QVERIFY(m_window);
    // Both documents missing at start-up: no message and no viewer.
    QCOMPARE(answers.boxes().size(), 0);
    QVERIFY(!ISWINDOWDEFINED(QStringLiteral("Ventana_PDF")));
    QVERIFY(!ISWINDOWDEFINED(QStringLiteral("Ventana_PDF2")));
}

void ViewersTest::init()
{
    m_answers = std::make_unique<ModalAnswers>();
}

void ViewersTest::cleanup()
{
    m_answers.reset();
}

void ViewersTest::cleanupTestCase()
{
    QDir::setCurrent(m_previousDirectory);
}

void ViewersTest::missingDocumentReported_data()
{
    QTest::addColumn<QString>("pressed");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("window");

    QTest::newRow("articles") << "Boton_PDF"
                              << "TOVEL_Articulos.pdf"
                              << "TOVEL - Artículos"
                              << "Ventana_PDF";
    QTest::newRow("examples") << "Boton_FRANJA_Ejemplo1"
                              << "TOVEL_Ejemplos.pdf"
                              << "TOVEL - Ejemplos de Aplicación"
                              << "Ventana_PDF2";
}

void ViewersTest::missingDocumentReported()
{
    QFETCH(QString, pressed);
    QFETCH(QString, file);
    QFETCH(QString, title);
    QFETCH(QString, window);

    pressOnMainWindow(pressed);
    const QList<ModalAnswers::Box> boxes = m_answers->boxes();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.first().title, title);
    const QString path = QDir::toNativeSeparators(QDir(m_startDirectory->path()).filePath(file));
    QCOMPARE(boxes.first().text, QStringLiteral("No se encontró el archivo: ") + path);
    QCOMPARE(boxes.first().icon, QMessageBox::Information);
    QVERIFY(!ISWINDOWDEFINED(window));
}

void ViewersTest::startUpPreparesTheViewerOfAnExistingDocument()
{
    // Only the examples are there when the main window initialises.
    writeNumberedPdf(programValues().ARCHIVO_PDF2, fixturePages);
    emit m_window->initialised();

    QCOMPARE(m_answers->boxes().size(), 0);
    QVERIFY(!ISWINDOWDEFINED(QStringLiteral("Ventana_PDF")));
    m_examples = viewer(QStringLiteral("Ventana_PDF2"));
    QVERIFY(m_examples);
    QVERIFY(!m_examples->isVisible());
    QCOMPARE(m_examples->windowTitle(), QStringLiteral("TOVEL - Ejemplos de Aplicación"));
    QVERIFY(!m_examples->windowIcon().isNull());
    QVERIFY(!m_examples->isModal());
    QCOMPARE(m_examples->windowType(), Qt::Window);
    QVERIFY(!(m_examples->windowFlags() & Qt::WindowStaysOnTopHint));
    QCOMPARE(outerSize(QStringLiteral("Ventana_PDF2")), QSize(700, 500));
    const QRect screen = m_examples->screen()->geometry();
    QCOMPARE(m_examples->frameGeometry().center(), screen.center());

    auto *view = m_examples->findChild<QPdfView *>(QStringLiteral("Mostrar_PDF2"));
    QCOMPARE(view, m_examples->view());
    QCOMPARE(view->geometry(), QRect(50, 20, 600, 400));
    // Loaded at the first paint, not at creation.
    QCOMPARE(m_examples->document()->status(), QPdfDocument::Status::Null);
    QVERIFY(!viewerFlags().examplesLoaded);
    // The keyboard is given back to the tabs (which hand it to their bar).
    QWidget *tabs = control<QWidget>(QStringLiteral("Tab_1"));
    QCOMPARE(m_window->focusWidget(), tabs->focusProxy() ? tabs->focusProxy() : tabs);
    QCOMPARE(m_examples->findChildren<QPushButton *>().size(), 0);
}

void ViewersTest::exampleButtonShowsPageOfMode_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("expected");

    // Pressed in this order: the strip page shows 6, then 5 in the same window.
    QTest::newRow("NOF CARGA") << "NOF"
                               << "NOF_CARGA" << 1;
    QTest::newRow("NOF PERMANENCIA") << "NOF"
                                     << "NOF_PERMANENCIA" << 2;
    QTest::newRow("HORAS CARGA") << "HORAS"
                                 << "HORAS_CARGA" << 3;
    QTest::newRow("HORAS SUPERFICIE") << "HORAS"
                                      << "HORAS_SUPERFICIE" << 4;
    QTest::newRow("FRANJA SUPERFICIE") << "FRANJA"
                                       << "FRANJA_SUPERFICIE" << 6;
    QTest::newRow("FRANJA CARGA") << "FRANJA"
                                  << "FRANJA_CARGA" << 5;
    QTest::newRow("ROTATIVO IGUAL") << "ROTATIVO"
                                    << "ROTATIVO_IGUAL" << 7;
    QTest::newRow("ROTATIVO DIFERENTE") << "ROTATIVO"
                                        << "ROTATIVO_DIFERENTE" << 8;
}

void ViewersTest::exampleButtonShowsPageOfMode()
{
    QFETCH(QString, page);
    QFETCH(QString, mode);
    QFETCH(int, expected);

    const QString exampleButton = QStringLiteral("Boton_%1_Ejemplo1").arg(page);
    pressOnMainWindow(QStringLiteral("Boton_") + mode);
    pressOnMainWindow(exampleButton);

    QCOMPARE(m_answers->boxes().size(), 0);
    QCOMPARE(viewer(QStringLiteral("Ventana_PDF2")), m_examples.data());
    QVERIFY(m_examples->isVisible());
    QTRY_VERIFY(viewerFlags().examplesLoaded);
    QCOMPARE(m_examples->document()->status(), QPdfDocument::Status::Ready);
    QTRY_COMPARE(shownPage(m_examples), expected);
    QCOMPARE(m_examples->currentPage(), expected);
    QVERIFY(!m_examples->isMaximized());
    QVERIFY(m_window->isVisible());
    QVERIFY(m_window->isEnabled());
}

void ViewersTest::examplePageBeyondTheEnd()
{
    // The rotational modes' pages, asked for as their example button does.
    ABRIR_PDF2(true, 7);
    QTRY_COMPARE(shownPage(m_examples), 7);
    ABRIR_PDF2(true, 8);
    QTRY_COMPARE(shownPage(m_examples), 8);

    ABRIR_PDF2(true, fixturePages + 5);
    QVERIFY(m_examples->isVisible());
    QCOMPARE(m_examples->document()->pageCount(), fixturePages);
    ABRIR_PDF2(true, 3);
    QTRY_COMPARE(shownPage(m_examples), 3);
}

void ViewersTest::examplesCloseBoxHidesAndNothingIsReloaded()
{
    ABRIR_PDF2(true, 2);
    QTRY_COMPARE(shownPage(m_examples), 2);
    m_examples->move(m_examples->pos() + QPoint(-40, -30));
    const QPoint place = m_examples->pos();

    QVERIFY(!m_examples->close());
    QVERIFY(!m_examples->isVisible());
    QCOMPARE(viewer(QStringLiteral("Ventana_PDF2")), m_examples.data());
    QCOMPARE(m_examples->document()->status(), QPdfDocument::Status::Ready);

    // A different file under the same name is not read again.
    writeNumberedPdf(programValues().ARCHIVO_PDF2, 3, true);
    ABRIR_PDF2(true, 8);
    QVERIFY(m_examples->isVisible());
    QCOMPARE(m_examples->pos(), place);
    QCOMPARE(m_examples->document()->pageCount(), fixturePages);
    QTRY_COMPARE(shownPage(m_examples), 8);
}

void ViewersTest::minimisedExamplesRestoredAndInFront()
{
    m_examples->showMinimized();
    QTRY_VERIFY(m_examples->isMinimized());
    QVERIFY(viewerFlags().examplesMinimised);
    m_window->activateWindow();
    QTRY_VERIFY(m_window->isActiveWindow());

    ABRIR_PDF2(true, 4);
    QVERIFY(!viewerFlags().examplesMinimised);
    QTRY_VERIFY(!m_examples->isMinimized());
    QVERIFY(m_examples->isVisible());
    QVERIFY(!m_examples->isMaximized());
    QTRY_VERIFY(m_examples->isActiveWindow());
    QTRY_COMPARE(shownPage(m_examples), 4);
}

void ViewersTest::articlesAddedAfterStartUp()
{
    writeNumberedPdf(programValues().ARCHIVO_PDF, fixturePages);

    // The first request only prepares the window.
    pressOnMainWindow(QStringLiteral("Boton_PDF"));
    QCOMPARE(m_answers->boxes().size(), 0);
    ViewerWindow *articles = viewer(QStringLiteral("Ventana_PDF"));
    QVERIFY(articles);
    QVERIFY(!articles->isVisible());
    QCOMPARE(outerSize(QStringLiteral("Ventana_PDF")), QSize(700, 500));
    QCOMPARE(articles->frameGeometry().center(), articles->screen()->geometry().center());
    QCOMPARE(articles->document()->status(), QPdfDocument::Status::Null);

    // The second shows it, maximised, and loads the document.
    pressOnMainWindow(QStringLiteral("Boton_PDF"));
    QCOMPARE(m_answers->boxes().size(), 0);
    QCOMPARE(viewer(QStringLiteral("Ventana_PDF")), articles);
    QVERIFY(articles->isVisible());
    QTRY_VERIFY(articles->isMaximized());
    QVERIFY(viewerFlags().articlesMaximisedOnce);
    QTRY_VERIFY(viewerFlags().articlesLoaded);
    QCOMPARE(articles->document()->pageCount(), fixturePages);
    QTRY_COMPARE(shownPage(articles), 1);
    QTRY_VERIFY(articles->isActiveWindow());
}

void ViewersTest::articlesWindowSettings()
{
    ViewerWindow *articles = viewer(QStringLiteral("Ventana_PDF"));
    QVERIFY(articles);
    QCOMPARE(articles->windowTitle(), QString::fromUtf8(ARTICLES_WINDOW_TITLE));
    QVERIFY(articles->windowTitle().startsWith(QStringLiteral("TOVEL - ")));
    QVERIFY(!articles->windowIcon().isNull());
    QVERIFY(!articles->isModal());
    QVERIFY(!(articles->windowFlags() & Qt::WindowStaysOnTopHint));
    QCOMPARE(articles->findChild<QPdfView *>(QStringLiteral("Mostrar_PDF")), articles->view());
    QCOMPARE(articles->view()->pos(), QPoint(50, 50));

    const struct
    {
        const char *name;
        QRect geometry;
        const char *caption;
    } buttons[] = {{"Boton_PDF1", {50, 5, 100, 40}, "Parte I"},
                   {"Boton_PDF2", {155, 5, 100, 40}, "Parte II"},
                   {"Boton_PDF3", {260, 5, 100, 40}, "Parte III"},
                   {"Boton_PDF4", {410, 5, 150, 40}, "Fe de Errata"}};
    for (const auto &expected : buttons) {
        QPushButton *b = button(QStringLiteral("Ventana_PDF"), QString::fromLatin1(expected.name));
        QVERIFY2(b, expected.name);
        QCOMPARE(b->geometry(), expected.geometry);
        QCOMPARE(b->text(), QString::fromLatin1(expected.caption));
        QVERIFY(b->font().bold());
        QVERIFY(!b->icon().isNull());
    }
}

void ViewersTest::articlesButtonsShowTheirPages_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("page");

    QTest::newRow("Parte II") << "Boton_PDF2" << 7;
    QTest::newRow("Parte III") << "Boton_PDF3" << 17;
    QTest::newRow("Parte I") << "Boton_PDF1" << 1;
}

void ViewersTest::articlesButtonsShowTheirPages()
{
    QFETCH(QString, name);
    QFETCH(int, page);

    ViewerWindow *articles = viewer(QStringLiteral("Ventana_PDF"));
    QTest::mouseClick(button(QStringLiteral("Ventana_PDF"), name), Qt::LeftButton);
    QTRY_COMPARE(shownPage(articles), page);
    QCOMPARE(articles->currentPage(), page);
    QCOMPARE(m_answers->boxes().size(), 0);
}

void ViewersTest::errataShowsItsBoxBeforeThePage()
{
    ViewerWindow *articles = viewer(QStringLiteral("Ventana_PDF"));
    QTRY_COMPARE(shownPage(articles), 1);

    // Note the page shown while the box is up, then close it.
    m_answers.reset();
    int pageUnderBox = -1;
    QString title;
    QString text;
    QTimer poll;
    poll.setInterval(10);
    connect(&poll, &QTimer::timeout, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || pageUnderBox != -1)
            return;
        pageUnderBox = articles->currentPage();
        title = box->windowTitle();
        text = box->text();
        box->accept();
    });
    poll.start();
    QTest::mouseClick(button(QStringLiteral("Ventana_PDF"), QStringLiteral("Boton_PDF4")),
                      Qt::LeftButton);
    poll.stop();

    QCOMPARE(pageUnderBox, 1);
    QCOMPARE(title, QStringLiteral("TOVEL - Fe de errata"));
    QCOMPARE(text, QString::fromUtf8(ERRATA_FIRST_PARAGRAPH)
                       + QStringLiteral("\n\nEn la Parte II - Cuadro 7: La superficie de la "
                                        "Parcela A debería decir 16 Ha"));
    QTRY_COMPARE(shownPage(articles), 14);
}

void ViewersTest::articlesComeBackAtTheUsersSize()
{
    ViewerWindow *articles = viewer(QStringLiteral("Ventana_PDF"));
    articles->showNormal();
    QTRY_VERIFY(!articles->isMaximized());
    resizeOuter(articles, QSize(640, 480));
    QCOMPARE(outerSize(QStringLiteral("Ventana_PDF")), QSize(640, 480));
    articles->close();
    QVERIFY(!articles->isVisible());

    writeNumberedPdf(programValues().ARCHIVO_PDF, 3, true);
    pressOnMainWindow(QStringLiteral("Boton_PDF"));
    QCOMPARE(viewer(QStringLiteral("Ventana_PDF")), articles);
    QVERIFY(articles->isVisible());
    QVERIFY(!articles->isMaximized());
    QCOMPARE(outerSize(QStringLiteral("Ventana_PDF")), QSize(640, 480));
    QCOMPARE(articles->view()->size(), QSize(540, 380));
    // Same document, same page, not read again.
    QCOMPARE(articles->document()->pageCount(), fixturePages);
    QTRY_COMPARE(shownPage(articles), 14);
}

void ViewersTest::minimisedArticlesRestoredNotMaximisedAgain()
{
    ViewerWindow *articles = viewer(QStringLiteral("Ventana_PDF"));
    articles->showMinimized();
    QTRY_VERIFY(articles->isMinimized());
    QVERIFY(viewerFlags().articlesMinimised);
    m_window->activateWindow();
    QTRY_VERIFY(m_window->isActiveWindow());

    pressOnMainWindow(QStringLiteral("Boton_PDF"));
    QVERIFY(!viewerFlags().articlesMinimised);
    QTRY_VERIFY(!articles->isMinimized());
    QVERIFY(articles->isVisible());
    QVERIFY(!articles->isMaximized());
    QCOMPARE(outerSize(QStringLiteral("Ventana_PDF")), QSize(640, 480));
    QTRY_VERIFY(articles->isActiveWindow());
}

void ViewersTest::viewerFollowsWindowSize_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QPoint>("corner");
    QTest::addColumn<QSize>("outer");

    QTest::newRow("articles 900 x 650") << "Ventana_PDF"
                                        << "Mostrar_PDF" << QPoint(50, 50) << QSize(900, 650);
    QTest::newRow("articles 700 x 500") << "Ventana_PDF"
                                        << "Mostrar_PDF" << QPoint(50, 50) << QSize(700, 500);
    QTest::newRow("examples 760 x 540") << "Ventana_PDF2"
                                        << "Mostrar_PDF2" << QPoint(50, 20) << QSize(760, 540);
    QTest::newRow("examples 180 x 130") << "Ventana_PDF2"
                                        << "Mostrar_PDF2" << QPoint(50, 20) << QSize(180, 130);
}

void ViewersTest::viewerFollowsWindowSize()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QPoint, corner);
    QFETCH(QSize, outer);

    ViewerWindow *shown = viewer(window);
    QVERIFY(shown);
    shown->showNormal();
    resizeOuter(shown, outer);
    QCOMPARE(outerSize(window), outer);
    QWidget *view = findControl(window, control);
    QCOMPARE(view->geometry(), QRect(corner, outer - QSize(100, 100)));
    QCOMPARE(GETPROPERTY(window, control, QStringLiteral("Width")).toInt(), outer.width() - 100);
    QCOMPARE(GETPROPERTY(window, control, QStringLiteral("Height")).toInt(), outer.height() - 100);
}

void ViewersTest::viewerFollowsMaximiseNotMinimise()
{
    ViewerWindow *articles = viewer(QStringLiteral("Ventana_PDF"));
    articles->showNormal();
    resizeOuter(articles, QSize(700, 500));
    articles->showMaximized();
    QTRY_VERIFY(articles->isMaximized());
    QTRY_VERIFY(articles->frameGeometry().width() > 700);
    QCOMPARE(articles->view()->size(), articles->frameGeometry().size() - QSize(100, 100));
    QCOMPARE(articles->view()->pos(), QPoint(50, 50));

    // A platform that shrinks a minimised window does not shrink the viewer.
    const QSize before = articles->view()->size();
    articles->showMinimized();
    QTRY_VERIFY(articles->isMinimized());
    articles->resize(160, 40);
    QCOMPARE(articles->view()->size(), before);
    QVERIFY(viewerFlags().articlesMinimised);

    pressOnMainWindow(QStringLiteral("Boton_PDF"));
    QTRY_VERIFY(!articles->isMinimized());
    QVERIFY(!viewerFlags().articlesMinimised);
    // Back to normal, the viewer follows the window again.
    articles->showNormal();
    resizeOuter(articles, QSize(700, 500));
    QTRY_COMPARE(articles->view()->size(), QSize(600, 400));
}

void ViewersTest::unreadableDocumentSaysSo_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("exists");

    QTest::newRow("text") << QByteArray("Esto no es un PDF.\n") << true;
    QTest::newRow("empty") << QByteArray() << true;
    QTest::newRow("damaged") << QByteArray("%PDF-1.4\n1 0 obj << /Type /Catalog /Pa") << true;
    QTest::newRow("removed") << QByteArray() << false;
}

void ViewersTest::unreadableDocumentSaysSo()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, exists);

    QTemporaryDir directory;
    const QString path = directory.filePath(QStringLiteral("TOVEL_Ejemplos.pdf"));
    if (exists) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    // A viewer like the examples one, over the unreadable file.
    int paints = 0;
    ViewerWindow *window = nullptr;
    ViewerSettings settings;
    settings.windowName = QStringLiteral("Ventana_Prueba");
    settings.title = QStringLiteral("Prueba");
    settings.controlName = QStringLiteral("Mostrar_Prueba");
    settings.controlPosition = QPoint(50, 20);
    settings.onPaint = [&] {
        if (paints++ == 0)
            QVERIFY(!window->loadDocument(path));
    };
    std::unique_ptr<ViewerWindow> owner(window = new ViewerWindow(std::move(settings)));
    window->showPage(3);
    window->show();
    QTRY_VERIFY(paints > 0);

    QLabel *message = window->failureMessage();
    QVERIFY(message->isVisible());
    QVERIFY(!window->view()->isVisible());
    QCOMPARE(message->geometry(), window->view()->geometry());
    QVERIFY(message->text().startsWith(QStringLiteral("No se pudo abrir el documento:")));
    QVERIFY(message->text().contains(QDir::toNativeSeparators(path)));
    QCOMPARE(window->currentPage(), 0);

    // Asking for a page or resizing afterwards is harmless.
    window->showPage(5);
    resizeOuter(window, QSize(500, 400));
    QCOMPARE(message->size(), QSize(400, 300));
    QCOMPARE(m_answers->boxes().size(), 0);
    QVERIFY(m_window->isVisible());
}

QTEST_MAIN(ViewersTest)
#include "test_viewers.moc"
