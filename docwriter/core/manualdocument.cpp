#include "docwriter/core/manualdocument.h"

#include "app/core/exampledata.h"
#include "app/core/grazingmodel.h"
#include "calc/core/calculation.h"
#include "calc/core/calculationmodes.h"
#include "app/core/paddocktable.h"
#include "docwriter/core/articlesdocument.h"
#include "docwriter/core/documenttext.h"
#include "docwriter/core/htmlblocks.h"

#include <QRegularExpression>

namespace tovel {

QList<ManualChapter> manualChapters()
{
    return {manualStartChapter(),    manualPagesChapter(),       manualSheetsChapter(),
            manualExamplesChapter(), manualPaddocksChapter(),    manualReportsChapter(),
            manualPlansChapter(),    manualBudgetChapter(),      manualCalendarChapter(),
            manualSeasonChapter(),   manualCommandLineChapter(), manualMessagesChapter(),
            manualFormatsChapter(),  manualTroubleChapter(),     manualAboutChapter()};
}

QStringList manualPictureNames()
{
    static const QRegularExpression named(QStringLiteral("src=\"picture:([^\"]*)\""));
    QStringList names;
    for (const ManualChapter &chapter : manualChapters()) {
        for (const QString &block : chapter.blocks) {
            for (auto it = named.globalMatch(block); it.hasNext();) {
                const QString name = it.next().captured(1);
                if (!names.contains(name))
                    names << name;
            }
        }
    }
    return names;
}

QString manualFigure(const QString &name, int width, const QString &caption)
{
    return QStringLiteral("<p class=\"figure\" align=\"center\"><img src=\"picture:%1\" "
                          "width=\"%2\"></p><p class=\"figurecaption\" align=\"center\">%3</p>")
        .arg(escaped(name))
        .arg(width)
        .arg(escaped(caption));
}

QString manualCode(const QString &text)
{
    return QStringLiteral("<pre>") + escaped(text) + QStringLiteral("</pre>");
}

QString manualListHtml(const QStringList &items)
{
    QString html = QStringLiteral("<ul>");
    for (const QString &item : items)
        html += QStringLiteral("<li>") + item + QStringLiteral("</li>");
    return html + QStringLiteral("</ul>");
}

ManualChapter manualSeasonChapter()
{
    return manualChapterFromText(QStringLiteral("manual-temporada.md"), {});
}

ManualChapter manualChapterFromText(const QString &file, const TextValues &values)
{
    const DocumentText &text = DocumentText::file(file);
    TextStyle style;
    style.figure = &manualFigure;
    QStringList blocks = text.blocks(QStringLiteral("texto"), values, style);
    // A little room under every table, computed ones too, before the text.
    for (QString &block : blocks) {
        if (block.endsWith(QLatin1String("</table>")))
            block += afterTable();
    }
    return {text.line(QStringLiteral("título"), values), blocks};
}

QString negativeResults()
{
    // Each mode's example with a growth no herd eats: a result that can go
    // negative does.
    QStringList found;
    for (const CalculationMode &mode : calculationModes()) {
        std::vector<double> inputs = example(mode.number).values;
        PaddockTable paddocks = examplePaddockTable(example(mode.number));
        for (std::size_t r = 0; r < mode.inputRows.size() && r < inputs.size(); ++r) {
            if (mode.inputRows[r].variable.trimmed().compare(QLatin1String("CRECIMIENTO"),
                                                             Qt::CaseInsensitive)
                == 0)
                inputs[r] = 99999;
        }
        for (Paddock &paddock : paddocks)
            paddock.growth = 99999;
        GrazingModel model;
        const CalculationResult result = computeMode(mode, model, inputs, paddocks);
        for (std::size_t r = 0; r < result.results.size(); ++r) {
            if (result.results[r].value < 0)
                found << QStringLiteral("«%1» del modo %2 (%3)")
                             .arg(mode.resultRows[r].description, QString::number(mode.number),
                                  mode.key);
        }
    }
    found.removeDuplicates();
    return QStringLiteral("el ") + found.join(QStringLiteral(" o el "));
}

} // namespace tovel
