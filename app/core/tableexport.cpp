#include "app/core/tableexport.h"

#include "app/core/csvlines.h"

#include <QDateTime>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <xlsxwriter.h>

#include <memory>

namespace tovel {

namespace {

// "-1234.50", "7": what a figure cell holds when it is a number, in the
// program's form; anything else ("*****", a name) is written as a text.
bool plainFigure(const QString &text)
{
    qsizetype i = text.startsWith(QLatin1Char('-')) ? 1 : 0;
    const qsizetype firstDigit = i;
    while (i < text.size() && text[i].isDigit() && text[i].unicode() < 128)
        ++i;
    if (i == firstDigit)
        return false;
    if (i < text.size() && text[i] == QLatin1Char('.')) {
        const qsizetype point = ++i;
        while (i < text.size() && text[i].isDigit() && text[i].unicode() < 128)
            ++i;
        if (i == point)
            return false;
    }
    return i == text.size();
}

// The decimals a figure is shown with: "12.50" has 2.
int decimalsOf(const QString &shown)
{
    const qsizetype point = shown.indexOf(QLatin1Char('.'));
    return point < 0 ? 0 : int(shown.size() - point - 1);
}

// Excel's number format for `decimals` decimals: "0", "0.00".
QByteArray numberFormat(int decimals)
{
    return decimals == 0 ? QByteArray("0") : "0." + QByteArray(decimals, '0');
}

// libxlsxwriter keeps the workbook's parts in memory and in temporary files
// until it closes; a workbook not closed is freed without writing.
struct WorkbookCloser
{
    void operator()(lxw_workbook *book) const
    {
        if (book)
            workbook_close(book);
    }
};

} // namespace

ExportTable ExportTable::of(const QStringList &header, std::vector<std::vector<TableCell>> rows)
{
    ExportTable table;
    table.header = header;
    table.rowCount = rows.size();
    auto kept = std::make_shared<std::vector<std::vector<TableCell>>>(std::move(rows));
    table.row = [kept](std::size_t row, std::vector<TableCell> &cells) { cells = (*kept)[row]; };
    return table;
}

TableFormat defaultCsvFormat()
{
    return QLocale::system().decimalPoint() == QLatin1String(",") ? TableFormat::CsvRegional
                                                                  : TableFormat::CsvInternational;
}

TableFormat formatForPath(const QString &path, TableFormat picked)
{
    if (path.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive))
        return TableFormat::Xlsx;
    if (path.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive) && picked == TableFormat::Xlsx)
        return defaultCsvFormat();
    return picked;
}

QString pathForFormat(const QString &path, TableFormat format)
{
    if (path.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive)
        || path.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive))
        return path;
    return path + (format == TableFormat::Xlsx ? QLatin1String(".xlsx") : QLatin1String(".csv"));
}

QByteArray tableCsv(const ExportTable &table, TableFormat format)
{
    const bool regional = format == TableFormat::CsvRegional;
    const QChar separator = regional ? QLatin1Char(';') : QLatin1Char(',');
    QString text;
    for (int c = 0; c < table.header.size(); ++c) {
        if (c > 0)
            text += separator;
        text += csvField(table.header[c], separator);
    }
    text += QLatin1Char('\n');
    std::vector<TableCell> cells;
    for (std::size_t r = 0; r < table.rowCount; ++r) {
        cells.clear();
        table.row(r, cells);
        for (std::size_t c = 0; c < cells.size(); ++c) {
            if (c > 0)
                text += separator;
            const TableCell &cell = cells[c];
            if (regional && cell.kind == TableCell::Kind::Figure && plainFigure(cell.text))
                text += QString(cell.text).replace(QLatin1Char('.'), QLatin1Char(','));
            else
                text += csvField(cell.text, separator);
        }
        text += QLatin1Char('\n');
    }
    return text.toUtf8();
}

QByteArray tableXlsx(const ExportTable &table, const QString &sheet, QString *error)
{
    const auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return QByteArray();
    };
    // A sheet's last row is 1 048 576, the header's included.
    if (table.rowCount + 1 > LXW_ROW_MAX)
        return fail(QStringLiteral("La tabla tiene %1 filas y una hoja de cálculo admite %2.")
                        .arg(table.rowCount + 1)
                        .arg(LXW_ROW_MAX));
    QTemporaryDir folder;
    if (!folder.isValid())
        return fail(QStringLiteral("No se pudo crear una carpeta temporal para el libro: %1.")
                        .arg(folder.errorString()));
    const QByteArray path = QFile::encodeName(folder.filePath(QStringLiteral("libro.xlsx")));
    const QByteArray tmpdir = QFile::encodeName(folder.path());
    lxw_workbook_options options{};
    // Rows go to disk as they are written: a year of moves of a large farm
    // is hundreds of thousands of rows.
    options.constant_memory = LXW_TRUE;
    options.tmpdir = const_cast<char *>(tmpdir.constData());
    std::unique_ptr<lxw_workbook, WorkbookCloser> book(
        workbook_new_opt(path.constData(), &options));
    if (!book)
        return fail(QStringLiteral("No se pudo crear el libro."));
    // Sheet names: at most 31 characters, none of []:*?/\.
    QString name = sheet.left(31);
    for (const QChar c : QStringLiteral("[]:*?/\\"))
        name.replace(c, QLatin1Char(' '));
    const QByteArray sheetName = name.toUtf8();
    lxw_worksheet *page = workbook_add_worksheet(book.get(), sheetName.constData());
    if (!page)
        return fail(QStringLiteral("No se pudo crear la hoja \"%1\".").arg(name));
    lxw_format *bold = workbook_add_format(book.get());
    format_set_bold(bold);
    std::vector<lxw_format *> decimals;
    const auto formatFor = [&](int count) {
        while (int(decimals.size()) <= count) {
            lxw_format *f = workbook_add_format(book.get());
            format_set_num_format(f, numberFormat(int(decimals.size())).constData());
            decimals.push_back(f);
        }
        return decimals[std::size_t(count)];
    };
    lxw_error status = LXW_NO_ERROR;
    const auto writeText = [&](lxw_row_t row, lxw_col_t column, const QString &text,
                               lxw_format *format) {
        const QByteArray utf8 = text.toUtf8();
        if (status == LXW_NO_ERROR)
            status = worksheet_write_string(page, row, column, utf8.constData(), format);
    };
    for (int c = 0; c < table.header.size(); ++c)
        writeText(0, lxw_col_t(c), table.header[c], bold);
    worksheet_freeze_panes(page, 1, 0);
    lxw_format *moments = workbook_add_format(book.get());
    format_set_num_format(moments, "dd/mm/yyyy hh:mm");
    std::vector<TableCell> cells;
    for (std::size_t r = 0; r < table.rowCount && status == LXW_NO_ERROR; ++r) {
        cells.clear();
        table.row(r, cells);
        const lxw_row_t row = lxw_row_t(r + 1);
        for (std::size_t c = 0; c < cells.size(); ++c) {
            const TableCell &cell = cells[c];
            const lxw_col_t column = lxw_col_t(c);
            if (cell.kind == TableCell::Kind::Figure && plainFigure(cell.text)) {
                if (status == LXW_NO_ERROR)
                    status = worksheet_write_number(page, row, column, cell.text.toDouble(),
                                                    formatFor(decimalsOf(cell.text)));
                continue;
            }
            if (cell.kind == TableCell::Kind::Moment) {
                const QDateTime at = QDateTime::fromString(cell.text, Qt::ISODate);
                if (at.isValid()) {
                    const QDate d = at.date();
                    const QTime t = at.time();
                    lxw_datetime when{d.year(), d.month(),  d.day(),
                                      t.hour(), t.minute(), double(t.second())};
                    if (status == LXW_NO_ERROR)
                        status = worksheet_write_datetime(page, row, column, &when, moments);
                    continue;
                }
            }
            if (!cell.text.isEmpty())
                writeText(row, column, cell.text, nullptr);
        }
    }
    if (status != LXW_NO_ERROR)
        return fail(QStringLiteral("No se pudo escribir la hoja: %1.")
                        .arg(QString::fromUtf8(lxw_strerror(status))));
    const lxw_error closed = workbook_close(book.release());
    if (closed != LXW_NO_ERROR)
        return fail(QStringLiteral("No se pudo cerrar el libro: %1.")
                        .arg(QString::fromUtf8(lxw_strerror(closed))));
    QFile file(QFile::decodeName(path));
    if (!file.open(QIODevice::ReadOnly))
        return fail(
            QStringLiteral("No se pudo leer el libro escrito: %1.").arg(file.errorString()));
    return file.readAll();
}

QByteArray tableBytes(const ExportTable &table, TableFormat format, const QString &sheet,
                      QString *error)
{
    if (format == TableFormat::Xlsx)
        return tableXlsx(table, sheet, error);
    return tableCsv(table, format);
}

} // namespace tovel
