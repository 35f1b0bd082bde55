// The grazing chart on paper: A4 landscape sheets written to PDF and, from
// the window's "Imprimir", through a real CUPS queue and the reports'
// preview, rendered and looked at pixel by pixel.

#include "app/core/exampledata.h"
#include "app/core/grazingmodel.h"
#include "app/gui/programvalues.h"
#include "budget/core/seasontable.h"
#include "calc/core/calculation.h"
#include "calc/core/calculationmodes.h"
#include "app/core/paddocktable.h"
#include "cupspdfqueue.h"
#include "modalanswers.h"
#include "progresscancel.h"
#include "printdialoganswer.h"
#include "schedulefixtures.h"
#include "report/gui/printdoc.h"
#include "report/gui/reportpreview.h"
#include "report/pdf/reportpdf.h"
#include "schedule/core/grazingschedule.h"
#include "schedule/core/scheduleprintlayout.h"
#include "schedule/gui/schedulewindow.h"

#include <QApplication>
#include <QPdfDocument>
#include <QLabel>
#include <QPointer>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace tovel;

namespace {

GrazingSchedule example8()
{
    const CalculationResult result = example8Result();
    RotationStays rotation = rotationStays(calculationMode(8), &result).rotation;
    followSeason(rotation, regrowthOfDescanso());
    return buildSchedule(rotation, exactSettings());
}

// A page rendered at 10 pixels a millimetre, in colour.
QImage rendered(const QString &pdf, int page)
{
    QTemporaryDir dir;
    const QString prefix = dir.filePath(QStringLiteral("page"));
    QProcess pdftoppm;
    pdftoppm.start(QStringLiteral("pdftoppm"),
                   {QStringLiteral("-r"), QStringLiteral("254"), QStringLiteral("-singlefile"),
                    QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                    QString::number(page), pdf, prefix});
    if (!pdftoppm.waitForFinished(60000))
        return QImage();
    return QImage(prefix + QStringLiteral(".ppm")).convertToFormat(QImage::Format_RGB32);
}

QColor at(const QImage &image, double rowMm, double columnMm)
{
    return image.pixelColor(int(columnMm * 10), int(rowMm * 10));
}

bool near(const QColor &c, Rgb expected, int tolerance = 40)
{
    return std::abs(c.red() - expected.red) <= tolerance
           && std::abs(c.green() - expected.green) <= tolerance
           && std::abs(c.blue() - expected.blue) <= tolerance;
}

// What sheet 1 of example 8 must show: paddock 1 grazing on day 5, paddock 2
// resting short on day 50, paddock 1 resting on day 40, white above the chart.
void checkFirstSheet(const QImage &page)
{
    QVERIFY(!page.isNull());
    QCOMPARE(page.width() > page.height(), true); // landscape
    QVERIFY(std::abs(page.width() - 2970) <= 2);
    const double left = SchedulePrintLayout::MARGIN + SchedulePrintLayout::NAMES_WIDTH;
    const double row1 = SchedulePrintLayout::CHART_TOP + 2.5;
    const double row2 = row1 + SchedulePrintLayout::ROW_HEIGHT;
    QVERIFY2(near(at(page, row1, left + 5.2 * 3), CHART_GRAZING),
             qPrintable(at(page, row1, left + 5.2 * 3).name()));
    QVERIFY2(near(at(page, row2, left + 50.2 * 3), CHART_SHORT_REST),
             qPrintable(at(page, row2, left + 50.2 * 3).name()));
    QVERIFY2(near(at(page, row1, left + 40.2 * 3), CHART_REST),
             qPrintable(at(page, row1, left + 40.2 * 3).name()));
    QVERIFY(near(at(page, 5, 150), {255, 255, 255}, 5));
}

} // namespace

class TestSchedulePrintout : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void pdfSheets();
    void printOnACupsQueue();
    void printButtonOpensThePreview();
    void thousandsOfSheetsCancelled();
};

void TestSchedulePrintout::pdfSheets()
{
    const GrazingSchedule s = example8();
    const SchedulePrintLayout layout(s, QDateTime(QDate(2026, 12, 16), QTime(9, 0)));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("calendario.pdf"));
    // Written by the one PDF writer of every printout, on landscape paper.
    QString error;
    QVERIFY2(writePagesPdf(path, QStringLiteral("Calendario de pastoreo"), layout.sheets(), &error,
                           QPageLayout::Landscape),
             qPrintable(error));
    QPdfDocument pdf;
    QCOMPARE(pdf.load(path), QPdfDocument::Error::None);
    // Five sheets of chart, then one of moves.
    QCOMPARE(pdf.pageCount(), 6);
    for (int page = 0; page < 6; ++page) {
        const QSizeF size = pdf.pagePointSize(page);
        QVERIFY(std::abs(size.width() - 841.9) < 1 && std::abs(size.height() - 595.3) < 1);
    }
    checkFirstSheet(rendered(path, 1));
    const QString moves = pdf.getAllText(5).text();
    for (const QString &text : {QStringLiteral("Movimientos del rodeo"), QStringLiteral("Fecha"),
                                QStringLiteral("Hora"), QStringLiteral("Parcela 6")})
        QVERIFY2(moves.contains(text), qPrintable(moves.left(300)));
}

void TestSchedulePrintout::init()
{
    QVERIFY(!reportInProgress());
    programValues().PARAM1 = 0;
}

void TestSchedulePrintout::printOnACupsQueue()
{
    CupsPdfQueue queue;
    if (!queue.ready())
        QSKIP(qPrintable(queue.error()));
    QDir output(CupsPdfQueue::outputFolder());
    const QStringList before = output.entryList({QStringLiteral("*.pdf")}, QDir::Files);

    const CalculationResult result = example8Result();
    const SeasonTable season = regrowthOfDescanso();
    ScheduleWindow window(calculationMode(8), &result, exactSettings(), nullptr, &season);
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.show();
    PrintDialogAnswer answer(PrintDialogAnswer::Action::PrintOnPrinter, CupsPdfQueue::name());
    window.findChild<QPushButton *>(QStringLiteral("Boton_Imprimir_Calendario"))->click();
    QVERIFY(answer.answered());
    QVERIFY2(answer.problem().isEmpty(), qPrintable(answer.problem() + QLatin1String(": ")
                                                    + answer.offeredPrinters().join(',')));
    QVERIFY(!reportInProgress());
    QString printed;
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            for (const QString &f : output.entryList({QStringLiteral("*.pdf")}, QDir::Files))
                if (!before.contains(f) && f.startsWith(QLatin1String("Calendario_de_pastoreo")))
                    printed = output.filePath(f);
            if (printed.isEmpty())
                return false;
            QPdfDocument pdf;
            return pdf.load(printed) == QPdfDocument::Error::None && pdf.pageCount() == 6;
        }(),
        60000);
    // The queue puts a landscape sheet on A4 paper turned a quarter round, as a
    // printer does: turn it back.
    const QImage paper = rendered(printed, 1);
    QVERIFY(paper.height() > paper.width());
    checkFirstSheet(paper.transformed(QTransform().rotate(90)));
    if (!QTest::currentTestFailed())
        QFile::remove(printed);
}

void TestSchedulePrintout::printButtonOpensThePreview()
{
    programValues().PARAM1 = 1;
    const CalculationResult result = example8Result();
    const SeasonTable season = regrowthOfDescanso();
    ScheduleWindow window(calculationMode(8), &result, exactSettings(), nullptr, &season);
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.show();
    auto *print = window.findChild<QPushButton *>(QStringLiteral("Boton_Imprimir_Calendario"));

    // Cancelled: no preview, nothing in progress.
    {
        PrintDialogAnswer cancel(PrintDialogAnswer::Action::Cancel);
        print->click();
        QVERIFY(cancel.answered());
        QVERIFY(!openReportPreview());
        QVERIFY(!reportInProgress());
    }

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("desde-la-vista.pdf"));
    {
        PrintDialogAnswer answer(PrintDialogAnswer::Action::PrintToFile, path);
        print->click();
        QVERIFY(answer.answered());
        QVERIFY2(answer.problem().isEmpty(), qPrintable(answer.problem()));
    }
    QPointer<ReportPreview> preview = openReportPreview();
    QVERIFY(preview);
    QVERIFY(reportInProgress());
    QVERIFY(!QFile::exists(path));
    QCOMPARE(preview->pageCount(), 6);
    // Shown on landscape paper.
    const QPixmap sheet = preview->findChild<QLabel *>(QStringLiteral("previewPage"))->pixmap();
    QVERIFY(!sheet.isNull());
    QVERIFY(sheet.width() > sheet.height());

    // A second "Imprimir" meanwhile gets the reports' message, no dialog.
    {
        PrintDialogAnswer noDialog(PrintDialogAnswer::Action::Cancel);
        ModalAnswers boxes;
        print->click();
        QCOMPARE(boxes.boxes().size(), 1);
        QCOMPARE(boxes.boxes()[0].title, QStringLiteral("TOVEL - Impresión de Informes"));
        QVERIFY(boxes.boxes()[0].text.startsWith(
            QStringLiteral("ATENCION: Para imprimir un nuevo informe espere")));
        QVERIFY(!noDialog.answered());
        QVERIFY(preview);
    }

    // From the preview to the chosen printer: the five landscape sheets of
    // the chart and the one of moves.
    QTest::mouseClick(preview->findChild<QPushButton *>(QStringLiteral("previewPrint")),
                      Qt::LeftButton);
    QPdfDocument pdf;
    QCOMPARE(pdf.load(path), QPdfDocument::Error::None);
    QCOMPARE(pdf.pageCount(), 6);
    const QSizeF size = pdf.pagePointSize(0);
    QVERIFY2(std::abs(size.width() - 841.9) < 1 && std::abs(size.height() - 595.3) < 1,
             qPrintable(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height())));
    checkFirstSheet(rendered(path, 1));

    QTest::mouseClick(preview->findChild<QPushButton *>(QStringLiteral("previewClose")),
                      Qt::LeftButton);
    QTRY_VERIFY(!preview);
    QVERIFY(!reportInProgress());
}

// 10 000 paddocks are some 1 500 sheets: laid out and drawn after the
// dialog, off the window's thread, with a dialog that cancels them.
void TestSchedulePrintout::thousandsOfSheetsCancelled()
{
    programValues().PARAM1 = 0;
    GrazingModel model;
    const PaddockTable table(10000, Paddock{QString(), 10, 1200, 8});
    const CalculationResult result =
        computeMode(calculationMode(8), model, {410, 6.5, 10000, 60}, table);
    ScheduleWindow window(calculationMode(8), &result, exactSettings());
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("calendario.pdf"));
    PrintDialogAnswer answer(PrintDialogAnswer::Action::PrintToFile, path);
    ModalAnswers sheets({QMessageBox::Yes}); // "ocupa ... hojas A4": print it
    ProgressCancel cancel;
    cancel.start();
    window.print();
    cancel.stop();
    QVERIFY(answer.answered());
    QCOMPARE(sheets.boxes().size(), 1);
    QVERIFY(cancel.pressed());
    QVERIFY(!reportInProgress());
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

QTEST_MAIN(TestSchedulePrintout)
#include "test_scheduleprintout.moc"
