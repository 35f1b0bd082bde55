// The program started beside the documents it writes itself: every button of
// the two viewers lands on the page it names.

#include "modalanswers.h"
#include "tovelfixture.h"

#include "app/gui/fatalerror.h"
#include "app/gui/toolkit.h"
#include "calc/core/calculationmodes.h"
#include "docwriter/core/articlesdocument.h"
#include "docwriter/pdf/documentfiles.h"
#include "viewer/core/viewertexts.h"
#include "viewer/gui/documentviewers.h"
#include "viewer/gui/viewerwindow.h"

#include <QDir>
#include <QMessageBox>
#include <QPdfDocument>
#include <QPdfSelection>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <stdexcept>

using namespace tovel;

namespace {

ViewerWindow *viewer(const QString &name)
{
    return qobject_cast<ViewerWindow *>(findWindow(name));
}

void press(const QString &window, const QString &name)
{
    auto *button = qobject_cast<QPushButton *>(findControl(window, name));
    QVERIFY2(button, qPrintable(name));
    if (window == QLatin1String("Ventana_1"))
        showPageOf(button);
    QTest::mouseClick(button, Qt::LeftButton);
}

} // namespace

class DocumentViewersTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void exampleButtonsOpenTheirMode_data();
    void exampleButtonsOpenTheirMode();
    void articlesButtonsOpenTheirParts_data();
    void articlesButtonsOpenTheirParts();
    void errataOpensTheTableItNames();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_previousDirectory;
};

void DocumentViewersTest::initTestCase()
{
    m_previousDirectory = QDir::currentPath();
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QVERIFY(QDir::setCurrent(m_dir->path()));
    QString error;
    QVERIFY2(writeExamplesDocument(QStringLiteral("TOVEL_Ejemplos.pdf"), &error),
             qPrintable(error));
    QVERIFY2(writeGuideDocument(QStringLiteral("TOVEL_Articulos.pdf"), &error), qPrintable(error));
    setFatalExit([](int) { throw std::runtime_error("the program ended"); });

    ModalAnswers answers;
    MainWindow *window = nullptr;
    try {
        window = startTovel();
    } catch (const std::runtime_error &e) {
        QFAIL(e.what());
    }
    QVERIFY(window);
    QTRY_VERIFY(ISWINDOWDEFINED(QStringLiteral("Ventana_PDF")));
    QVERIFY(ISWINDOWDEFINED(QStringLiteral("Ventana_PDF2")));
    QCOMPARE(answers.boxes().size(), 0);
}

void DocumentViewersTest::cleanupTestCase()
{
    QDir::setCurrent(m_previousDirectory);
}

void DocumentViewersTest::exampleButtonsOpenTheirMode_data()
{
    QTest::addColumn<int>("mode");
    for (const CalculationMode &mode : calculationModes())
        QTest::addRow("%s", qPrintable(mode.key)) << mode.number;
}

void DocumentViewersTest::exampleButtonsOpenTheirMode()
{
    QFETCH(int, mode);
    const CalculationMode &shown = calculationMode(mode);
    ModalAnswers answers;
    press(QStringLiteral("Ventana_1"), QStringLiteral("Boton_") + shown.key);
    press(QStringLiteral("Ventana_1"), QStringLiteral("Boton_%1_Ejemplo1").arg(shown.pageKey));

    ViewerWindow *examples = viewer(QStringLiteral("Ventana_PDF2"));
    QVERIFY(examples);
    QTRY_VERIFY(examples->isVisible());
    QTRY_COMPARE(examples->currentPage(), mode);
    // Eight opening pages and a continuation of each rotational example.
    QCOMPARE(examples->document()->pageCount(), 10);
    const QString text = shownPageText(examples);
    QVERIFY2(text.contains(shown.reportTitle.simplified()), qPrintable(text.left(120)));
    QVERIFY(text.contains(QStringLiteral("Ejemplo %1 de 8").arg(mode)));
    QCOMPARE(answers.boxes().size(), 0);
}

void DocumentViewersTest::articlesButtonsOpenTheirParts_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("opening");

    const auto opening = [](const char *part, const char *title) {
        return QString::fromUtf8(part) + QLatin1Char(' ') + QString::fromUtf8(title);
    };
    QTest::newRow("Parte II") << "Boton_PDF2" << PAGE_PART_TWO
                              << opening("Parte II", ARTICLES_PART_TWO_TITLE);
    QTest::newRow("Parte III") << "Boton_PDF3" << PAGE_PART_THREE
                               << opening("Parte III", ARTICLES_PART_THREE_TITLE);
    QTest::newRow("Parte I") << "Boton_PDF1" << PAGE_PART_ONE
                             << opening("Parte I", ARTICLES_PART_ONE_TITLE);
}

void DocumentViewersTest::articlesButtonsOpenTheirParts()
{
    QFETCH(QString, button);
    QFETCH(int, page);
    QFETCH(QString, opening);

    if (!viewer(QStringLiteral("Ventana_PDF"))->isVisible()) {
        press(QStringLiteral("Ventana_1"), QStringLiteral("Boton_PDF"));
        QTRY_VERIFY(viewer(QStringLiteral("Ventana_PDF"))->isVisible());
    }
    ViewerWindow *articles = viewer(QStringLiteral("Ventana_PDF"));
    QCOMPARE(articles->windowTitle(), QString::fromUtf8(ARTICLES_WINDOW_TITLE));
    QTRY_VERIFY(articles->currentPage() > 0);
    press(QStringLiteral("Ventana_PDF"), button);
    QTRY_COMPARE(articles->currentPage(), page);
    QVERIFY2(shownPageText(articles).startsWith(opening),
             qPrintable(shownPageText(articles).left(80)));
}

void DocumentViewersTest::errataOpensTheTableItNames()
{
    ViewerWindow *articles = viewer(QStringLiteral("Ventana_PDF"));
    QVERIFY(articles && articles->isVisible());
    ModalAnswers answers;
    press(QStringLiteral("Ventana_PDF"), QStringLiteral("Boton_PDF4"));
    QCOMPARE(answers.boxes().size(), 1);
    QCOMPARE(answers.boxes().first().title, QStringLiteral("TOVEL - Fe de errata"));
    QTRY_COMPARE(articles->currentPage(), PAGE_ERRATA);
    const QString text = shownPageText(articles);
    QVERIFY(text.contains(QStringLiteral("Cuadro 7:")));
    QVERIFY(text.contains(QStringLiteral("Parcela A 16.00")));
}

QTEST_MAIN(DocumentViewersTest)
#include "test_documentviewers.moc"
