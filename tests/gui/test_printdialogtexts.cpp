// The printer dialog, its printer properties and the report preview speak
// Spanish: every text they show (captions, group and tab titles, list
// entries, tool tips) is walked for English words. Texts that come from the
// printer's own driver (its name, model, paper names and driver options) are
// the system's, not the program's, and are left out.

#include "app/gui/programvalues.h"
#include "cupspdfqueue.h"
#include "printdialoganswer.h"
#include "report/gui/printdoc.h"
#include "report/gui/reportpreview.h"
#include "tovelfixture.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSet>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace tovel;

namespace {

// Words of Qt's printer and page dialogs in English, as they read before
// translation; none of them is also a Spanish word.
const QStringList englishWords = {
    "advanced",    "all",     "and",       "architect", "binding",   "bottom",    "browse",
    "cancel",      "close",   "collate",   "commas",    "conflicts", "copies",    "current",
    "custom",      "double",  "drive",     "envelope",  "even",      "executive", "file",
    "fix",         "fold",    "folder",    "from",      "grayscale", "height",    "job",
    "landscape",   "layout",  "left",      "letter",    "location",  "long",      "margin",
    "margins",     "name",    "odd",       "of",        "off",       "options",   "order",
    "orientation", "output",  "page",      "pages",     "paper",     "please",    "portrait",
    "postcard",    "preview", "print",     "printer",   "printing",  "prints",    "properties",
    "range",       "reverse", "right",     "selection", "separated", "set",       "settings",
    "sheet",       "short",   "side",      "sided",     "size",      "small",     "some",
    "source",      "specify", "statement", "the",       "there",     "to",        "top",
    "type",        "width",   "with",      "yes",       "zoom",
};

QStringList englishIn(const QString &text)
{
    static const QRegularExpression word(QStringLiteral("[A-Za-z]+"));
    QStringList found;
    auto it = word.globalMatch(text);
    while (it.hasNext()) {
        const QString w = it.next().captured();
        if (englishWords.contains(w.toLower()))
            found << w;
    }
    return found;
}

// Texts the printer's driver and the print system supply: queue names,
// make and model, location, and the paper names of real printers.
QSet<QString> driverTexts()
{
    QSet<QString> texts;
    for (const QPrinterInfo &printer : QPrinterInfo::availablePrinters()) {
        texts << printer.printerName() << printer.makeAndModel() << printer.location()
              << printer.description();
        for (const QPageSize &size : printer.supportedPageSizes())
            texts << size.name();
    }
    return texts;
}

// Every text a window shows, with where it shows it, leaving out the
// driver's option pages (the scroll area of the printer's own options).
void collect(QWidget *widget, QStringList &out)
{
    if (qobject_cast<QScrollArea *>(widget) && widget->objectName() == QLatin1String("scrollArea"))
        return;
    const QString where = QStringLiteral("%1 %2").arg(
        QString::fromLatin1(widget->metaObject()->className()), widget->objectName());
    auto add = [&](const QString &kind, const QString &text) {
        if (!text.trimmed().isEmpty())
            out << where + QStringLiteral(" ") + kind + QStringLiteral(": ") + text;
    };
    if (widget->isWindow())
        add(QStringLiteral("title"), widget->windowTitle());
    add(QStringLiteral("tool tip"), widget->toolTip());
    add(QStringLiteral("what's this"), widget->whatsThis());
    if (auto *button = qobject_cast<QAbstractButton *>(widget))
        add(QStringLiteral("text"), button->text());
    if (auto *label = qobject_cast<QLabel *>(widget))
        add(QStringLiteral("text"), label->text());
    if (auto *group = qobject_cast<QGroupBox *>(widget))
        add(QStringLiteral("title"), group->title());
    if (auto *edit = qobject_cast<QLineEdit *>(widget))
        add(QStringLiteral("placeholder"), edit->placeholderText());
    if (auto *combo = qobject_cast<QComboBox *>(widget))
        for (int i = 0; i < combo->count(); ++i)
            add(QStringLiteral("entry"), combo->itemText(i));
    if (auto *view = qobject_cast<QAbstractItemView *>(widget); view && view->model())
        for (int c = 0; c < view->model()->columnCount(); ++c)
            add(QStringLiteral("column"), view->model()->headerData(c, Qt::Horizontal).toString());
    if (auto *tabs = qobject_cast<QTabWidget *>(widget))
        for (int i = 0; i < tabs->count(); ++i) {
            add(QStringLiteral("tab"), tabs->tabText(i));
            add(QStringLiteral("tab tip"), tabs->tabToolTip(i));
        }
    for (QObject *child : widget->children())
        if (auto *w = qobject_cast<QWidget *>(child))
            collect(w, out);
}

// "where kind: text" lines whose text holds an English word.
QStringList english(const QStringList &shown, const QSet<QString> &driver)
{
    QStringList bad;
    for (const QString &line : shown) {
        const QString text = line.section(QStringLiteral(": "), 1);
        if (driver.contains(text))
            continue;
        const QStringList words = englishIn(text);
        if (!words.isEmpty())
            bad << line + QStringLiteral("  [") + words.join(QLatin1Char(' ')) + QLatin1Char(']');
    }
    return bad;
}

QWidget *shownWindow(const char *className)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->inherits(className) && w->isVisible())
            return w;
    return nullptr;
}

ReportContent smallReport()
{
    ReportContent c;
    c.title = QStringLiteral("PASTOREO ROTATIVO: prueba");
    c.inputRows.push_back(
        {QStringLiteral("Peso vivo"), QStringLiteral("410.00"), QStringLiteral("Kg")});
    c.resultRows.push_back(
        {QStringLiteral("Carga"), QStringLiteral("1.25"), QStringLiteral("Animales/Ha")});
    return c;
}

} // namespace

class TestPrintDialogTexts : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init() { putAwayLeftovers(); }
    void printerDialog_data();
    void printerDialog();
    void reportPreview();
    void wordsAreFound();

private:
    QTemporaryDir m_work;
};

void TestPrintDialogTexts::initTestCase()
{
    QVERIFY(m_work.isValid());
    QVERIFY(startTovel());
}

void TestPrintDialogTexts::printerDialog_data()
{
    QTest::addColumn<bool>("cupsQueue");
    QTest::newRow("printing to a file") << false;
    QTest::newRow("a CUPS queue") << true;
}

void TestPrintDialogTexts::printerDialog()
{
    QFETCH(bool, cupsQueue);
    std::unique_ptr<CupsPdfQueue> queue;
    if (cupsQueue) {
        queue = std::make_unique<CupsPdfQueue>();
        if (!queue->ready())
            QSKIP(qPrintable(queue->error()));
    }
    programValues().PARAM1 = 0;

    // The dialog as IMPRIMIR opens it: the printer chosen, its options shown,
    // its properties opened, then cancelled.
    QStringList shown;
    QString problem;
    bool propertiesSeen = false;
    bool done = false;
    // A timer does not fire again while its own handler runs: the properties
    // dialog, opened from inside the first handler, needs a timer of its own.
    QTimer propertiesPoll;
    propertiesPoll.setInterval(10);
    connect(&propertiesPoll, &QTimer::timeout, this, [&] {
        if (auto *properties = qobject_cast<QDialog *>(shownWindow("QPrintPropertiesDialog"))) {
            collect(properties, shown);
            propertiesSeen = true;
            properties->reject();
        }
    });
    propertiesPoll.start();
    // The file chooser of "printing to a file", opened the same way.
    bool fileDialogSeen = false;
    QTimer filePoll;
    filePoll.setInterval(10);
    connect(&filePoll, &QTimer::timeout, this, [&] {
        if (auto *files = qobject_cast<QDialog *>(shownWindow("QFileDialog"))) {
            collect(files, shown);
            fileDialogSeen = true;
            files->reject();
        }
    });
    filePoll.start();
    QTimer poll;
    poll.setInterval(10);
    connect(&poll, &QTimer::timeout, this, [&] {
        auto *dialog = qobject_cast<QPrintDialog *>(shownWindow("QPrintDialog"));
        if (!dialog || done)
            return;
        done = true;
        auto *printers = dialog->findChild<QComboBox *>(QStringLiteral("printers"));
        const int index = !printers   ? -1
                          : cupsQueue ? printers->findText(CupsPdfQueue::name())
                                      : printers->count() - 1;
        if (index < 0) {
            problem = QStringLiteral("printer not offered");
            dialog->reject();
            return;
        }
        printers->setCurrentIndex(index);
        // "Options >>" shows the tabs.
        if (auto *box = dialog->findChild<QDialogButtonBox *>())
            for (QAbstractButton *b : box->buttons())
                if (box->buttonRole(b) != QDialogButtonBox::AcceptRole
                    && box->buttonRole(b) != QDialogButtonBox::RejectRole)
                    b->click();
        collect(dialog, shown);
        auto *browse = dialog->findChild<QAbstractButton *>(QStringLiteral("fileBrowser"));
        if (!cupsQueue && browse)
            browse->click(); // runs the file chooser until it is closed
        auto *properties = dialog->findChild<QPushButton *>(QStringLiteral("properties"));
        if (properties && properties->isEnabled())
            properties->click(); // runs the properties dialog until it is closed
        dialog->reject();
    });
    poll.start();
    PRINTDOC(smallReport());
    QTRY_VERIFY(done);
    QTRY_VERIFY(!reportInProgress());
    poll.stop();
    propertiesPoll.stop();
    filePoll.stop();
    QCOMPARE(fileDialogSeen, !cupsQueue);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QVERIFY(propertiesSeen);
    QVERIFY(shown.size() > 40);
    // Walked for real: the Spanish captions are there.
    QVERIFY(shown.filter(QStringLiteral("Cancelar")).size() > 0);
    QVERIFY(shown.filter(QStringLiteral("Impresora")).size() > 0);
    const QStringList bad = english(shown, driverTexts());
    QVERIFY2(bad.isEmpty(), qPrintable(bad.join(QLatin1Char('\n'))));
}

void TestPrintDialogTexts::reportPreview()
{
    programValues().PARAM1 = 1;
    {
        PrintDialogAnswer answer(PrintDialogAnswer::Action::PrintToFile,
                                 m_work.filePath(QStringLiteral("preview.pdf")));
        PRINTDOC(smallReport());
        QTRY_VERIFY(answer.answered());
    }
    QPointer<ReportPreview> preview = openReportPreview();
    QTRY_VERIFY(preview && preview->isVisible());
    QStringList shown;
    collect(preview, shown);
    QVERIFY(shown.filter(QStringLiteral("Página 1 de 1")).size() == 1);
    const QStringList bad = english(shown, {});
    QVERIFY2(bad.isEmpty(), qPrintable(bad.join(QLatin1Char('\n'))));
    preview->close();
    QTRY_VERIFY(!preview || !preview->isVisible());
    QTRY_VERIFY(!reportInProgress());
    programValues().PARAM1 = 0;
}

void TestPrintDialogTexts::wordsAreFound()
{
    // The texts Qt's own Spanish catalogue leaves in English are caught.
    QCOMPARE(englishIn(QStringLiteral("Double Sided Printing")).size(), 3);
    QCOMPARE(englishIn(QStringLiteral("Long side binding")),
             QStringList({"Long", "side", "binding"}));
    QCOMPARE(englishIn(QStringLiteral("Set de páginas:")), QStringList({"Set"}));
    QCOMPARE(englishIn(QStringLiteral("Off")), QStringList({"Off"}));
    QVERIFY(englishIn(QStringLiteral("Impresión a doble cara")).isEmpty());
    QVERIFY(englishIn(QStringLiteral("Modo de color: Color, Escala de grises")).isEmpty());
}

QTEST_MAIN(TestPrintDialogTexts)
#include "test_printdialogtexts.moc"
