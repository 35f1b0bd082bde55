// The chapters on using the program: starting it, its pages, sheets,
// examples and paddock editors. The words are in resources/documents
// (manual-01 to manual-05); the tables of rows and examples are made here.

#include "docwriter/core/manualdocument.h"

#include "app/core/exampledata.h"
#include "calc/core/calculationmodes.h"
#include "docwriter/core/documenttext.h"
#include "docwriter/core/htmlblocks.h"

namespace tovel {

namespace {

// The rows of a mode's sheets, as the program lists them, each variable by
// the name plan files and tovel-calc use.
QString modeRows(const CalculationMode &mode)
{
    QList<QStringList> rows;
    for (const SheetRow &row : mode.inputRows)
        rows << QStringList{QStringLiteral("Entrada"), row.description,
                            row.variable.trimmed().toUpper(), row.unit};
    for (const SheetRow &row : mode.resultRows)
        rows << QStringList{QStringLiteral("Resultado"), row.description,
                            row.variable.trimmed().toUpper(), row.unit};
    return table(
        QStringLiteral("Modo %1 (%2): %3").arg(mode.number).arg(mode.key, mode.activeTitle),
        {QStringLiteral("Planilla"), QStringLiteral("Descripción"), QStringLiteral("Variable"),
         QStringLiteral("Unidad")},
        rows, {}, 3);
}

} // namespace

ManualChapter manualStartChapter()
{
    return manualChapterFromText(QStringLiteral("manual-01-puesta-en-marcha.md"), {});
}

ManualChapter manualPagesChapter()
{
    QStringList rows;
    for (const CalculationMode &mode : calculationModes())
        rows << modeRows(mode);
    return manualChapterFromText(QStringLiteral("manual-02-paginas.md"),
                                 TextValues().blocks(QStringLiteral("filas.modos"), rows));
}

ManualChapter manualSheetsChapter()
{
    return manualChapterFromText(QStringLiteral("manual-03-planillas.md"),
                                 TextValues().text(QStringLiteral("negativos"), negativeResults()));
}

ManualChapter manualExamplesChapter()
{
    QList<QStringList> rows;
    for (const CalculationMode &mode : calculationModes()) {
        const Example &data = example(mode.number);
        QStringList values;
        for (std::size_t i = 0; i < mode.inputRows.size() && i < data.values.size(); ++i) {
            values << QStringLiteral("%1=%2").arg(mode.inputRows[i].variable.trimmed().toUpper(),
                                                  plainNumber(data.values[i], 2));
        }
        if (!data.paddocks.empty())
            values << QStringLiteral("%1 parcelas").arg(data.paddocks.size());
        rows << QStringList{QString::number(mode.number), mode.key,
                            values.join(QStringLiteral(", "))};
    }
    const QString examples = table(
        QStringLiteral("Los datos de los ejemplos"),
        {QStringLiteral("Modo"), QStringLiteral("Clave"), QStringLiteral("Datos")}, rows, {}, 3);
    return manualChapterFromText(QStringLiteral("manual-04-ejemplos.md"),
                                 TextValues().html(QStringLiteral("datos.ejemplos"), examples));
}

ManualChapter manualPaddocksChapter()
{
    return manualChapterFromText(QStringLiteral("manual-05-parcelas.md"), {});
}

} // namespace tovel
