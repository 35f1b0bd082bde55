// Tables leaving for a spreadsheet: the two csv formats, the workbook, and
// every table the program exports read back by LibreOffice as a user in
// Uruguay would open it, numbers as numbers.

#include "app/core/tableexport.h"
#include "budget/core/budgetformat.h"
#include "budget/core/feedbudget.h"
#include "calc/core/paddocklist.h"
#include "plan/core/plancomparison.h"
#include "plan/core/sampleplan.h"
#include "schedule/core/grazingschedule.h"
#include "schedule/core/scheduletable.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include <cmath>

using namespace tovel;

namespace {

ExportTable awkward()
{
    return ExportTable::of(
        {QStringLiteral("parcela"), QStringLiteral("superficie"), QStringLiteral("nota")},
        {{TableCell::word(QStringLiteral("Bajo; norte")),
          TableCell::number(QStringLiteral("-1234.50")),
          TableCell::word(QStringLiteral("La Esperanza S.A."))},
         {TableCell::word(QStringLiteral("Loma, \"sur\"")), TableCell::number(QStringLiteral("7")),
          TableCell::moment(QStringLiteral("2027-03-01T08:00:00"))},
         {TableCell::word(QString()), TableCell::number(QStringLiteral("**********")),
          TableCell::number(QStringLiteral("12 parcelas"))}});
}

// One cell of a sheet LibreOffice wrote: its type ("float", "date",
// "string", or empty) and its value or text.
struct ReadCell
{
    QString type;
    QString value;
};
using ReadSheet = std::vector<std::vector<ReadCell>>;

// The text of the cell the reader is at: its paragraphs' characters (the
// file's indentation between elements left out), runs of spaces written as
// <text:s text:c="n"/>, paragraphs joined by line breaks.
QString cellText(QXmlStreamReader &xml)
{
    QString text;
    int depth = 1;
    bool inParagraph = false;
    bool firstParagraph = true;
    while (depth > 0 && !xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            ++depth;
            if (xml.qualifiedName() == QLatin1String("text:p")) {
                if (!firstParagraph)
                    text += QLatin1Char('\n');
                firstParagraph = false;
                inParagraph = true;
            } else if (xml.qualifiedName() == QLatin1String("text:s")) {
                const int count = xml.attributes().value(QLatin1String("text:c")).toInt();
                text += QString(std::max(1, count), QLatin1Char(' '));
            }
        } else if (xml.isEndElement()) {
            --depth;
            if (xml.qualifiedName() == QLatin1String("text:p"))
                inParagraph = false;
        } else if (xml.isCharacters() && inParagraph) {
            text += xml.text();
        }
    }
    return text;
}

// The first sheet of a flat OpenDocument spreadsheet.
ReadSheet readFods(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader xml(&file);
    ReadSheet sheet;
    bool inTable = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.qualifiedName() == QLatin1String("table:table")) {
            if (inTable)
                break;
            inTable = true;
        } else if (xml.isEndElement() && xml.qualifiedName() == QLatin1String("table:table")) {
            break;
        } else if (inTable && xml.isStartElement()
                   && xml.qualifiedName() == QLatin1String("table:table-row")) {
            sheet.emplace_back();
        } else if (inTable && xml.isStartElement()
                   && xml.qualifiedName() == QLatin1String("table:table-cell")) {
            const QXmlStreamAttributes a = xml.attributes();
            ReadCell cell;
            cell.type = a.value(QLatin1String("office:value-type")).toString();
            if (cell.type == QLatin1String("float"))
                cell.value = a.value(QLatin1String("office:value")).toString();
            else if (cell.type == QLatin1String("date"))
                cell.value = a.value(QLatin1String("office:date-value")).toString();
            else if (cell.type == QLatin1String("string"))
                cell.value = cellText(xml);
            const int repeated = std::min(
                64, std::max(1, a.value(QLatin1String("table:number-columns-repeated")).toInt()));
            for (int i = 0; i < repeated; ++i)
                sheet.back().push_back(cell);
        }
    }
    return sheet;
}

// Converts every file to a flat spreadsheet with LibreOffice; `filter` is the
// csv import's options (separator, quote, UTF-8, first line, language), empty
// for workbooks. Returns the converted files' paths in the same order.
QStringList convert(const QStringList &files, const QString &filter, const QString &outDir,
                    const QString &profile, QString *log)
{
    QStringList arguments{QStringLiteral("--headless"),
                          QStringLiteral("--norestore"),
                          QStringLiteral("-env:UserInstallation=file://") + profile,
                          QStringLiteral("--convert-to"),
                          QStringLiteral("fods"),
                          QStringLiteral("--outdir"),
                          outDir};
    if (!filter.isEmpty())
        arguments << QStringLiteral("--infilter=") + filter;
    arguments << files;
    QProcess soffice;
    soffice.setProcessChannelMode(QProcess::MergedChannels);
    soffice.start(QStringLiteral("soffice"), arguments);
    soffice.waitForFinished(180000);
    *log = QString::fromUtf8(soffice.readAll());
    QStringList out;
    for (const QString &file : files)
        out << QDir(outDir).filePath(QFileInfo(file).completeBaseName() + QStringLiteral(".fods"));
    return out;
}

} // namespace

class TestTableExport : public QObject
{
    Q_OBJECT

private slots:
    void csvFormats_data();
    void csvFormats();
    void fileNames_data();
    void fileNames();
    void workbookTooLong();
    void regionalPaddocksReadBack();
    void spreadsheetsReadNumbers();
};

void TestTableExport::csvFormats_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("expected");
    QTest::newRow("international") << int(TableFormat::CsvInternational)
                                   << QStringLiteral("parcela,superficie,nota\n"
                                                     "Bajo; norte,-1234.50,La Esperanza S.A.\n"
                                                     "\"Loma, \"\"sur\"\"\",7,2027-03-01T08:00:00\n"
                                                     ",**********,12 parcelas\n");
    // The decimal point of figures becomes a comma; the point of a name, or
    // of a figure that is not a number, stays.
    QTest::newRow("regional") << int(TableFormat::CsvRegional)
                              << QStringLiteral("parcela;superficie;nota\n"
                                                "\"Bajo; norte\";-1234,50;La Esperanza S.A.\n"
                                                "\"Loma, \"\"sur\"\"\";7;2027-03-01T08:00:00\n"
                                                ";**********;12 parcelas\n");
}

void TestTableExport::csvFormats()
{
    QFETCH(int, format);
    QFETCH(QString, expected);
    QCOMPARE(QString::fromUtf8(tableCsv(awkward(), TableFormat(format))), expected);
}

void TestTableExport::fileNames_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("picked");
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("written");
    const int regional = int(TableFormat::CsvRegional);
    const int international = int(TableFormat::CsvInternational);
    const int xlsx = int(TableFormat::Xlsx);
    QTest::newRow("bare name, regional") << "balance" << regional << regional << "balance.csv";
    QTest::newRow("bare name, workbook") << "balance" << xlsx << xlsx << "balance.xlsx";
    QTest::newRow("typed .xlsx wins") << "b.XLSX" << international << xlsx << "b.XLSX";
    QTest::newRow("csv kept") << "b.csv" << international << international << "b.csv";
    QTest::newRow("other suffix") << "b.2027" << regional << regional << "b.2027.csv";
}

void TestTableExport::fileNames()
{
    QFETCH(QString, typed);
    QFETCH(int, picked);
    QFETCH(int, format);
    QFETCH(QString, written);
    const TableFormat chosen = formatForPath(typed, TableFormat(picked));
    QCOMPARE(int(chosen), format);
    QCOMPARE(pathForFormat(typed, chosen), written);
}

void TestTableExport::workbookTooLong()
{
    ExportTable huge;
    huge.header = QStringList{QStringLiteral("a")};
    huge.rowCount = 1'048'576; // one more than a sheet holds, with the header
    huge.row = [](std::size_t, std::vector<TableCell> &cells) {
        cells.push_back(TableCell::number(QStringLiteral("1")));
    };
    QString error;
    QVERIFY(tableXlsx(huge, QStringLiteral("x"), &error).isEmpty());
    QVERIFY2(error.contains(QStringLiteral("1048577 filas")), qPrintable(error));
    // One row fewer fits and is a workbook (a zip file).
    huge.rowCount = 3;
    const QByteArray book = tableXlsx(huge, QStringLiteral("x"), &error);
    QVERIFY(book.startsWith("PK"));
}

// A Spanish list goes back into the program as it came out.
void TestTableExport::regionalPaddocksReadBack()
{
    PaddockTable table(3);
    table[0] = {QStringLiteral("Bajo; norte"), 12.5, 1800, 35.25};
    table[1] = {QStringLiteral("Loma, sur"), 3, 2200.1, 0};
    table[2] = {QStringLiteral("3"), 1234.56, 0, 12};
    const QString regional = paddockListCsv(table, TableFormat::CsvRegional);
    QVERIFY(regional.contains(QStringLiteral("\"Bajo; norte\";12,50;1800,00;35,25")));
    const PaddockTable back = readPaddockCsv(regional, QStringLiteral("parcelas.csv"));
    QCOMPARE(back.size(), table.size());
    for (std::size_t i = 0; i < table.size(); ++i) {
        QCOMPARE(back[i].area, table[i].area);
        QCOMPARE(back[i].availability, table[i].availability);
        QCOMPARE(back[i].growth, table[i].growth);
    }
}

// Every exported table, as regional csv and as a workbook, opened by
// LibreOffice set to Spanish (Uruguay); the international csv opened in
// English. Each figure arrives as a number of the same value, each instant of
// a workbook as a date, each text as a text.
void TestTableExport::spreadsheetsReadNumbers()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());

    BudgetInputs inputs;
    inputs.firstYear = 2026;
    inputs.firstMonth = 5;
    inputs.months = 4;
    inputs.area = 10;
    inputs.openingAvailability = 1000;
    inputs.residual = 800;
    inputs.growth = {10, 2, 0, 20};
    HerdCategory cows;
    cows.name = QStringLiteral("Vacas");
    cows.head = 10;
    cows.liveWeight = 400;
    cows.intake = 2.5;
    inputs.herd.push_back(cows);
    const BudgetResult budget = computeBudget(inputs);

    RotationStays rotation;
    rotation.modeKey = QStringLiteral("ROTATIVO_DIFERENTE");
    rotation.stays = {10.25, 0, 20.5};
    rotation.rest = 25;
    ScheduleSettings settings = defaultScheduleSettings(QDate(2026, 12, 16));
    settings.days = 90;
    const GrazingSchedule schedule = buildSchedule(rotation, settings);
    QVERIFY(schedule.ok());

    Plan first = samplePlan();
    Plan second = samplePlan();
    second.identity.establishment = QStringLiteral("La Esperanza S.A.");
    second.equalPaddocks[0].area += 1.25;
    const std::vector<ComparisonRow> rows = comparePlans(first, second);

    PaddockTable paddocks(2);
    paddocks[0] = {QStringLiteral("Bajo; norte"), 12.5, 1800, 35.25};
    paddocks[1] = {QStringLiteral("Loma, sur"), 3, 2200.1, 0};

    const std::vector<std::pair<QString, ExportTable>> tables{
        {QStringLiteral("balance"), budgetTable(inputs, budget)},
        {QStringLiteral("calendario"), scheduleTable(schedule)},
        {QStringLiteral("comparacion"),
         comparisonTable(rows, QStringLiteral("A"), QStringLiteral("B"))},
        {QStringLiteral("parcelas"), paddockListTable(paddocks)},
    };
    struct Way
    {
        TableFormat format;
        QString suffix;
        QString filter;
    };
    // Separator, quote, UTF-8, from line 1, no column types, language.
    const Way ways[] = {
        {TableFormat::CsvRegional, QStringLiteral("-es.csv"),
         QStringLiteral("CSV:59,34,76,1,,14346")},
        {TableFormat::CsvInternational, QStringLiteral("-en.csv"),
         QStringLiteral("CSV:44,34,76,1,,1033")},
        {TableFormat::Xlsx, QStringLiteral(".xlsx"), QString()},
    };
    const QString profile = dir.filePath(QStringLiteral("perfil"));
    int numbers = 0;
    int dates = 0;
    for (const Way &way : ways) {
        QStringList files;
        for (const auto &[name, table] : tables) {
            if (way.format == TableFormat::Xlsx && name == QLatin1String("parcelas"))
                continue; // the paddock list is offered as csv only
            const QString path = dir.filePath(name + way.suffix);
            QString error;
            const QByteArray bytes = tableBytes(table, way.format, name, &error);
            QVERIFY2(!bytes.isEmpty(), qPrintable(error));
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
            file.close();
            files << path;
        }
        QString log;
        const QStringList converted =
            convert(files, way.filter, dir.filePath(QStringLiteral("leido")), profile, &log);
        for (int f = 0; f < files.size(); ++f) {
            const ReadSheet sheet = readFods(converted[f]);
            QVERIFY2(!sheet.empty(), qPrintable(files[f] + QStringLiteral(": ") + log));
            const auto &[name, table] =
                *std::find_if(tables.begin(), tables.end(), [&](const auto &t) {
                    return files[f].contains(QLatin1Char('/') + t.first + way.suffix);
                });
            QVERIFY(sheet.size() >= table.rowCount + 1);
            for (int c = 0; c < table.header.size(); ++c)
                QCOMPARE(sheet[0][std::size_t(c)].value, table.header[c]);
            std::vector<TableCell> cells;
            for (std::size_t r = 0; r < table.rowCount; ++r) {
                cells.clear();
                table.row(r, cells);
                for (std::size_t c = 0; c < cells.size(); ++c) {
                    const TableCell &cell = cells[c];
                    const ReadCell read = c < sheet[r + 1].size() ? sheet[r + 1][c] : ReadCell{};
                    const QString where =
                        QStringLiteral("%1, row %2, column %3: \"%4\" read as %5 %6")
                            .arg(QFileInfo(files[f]).fileName())
                            .arg(r + 2)
                            .arg(c + 1)
                            .arg(cell.text, read.type, read.value);
                    bool plain = false;
                    const double value = cell.text.toDouble(&plain);
                    if (cell.kind == TableCell::Kind::Figure && plain) {
                        QVERIFY2(read.type == QLatin1String("float"), qPrintable(where));
                        QVERIFY2(std::abs(read.value.toDouble() - value) < 1e-9, qPrintable(where));
                        ++numbers;
                    } else if (cell.kind == TableCell::Kind::Moment
                               && way.format == TableFormat::Xlsx) {
                        QVERIFY2(read.type == QLatin1String("date"), qPrintable(where));
                        QVERIFY2(read.value.startsWith(cell.text.left(16)), qPrintable(where));
                        ++dates;
                    } else if (cell.kind == TableCell::Kind::Text) {
                        QVERIFY2(cell.text.isEmpty() ? read.type.isEmpty()
                                                     : read.type == QLatin1String("string")
                                                           && read.value == cell.text,
                                 qPrintable(where));
                    }
                }
            }
        }
    }
    QVERIFY(numbers > 100);
    QVERIFY(dates > 10);
}

QTEST_GUILESS_MAIN(TestTableExport)
#include "test_tableexport.moc"
