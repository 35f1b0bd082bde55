// The text of the user's manual against the program it describes: every
// option of tovel-calc's help, every message quoted as the program's sources
// have it, and every sample file taken back by the program's own readers.

#include "calc/core/calculationmodes.h"
#include "calc/core/paddocklist.h"
#include "calc/core/sheetcalculation.h"
#include "cli/core/batchfile.h"
#include "cli/core/calcrun.h"
#include "cli/core/commandline.h"
#include "docwriter/core/htmlblocks.h"
#include "docwriter/core/manualdocument.h"
#include "docwriter/core/manualsamples.h"
#include "plan/core/planfile.h"
#include "report/core/reportlayout.h"
#include "schedule/core/icalendar.h"
#include "app/core/quantityformat.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace tovel;

namespace {

QString manualHtml()
{
    QString html;
    for (const ManualChapter &chapter : manualChapters())
        html += escaped(chapter.title) + chapter.blocks.join(QLatin1Char('\n'));
    return html;
}

// The program's sources with each run of adjacent string literals joined, so
// that a text broken over source lines reads whole.
const QString &programSources()
{
    static const QString text = [] {
        QString all;
        static const QRegularExpression joint(QStringLiteral("\"\\s*\\n\\s*\""));
        for (const char *folder :
             {"app", "calc", "report", "viewer", "plan", "budget", "schedule", "shell"}) {
            QDirIterator it(QStringLiteral(TOVEL_SOURCE_DIR "/") + QLatin1String(folder),
                            {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                            QDirIterator::Subdirectories);
            while (it.hasNext()) {
                QFile file(it.next());
                if (file.open(QIODevice::ReadOnly))
                    all += QString::fromUtf8(file.readAll()).replace(joint, QString()) + u'\n';
            }
        }
        return all;
    }();
    return text;
}

// The pieces of a quoted text that the program writes as they are: its lines,
// cut where the manual puts "…" for a name, a number or a reason.
QStringList fixedPieces(const QString &text)
{
    QStringList pieces;
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        for (const QString &piece : line.split(QStringLiteral("…"))) {
            const QString kept = piece.trimmed();
            if (kept.size() >= 3)
                pieces << kept;
        }
    }
    return pieces;
}

ReportContent reportWithResult(int inputRows, const QString &shown)
{
    ReportContent c;
    c.title = QStringLiteral("Informe");
    for (int i = 0; i < inputRows; ++i)
        c.inputRows.push_back(
            {QStringLiteral("Dato %1").arg(i), QStringLiteral("1.00"), QStringLiteral("Kg")});
    c.resultRows.push_back({QStringLiteral("Carga"), shown, QStringLiteral("Animales/Ha")});
    return c;
}

// A sample written to a file of a folder that lasts the run.
QString writtenSample(const QString &name, const QString &text)
{
    static QTemporaryDir dir;
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0)
        return {};
    return file.fileName();
}

// What tovel-calc writes on standard output for the arguments.
QByteArray calcOutput(const QStringList &arguments)
{
    QByteArray out;
    const int code = runCalc(
        arguments,
        [&out](const QByteArray &text) {
            out += text;
            return true;
        },
        [](const QByteArray &) { return true; });
    return code == 0 ? out : QByteArray();
}

// An iCalendar file without the lines that carry the moment of export.
QByteArray withoutStamps(const QByteArray &ics)
{
    QByteArray kept;
    for (const QByteArray &line : ics.split('\n')) {
        if (!line.startsWith("DTSTAMP:") && !line.startsWith("SEQUENCE:"))
            kept += line + '\n';
    }
    return kept;
}

int pageNumbersOn(const ReportPage &page)
{
    int n = 0;
    for (const DrawOp &op : page.ops)
        n += op.kind == DrawOp::Kind::Text && op.text.startsWith(QStringLiteral("Página"));
    return n;
}

// The manual's text as read: markup dropped, blanks simplified.
QString manualReading()
{
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    return QString(manualHtml()).replace(tag, QStringLiteral(" ")).simplified();
}

} // namespace

class ManualTextTest : public QObject
{
    Q_OBJECT

private slots:
    void everyHelpOptionIsDocumented_data();
    void everyHelpOptionIsDocumented();
    void messagesAreTheProgramsOwn_data();
    void messagesAreTheProgramsOwn();
    void aMessageTheProgramNeverShowsIsCaught();
    void everyChapterHasText();
    void picturesAreNamedOnceWithCaptions();
    void planSampleOpens();
    void paddockSampleReads();
    void batchSampleReads();
    void calendarSampleIsWellFormed();
    void calendarSampleIsWhatTovelCalcWrites();
    void batchSampleIsWhatTovelCalcWrites();
    void negativeResultsAreTheProgramsOwn();
    void variablesAreNamedAsPlanFilesNameThem();
    void seasonProcedureNamesTheProgramsControls();
    void samplesAreShownAsTheyAre();
    void tooLargeQuantityOnPaper();
    void pageNumbersOnPaper();
};

void ManualTextTest::everyHelpOptionIsDocumented_data()
{
    QTest::addColumn<QString>("option");
    static const QRegularExpression option(
        QStringLiteral("--[a-z][a-z-]*|\\bMODO\\b|NOMBRE=VALOR"));
    QStringList seen;
    for (auto it = option.globalMatch(usageText()); it.hasNext();) {
        const QString name = it.next().captured();
        if (!seen.contains(name)) {
            seen << name;
            QTest::newRow(qPrintable(name)) << name;
        }
    }
    // The help names them all; a short list means it was not read.
    QVERIFY(seen.size() >= 15);
}

void ManualTextTest::everyHelpOptionIsDocumented()
{
    QFETCH(QString, option);
    QVERIFY2(manualHtml().contains(escaped(option)), qPrintable(option));
}

void ManualTextTest::messagesAreTheProgramsOwn_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    int n = 0;
    for (const ManualMessageGroup &group : manualMessages()) {
        for (const ManualMessage &message : group.messages) {
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(++n).arg(message.title)))
                << message.title << message.text;
        }
    }
    QVERIFY(n >= 20);
}

void ManualTextTest::messagesAreTheProgramsOwn()
{
    QFETCH(QString, title);
    QFETCH(QString, text);
    const QString &sources = programSources();
    QVERIFY(!sources.isEmpty());
    if (!title.isEmpty())
        QVERIFY2(sources.contains(title), qPrintable(title));
    for (const QString &piece : fixedPieces(text)) {
        // Quotation marks are escaped inside the sources' literals.
        const QString written = QString(piece).replace(u'"', QStringLiteral("\\\""));
        QVERIFY2(sources.contains(piece) || sources.contains(written), qPrintable(piece));
    }
    // And the manual quotes it.
    for (const QString &piece : fixedPieces(text))
        QVERIFY2(manualHtml().contains(escaped(piece)), qPrintable(piece));
}

void ManualTextTest::aMessageTheProgramNeverShowsIsCaught()
{
    // The check above must be able to fail: a text with a slip in it.
    const QString slipped = QStringLiteral("ATENCION!\nAl cargar el ejemplo se perderan los datos");
    bool all = true;
    for (const QString &piece : fixedPieces(slipped))
        all = all && programSources().contains(piece);
    QVERIFY(fixedPieces(slipped).size() == 2);
    QVERIFY(!all);
}

void ManualTextTest::everyChapterHasText()
{
    const QList<ManualChapter> chapters = manualChapters();
    QCOMPARE(chapters.size(), 15);
    QStringList titles;
    for (const ManualChapter &chapter : chapters) {
        QVERIFY(!chapter.title.isEmpty());
        QVERIFY2(!titles.contains(chapter.title), qPrintable(chapter.title));
        titles << chapter.title;
        QVERIFY2(chapter.blocks.size() >= 2, qPrintable(chapter.title));
        // A section heading never ends a chapter.
        QVERIFY2(!chapter.blocks.last().startsWith(QLatin1String("<h2")),
                 qPrintable(chapter.title));
    }
}

void ManualTextTest::picturesAreNamedOnceWithCaptions()
{
    const QStringList names = manualPictureNames();
    QVERIFY(names.size() >= 10);
    const QString html = manualHtml();
    for (const QString &name : names) {
        const QString tag = QStringLiteral("src=\"picture:%1\"").arg(name);
        QCOMPARE(html.count(tag), 1);
        // Each picture has its caption right below it.
        const int at = html.indexOf(tag);
        QVERIFY(html.indexOf(QLatin1String("figurecaption"), at) > at);
    }
}

void ManualTextTest::planSampleOpens()
{
    const PlanReading reading =
        readPlanData(samplePlanFile().toUtf8(), QStringLiteral("ejemplo.tovel"));
    QVERIFY2(reading.ok(), qPrintable(reading.error.message()));
    const Plan &plan = *reading.plan;
    QCOMPARE(plan.identity.establishment, QStringLiteral("La Esperanza"));
    const CalculationMode &mode = calculationMode(8);
    QCOMPARE(plan.selected.value(QStringLiteral("ROTATIVO")), mode.key);
    const std::vector<double> &inputs = plan.inputsOf(mode);
    QCOMPARE(inputs.size(), mode.inputRows.size());
    QCOMPARE(inputs[std::size_t(inputRow(mode, QStringLiteral("PV")))], 410.0);
    QCOMPARE(inputs[std::size_t(inputRow(mode, QStringLiteral("NRO_POTREROS")))], 3.0);
    const PaddockTable &paddocks = plan.paddocksOf(mode);
    QCOMPARE(paddocks.size(), std::size_t(3));
    QCOMPARE(paddocks[2].area, 12.5);
    QCOMPARE(paddocks[2].availability, 1800.0);
    // A mode left out reads as on a fresh page.
    QCOMPARE(plan.inputsOf(calculationMode(1)), Plan().inputsOf(calculationMode(1)));
}

void ManualTextTest::paddockSampleReads()
{
    const PaddockTable table = readPaddockCsv(samplePaddockList(), QStringLiteral("parcelas.csv"));
    QCOMPARE(table.size(), std::size_t(3));
    QCOMPARE(table[0].area, 16.0);
    QCOMPARE(table[1].growth, 8.0);
    // The quoted name holds the separator and is read past.
    QCOMPARE(table[2].area, 12.5);
    QCOMPARE(table[2].availability, 1800.0);
    QCOMPARE(table[2].growth, 10.0);
}

void ManualTextTest::batchSampleReads()
{
    const BatchCases cases =
        readBatchCsv(sampleBatchFile(), QStringLiteral("casos.csv"), calculationMode(1));
    QCOMPARE(cases.header, (QStringList{QStringLiteral("PV"), QStringLiteral("NOF"),
                                        QStringLiteral("SUP_POTRERO")}));
    QCOMPARE(cases.lineNumbers, (std::vector<int>{2, 3, 4}));
    QCOMPARE(cases.values, (std::vector<double>{450, 3.5, 5, 450, 4, 5, 380, 3.5, 8.25}));
}

void ManualTextTest::calendarSampleIsWellFormed()
{
    const QByteArray ics = sampleICalendar();
    QVERIFY(ics.startsWith("BEGIN:VCALENDAR\r\n"));
    QVERIFY(ics.endsWith("END:VCALENDAR\r\n"));
    const QList<QByteArray> lines = ics.split('\n');
    QVERIFY(lines.last().isEmpty());
    int events = 0;
    for (const QByteArray &line : lines.mid(0, lines.size() - 1)) {
        QVERIFY2(line.endsWith('\r'), line.constData());
        QVERIFY(line.size() - 1 <= 75);
        if (line == "BEGIN:VEVENT\r")
            ++events;
    }
    QVERIFY(events >= 2);
    QVERIFY(ics.contains("SUMMARY:Parcela 1\r\n"));
    // The plan is named as tovel-calc names a plan without a calendar id.
    const QByteArray id = derivedCalendarId(QStringLiteral("La Esperanza\n2026-07-01")).toLatin1();
    QVERIFY(ics.contains("UID:" + id + "-p1-v1@tovel\r\n"));
}

void ManualTextTest::calendarSampleIsWhatTovelCalcWrites()
{
    const QString plan = writtenSample(QStringLiteral("La Esperanza 2026.tovel"), samplePlanFile());
    const QByteArray written = calcOutput(
        {QStringLiteral("--schedule"), plan, QStringLiteral("--days"),
         QString::number(SAMPLE_CALENDAR_DAYS), QStringLiteral("--format"), QStringLiteral("ics")});
    QVERIFY(!written.isEmpty());
    // Only the moment of the export differs.
    QCOMPARE(withoutStamps(sampleICalendar()), withoutStamps(written));
}

void ManualTextTest::batchSampleIsWhatTovelCalcWrites()
{
    const QString cases = writtenSample(QStringLiteral("casos.csv"), sampleBatchFile());
    const QStringList command = sampleBatchCommand().split(QLatin1Char(' '));
    QCOMPARE(command.first(), QStringLiteral("tovel-calc"));
    QStringList arguments = command.mid(1);
    arguments.replaceInStrings(QStringLiteral("casos.csv"), cases);
    const QString written = QString::fromUtf8(calcOutput(arguments));
    QCOMPARE(sampleBatchOutput(), written);
    // Every case gives its results: no result column left at 0.
    const QStringList lines = written.trimmed().split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 4);
    const int inputs = int(lines.first().split(QLatin1Char(',')).size())
                       - int(calculationMode(1).resultRows.size());
    for (const QString &line : lines.mid(1)) {
        const QStringList fields = line.split(QLatin1Char(','));
        for (int i = inputs; i < fields.size(); ++i)
            QVERIFY2(fields[i].toDouble() > 0, qPrintable(line));
    }
}

void ManualTextTest::negativeResultsAreTheProgramsOwn()
{
    // Mode 2's stay goes negative when the herd is offered less than grows;
    // the rotational stays never do.
    const QString named = negativeResults();
    QVERIFY2(named.contains(QStringLiteral("modo 2")), qPrintable(named));
    for (int mode : {1, 3, 4, 5, 6, 7, 8})
        QVERIFY2(!named.contains(QStringLiteral("modo %1 ").arg(mode)), qPrintable(named));
    const QString html = manualHtml();
    QVERIFY(html.contains(escaped(named)));
    QVERIFY(!html.contains(QStringLiteral("negativa en Pastoreo Rotativo")));
}

void ManualTextTest::seasonProcedureNamesTheProgramsControls()
{
    QString html;
    for (const ManualChapter &chapter : manualChapters()) {
        if (chapter.title == QStringLiteral("Una temporada paso a paso"))
            html = chapter.blocks.join(QLatin1Char('\n'));
    }
    QVERIFY(!html.isEmpty());
    // A numbered procedure from the plan to the phone, each step in order.
    static const QRegularExpression step(QStringLiteral("<li><b>([^<]*)</b>"));
    QStringList steps;
    for (auto it = step.globalMatch(html); it.hasNext();)
        steps << it.next().captured(1);
    QVERIFY2(steps.size() >= 8, qPrintable(steps.join(u'|')));
    const QStringList order = {QStringLiteral("plan"), QStringLiteral("rotación"),
                               QStringLiteral("balance"), QStringLiteral("calendario"),
                               QStringLiteral("teléfono")};
    int at = 0;
    for (const QString &word : order) {
        while (at < steps.size() && !steps[at].contains(word, Qt::CaseInsensitive))
            ++at;
        QVERIFY2(at < steps.size(), qPrintable(word));
    }
    // Every control and label it quotes is one the program shows.
    static const QRegularExpression quoted(QStringLiteral("«([^»]+)»"));
    int quotes = 0;
    for (auto it = quoted.globalMatch(html); it.hasNext(); ++quotes) {
        const QString label = it.next().captured(1);
        QVERIFY2(programSources().contains(label), qPrintable(label));
    }
    QVERIFY(quotes >= 10);
}

void ManualTextTest::variablesAreNamedAsPlanFilesNameThem()
{
    const QString html = manualHtml();
    for (const CalculationMode &mode : calculationModes()) {
        for (const RowList *rows : {&mode.inputRows, &mode.resultRows}) {
            for (const SheetRow &row : *rows) {
                const QString variable = row.variable.trimmed();
                if (variable.isEmpty())
                    continue;
                // As the plan files and tovel-calc write it, never as the
                // sheet's definition spells it.
                QVERIFY2(html.contains(QStringLiteral(">%1<").arg(variable.toUpper())),
                         qPrintable(variable));
                if (variable != variable.toUpper())
                    QVERIFY2(!html.contains(QStringLiteral(">%1<").arg(variable)),
                             qPrintable(variable));
            }
        }
    }
}

void ManualTextTest::samplesAreShownAsTheyAre()
{
    const QString html = manualHtml();
    for (const QString &sample :
         {samplePlanFile(), samplePaddockList(), sampleBatchFile(), sampleBatchCommand(),
          sampleBatchOutput(), QString::fromUtf8(sampleICalendar()).remove(QLatin1Char('\r'))}) {
        QVERIFY2(html.contains(escaped(sample)), qPrintable(sample.left(40)));
    }
}

void ManualTextTest::tooLargeQuantityOnPaper()
{
    // What the report really prints for a result the sheet shows in asterisks.
    const QString shown = formatQuantity(100000);
    QVERIFY(shown.contains(QLatin1Char('*')));
    QString printed;
    const auto pages = layoutReport(reportWithResult(1, shown), QDateTime());
    for (const DrawOp &op : pages.front().ops)
        if (op.kind == DrawOp::Kind::Text && op.column == reportlayout::quantityColumn
            && op.row > reportlayout::firstDataRow)
            printed = op.text;
    QCOMPARE(printed, QStringLiteral("********"));

    const QString text = manualReading();
    QVERIFY2(
        text.contains(
            QStringLiteral("se imprime también con asteriscos («%1»), nunca como 0").arg(printed)),
        qPrintable(text));
}

void ManualTextTest::pageNumbersOnPaper()
{
    // A one-page report carries no number; each page of a longer one does.
    const auto onePage = layoutReport(reportWithResult(3, QStringLiteral("1.00")), QDateTime());
    QCOMPARE(onePage.size(), std::size_t(1));
    QCOMPARE(pageNumbersOn(onePage.front()), 0);
    const auto twoPages = layoutReport(reportWithResult(30, QStringLiteral("1.00")), QDateTime());
    QCOMPARE(twoPages.size(), std::size_t(2));
    for (const ReportPage &page : twoPages)
        QCOMPARE(pageNumbersOn(page), 1);

    const QString text = manualReading();
    QVERIFY2(text.contains(QStringLiteral("si el informe ocupa más de una hoja, cada hoja lleva "
                                          "además su número de página; un informe de una sola "
                                          "hoja no lleva número")),
             qPrintable(text));
    QVERIFY(!text.contains(QStringLiteral("al pie de cada hoja, el número de página")));
}

QTEST_GUILESS_MAIN(ManualTextTest)
#include "test_manualtext.moc"
