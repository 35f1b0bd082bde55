// The main window as the program starts it: window settings, status bar and
// clock, the tab control, the about page with its link labels and button,
// the document paths fixed at start-up, Spanish built-in texts, and the
// calculator pages in their first mode.

#include "modalanswers.h"
#include "tovelfixture.h"

#include "app/gui/programvalues.h"
#include "app/gui/fatalerror.h"
#include "app/gui/procedures.h"
#include "app/gui/toolkit.h"

#include <QDate>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTime>
#include <QTimer>
#include <QUrl>

#include <memory>
#include <stdexcept>

using namespace tovel;

namespace {

const QString window = QStringLiteral("Ventana_1");

QString resolvedFamily(const QFont &font)
{
    return QFontInfo(font).family();
}

QString withoutMnemonic(QString caption)
{
    return caption.remove(QLatin1Char('&'));
}

// Receives the addresses the program hands to the desktop.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl &url) { urls << url; }
};

} // namespace

class MainWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void windowSettings();
    void windowCannotBeResized();
    void windowIsCentred();
    void statusBarItems_data();
    void statusBarItems();
    void statusBarItemsReadLeftToRight();
    void statusBarItemsTile();
    void statusDateIsStartDate();
    void clockShowsTimeOfDayAndTicks();
    void tabControl();
    void aboutPageLabels_data();
    void aboutPageLabels();
    void aboutPagePictures_data();
    void aboutPagePictures();
    void articlesButton();
    void linkLabelsOpenTheirAddress_data();
    void linkLabelsOpenTheirAddress();
    void documentPathsFixedAtStartUp();
    void missingArticlesReportedWithStartUpPath();
    void builtInTextsAreSpanish();
    void calculatorPagesStartInFirstMode_data();
    void calculatorPagesStartInFirstMode();

    void init();
    void cleanup();
    void cleanupTestCase();

private:
    MainWindow *m_window = nullptr;
    std::unique_ptr<QTemporaryDir> m_startDirectory;
    std::unique_ptr<ModalAnswers> m_answers;
    QString m_previousDirectory;
    QDate m_dateBefore;
    QDate m_dateAfter;
};

void MainWindowTest::initTestCase()
{
    // Start from an empty directory, so the documents are known to be missing.
    m_previousDirectory = QDir::currentPath();
    m_startDirectory = std::make_unique<QTemporaryDir>();
    QVERIFY(m_startDirectory->isValid());
    QVERIFY(QDir::setCurrent(m_startDirectory->path()));

    // A fatal error throws, so that it shows as a failure instead of a quiet exit.
    setFatalExit([](int) { throw std::runtime_error("the program ended"); });
    ModalAnswers answers;
    m_dateBefore = QDate::currentDate();
    try {
        m_window = startTovel();
    } catch (const std::runtime_error &error) {
        QFAIL(error.what());
    }
    m_dateAfter = QDate::currentDate();
    QCOMPARE(answers.boxes().size(), 0);
    QVERIFY(m_window);
    QVERIFY(m_window->isVisible());
}

void MainWindowTest::init()
{
    // Any box, expected or not, is answered, so that no test hangs on one.
    m_answers = std::make_unique<ModalAnswers>();
}

void MainWindowTest::cleanup()
{
    m_answers.reset();
    QDir::setCurrent(m_startDirectory->path());
    if (auto *tabs = control<QTabWidget>(QStringLiteral("Tab_1")))
        tabs->setCurrentIndex(0);
}

void MainWindowTest::cleanupTestCase()
{
    QDir::setCurrent(m_previousDirectory);
}

void MainWindowTest::windowSettings()
{
    QCOMPARE(m_window->objectName(), window);
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Marvesta"));
    QCOMPARE(m_window->frameGeometry().size(), QSize(795, 595)); // outer size, frame included
    QCOMPARE(GETPROPERTY(window, QStringLiteral("Width")).toInt(), 795);
    QCOMPARE(GETPROPERTY(window, QStringLiteral("Height")).toInt(), 595);
    QVERIFY(!m_window->windowIcon().isNull());

    const Qt::WindowFlags flags = m_window->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint));
    QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowStaysOnTopHint));
}

void MainWindowTest::windowCannotBeResized()
{
    QCOMPARE(m_window->minimumSize(), m_window->maximumSize());
    m_window->resize(900, 700);
    QCOMPARE(m_window->frameGeometry().size(), QSize(795, 595));
    m_window->resize(400, 300);
    QCOMPARE(m_window->frameGeometry().size(), QSize(795, 595));
}

void MainWindowTest::windowIsCentred()
{
    const QRect screen = m_window->screen()->geometry();
    const QRect frame = m_window->frameGeometry();
    QCOMPARE(frame.size(), QSize(795, 595));
    QCOMPARE(frame.topLeft(), QPoint(screen.x() + (screen.width() - frame.width()) / 2,
                                     screen.y() + (screen.height() - frame.height()) / 2));
}

void MainWindowTest::statusBarItems_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("pattern"); // the whole text
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("toolTip");

    QTest::newRow("name") << "StatusItem1"
                          << "^ TOVEL - Marvesta$" << 635 << "";
    QTest::newRow("date") << "StatusItem2"
                          << "^\\d\\d/\\d\\d/\\d\\d\\d\\d$" << 90 << "";
    QTest::newRow("clock") << "StatusItem3"
                           << "^([01]\\d|2[0-3]):[0-5]\\d:[0-5]\\d$" << 70 << "Clock";
}

void MainWindowTest::statusBarItems()
{
    QFETCH(QString, name);
    QFETCH(QString, pattern);
    QFETCH(int, width);
    QFETCH(QString, toolTip);

    auto *item = control<QLabel>(name);
    QVERIFY2(item, qPrintable(name));
    QCOMPARE(item->parentWidget(), m_window->statusBar());
    QVERIFY(item->isVisible());
    QVERIFY2(QRegularExpression(pattern).match(item->text()).hasMatch(), qPrintable(item->text()));
    QCOMPARE(item->width(), width);
    QCOMPARE(item->toolTip(), toolTip);
    QVERIFY(item->pixmap().isNull());
    QCOMPARE(resolvedFamily(item->font()), resolvedFamily(QFont(QStringLiteral("Arial"))));
    QCOMPARE(item->font().pointSize(), 9);
}

void MainWindowTest::statusBarItemsReadLeftToRight()
{
    // The three items tile the whole width of the window, so they may touch
    // or overlap a little at their edges; each text must stay in sight.
    QStatusBar *bar = m_window->statusBar();
    QCOMPARE(bar->geometry().bottom(), m_window->rect().bottom());
    const QStringList names = {"StatusItem1", "StatusItem2", "StatusItem3"};
    for (int i = 0; i < names.size(); ++i) {
        auto *item = control<QLabel>(names.at(i));
        QVERIFY2(item, qPrintable(names.at(i)));
        const int visibleEnd = i + 1 < names.size()
                                   ? control<QLabel>(names.at(i + 1))->geometry().left()
                                   : bar->width();
        QVERIFY2(item->geometry().left() >= 0, qPrintable(names.at(i)));
        const int textEnd = item->geometry().left() + item->contentsMargins().left()
                            + item->fontMetrics().horizontalAdvance(item->text());
        QVERIFY2(textEnd <= visibleEnd, qPrintable(names.at(i)));
    }
}

void MainWindowTest::statusBarItemsTile()
{
    // Each item begins where the one before it ends, from the bar's left
    // edge: no overlap (a border drawn over the next item's text) and no gap.
    QStatusBar *bar = m_window->statusBar();
    const QStringList names = {"StatusItem1", "StatusItem2", "StatusItem3"};
    int left = 0;
    int top = -1;
    for (const QString &name : names) {
        auto *item = control<QLabel>(name);
        QVERIFY2(item, qPrintable(name));
        const QRect box = item->geometry();
        QCOMPARE(box.left(), left);
        if (top < 0)
            top = box.top();
        QCOMPARE(box.top(), top); // one row, all of one height
        QCOMPARE(box.bottom(), control<QLabel>(names.first())->geometry().bottom());
        QVERIFY2(box.bottom() < bar->height(), qPrintable(name));
        QVERIFY2(box.height() >= item->fontMetrics().height(), qPrintable(name));
        left = box.right() + 1;
    }
    QCOMPARE(left, 795); // the window's outer width
}

void MainWindowTest::statusDateIsStartDate()
{
    const QString shown = control<QLabel>(QStringLiteral("StatusItem2"))->text();
    const QDate date = QDate::fromString(shown, QStringLiteral("dd/MM/yyyy"));
    QVERIFY2(date.isValid(), qPrintable(shown));
    QVERIFY2(date == m_dateBefore || date == m_dateAfter, qPrintable(shown));
}

void MainWindowTest::clockShowsTimeOfDayAndTicks()
{
    auto *timer = m_window->findChild<QTimer *>(QStringLiteral("StatusTimer"));
    QVERIFY(timer);
    QCOMPARE(timer->parent(), m_window);
    QCOMPARE(timer->interval(), 1000);
    QVERIFY(timer->isActive());

    auto *clock = control<QLabel>(QStringLiteral("StatusItem3"));
    QVERIFY(clock);
    const QString first = clock->text();
    QTRY_VERIFY_WITH_TIMEOUT(clock->text() != first, 5000);
    // Just rewritten: it shows the time of day.
    const QString now = clock->text();
    const QTime shown = QTime::fromString(now, QStringLiteral("HH:mm:ss"));
    QVERIFY2(shown.isValid(), qPrintable(now));
    const int apart = qAbs(shown.secsTo(QTime::currentTime()));
    QVERIFY2(apart <= 1 || apart >= 86400 - 1, qPrintable(now));
}

void MainWindowTest::tabControl()
{
    auto *tabs = control<QTabWidget>(QStringLiteral("Tab_1"));
    QVERIFY(tabs);
    QCOMPARE(tabs->window(), m_window);
    QCOMPARE(tabs->mapTo(m_window, QPoint(0, 0)), QPoint(10, 10));
    QCOMPARE(tabs->size(), QSize(775, 520));

    const QStringList captions = {"TOVEL",
                                  "Nivel Oferta Forrajera",
                                  "Pastoreo por Horas",
                                  "Pastoreo en Franjas",
                                  "Pastoreo Rotativo",
                                  "Planificación"};
    QCOMPARE(tabs->count(), captions.size());
    for (int i = 0; i < captions.size(); ++i)
        QCOMPARE(tabs->tabText(i), captions.at(i));

    QCOMPARE(tabs->currentIndex(), 0);
    QVERIFY(tabs->widget(0)->isVisible());
    for (int i = 1; i < tabs->count(); ++i)
        QVERIFY2(!tabs->widget(i)->isVisible(), qPrintable(captions.at(i)));

    const QFont captionFont = tabs->tabBar()->font();
    QCOMPARE(resolvedFamily(captionFont), resolvedFamily(QFont(QStringLiteral("Arial"))));
    QCOMPARE(captionFont.pointSize(), 10);
    QVERIFY(tabs->toolTip().isEmpty());
}

void MainWindowTest::aboutPageLabels_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("fixedText"); // otherwise any text but an empty one
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("points");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("underline");
    QTest::addColumn<QPoint>("position"); // from Tab_1's top-left corner
    QTest::addColumn<int>("height");

    const QString comic = QStringLiteral("Comic Sans MS");
    const QString times = QStringLiteral("Times New Roman");
    QTest::newRow("Label_1") << "Label_1" << true << "TOVEL versión 2.0" << comic << 28 << true
                             << false << QPoint(45, 80) << 44;
    QTest::newRow("Label_2") << "Label_2" << false << "" << times << 14 << false << false
                             << QPoint(45, 160) << 30;
    QTest::newRow("Label_3") << "Label_3" << false << "" << times << 14 << false << false
                             << QPoint(45, 180) << 30;
    QTest::newRow("Label_4") << "Label_4" << false << "" << times << 14 << false << false
                             << QPoint(45, 205) << 30;
    QTest::newRow("Label_5") << "Label_5" << false << "" << times << 14 << false << true
                             << QPoint(45, 235) << 30;
    QTest::newRow("Label_6") << "Label_6" << false << "" << times << 14 << false << true
                             << QPoint(45, 265) << 30;
    QTest::newRow("Label_7") << "Label_7" << true << "" << times << 14 << false << false
                             << QPoint(45, 320) << 30;
    QTest::newRow("Label_8") << "Label_8" << false << "" << times << 14 << false << false
                             << QPoint(45, 340) << 30;
    QTest::newRow("Label_9") << "Label_9" << false << "" << times << 10 << true << false
                             << QPoint(45, 390) << 22;
}

void MainWindowTest::aboutPageLabels()
{
    QFETCH(QString, name);
    QFETCH(bool, fixedText);
    QFETCH(QString, text);
    QFETCH(QString, family);
    QFETCH(int, points);
    QFETCH(bool, bold);
    QFETCH(bool, underline);
    QFETCH(QPoint, position);
    QFETCH(int, height);

    auto *tabs = control<QTabWidget>(QStringLiteral("Tab_1"));
    auto *label = control<QLabel>(name);
    QVERIFY2(label, qPrintable(name));
    QVERIFY(tabs->widget(0)->isAncestorOf(label));

    if (fixedText)
        QCOMPARE(label->text(), text);
    else
        QVERIFY(!label->text().trimmed().isEmpty());

    const QFont font = label->font();
    QCOMPARE(resolvedFamily(font), resolvedFamily(QFont(family)));
    QCOMPARE(font.pointSize(), points);
    QCOMPARE(font.bold(), bold);
    QCOMPARE(font.underline(), underline);
    QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::black));

    QCOMPARE(label->mapTo(tabs, QPoint(0, 0)), position);
    QCOMPARE(label->height(), height);
    QFont requested(family, points);
    requested.setBold(bold);
    requested.setUnderline(underline);
    QCOMPARE(label->width(), QFontMetrics(requested).horizontalAdvance(label->text()));
}

void MainWindowTest::aboutPagePictures_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place"); // from Tab_1's top-left corner

    QTest::newRow("logo") << "imagen_kolda" << QRect(450, 100, 286, 157);
    QTest::newRow("flag") << "imagen_Norvania" << QRect(185, 200, 47, 33);
}

void MainWindowTest::aboutPagePictures()
{
    QFETCH(QString, name);
    QFETCH(QRect, place);

    auto *tabs = control<QTabWidget>(QStringLiteral("Tab_1"));
    auto *picture = control<QLabel>(name);
    QVERIFY2(picture, qPrintable(name));
    QVERIFY(picture->isVisible());
    QCOMPARE(QRect(picture->mapTo(tabs, QPoint(0, 0)), picture->size()), place);

    const QPixmap pixmap = picture->pixmap();
    QVERIFY(!pixmap.isNull());
    QVERIFY(!picture->hasScaledContents());
    // The artwork is drawn to the size of its place.
    QCOMPARE(pixmap.deviceIndependentSize().toSize(), place.size());
}

void MainWindowTest::articlesButton()
{
    auto *tabs = control<QTabWidget>(QStringLiteral("Tab_1"));
    auto *button = control<QPushButton>(QStringLiteral("Boton_PDF"));
    QVERIFY(button);
    QVERIFY(tabs->widget(0)->isAncestorOf(button));
    QVERIFY(button->isVisible());
    QVERIFY(button->isEnabled());
    QCOMPARE(QRect(button->mapTo(tabs, QPoint(0, 0)), button->size()), QRect(45, 420, 150, 50));
    QCOMPARE(button->text(), QStringLiteral("Ver Artículos"));
    QVERIFY(!button->icon().isNull());
    QCOMPARE(resolvedFamily(button->font()), resolvedFamily(QFont(QStringLiteral("Arial"))));
    QVERIFY(button->font().bold());
}

void MainWindowTest::linkLabelsOpenTheirAddress_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("scheme");
    QTest::addColumn<bool>("web");

    QTest::newRow("mail") << "Label_5"
                          << "mailto" << false;
    QTest::newRow("web") << "Label_6"
                         << "http" << true;
}

void MainWindowTest::linkLabelsOpenTheirAddress()
{
    QFETCH(QString, name);
    QFETCH(QString, scheme);
    QFETCH(bool, web);

    auto *label = control<QLabel>(name);
    QVERIFY2(label, qPrintable(name));
    const QString address = label->text();
    QCOMPARE(address.startsWith(QLatin1String("http://"), Qt::CaseInsensitive), web);
    QCOMPARE(label->cursor().shape(), Qt::PointingHandCursor);

    UrlCatcher catcher;
    QDesktopServices::setUrlHandler(scheme, &catcher, "open");
    QTest::mouseClick(label, Qt::LeftButton, {}, label->rect().center());
    QDesktopServices::unsetUrlHandler(scheme);

    QCOMPARE(catcher.urls.size(), 1);
    const QString expected = web ? address : QStringLiteral("mailto:") + address;
    QCOMPARE(catcher.urls.first(), QUrl(expected));
}

void MainWindowTest::documentPathsFixedAtStartUp()
{
    const ProgramValues &values = programValues();
    const QDir start(m_startDirectory->path());
    const QString articles =
        QDir::toNativeSeparators(start.filePath(QStringLiteral("TOVEL_Articulos.pdf")));
    const QString examples =
        QDir::toNativeSeparators(start.filePath(QStringLiteral("TOVEL_Ejemplos.pdf")));
    QCOMPARE(values.ARCHIVO_PDF, articles);
    QCOMPARE(values.ARCHIVO_PDF2, examples);

    QTemporaryDir elsewhere;
    QVERIFY(elsewhere.isValid());
    QVERIFY(QDir::setCurrent(elsewhere.path()));
    QCOMPARE(values.ARCHIVO_PDF, articles);
    QCOMPARE(values.ARCHIVO_PDF2, examples);
}

void MainWindowTest::missingArticlesReportedWithStartUpPath()
{
    // The articles lie in the directory now current, not where the program
    // started: they are still reported missing from the start-up directory.
    QTemporaryDir elsewhere;
    QVERIFY(elsewhere.isValid());
    QFile document(QDir(elsewhere.path()).filePath(QStringLiteral("TOVEL_Articulos.pdf")));
    QVERIFY(document.open(QIODevice::WriteOnly));
    document.write("%PDF-1.4\n");
    document.close();
    QVERIFY(QDir::setCurrent(elsewhere.path()));

    const QString expectedPath = QDir::toNativeSeparators(
        QDir(m_startDirectory->path()).filePath(QStringLiteral("TOVEL_Articulos.pdf")));
    const ModalAnswers &answers = *m_answers;
    QTest::mouseClick(control<QPushButton>(QStringLiteral("Boton_PDF")), Qt::LeftButton);
    QCOMPARE(answers.boxes().size(), 1);
    const ModalAnswers::Box box = answers.boxes().first();
    QCOMPARE(box.title, QStringLiteral("TOVEL - Artículos"));
    QCOMPARE(box.text, QStringLiteral("No se encontró el archivo: ") + expectedPath);
    QCOMPARE(box.icon, QMessageBox::Information);
}

void MainWindowTest::builtInTextsAreSpanish()
{
    m_answers =
        std::make_unique<ModalAnswers>(QList<QMessageBox::StandardButton>{QMessageBox::Cancel});
    const ModalAnswers &answers = *m_answers;
    QVERIFY(!MSGOKCANCEL(QStringLiteral("ADVERTENCIA!\r\n¿Continuar?"),
                         QStringLiteral("TOVEL - Prueba")));
    QCOMPARE(answers.boxes().size(), 1);
    QStringList captions;
    for (const QString &caption : answers.boxes().first().buttons)
        captions << withoutMnemonic(caption);
    captions.sort();
    QCOMPARE(captions, QStringList({QStringLiteral("Aceptar"), QStringLiteral("Cancelar")}));
}

void MainWindowTest::calculatorPagesStartInFirstMode_data()
{
    QTest::addColumn<int>("page"); // tab index
    QTest::addColumn<QString>("firstMode");
    QTest::addColumn<QString>("secondMode");

    QTest::newRow("Nivel Oferta Forrajera") << 1 << "NOF_CARGA"
                                            << "NOF_PERMANENCIA";
    QTest::newRow("Pastoreo por Horas") << 2 << "HORAS_CARGA"
                                        << "HORAS_SUPERFICIE";
    QTest::newRow("Pastoreo en Franjas") << 3 << "FRANJA_CARGA"
                                         << "FRANJA_SUPERFICIE";
    QTest::newRow("Pastoreo Rotativo") << 4 << "ROTATIVO_IGUAL"
                                       << "ROTATIVO_DIFERENTE";
}

void MainWindowTest::calculatorPagesStartInFirstMode()
{
    QFETCH(int, page);
    QFETCH(QString, firstMode);
    QFETCH(QString, secondMode);

    auto *tabs = control<QTabWidget>(QStringLiteral("Tab_1"));
    auto *firstButton = control<QPushButton>(QStringLiteral("Boton_") + firstMode);
    auto *secondButton = control<QPushButton>(QStringLiteral("Boton_") + secondMode);
    QVERIFY(firstButton && secondButton);
    QVERIFY(!firstButton->isEnabled());
    QVERIFY(secondButton->isEnabled());

    tabs->setCurrentIndex(page);
    for (const QString &suffix : {QString(), QStringLiteral("_RESULTADO")}) {
        QWidget *shown = findControl(window, QStringLiteral("Grid_") + firstMode + suffix);
        QWidget *hidden = findControl(window, QStringLiteral("Grid_") + secondMode + suffix);
        QVERIFY(shown && hidden);
        QTRY_VERIFY(shown->isVisible());
        QVERIFY(!hidden->isVisible());
    }
}

QTEST_MAIN(MainWindowTest)
#include "test_mainwindow.moc"
