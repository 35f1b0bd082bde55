// The chapters on what leaves the screen and what outlives the run: reports,
// plans, the feed budget and the grazing calendar. The words are in
// resources/documents (manual-06 to manual-09); what the pictures show is
// read here from the sample plan.

#include "docwriter/core/manualdocument.h"

#include "app/core/exampledata.h"
#include "app/core/quantityformat.h"
#include "app/core/grazingmodel.h"
#include "budget/core/animalunit.h"
#include "budget/core/budgetinputs.h"
#include "budget/core/feedbudget.h"
#include "budget/core/seasontable.h"
#include "calc/core/calculationmodes.h"
#include "calc/core/sheetcalculation.h"
#include "docwriter/core/documenttext.h"
#include "docwriter/core/htmlblocks.h"
#include "plan/core/plansections.h"
#include "plan/core/sampleplan.h"
#include "report/core/reportlayout.h"
#include "schedule/core/grazingschedule.h"

#include <algorithm>

namespace tovel {

namespace {

// "julio, agosto y septiembre".
QString spokenList(const QStringList &items)
{
    if (items.size() < 2)
        return items.join(QString());
    return items.mid(0, items.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" y ")
           + items.last();
}

} // namespace

ManualChapter manualReportsChapter()
{
    return manualChapterFromText(QStringLiteral("manual-06-informes.md"),
                                 TextValues().text(QStringLiteral("informe.asteriscos"),
                                                   printedQuantity(formatQuantity(1e9))));
}

ManualChapter manualPlansChapter()
{
    return manualChapterFromText(
        QStringLiteral("manual-07-planes.md"),
        TextValues().text(QStringLiteral("planes.recientes"), QStringLiteral("8")));
}

ManualChapter manualBudgetChapter()
{
    const DocumentText &text = DocumentText::file(QStringLiteral("manual-08-balance.md"));
    // What the figure shows, read from the same budget.
    const BudgetResult shown = computeBudget(samplePlanSections().budget);
    QStringList shortMonths;
    QStringList growingMonths;
    QStringList surplusMonths;
    for (const BudgetMonth &month : shown.months) {
        const QString name = monthLabel(month.year, month.month).section(u' ', 0, 0).toLower();
        if (month.deficit > 0)
            shortMonths << name;
        else if (month.balance > 0)
            growingMonths << name;
        if (month.surplus > 0)
            surplusMonths << name;
    }
    auto sentence = [&](const QString &section, const QStringList &months, double total) {
        return text.line(section, TextValues()
                                      .text(QStringLiteral("meses"), spokenList(months))
                                      .text(QStringLiteral("total"), budgetFigure(total)));
    };
    QString figure =
        text.line(QStringLiteral("figura.rodeo"),
                  TextValues()
                      .text(QStringLiteral("cabezas"), plainNumber(shown.head, 0))
                      .text(QStringLiteral("consumoDiario"), plainNumber(shown.dailyNeed, 1)))
        + QLatin1Char(' ');
    figure += (shortMonths.isEmpty()
                   ? text.line(QStringLiteral("figura.sin déficit"))
                   : sentence(QStringLiteral("figura.déficit"), shortMonths, shown.deficitTotal))
              + QLatin1Char(' ');
    if (!growingMonths.isEmpty())
        figure += sentence(QStringLiteral("figura.crece"), growingMonths, 0);
    if (!surplusMonths.isEmpty())
        figure += sentence(QStringLiteral("figura.excedente"), surplusMonths, shown.surplusTotal);
    else if (!growingMonths.isEmpty())
        figure += QStringLiteral(".");
    QList<QStringList> units;
    for (AnimalUnit unit : {AnimalUnit::EV, AnimalUnit::UG, AnimalUnit::UA, AnimalUnit::AU}) {
        units << QStringList{unitDescription(unit),
                             plainNumber(referenceWeight(unit), 1) + QStringLiteral(" kg")};
    }
    return manualChapterFromText(
        QStringLiteral("manual-08-balance.md"),
        TextValues()
            .text(QStringLiteral("balance.techo"), plainNumber(BudgetInputs::DEFAULT_CEILING))
            .text(QStringLiteral("balance.consumo"), plainNumber(HerdCategory::DEFAULT_INTAKE))
            .text(QStringLiteral("temporada.descansoMinimo"),
                  plainNumber(SeasonSettings::DEFAULT_MINIMUM_REST))
            .text(QStringLiteral("temporada.descansoMaximo"),
                  plainNumber(SeasonSettings::DEFAULT_MAXIMUM_REST))
            .html(QStringLiteral("lectura.figura"), paragraph(figure))
            .html(QStringLiteral("unidades"),
                  table(QString(), {QStringLiteral("Unidad"), QStringLiteral("Peso de referencia")},
                        units, {1}, 3)));
}

namespace {

// The calendar of the picture: the sample plan's selected rotation following
// its season, moves at 08:00, a year from the plan's date.
GrazingSchedule sampleCalendar(SeasonTable *season)
{
    const Plan plan = samplePlan();
    const PlanSections sections = samplePlanSections();
    const CalculationMode &mode = selectedRotationalMode(plan);
    *season = computeSeason(mode, plan.inputsOf(mode), plan.paddocksOf(mode), sections.budget,
                            sections.season);
    GrazingModel model;
    model.RESTABLECER_VALORES_ORIGINALES_MODELO();
    std::vector<double> inputs = plan.inputsOf(mode);
    PaddockTable paddocks = plan.paddocksOf(mode);
    const CalculationResult result = calculateSheet(mode, model, inputs, paddocks);
    RotationStays rotation = rotationStays(mode, &result).rotation;
    followSeason(rotation, *season);
    return buildSchedule(rotation, sections.schedule);
}

} // namespace

ManualChapter manualCalendarChapter()
{
    SeasonTable season;
    const GrazingSchedule calendar = sampleCalendar(&season);
    const SeasonMonth &july = season.months.front();
    const auto spring = std::find_if(season.months.begin(), season.months.end(),
                                     [](const SeasonMonth &m) { return m.month == 11; });
    return manualChapterFromText(
        QStringLiteral("manual-09-calendario.md"),
        TextValues()
            .text(QStringLiteral("julio.crecimiento"), plainNumber(july.growth, 0))
            .text(QStringLiteral("julio.rebrote"), plainNumber(july.regrowthDays.value_or(0), 1))
            .text(QStringLiteral("remanente"), plainNumber(season.residual, 0))
            .text(QStringLiteral("entrada"), plainNumber(season.entryCover, 0))
            .text(QStringLiteral("julio.rotacion"), plainNumber(july.rotation, 1))
            .text(QStringLiteral("noviembre.crecimiento"),
                  plainNumber(spring == season.months.end() ? 0 : spring->growth, 0))
            .text(QStringLiteral("noviembre.rotacion"),
                  plainNumber(spring == season.months.end() ? 0 : spring->rotation, 1))
            .text(QStringLiteral("visitasCortas"), QString::number(calendar.shortRests))
            .text(QStringLiteral("visitas"), QString::number(calendar.visits.size())));
}

} // namespace tovel
