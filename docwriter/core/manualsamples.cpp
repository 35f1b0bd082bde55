#include "docwriter/core/manualsamples.h"

#include "app/core/exampledata.h"
#include "app/core/grazingmodel.h"
#include "app/core/outputfile.h"
#include "calc/core/calculationmodes.h"
#include "calc/core/sheetcalculation.h"
#include "cli/core/calcrun.h"
#include "cli/core/plansectionrun.h"
#include "plan/core/plan.h"
#include "plan/core/plansections.h"
#include "schedule/core/grazingschedule.h"
#include "schedule/core/icalendar.h"

#include <QTemporaryDir>

namespace tovel {

namespace {

// `text` in a file named `name` in `dir`, written by the program's file
// writer, for tovel-calc to read as a user's file; empty when it cannot be.
QString scratchFile(const QTemporaryDir &dir, const QString &name, const QString &text)
{
    const QString path = dir.filePath(name);
    return dir.isValid() && writeOutputFile(path, text.toUtf8()) ? path : QString();
}

} // namespace

QString samplePlanFile()
{
    return QStringLiteral(
        "{\n"
        "    \"format\": \"tovel-plan\",\n"
        "    \"formatVersion\": 4,\n"
        "    \"plan\": {\n"
        "        \"establishment\": \"La Esperanza\",\n"
        "        \"adviser\": \"Ing. Agr. Laura Méndez\",\n"
        "        \"date\": \"2026-07-01\",\n"
        "        \"notes\": \"Recría de vaquillonas\"\n"
        "    },\n"
        "    \"modes\": {\n"
        "        \"ROTATIVO_DIFERENTE\": {\"PV\": 410, \"NOF\": 6.5, \"NRO_POTREROS\": 3, "
        "\"DESCANSO\": 60}\n"
        "    },\n"
        "    \"selected\": {\"ROTATIVO\": \"ROTATIVO_DIFERENTE\"},\n"
        "    \"paddocks\": {\n"
        "        \"ROTATIVO_DIFERENTE\": [[16, 1500, 6], [20, 1300, 8], [12.5, 1800, 10]]\n"
        "    }\n"
        "}\n");
}

QString samplePaddockList()
{
    return QStringLiteral("nombre;superficie;disponibilidad;crecimiento\n"
                          "Bajo del arroyo;16;1500;6\n"
                          "Loma;20;1300;8\n"
                          "\"Lote; norte\";12.5;1800;10\n");
}

QString sampleBatchFile()
{
    return QStringLiteral("PV,NOF,SUP_POTRERO\n"
                          "450,3.5,5\n"
                          "450,4,5\n"
                          "380,3.5,8.25\n");
}

QByteArray sampleICalendar()
{
    // The sample plan file read and calendared as tovel-calc --schedule reads
    // and calendars it, so that the UIDs are the ones it writes.
    QTemporaryDir dir;
    const QString path =
        scratchFile(dir, QStringLiteral("La Esperanza 2026.tovel"), samplePlanFile());
    if (path.isEmpty())
        return {};
    const WholePlanReading reading = readWholePlanFile(path, QDate(2026, 7, 1));
    if (!reading.ok())
        return {};
    ScheduleSettings settings = reading.sections.schedule;
    settings.days = SAMPLE_CALENDAR_DAYS;
    const QDate date = QDate::fromString(reading.plan->identity.date, Qt::ISODate);
    return planSchedule(*reading.plan, reading.sections, settings, OutputFormat::ICalendar,
                        QDateTime(date, QTime(9, 30), Qt::UTC))
        .output;
}

QString sampleBatchCommand()
{
    return QStringLiteral("tovel-calc 1 --batch casos.csv --example");
}

QString sampleBatchOutput()
{
    // The batch run tovel-calc makes of the sample, with the example's other
    // inputs.
    QTemporaryDir dir;
    const QString path = scratchFile(dir, QStringLiteral("casos.csv"), sampleBatchFile());
    if (path.isEmpty())
        return {};
    QByteArray out;
    const int code = runCalc(
        {QStringLiteral("1"), QStringLiteral("--batch"), path, QStringLiteral("--example")},
        [&out](const QByteArray &text) {
            out += text;
            return true;
        },
        [](const QByteArray &) { return true; });
    return code == 0 ? QString::fromUtf8(out) : QString();
}

} // namespace tovel
