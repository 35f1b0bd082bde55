#include "app/gui/tableexportdialog.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>

#include <vector>

namespace tovel {

TableExportTarget askTableExport(QWidget *parent, const QString &title, const QString &baseName,
                                 bool workbook)
{
    struct Offer
    {
        TableFormat format;
        QString filter;
    };
    const Offer regional{TableFormat::CsvRegional,
                         QStringLiteral("Formato regional: punto y coma, coma decimal (*.csv)")};
    const Offer international{TableFormat::CsvInternational,
                              QStringLiteral("Formato internacional: coma, punto decimal (*.csv)")};
    std::vector<Offer> offers;
    if (defaultCsvFormat() == TableFormat::CsvRegional)
        offers = {regional, international};
    else
        offers = {international, regional};
    if (workbook)
        offers.push_back({TableFormat::Xlsx, QStringLiteral("Libro de Excel (*.xlsx)")});
    QStringList filters;
    for (const Offer &offer : offers)
        filters << offer.filter;

    QFileDialog dialog(parent, title, pathForFormat(baseName, offers.front().format),
                       filters.join(QStringLiteral(";;")));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.selectNameFilter(offers.front().filter);
    // Picking another format changes the suffix of the name typed so far.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString &filter) {
        const QStringList files = dialog.selectedFiles();
        if (files.isEmpty())
            return;
        const bool toWorkbook = filter.endsWith(QLatin1String("(*.xlsx)"));
        const QFileInfo typed(files.constFirst());
        dialog.selectFile(typed.completeBaseName()
                          + (toWorkbook ? QLatin1String(".xlsx") : QLatin1String(".csv")));
    });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    TableFormat picked = offers.front().format;
    for (const Offer &offer : offers)
        if (offer.filter == dialog.selectedNameFilter())
            picked = offer.format;
    const QString typed = dialog.selectedFiles().constFirst();
    const TableFormat format = formatForPath(typed, picked);
    return {pathForFormat(typed, format), format};
}

} // namespace tovel
