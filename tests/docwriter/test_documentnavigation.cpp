// The program's own documents in its viewers: the outline, search, zoom and
// the page box on the guide and the worked examples as they are written.

#include "modalanswers.h"
#include "tovelfixture.h"

#include "app/gui/fatalerror.h"
#include "app/gui/toolkit.h"
#include "docwriter/pdf/documentfiles.h"
#include "viewer/core/viewertexts.h"
#include "viewer/gui/documentview.h"
#include "viewer/gui/viewertoolbar.h"
#include "viewer/gui/viewerwindow.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPdfBookmarkModel>
#include <QPdfDocument>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeView>

#include <memory>
#include <stdexcept>

using namespace tovel;

namespace {

ViewerWindow *viewer(const QString &name)
{
    return qobject_cast<ViewerWindow *>(findWindow(name));
}

void pressOnMainWindow(const QString &name)
{
    auto *button = control<QPushButton>(name);
    QVERIFY2(button, qPrintable(name));
    showPageOf(button);
    QTest::mouseClick(button, Qt::LeftButton);
}

} // namespace

class DocumentNavigationTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void guideOutlineBesideItsPages();
    void searchFindsTheTableOfTheErrata();
    void examplesReadableAtTheirFirstSize();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_previousDirectory;
};

void DocumentNavigationTest::initTestCase()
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
    try {
        QVERIFY(startTovel());
    } catch (const std::runtime_error &e) {
        QFAIL(e.what());
    }
    QTRY_VERIFY(ISWINDOWDEFINED(QStringLiteral("Ventana_PDF")));
    QCOMPARE(answers.boxes().size(), 0);
}

void DocumentNavigationTest::cleanupTestCase()
{
    QDir::setCurrent(m_previousDirectory);
}

void DocumentNavigationTest::guideOutlineBesideItsPages()
{
    pressOnMainWindow(QStringLiteral("Boton_PDF"));
    ViewerWindow *articles = viewer(QStringLiteral("Ventana_PDF"));
    QTRY_VERIFY(articles->isVisible());
    QTRY_VERIFY(articles->currentPage() > 0);
    DocumentView *view = articles->view();

    // Maximised on its first showing; the outline shows of itself where the
    // screen leaves room for it beside the text, and otherwise when asked.
    QTRY_VERIFY(articles->isMaximized());
    QTreeView *tree = view->outlineTree();
    QTRY_VERIFY(view->toolbar()->outlineButton()->isEnabled());
    QCOMPARE(tree->isVisible(), view->width() >= DocumentView::roomForOutline);
    if (!tree->isVisible())
        view->toolbar()->outlineButton()->click();
    QVERIFY(tree->isVisible());
    QAbstractItemModel *model = tree->model();
    // The three parts and the contents at the end.
    QCOMPARE(model->rowCount(), 4);
    QCOMPARE(model->index(3, 0).data(int(QPdfBookmarkModel::Role::Title)).toString(),
             QStringLiteral("Índice"));

    // Each part's line opens the part's first page, as its button does.
    const QList<int> pages{PAGE_PART_ONE, PAGE_PART_TWO, PAGE_PART_THREE};
    for (int row : {2, 0, 1}) {
        const QModelIndex part = model->index(row, 0);
        QVERIFY(model->rowCount(part) > 0); // its sections
        tree->scrollTo(part);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualRect(part).center());
        QTRY_COMPARE(articles->currentPage(), pages[row]);
        QVERIFY(shownPageText(articles).startsWith(QStringLiteral("Parte ")));
    }
    // A section's line opens the page that holds its heading.
    const QModelIndex section = model->index(0, 0, model->index(1, 0));
    const QString heading = section.data(int(QPdfBookmarkModel::Role::Title)).toString();
    tree->scrollTo(section);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualRect(section).center());
    QTRY_VERIFY(shownPageText(articles).contains(heading));

    // The page box goes where it is told.
    auto *pageBox = articles->findChild<QSpinBox *>(QStringLiteral("Spin_Pagina"));
    QCOMPARE(pageBox->maximum(), articles->document()->pageCount());
    pageBox->setValue(PAGE_ERRATA);
    QCOMPARE(articles->currentPage(), PAGE_ERRATA);
}

void DocumentNavigationTest::searchFindsTheTableOfTheErrata()
{
    ViewerWindow *articles = viewer(QStringLiteral("Ventana_PDF"));
    QVERIFY(articles->isVisible());
    DocumentView *view = articles->view();
    auto *field = articles->findChild<QLineEdit *>(QStringLiteral("Texto_Buscar"));
    field->clear();
    QTest::keyClicks(field, QStringLiteral("Cuadro 7"));
    QTRY_VERIFY(view->hitCount() > 0);
    QTRY_COMPARE(view->currentHit(), 0);
    // The search goes through the pages a few at a time.
    QTRY_VERIFY(!view->hitRects(PAGE_ERRATA - 1).isEmpty());
    // Going from hit to hit reaches the table on its page.
    bool reached = false;
    for (int i = 0; i < view->hitCount() && !reached; ++i) {
        reached = articles->currentPage() == PAGE_ERRATA;
        if (!reached)
            view->nextHit();
    }
    QVERIFY(reached);
    QVERIFY(shownPageText(articles).contains(QStringLiteral("Cuadro 7")));
    field->clear();
}

void DocumentNavigationTest::examplesReadableAtTheirFirstSize()
{
    ModalAnswers answers;
    pressOnMainWindow(QStringLiteral("Boton_NOF_Ejemplo1"));
    ViewerWindow *examples = viewer(QStringLiteral("Ventana_PDF2"));
    QTRY_VERIFY(examples->isVisible());
    QTRY_COMPARE(examples->currentPage(), 1);
    DocumentView *view = examples->view();
    QCOMPARE(examples->frameGeometry().size(), QSize(700, 500));

    // Larger than the paper's width fitted, and the text still whole across.
    QCOMPARE(view->fit(), DocumentView::Fit::Automatic);
    const double perPoint = 1.0 * view->pageRect(0).width() / 595;
    const double paperFit = (view->viewport()->width() - 12) / 595.0;
    QVERIFY2(perPoint > paperFit * 1.1, qPrintable(QString::number(perPoint / paperFit)));
    const QRect page = view->pageRect(0);
    const double bodyLeft = page.left() + 20 / 25.4 * 72 * perPoint;
    const double bodyRight = page.left() + 190 / 25.4 * 72 * perPoint;
    QVERIFY2(bodyLeft >= 0 && bodyRight <= view->viewport()->width(),
             qPrintable(QStringLiteral("%1 %2").arg(bodyLeft).arg(bodyRight)));

    // Its outline is there for the asking: one line per mode.
    auto *outlineButton = examples->findChild<QToolButton *>(QStringLiteral("Boton_Indice"));
    QTRY_VERIFY(outlineButton->isEnabled());
    QVERIFY(!view->outlineTree()->isVisible());
    outlineButton->click();
    QVERIFY(view->outlineTree()->isVisible());
    QCOMPARE(view->outlineTree()->model()->rowCount(), 8);
    const QModelIndex eighth = view->outlineTree()->model()->index(7, 0);
    view->outlineTree()->scrollTo(eighth);
    QTest::mouseClick(view->outlineTree()->viewport(), Qt::LeftButton, {},
                      view->outlineTree()->visualRect(eighth).center());
    QCOMPARE(examples->currentPage(), 8);
    outlineButton->click();

    // The example buttons still open their page.
    pressOnMainWindow(QStringLiteral("Boton_NOF_Ejemplo1"));
    QTRY_COMPARE(examples->currentPage(), 1);
    QCOMPARE(answers.boxes().size(), 0);
}

QTEST_MAIN(DocumentNavigationTest)
#include "test_documentnavigation.moc"
