// The reference chapters: the command line, every message, the file formats,
// troubleshooting, version and licence. The words are in resources/documents
// (manual-10 to manual-14); the options, messages and samples come from the
// program itself.

#include "docwriter/core/manualdocument.h"

#include "app/core/credits.h"
#include "app/core/runtimeerror.h"
#include "calc/core/calculation.h"
#include "cli/core/commandline.h"
#include "docwriter/core/documenttext.h"
#include "docwriter/core/htmlblocks.h"
#include "docwriter/core/manualsamples.h"
#include "viewer/core/viewertexts.h"

#include <QRegularExpression>

namespace tovel {

namespace {

QString lines(const char *text)
{
    return QString::fromUtf8(text);
}

// A message as the program keeps it, its "\r\n" line breaks as "\n".
QString shown(const QString &text)
{
    return QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

struct UsageOption
{
    QString name;
    QString description;
};

// The options as --help explains them: an entry starts at the left margin,
// its explanation follows on the same line or on the indented lines below.
QList<UsageOption> usageOptions(const QString &usage)
{
    QList<UsageOption> options;
    const QStringList all = usage.split(QLatin1Char('\n'));
    const qsizetype first = all.indexOf(QRegularExpression(QStringLiteral("MODO .*")));
    for (qsizetype i = first; i >= 0 && i < all.size(); ++i) {
        const QString &line = all[i];
        if (line.isEmpty())
            break;
        if (!line.startsWith(QLatin1Char(' '))) {
            // "--format   text (...)": the name, then the explanation.
            static const QRegularExpression head(
                QStringLiteral("^(\\S+(?: [A-Z][A-Za-z.]*)?)\\s*(.*)$"));
            const QRegularExpressionMatch m = head.match(line);
            options.append({m.captured(1), m.captured(2)});
        } else if (!options.isEmpty()) {
            QString &text = options.last().description;
            text += (text.isEmpty() ? QString() : QStringLiteral(" ")) + line.trimmed();
        }
    }
    return options;
}

QString synopsis(const QString &usage)
{
    const QStringList all = usage.split(QLatin1Char('\n'));
    QStringList out;
    for (int i = 1; i < all.size() && !all[i].isEmpty(); ++i)
        out << all[i].mid(2);
    return out.join(QLatin1Char('\n'));
}

QString closingLines(const QString &usage)
{
    const qsizetype last = usage.lastIndexOf(QStringLiteral("\n\n"));
    return usage.mid(last + 2).simplified();
}

} // namespace

ManualChapter manualCommandLineChapter()
{
    const QString usage = usageText();
    QList<QStringList> rows;
    for (const UsageOption &option : usageOptions(usage))
        rows << QStringList{option.name, option.description.simplified()};
    // Split in two tables, so that each stays on one page.
    const int half = int(rows.size()) / 2;
    const QStringList headers = {QStringLiteral("Opción"), QStringLiteral("Qué hace")};
    return manualChapterFromText(
        QStringLiteral("manual-10-linea-de-ordenes.md"),
        TextValues()
            .html(QStringLiteral("formas"), manualCode(synopsis(usage)))
            .blocks(QStringLiteral("opciones"),
                    {table(QString(), headers, rows.mid(0, half), {}, 3),
                     table(QString(), headers, rows.mid(half), {}, 3)})
            .html(QStringLiteral("cierre"), paragraph(closingLines(usage))));
}

QList<ManualMessageGroup> manualMessages()
{
    // The program's own texts the list quotes, from where the program keeps
    // them.
    const CalculationWarning zero = zeroInputWarning();
    const CalculationWarning paddocks = zeroPaddockDataWarning();
    const TextValues values =
        TextValues()
            .text(QStringLiteral("aviso.cero.titulo"), zero.title)
            .text(QStringLiteral("aviso.cero.texto"), shown(zero.text))
            .text(QStringLiteral("aviso.parcelas.titulo"), paddocks.title)
            .text(QStringLiteral("aviso.parcelas.texto"), shown(paddocks.text))
            .text(QStringLiteral("documentos.articulos"), lines(ARTICLES_MISSING_TITLE))
            .text(QStringLiteral("documentos.ejemplos"), lines(EXAMPLES_MISSING_TITLE))
            .text(QStringLiteral("documentos.manual"), lines(MANUAL_MISSING_TITLE))
            .text(QStringLiteral("documentos.falta"),
                  lines(MISSING_DOCUMENT_TEXT) + QStringLiteral("…"))
            .text(QStringLiteral("errata.titulo"), lines(ERRATA_TITLE))
            .text(QStringLiteral("errata.texto"), lines(ERRATA_FIRST_PARAGRAPH)
                                                      + QStringLiteral("\n\n")
                                                      + lines(ERRATA_SECOND_PARAGRAPH));
    const QString file = QStringLiteral("manual-11-mensajes.md");
    QList<ManualMessageGroup> groups;
    for (const QStringList &block :
         DocumentText::file(file).lineBlocks(QStringLiteral("mensajes"), values)) {
        const QString &first = block.first();
        if (first.startsWith(QLatin1String("## "))) {
            groups.append({first.mid(3).trimmed(), {}});
            continue;
        }
        if (groups.isEmpty() || !first.startsWith(QLatin1String("###")) || block.size() < 3
            || !block[1].startsWith(QLatin1String("> ")))
            throw RunTimeError(QStringLiteral("resources/documents/%1: un mensaje es «### título», "
                                              "«> texto» y lo que significa: «%2»")
                                   .arg(file, first.left(60)));
        QString text = block[1].mid(2);
        text.replace(QStringLiteral("\\n"), QStringLiteral("\n"));
        groups.last().messages.append(
            {first.mid(3).trimmed(), text, block.mid(2).join(QLatin1Char(' '))});
    }
    return groups;
}

ManualChapter manualMessagesChapter()
{
    QStringList blocks;
    for (const ManualMessageGroup &group : manualMessages()) {
        blocks << heading(2, group.heading);
        for (const ManualMessage &message : group.messages) {
            QString text = escaped(message.text).replace(QLatin1Char('\n'), QStringLiteral("<br>"));
            blocks << QStringLiteral("<p class=\"message\"><b>%1</b><br>%2</p><p>%3</p>")
                          .arg(message.title.isEmpty() ? QStringLiteral("(sin título)")
                                                       : escaped(message.title),
                               text, escaped(message.meaning));
        }
    }
    return manualChapterFromText(QStringLiteral("manual-11-mensajes.md"),
                                 TextValues().blocks(QStringLiteral("mensajes"), blocks));
}

ManualChapter manualFormatsChapter()
{
    return manualChapterFromText(
        QStringLiteral("manual-12-formatos.md"),
        TextValues()
            .html(QStringLiteral("ejemplo.plan"), manualCode(samplePlanFile()))
            .html(QStringLiteral("ejemplo.parcelas"), manualCode(samplePaddockList()))
            .html(QStringLiteral("ejemplo.casos"), manualCode(sampleBatchFile()))
            .html(QStringLiteral("ejemplo.casosOrden"), manualCode(sampleBatchCommand()))
            .html(QStringLiteral("ejemplo.casosSalida"), manualCode(sampleBatchOutput()))
            .text(QStringLiteral("calendario.dias"), QString::number(SAMPLE_CALENDAR_DAYS))
            .html(QStringLiteral("ejemplo.calendario"),
                  manualCode(QString::fromUtf8(sampleICalendar()).remove(QLatin1Char('\r')))));
}

ManualChapter manualTroubleChapter()
{
    return manualChapterFromText(QStringLiteral("manual-13-problemas.md"),
                                 TextValues().text(QStringLiteral("negativos"), negativeResults()));
}

ManualChapter manualAboutChapter()
{
    return manualChapterFromText(QStringLiteral("manual-14-version.md"),
                                 TextValues()
                                     .text(QStringLiteral("programa"), lines(credits::programName))
                                     .text(QStringLiteral("autores"), lines(credits::authors))
                                     .text(QStringLiteral("lugar"), lines(credits::place))
                                     .text(QStringLiteral("periodo"), lines(credits::period))
                                     .text(QStringLiteral("correo"), lines(credits::mail))
                                     .text(QStringLiteral("web"), lines(credits::web)));
}

} // namespace tovel
