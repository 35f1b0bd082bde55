#include "app/core/grazingmodel.h"
#include "app/gui/programvalues.h"
#include "calc/core/calculation.h"
#include "calc/core/calculationmodes.h"
#include "cupspdfqueue.h"
#include "eventloopwatch.h"
#include "modalanswers.h"
#include "progresscancel.h"
#include "printdialoganswer.h"
#include "report/core/pagefile.h"
#include "report/core/reportlayout.h"
#include "report/gui/printdoc.h"
#include "report/gui/reportpreview.h"
#include "report/pdf/reportpainter.h"
#include "report/pdf/reportpdf.h"
#include "smalldisk.h"
#include "tovelfixture.h"

#include <QApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProgressDialog>
#include <QLabel>
#include <QPointer>
#include <QPainter>
#include <QPdfDocument>
#include <QProcess>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <climits>

#include <fcntl.h>
#include <unistd.h>

using namespace tovel;

namespace {

constexpr double mmPerPoint = 25.4 / 72;

// One word of a PDF as pdftotext -bbox reads it, in millimetres from the
// page's top-left corner.
struct Word
{
    int page;
    QString text;
    double left;
    double top;
};

struct PdfText
{
    std::vector<Word> words;
    int pages = 0;
    double pageWidthMm = 0;
    double pageHeightMm = 0;

    const Word *find(const QString &text, int page = 0) const
    {
        for (const Word &w : words)
            if (w.text == text && (page == 0 || w.page == page))
                return &w;
        return nullptr;
    }
};

PdfText readPdf(const QString &path)
{
    PdfText result;
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    if (!pdftotext.waitForFinished(60000))
        return result;
    const QString html = QString::fromUtf8(pdftotext.readAllStandardOutput());
    static const QRegularExpression pageRe(
        QStringLiteral(R"re(<page width="([\d.]+)" height="([\d.]+)">)re"));
    static const QRegularExpression wordRe(QStringLiteral(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="[\d.]+" yMax="[\d.]+">([^<]*)</word>)re"));
    int page = 0;
    qsizetype pos = 0;
    while (true) {
        const auto p = pageRe.match(html, pos);
        const auto w = wordRe.match(html, pos);
        if (p.hasMatch() && (!w.hasMatch() || p.capturedStart() < w.capturedStart())) {
            ++page;
            result.pageWidthMm = p.captured(1).toDouble() * mmPerPoint;
            result.pageHeightMm = p.captured(2).toDouble() * mmPerPoint;
            pos = p.capturedEnd();
        } else if (w.hasMatch()) {
            QString text = w.captured(3);
            text.replace(QLatin1String("&amp;"), QLatin1String("&"));
            result.words.push_back({page, text, w.captured(1).toDouble() * mmPerPoint,
                                    w.captured(2).toDouble() * mmPerPoint});
            pos = w.capturedEnd();
        } else {
            break;
        }
    }
    result.pages = page;
    return result;
}

// The report of the DIFERENTE example (six paddocks: two pages), or of the
// first paddocks of it repeated.
ReportContent differentExample(int paddockCount = 6)
{
    GrazingModel model;
    const CalculationMode &mode = calculationMode(8);
    const double areas[] = {16, 20, 15, 25, 13, 19};
    const double availability[] = {1200, 1300, 1100, 1000, 1600, 1000};
    const double growth[] = {6, 8, 6, 6, 8, 6};
    PaddockTable table;
    for (int i = 0; i < paddockCount; ++i)
        table.push_back({paddockName(i + 1), areas[i % 6], availability[i % 6], growth[i % 6]});
    const CalculationResult result =
        computeMode(mode, model, {410, 6.5, double(paddockCount), 60}, table);
    return reportContentOf(mode, result, table);
}

// A page rendered at 10 dots per millimetre, in grey.
struct Ink
{
    QImage image;
    QRect footer; // the longest dark horizontal run low on the page
};

QRect inkBox(const QImage &image, const QRect &region)
{
    int left = INT_MAX, top = INT_MAX, right = -1, bottom = -1;
    const QRect r = region.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y) {
        const uchar *line = image.constScanLine(y);
        for (int x = r.left(); x <= r.right(); ++x) {
            if (line[x] < 128) {
                left = qMin(left, x);
                right = qMax(right, x);
                top = qMin(top, y);
                bottom = qMax(bottom, y);
            }
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

Ink inkOf(const QString &pdf, int page)
{
    Ink ink;
    QTemporaryDir dir;
    const QString prefix = dir.filePath(QStringLiteral("page"));
    QProcess pdftoppm;
    pdftoppm.start(QStringLiteral("pdftoppm"),
                   {QStringLiteral("-r"), QStringLiteral("254"), QStringLiteral("-gray"),
                    QStringLiteral("-singlefile"), QStringLiteral("-f"), QString::number(page),
                    QStringLiteral("-l"), QString::number(page), pdf, prefix});
    if (!pdftoppm.waitForFinished(60000))
        return ink;
    ink.image = QImage(prefix + QStringLiteral(".pgm")).convertToFormat(QImage::Format_Grayscale8);
    int best = 0;
    for (int y = 2500; y < ink.image.height(); ++y) { // below the text, above the footer
        const uchar *line = ink.image.constScanLine(y);
        int run = 0;
        for (int x = 0; x < ink.image.width(); ++x) {
            run = line[x] < 128 ? run + 1 : 0;
            if (run > best) {
                best = run;
                ink.footer = QRect(x - run + 1, y, run, 1);
            }
        }
    }
    return ink;
}

// What poppler's tools say about one page: fonts used, and the pixel size of
// each image drawn on it.
QString popplerOutput(const QString &tool, const QString &pdf, int page, QStringList arguments)
{
    arguments << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l")
              << QString::number(page) << pdf;
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(60000))
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The rows under the dashed line of pdffonts and pdfimages -list.
QStringList tableRows(const QString &output)
{
    const QStringList lines = output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const auto dashes = std::find_if(lines.begin(), lines.end(), [](const QString &l) {
        return l.startsWith(QLatin1String("---"));
    });
    return dashes == lines.end() ? QStringList() : QStringList(dashes + 1, lines.end());
}

QList<QSize> imagesOnPage(const QString &pdf, int page)
{
    QList<QSize> sizes;
    const QString out =
        popplerOutput(QStringLiteral("pdfimages"), pdf, page, {QStringLiteral("-list")});
    for (const QString &row : tableRows(out)) {
        const QStringList f = row.simplified().split(QLatin1Char(' '));
        if (f.size() > 4)
            sizes << QSize(f[3].toInt(), f[4].toInt());
    }
    return sizes;
}

QStringList previewFolders()
{
    return QDir(QDir::tempPath())
        .entryList({QStringLiteral("tovel-preview-*")}, QDir::Dirs | QDir::NoDotAndDotDot);
}

QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

// Two landscape sheets laid out beforehand: a title, a red box and a blue
// hatched box on the first, a line of text on the second.
std::vector<ReportPage> preparedPages()
{
    auto text = [](double row, double column, const QString &t) {
        DrawOp op;
        op.kind = DrawOp::Kind::Text;
        op.row = row;
        op.column = column;
        op.text = t;
        op.font = QStringLiteral("Times New Roman");
        op.pointSize = 12;
        return op;
    };
    auto box = [](DrawOp::Kind kind, double row, double column, Rgb colour) {
        DrawOp op;
        op.kind = kind;
        op.row = row;
        op.column = column;
        op.row2 = row + 20;
        op.column2 = column + 40;
        op.colour = colour;
        return op;
    };
    ReportPage first;
    first.ops = {text(20, 30, QStringLiteral("Hoja apaisada")),
                 box(DrawOp::Kind::Fill, 50, 200, {200, 0, 0}),
                 box(DrawOp::Kind::Hatch, 100, 200, {0, 0, 200})};
    ReportPage second;
    second.ops = {text(150, 250, QStringLiteral("Segunda"))};
    return {first, second};
}

// Page `page` (from 0) at 10 pixels a millimetre.
QImage renderedPage(const QString &pdf, int page)
{
    QPdfDocument document;
    if (document.load(pdf) != QPdfDocument::Error::None)
        return QImage();
    const QSizeF points = document.pagePointSize(page);
    const QSize pixels((points * mmPerPoint * 10).toSize());
    QImage ink = document.render(page, pixels);
    QImage paper(pixels, QImage::Format_RGB32);
    paper.fill(Qt::white);
    QPainter painter(&paper);
    painter.drawImage(0, 0, ink);
    return paper;
}

// The first prepared sheet as it must come out of the printer.
void checkPreparedPages(const QString &path)
{
    const PdfText pdf = readPdf(path);
    QCOMPARE(pdf.pages, 2);
    QVERIFY2(qAbs(pdf.pageWidthMm - 297) < 1 && qAbs(pdf.pageHeightMm - 210) < 1,
             qPrintable(QStringLiteral("%1 x %2").arg(pdf.pageWidthMm).arg(pdf.pageHeightMm)));
    const Word *title = pdf.find(QStringLiteral("apaisada"), 1);
    QVERIFY(title);
    QVERIFY(qAbs(pdf.find(QStringLiteral("Hoja"), 1)->left - 30) < 0.3);
    QVERIFY(pdf.find(QStringLiteral("Segunda"), 2));

    const QImage sheet = renderedPage(path, 0);
    QVERIFY(!sheet.isNull());
    const QColor red = sheet.pixelColor(2200, 600); // inside the red box
    QVERIFY2(red.red() > 150 && red.green() < 60 && red.blue() < 60, qPrintable(red.name()));
    QCOMPARE(sheet.pixelColor(2450, 600), QColor(Qt::white)); // beside it
    // The hatched box: blue lines with paper between them.
    int blue = 0;
    int white = 0;
    for (int x = 2010; x < 2390; ++x) {
        const QColor c = sheet.pixelColor(x, 1100);
        if (c.blue() > 120 && c.red() < 100)
            ++blue;
        else if (c == QColor(Qt::white))
            ++white;
    }
    QVERIFY2(blue > 20 && white > 100, qPrintable(QStringLiteral("%1 %2").arg(blue).arg(white)));
}

} // namespace

class TestReportPrint : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void pdfWithoutDialog();
    void pdfWithoutDialogCannotWrite();
    void nothingPrintedOverTheFooter();
    void printToFileThroughTheDialog();
    void printToFileOnAFullDisk_data();
    void printToFileOnAFullDisk();
    void printOnACupsQueue();
    void cancelledDialogDrawsNothing();
    void previewRecordsPagesAndDeletesThem();
    void failingStepEndsTheReport();
    void fullTemporaryFolderEndsTheReport();
    void unreadablePageIsNoBlankSheet_data();
    void unreadablePageIsNoBlankSheet();
    void preparedPagesToAFilePrinter();
    void preparedPagesInThePreview();
    void preparedPagesCancelled();
    void longReportKeepsTheProgramServed();
    void longReportCancelled_data();
    void longReportCancelled();

private:
    QTemporaryDir m_work;
};

void TestReportPrint::initTestCase()
{
    QVERIFY(m_work.isValid());
    // Preview folders are looked for here, apart from anything else.
    QVERIFY(QDir(m_work.path()).mkpath(QStringLiteral("tmp")));
    qputenv("TMPDIR", m_work.filePath(QStringLiteral("tmp")).toLocal8Bit());
    QCOMPARE(QDir::tempPath(), m_work.filePath(QStringLiteral("tmp")));
    QVERIFY(startTovel());
}

void TestReportPrint::init()
{
    QVERIFY(!reportInProgress());
    programValues().PARAM1 = 0;
}

void TestReportPrint::pdfWithoutDialog()
{
    const QString path = m_work.filePath(QStringLiteral("direct.pdf"));
    QVERIFY(
        writeReportPdf(path, differentExample(3), QDateTime(QDate(2024, 3, 7), QTime(18, 4, 9))));
    const PdfText pdf = readPdf(path);
    QCOMPARE(pdf.pages, 1);
    QCOMPARE(qRound(pdf.pageWidthMm), 210);
    QCOMPARE(qRound(pdf.pageHeightMm), 297);

    // Left edges are exact; a word's box starts at the font's ascent, which
    // poppler and Qt may measure slightly differently.
    struct Expected
    {
        QString word;
        double row;
        double column;
    };
    const double courierAdvance = 0.6 * 12 * mmPerPoint; // one Courier character
    const Expected expected[] = {
        {QStringLiteral("TOVEL"), 20, 25},
        {QStringLiteral("PASTOREO"), 90, 20},
        {QStringLiteral("Peso"), 100, 20},
        {QStringLiteral("410.00"), 100, 120 + 2 * courierAdvance},
        {QStringLiteral("Kg"), 100, 150},
        {QStringLiteral("PARCELA"), 128 + 7, 20},
        {QStringLiteral("1200.00"), 142, 20 + 37 * courierAdvance},
        {QStringLiteral("Resultados"), 156 + 21, 20},
        {QStringLiteral("07/03/2024"), 270, 20},
        {QStringLiteral("18:04:09"), 270, 20 + 0},
    };
    for (const Expected &e : expected) {
        const Word *w = pdf.find(e.word);
        QVERIFY2(w, qPrintable(e.word));
        if (e.word != QLatin1String("18:04:09"))
            QVERIFY2(qAbs(w->left - e.column) < 0.3,
                     qPrintable(QStringLiteral("%1 at column %2").arg(e.word).arg(w->left)));
        if (e.row > 0)
            QVERIFY2(qAbs(w->top - e.row) < 1.0,
                     qPrintable(QStringLiteral("%1 at row %2").arg(e.word).arg(w->top)));
    }
    // The paddock numbers end under their headings: same right edge in characters.
    const Word *area = pdf.find(QStringLiteral("16.00"));
    QVERIFY(area);
    QVERIFY(qAbs(area->left - (20 + 22 * courierAdvance)) < 0.3);
    QVERIFY(!pdf.find(QStringLiteral("Página")));
    QVERIFY(pdf.find(QStringLiteral("Hs")));

    // The logo goes without transparency: print filters turn a page with a
    // soft mask into a bitmap.
    const QStringList images =
        tableRows(popplerOutput(QStringLiteral("pdfimages"), path, 1, {QStringLiteral("-list")}));
    QCOMPARE(images.size(), 1);
    QVERIFY2(images.front().simplified().split(QLatin1Char(' ')).value(2) == QLatin1String("image"),
             qPrintable(images.front()));
}

void TestReportPrint::pdfWithoutDialogCannotWrite()
{
    QVERIFY(!writeReportPdf(m_work.filePath(QStringLiteral("missing/folder/x.pdf")),
                            differentExample()));
}

void TestReportPrint::nothingPrintedOverTheFooter()
{
    // Sixteen paddocks of 11 to 26.5 ha: the last one lands at 247 mm, so
    // "Resultados" and the first result open page 2.
    GrazingModel model;
    const CalculationMode &mode = calculationMode(8);
    PaddockTable table;
    for (int i = 0; i < 16; ++i)
        table.push_back({paddockName(i + 1), 11 + i * 15.5 / 15, 1000.0 + 40 * i, 6.0 + i % 3});
    const CalculationResult result = computeMode(mode, model, {410, 6.5, 16, 60}, table);
    const QString path = m_work.filePath(QStringLiteral("sixteen.pdf"));
    QVERIFY(writeReportPdf(path, reportContentOf(mode, result, table),
                           QDateTime(QDate(2024, 3, 7), QTime(18, 4, 9))));
    const PdfText pdf = readPdf(path);
    QCOMPARE(pdf.pages, 2);
    static const QRegularExpression footerWord(
        QStringLiteral(R"(^(07/03/2024|-|18:04:09|Hs|Página|\d+)$)"));
    for (const Word &w : pdf.words) {
        if (w.top < 255)
            continue;
        QVERIFY2(
            qAbs(w.top - 270) < 1.0 && footerWord.match(w.text).hasMatch(),
            qPrintable(
                QStringLiteral("page %1: \"%2\" at %3 mm").arg(w.page).arg(w.text).arg(w.top)));
    }
    const Word *heading = pdf.find(QStringLiteral("Resultados"));
    QVERIFY(heading);
    QCOMPARE(heading->page, 2);
    QVERIFY(qAbs(heading->top - 20) < 1.0);
    QVERIFY(pdf.find(QStringLiteral("Página"), 1));
}

void TestReportPrint::printToFileThroughTheDialog()
{
    const QString path = m_work.filePath(QStringLiteral("dialog.pdf"));
    PrintDialogAnswer answer(PrintDialogAnswer::Action::PrintToFile, path);
    const ReportContent content = differentExample(300);
    const int pageCount = static_cast<int>(layoutReport(content, QDateTime()).size());
    QVERIFY(pageCount > 10);
    PRINTDOC(content);
    QVERIFY(answer.answered());
    QVERIFY2(answer.problem().isEmpty(), qPrintable(answer.problem()));
    QVERIFY(!reportInProgress());
    QVERIFY(QFile::exists(path));

    const PdfText pdf = readPdf(path);
    QCOMPARE(pdf.pages, pageCount);
    const Word *name = pdf.find(QStringLiteral("TOVEL"), 1);
    QVERIFY(name);
    QVERIFY(qAbs(name->left - 25) < 0.3);
    QVERIFY(qAbs(name->top - 20) < 1.0);
    // Every page carries its own number at row 270, column 170, and the footer.
    int numbers = 0;
    for (const Word &w : pdf.words) {
        if (w.text == QStringLiteral("Página")) {
            ++numbers;
            QVERIFY(qAbs(w.left - 170) < 0.3);
            QVERIFY(qAbs(w.top - 270) < 1.0);
            const auto it = &w + 1;
            QCOMPARE(it->text, QString::number(w.page));
        }
    }
    QCOMPARE(numbers, pageCount);
    // Continuation pages start at row 20 with a paddock line.
    const Word *continued = pdf.find(QStringLiteral("Parcela"), 2);
    QVERIFY(continued);
    QVERIFY(qAbs(continued->top - 20) < 1.0);
    QVERIFY(qAbs(continued->left - 20) < 0.3);
}

// "Print to a file" in the dialog onto a full disk: the file is written
// through the output writer, so an old file stays whole and a new one never
// appears half written, and the failure is told.
void TestReportPrint::printToFileOnAFullDisk_data()
{
    QTest::addColumn<bool>("oldFile");
    QTest::addColumn<bool>("preview"); // printed from the preview's own button
    QTest::newRow("over an old file") << true << false;
    QTest::newRow("a new file") << false << false;
    QTest::newRow("from the preview, over an old file") << true << true;
}

void TestReportPrint::printToFileOnAFullDisk()
{
    QFETCH(bool, oldFile);
    QFETCH(bool, preview);
    SmallDisk disk(m_work.filePath(QStringLiteral("disco-lleno")));
    if (!disk.mounted())
        QSKIP(qPrintable(disk.problem()));
    const QString path = m_work.filePath(QStringLiteral("disco-lleno/informe.pdf"));
    const QByteArray old("%PDF-1.4 el informe de ayer\n");
    if (oldFile) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(old), old.size());
    }
    QVERIFY(disk.fill());

    programValues().PARAM1 = preview ? 1 : 0;
    // The dialog itself asks before it lets a file be replaced.
    ModalAnswers boxes(oldFile ? QList<QMessageBox::StandardButton>{QMessageBox::Yes}
                               : QList<QMessageBox::StandardButton>{});
    const int expectedBoxes = oldFile ? 2 : 1;
    {
        PrintDialogAnswer answer(PrintDialogAnswer::Action::PrintToFile, path);
        PRINTDOC(differentExample(25));
        QVERIFY(answer.answered());
        QVERIFY2(answer.problem().isEmpty(), qPrintable(answer.problem()));
    }
    if (preview) {
        QPointer<ReportPreview> window = openReportPreview();
        QVERIFY(window);
        window->findChild<QPushButton *>(QStringLiteral("previewPrint"))->click();
        QTRY_COMPARE(boxes.boxes().size(), expectedBoxes);
        window->close();
        QTRY_VERIFY(!openReportPreview());
    }
    QTRY_COMPARE(boxes.boxes().size(), expectedBoxes);
    const QString text = boxes.boxes().last().text;
    QVERIFY2(text.startsWith(preview
                                 ? QStringLiteral("ATENCION!\nNo se pudo imprimir el informe: ")
                                 : QStringLiteral("ATENCION!\nNo se pudo completar la impresión "
                                                  "del informe: ")),
             qPrintable(text));
    QVERIFY2(text.endsWith(QStringLiteral("el disco está lleno")), qPrintable(text));
    QVERIFY(SmallDisk::untouched(path, oldFile ? std::optional<QByteArray>(old) : std::nullopt));
    // No temporary file left behind either.
    QCOMPARE(QDir(m_work.filePath(QStringLiteral("disco-lleno")))
                 .entryList(QDir::Files | QDir::Hidden)
                 .size(),
             oldFile ? 2 : 1);
    QVERIFY(!reportInProgress());
}

void TestReportPrint::printOnACupsQueue()
{
    CupsPdfQueue queue;
    if (!queue.ready())
        QSKIP(qPrintable(queue.error()));
    QDir output(CupsPdfQueue::outputFolder());
    const QStringList before = output.entryList({QStringLiteral("*.pdf")}, QDir::Files);

    PrintDialogAnswer answer(PrintDialogAnswer::Action::PrintOnPrinter, CupsPdfQueue::name());
    PRINTDOC(differentExample());
    QVERIFY2(answer.problem().isEmpty(), qPrintable(answer.problem() + QLatin1String(": ")
                                                    + answer.offeredPrinters().join(',')));
    QVERIFY(answer.answered());
    QVERIFY(!reportInProgress());

    // The queue writes its file a few seconds later, named from the job.
    QString printed;
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            const QStringList now = output.entryList({QStringLiteral("*.pdf")}, QDir::Files);
            for (const QString &f : now)
                if (!before.contains(f) && f.startsWith(QLatin1String("HMG_Print_System")))
                    printed = output.filePath(f);
            return !printed.isEmpty() && readPdf(printed).pages == 2;
        }(),
        60000);

    // The queue passes the job through Ghostscript, whose fonts carry boxes
    // that pdftotext places a few millimetres off: compare the ink instead,
    // with the same report written straight to a file.
    const QString directPath = m_work.filePath(QStringLiteral("same.pdf"));
    QVERIFY(writeReportPdf(directPath, differentExample()));
    for (int page = 1; page <= 2; ++page) {
        const Ink paper = inkOf(printed, page);
        const Ink direct = inkOf(directPath, page);
        QVERIFY(!paper.image.isNull());
        QCOMPARE(paper.image.size(), direct.image.size()); // A4 both
        // The footer line: 260 mm down, from 20 to 190 mm.
        QVERIFY2(qAbs(paper.footer.y() - 2600) <= 2, qPrintable(QString::number(paper.footer.y())));
        QVERIFY(qAbs(paper.footer.left() - 200) <= 2);
        QVERIFY(qAbs(paper.footer.right() - 1900) <= 2);
        // Everything else stands where the direct file has it, within 0.3 mm.
        const QRect regions[] = {QRect(0, 150, 1000, 120), QRect(0, 2650, 1000, 150),
                                 QRect(1000, 2650, 1100, 150), QRect(0, 0, 2100, 2970)};
        for (const QRect &region : regions) {
            const QRect a = inkBox(paper.image, region);
            const QRect b = inkBox(direct.image, region);
            QVERIFY2(qAbs(a.left() - b.left()) <= 3 && qAbs(a.top() - b.top()) <= 3,
                     qPrintable(QStringLiteral("page %1: printed ink at %2,%3 mm, direct at %4,%5")
                                    .arg(page)
                                    .arg(a.left() / 10.0)
                                    .arg(a.top() / 10.0)
                                    .arg(b.left() / 10.0)
                                    .arg(b.top() / 10.0)));
        }
    }

    // Page 1 reaches the paper as text beside its logo, not as one bitmap:
    // its fonts are there, the title is a word at its place (Ghostscript's
    // tall font boxes start a few millimetres above the ink), and no picture
    // on it is larger than the logo.
    QVERIFY2(!tableRows(popplerOutput(QStringLiteral("pdffonts"), printed, 1, {})).isEmpty(),
             "page 1 uses no font");
    const PdfText text = readPdf(printed);
    const Word *title = nullptr;
    for (const Word &w : text.words)
        if (w.page == 1 && qAbs(w.left - 20) < 1 && w.top > 80 && w.top < 92)
            title = &w;
    QVERIFY2(title, "no word at the title's place on page 1");
    const QSize logo = reportPicture(QString::fromLatin1(reportlayout::logoPicture)).size();
    QVERIFY(!logo.isEmpty());
    const QList<QSize> images = imagesOnPage(printed, 1);
    QVERIFY(!images.isEmpty());
    for (const QSize &image : images)
        QVERIFY2(image.width() <= logo.width() && image.height() <= logo.height(),
                 qPrintable(QStringLiteral("a %1 x %2 picture on page 1")
                                .arg(image.width())
                                .arg(image.height())));
    QFile::remove(printed);
}

void TestReportPrint::cancelledDialogDrawsNothing()
{
    for (int param1 : {0, 1}) {
        programValues().PARAM1 = param1;
        PrintDialogAnswer answer(PrintDialogAnswer::Action::Cancel);
        ModalAnswers boxes;
        PRINTDOC(differentExample());
        QVERIFY(answer.answered());
        QVERIFY(!reportInProgress());
        QVERIFY(boxes.boxes().isEmpty());
        QVERIFY(previewFolders().isEmpty());
        QVERIFY(!openReportPreview());
    }
}

void TestReportPrint::previewRecordsPagesAndDeletesThem()
{
    programValues().PARAM1 = 1;
    const QString path = m_work.filePath(QStringLiteral("from-preview.pdf"));
    {
        PrintDialogAnswer answer(PrintDialogAnswer::Action::PrintToFile, path);
        PRINTDOC(differentExample(25)); // 3 pages
        QVERIFY(answer.answered());
    }
    QVERIFY(reportInProgress());
    QPointer<ReportPreview> preview = openReportPreview();
    QVERIFY(preview);
    QVERIFY(preview->isVisible());
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(startTovel()->isEnabled());
    QVERIFY(!QFile::exists(path)); // nothing printed yet

    // A private folder of its own, holding one file per page.
    const QStringList folders = previewFolders();
    QCOMPARE(folders.size(), 1);
    const QString folder = QDir(QDir::tempPath()).filePath(folders.first());
    const QStringList files = filesIn(folder);
    QCOMPARE(files.size(), 3);
    static const QRegularExpression name(QStringLiteral(R"(^\d{8}_hmg_print_preview_\d{4}\.Emf$)"));
    for (int i = 0; i < 3; ++i) {
        QVERIFY2(name.match(files[i]).hasMatch(), qPrintable(files[i]));
        QVERIFY(files[i].endsWith(QStringLiteral("_000%1.Emf").arg(i + 1)));
    }
    QCOMPARE(files[0].left(8), files[2].left(8));
    QCOMPARE(preview->pageCount(), 3);
    auto *label = preview->findChild<QLabel *>(QStringLiteral("previewPageLabel"));
    QCOMPARE(label->text(), QStringLiteral("Página 1 de 3"));
    QTest::mouseClick(preview->findChild<QPushButton *>(QStringLiteral("previewNext")),
                      Qt::LeftButton);
    QCOMPARE(label->text(), QStringLiteral("Página 2 de 3"));
    QVERIFY(!preview->findChild<QLabel *>(QStringLiteral("previewPage"))->pixmap().isNull());

    // A second report meanwhile is refused and leaves the preview alone.
    {
        PrintDialogAnswer noDialog(PrintDialogAnswer::Action::Cancel);
        ModalAnswers boxes;
        PRINTDOC(differentExample());
        QCOMPARE(boxes.boxes().size(), 1);
        QCOMPARE(boxes.boxes()[0].title, QStringLiteral("TOVEL - Impresión de Informes"));
        QCOMPARE(boxes.boxes()[0].text,
                 QStringLiteral("ATENCION: Para imprimir un nuevo informe espere la finalización "
                                "o cancele la impresión del informe en curso"));
        QVERIFY(!noDialog.answered());
        QVERIFY(preview);
        QCOMPARE(filesIn(folder).size(), 3);
        QVERIFY(reportInProgress());
    }

    // Printing from the preview sends the recorded pages to the chosen printer.
    QTest::mouseClick(preview->findChild<QPushButton *>(QStringLiteral("previewPrint")),
                      Qt::LeftButton);
    QVERIFY(QFile::exists(path));
    const PdfText printed = readPdf(path);
    QCOMPARE(printed.pages, 3);
    QVERIFY(printed.find(QStringLiteral("Página"), 3));

    QTest::mouseClick(preview->findChild<QPushButton *>(QStringLiteral("previewClose")),
                      Qt::LeftButton);
    QTRY_VERIFY(!preview);
    QVERIFY(!QDir(folder).exists());
    QVERIFY(previewFolders().isEmpty());
    QVERIFY(!reportInProgress());

    // The next report goes ahead.
    PrintDialogAnswer again(PrintDialogAnswer::Action::Cancel);
    PRINTDOC(differentExample());
    QVERIFY(again.answered());
}

void TestReportPrint::failingStepEndsTheReport()
{
    // The temporary folder cannot hold the page files (it is a file): a
    // message, and the report is over.
    programValues().PARAM1 = 1;
    const QByteArray tmp = qgetenv("TMPDIR");
    const QString notAFolder = m_work.filePath(QStringLiteral("not-a-folder"));
    QFile blocker(notAFolder);
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    qputenv("TMPDIR", notAFolder.toLocal8Bit());
    QCOMPARE(QDir::tempPath(), notAFolder);
    PrintDialogAnswer answer(PrintDialogAnswer::Action::PrintToFile,
                             m_work.filePath(QStringLiteral("never.pdf")));
    ModalAnswers boxes;
    PRINTDOC(differentExample());
    qputenv("TMPDIR", tmp);
    QVERIFY(answer.answered());
    QCOMPARE(boxes.boxes().size(), 1);
    QCOMPARE(boxes.boxes()[0].title, QStringLiteral("TOVEL - Impresión de Informes"));
    QVERIFY(boxes.boxes()[0].text.startsWith(QStringLiteral("ATENCION!")));
    QVERIFY(!reportInProgress());
    QVERIFY(!openReportPreview());
}

// A temporary folder on a disk with no room left: the page files cannot be
// written, so no blank preview, a message, and the report is over.
void TestReportPrint::fullTemporaryFolderEndsTheReport()
{
    if (::geteuid() != 0)
        QSKIP("a small disk of our own needs root");
    const QString mount = m_work.filePath(QStringLiteral("lleno"));
    QVERIFY(QDir().mkpath(mount));
    QProcess mounting;
    mounting.start(QStringLiteral("mount"),
                   {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                    QStringLiteral("size=64k"), QStringLiteral("tmpfs"), mount});
    QVERIFY(mounting.waitForFinished(30000) && mounting.exitCode() == 0);
    const auto unmount =
        qScopeGuard([&mount] { QProcess::execute(QStringLiteral("umount"), {mount}); });
    // Fill it to the last byte.
    {
        const int fd = ::open(QFile::encodeName(mount + QStringLiteral("/relleno")).constData(),
                              O_WRONLY | O_CREAT, 0644);
        QVERIFY(fd >= 0);
        const QByteArray block(4096, 'x');
        while (::write(fd, block.constData(), std::size_t(block.size())) > 0) {
        }
        ::close(fd);
    }

    programValues().PARAM1 = 1;
    const QByteArray tmp = qgetenv("TMPDIR");
    qputenv("TMPDIR", mount.toLocal8Bit());
    PrintDialogAnswer answer(PrintDialogAnswer::Action::PrintToFile,
                             m_work.filePath(QStringLiteral("never.pdf")));
    ModalAnswers boxes;
    PRINTDOC(differentExample(25));
    QVERIFY(answer.answered());
    QTRY_COMPARE(boxes.boxes().size(), 1);
    QCOMPARE(boxes.boxes()[0].title, QStringLiteral("TOVEL - Impresión de Informes"));
    // The reason comes from the file writer: the disk is full.
    const QString prefix =
        QStringLiteral("ATENCION!\nNo se pudo preparar la vista previa del informe: ");
    QVERIFY2(boxes.boxes()[0].text.startsWith(prefix), qPrintable(boxes.boxes()[0].text));
    QVERIFY2(boxes.boxes()[0].text.endsWith(QStringLiteral("el disco está lleno")),
             qPrintable(boxes.boxes()[0].text));
    QTRY_VERIFY(!openReportPreview());
    QVERIFY(!reportInProgress());
    QVERIFY(previewFolders().isEmpty());
    qputenv("TMPDIR", tmp);
}

void TestReportPrint::unreadablePageIsNoBlankSheet_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("why");
    QTest::newRow("empty") << QByteArray() << "la página 2 quedó vacía";
    QTest::newRow("damaged") << QByteArray("TVPG not a page") << "la página 2 está dañada";
}

// A page file that cannot be read back: the preview says so and closes,
// instead of showing a blank sheet.
void TestReportPrint::unreadablePageIsNoBlankSheet()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, why);
    auto folder = std::make_unique<QTemporaryDir>();
    QVERIFY(folder->isValid());
    const QString good = folder->filePath(QStringLiteral("1.Emf"));
    QVERIFY(writePageFile(good,
                          layoutReport(differentExample(), QDateTime::currentDateTime()).front()));
    const QString bad = folder->filePath(QStringLiteral("2.Emf"));
    QFile file(bad);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();

    ModalAnswers boxes;
    QPointer<ReportPreview> preview =
        new ReportPreview(std::move(folder), {good, bad}, std::make_unique<QPrinter>());
    preview->show();
    QTRY_COMPARE(boxes.boxes().size(), 1);
    QCOMPARE(boxes.boxes()[0].text,
             QStringLiteral("ATENCION!\nNo se pudo preparar la vista previa del informe: ") + why);
    QTRY_VERIFY(!preview);
}

void TestReportPrint::preparedPagesToAFilePrinter()
{
    const QString path = m_work.filePath(QStringLiteral("preparadas.pdf"));
    PrintDialogAnswer answer(PrintDialogAnswer::Action::PrintToFile, path);
    ModalAnswers boxes;
    printReportPages(QStringLiteral("Hojas preparadas"), preparedPages(), QPageLayout::Landscape);
    QVERIFY(answer.answered());
    QVERIFY2(answer.problem().isEmpty(), qPrintable(answer.problem()));
    QVERIFY(boxes.boxes().isEmpty());
    QVERIFY(!reportInProgress());
    QVERIFY(previewFolders().isEmpty());
    checkPreparedPages(path);
    QPdfDocument pdf;
    QCOMPARE(pdf.load(path), QPdfDocument::Error::None);
    QCOMPARE(pdf.metaData(QPdfDocument::MetaDataField::Title).toString(),
             QStringLiteral("Hojas preparadas"));

    // No pages: no dialog, nothing in progress.
    PrintDialogAnswer none(PrintDialogAnswer::Action::Cancel);
    printReportPages(QStringLiteral("Nada"), {});
    QVERIFY(!none.answered());
    QVERIFY(!reportInProgress());
}

void TestReportPrint::preparedPagesInThePreview()
{
    programValues().PARAM1 = 1;
    const QString path = m_work.filePath(QStringLiteral("preparadas-vista.pdf"));
    {
        PrintDialogAnswer answer(PrintDialogAnswer::Action::PrintToFile, path);
        printReportPages(QStringLiteral("Hojas preparadas"), preparedPages(),
                         QPageLayout::Landscape);
        QVERIFY(answer.answered());
    }
    QVERIFY(reportInProgress());
    QPointer<ReportPreview> preview = openReportPreview();
    QVERIFY(preview);
    QVERIFY(preview->isVisible());
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(!QFile::exists(path));
    QCOMPARE(preview->pageCount(), 2);
    const QStringList folders = previewFolders();
    QCOMPARE(folders.size(), 1);
    const QString folder = QDir(QDir::tempPath()).filePath(folders.first());
    QCOMPARE(filesIn(folder).size(), 2);
    QVERIFY(filesIn(folder).at(1).endsWith(QStringLiteral("_hmg_print_preview_0002.Emf")));
    const QPixmap sheet = preview->findChild<QLabel *>(QStringLiteral("previewPage"))->pixmap();
    QVERIFY(sheet.width() > sheet.height());

    // Meanwhile neither prepared pages nor a mode's report start.
    for (int attempt = 0; attempt < 2; ++attempt) {
        PrintDialogAnswer noDialog(PrintDialogAnswer::Action::Cancel);
        ModalAnswers boxes;
        if (attempt == 0)
            printReportPages(QStringLiteral("Otra"), preparedPages());
        else
            PRINTDOC(differentExample());
        QCOMPARE(boxes.boxes().size(), 1);
        QCOMPARE(boxes.boxes()[0].title, QStringLiteral("TOVEL - Impresión de Informes"));
        QCOMPARE(boxes.boxes()[0].text,
                 QStringLiteral("ATENCION: Para imprimir un nuevo informe espere la finalización "
                                "o cancele la impresión del informe en curso"));
        QVERIFY(!noDialog.answered());
        QVERIFY(preview);
        QCOMPARE(preview->pageCount(), 2);
    }

    QTest::mouseClick(preview->findChild<QPushButton *>(QStringLiteral("previewPrint")),
                      Qt::LeftButton);
    checkPreparedPages(path);

    QTest::mouseClick(preview->findChild<QPushButton *>(QStringLiteral("previewClose")),
                      Qt::LeftButton);
    QTRY_VERIFY(!preview);
    QVERIFY(!QDir(folder).exists());
    QVERIFY(!reportInProgress());
}

void TestReportPrint::preparedPagesCancelled()
{
    for (int param1 : {0, 1}) {
        programValues().PARAM1 = param1;
        const QString path = m_work.filePath(QStringLiteral("nunca-%1.pdf").arg(param1));
        PrintDialogAnswer answer(PrintDialogAnswer::Action::Cancel);
        ModalAnswers boxes;
        printReportPages(QStringLiteral("Hojas preparadas"), preparedPages(),
                         QPageLayout::Landscape);
        QVERIFY(answer.answered());
        QVERIFY(!reportInProgress());
        QVERIFY(boxes.boxes().isEmpty());
        QVERIFY(previewFolders().isEmpty());
        QVERIFY(!openReportPreview());
        QVERIFY(!QFile::exists(path));
    }
}

// A report of thousands of paddocks takes seconds to lay out and draw: the
// program's event loop keeps serving meanwhile (a 10 ms timer keeps firing).
void TestReportPrint::longReportKeepsTheProgramServed()
{
    const QString path = m_work.filePath(QStringLiteral("largo.pdf"));
    PrintDialogAnswer answer(PrintDialogAnswer::Action::PrintToFile, path);
    const ReportContent content = differentExample(20000);
    // The printer dialog's own wait is not counted.
    EventLoopWatch watch([&answer] { return answer.answered(); });
    watch.start();
    PRINTDOC(content);
    watch.stop();
    QVERIFY(answer.answered());
    qInfo("report of 20000 paddocks: %lld ms, %d ticks, %d after more than 100 ms, longest %lld ms",
          watch.elapsed(), watch.ticks(), watch.late(), watch.longest());
    QVERIFY(watch.ticks() > 50);
    // Served all along: on the GUI thread the report would be one wait as
    // long as itself. A loaded machine delays ticks now and then; the
    // figures above are the measure, this only the fault.
    QVERIFY2(watch.longest() < std::max<qint64>(1000, watch.elapsed() / 2),
             qPrintable(QString::number(watch.longest())));
    QCOMPARE(watch.progressLabel(), QStringLiteral("Preparando el informe para imprimirlo…"));
    QVERIFY(!reportInProgress());
    QVERIFY(QFileInfo(path).size() > 1000000);
}

void TestReportPrint::longReportCancelled_data()
{
    QTest::addColumn<int>("param1");
    QTest::newRow("to a file") << 0;
    QTest::newRow("preview") << 1;
}

// "Cancelar" while the pages are drawn or recorded: no file, no preview, no
// folder left, and the next report may start.
void TestReportPrint::longReportCancelled()
{
    QFETCH(int, param1);
    programValues().PARAM1 = param1;
    const QString path = m_work.filePath(QStringLiteral("cancelado-%1.pdf").arg(param1));
    PrintDialogAnswer answer(PrintDialogAnswer::Action::PrintToFile, path);
    ModalAnswers boxes;
    ProgressCancel cancel;
    cancel.start();
    PRINTDOC(differentExample(40000));
    cancel.stop();
    QVERIFY(answer.answered());
    QVERIFY(cancel.pressed());
    QVERIFY(boxes.boxes().isEmpty());
    QVERIFY(!reportInProgress());
    QVERIFY(!openReportPreview());
    QVERIFY(previewFolders().isEmpty());
    QCOMPARE(
        QDir(m_work.path()).entryList({QStringLiteral("*cancelado*")}, QDir::Files | QDir::Hidden),
        QStringList());
}

QTEST_MAIN(TestReportPrint)
#include "test_reportprint.moc"
