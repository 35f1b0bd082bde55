#include "schedulefixtures.h"

#include "app/core/exampledata.h"
#include "app/core/grazingmodel.h"
#include "calc/core/calculationmodes.h"
#include "app/core/paddocktable.h"

#include <QDate>

using namespace tovel;

CalculationResult example8Result()
{
    GrazingModel model;
    return computeMode(calculationMode(8), model, example(8).values,
                       examplePaddockTable(example(8)));
}

ScheduleSettings exactSettings()
{
    ScheduleSettings settings = defaultScheduleSettings(QDate(2026, 12, 16));
    settings.fixedHour.reset();
    return settings;
}

SeasonTable regrowthOfDescanso()
{
    SeasonTable season;
    season.modeKey = QStringLiteral("ROTATIVO_DIFERENTE");
    season.meanGrowth = 714.0 / 108;
    season.entryCover = season.meanGrowth * 60;
    return season;
}
