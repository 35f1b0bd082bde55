#pragma once

#include "app/core/tableexport.h"

#include <QString>

class QWidget;

namespace tovel {

// The file a table goes to and the format it goes in; no path when the
// user cancelled.
struct TableExportTarget
{
    QString path;
    TableFormat format = TableFormat::CsvInternational;
};

// The save dialog of every table export: it offers the regional csv (first
// in a Spanish locale), the international csv and, with `workbook`, an .xlsx
// workbook, and suggests `baseName` with the suffix of the first.
TableExportTarget askTableExport(QWidget *parent, const QString &title, const QString &baseName,
                                 bool workbook);

} // namespace tovel
