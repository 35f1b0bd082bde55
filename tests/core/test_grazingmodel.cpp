#include "app/core/grazingmodel.h"
#include "app/core/runtimeerror.h"
#include "calc/core/calculationmodes.h"

#include <QtTest>

#include <array>

using namespace tovel;

namespace {

struct Variable
{
    const char *name;
    double GrazingModel::*member;
    bool programWide;
};

// Every variable of the model under its own name: the twenty the reset sets,
// then the three that only their own calculation assigns.
const std::array<Variable, 23> allVariables = {{
    {"PV", &GrazingModel::PV, true},
    {"NOF", &GrazingModel::NOF, true},
    {"MS_HORA", &GrazingModel::MS_HORA, true},
    {"NRO_HORAS", &GrazingModel::NRO_HORAS, true},
    {"UTILIZACION", &GrazingModel::UTILIZACION, true},
    {"DIAS_PERIODO", &GrazingModel::DIAS_PERIODO, true},
    {"MSI", &GrazingModel::MSI, true},
    {"CRECIMIENTO", &GrazingModel::CRECIMIENTO, true},
    {"DESCANSO", &GrazingModel::DESCANSO, true},
    {"PERMANENCIA", &GrazingModel::PERMANENCIA, true},
    {"SUP_POTRERO", &GrazingModel::SUP_POTRERO, true},
    {"NRO_POTREROS", &GrazingModel::NRO_POTREROS, true},
    {"NRO_ANIM", &GrazingModel::NRO_ANIM, true},
    {"CARGA_INST", &GrazingModel::CARGA_INST, true},
    {"CARGA_GLOBAL", &GrazingModel::CARGA_GLOBAL, true},
    {"ANIM_PARCELA", &GrazingModel::ANIM_PARCELA, true},
    {"MSI_PROM", &GrazingModel::MSI_PROM, true},
    {"CRECIM_PROM", &GrazingModel::CRECIM_PROM, true},
    {"SUP_PARCELA", &GrazingModel::SUP_PARCELA, true},
    {"LR", &GrazingModel::LR, true},
    {"AREA_DIA", &GrazingModel::AREA_DIA, false},
    {"ANIM_HA_PERIODO", &GrazingModel::ANIM_HA_PERIODO, false},
    {"NRO_PARCELA", &GrazingModel::NRO_PARCELA, false},
}};

int indexOf(const char *name)
{
    for (std::size_t i = 0; i < allVariables.size(); ++i) {
        if (qstrcmp(allVariables[i].name, name) == 0)
            return static_cast<int>(i);
    }
    qFatal("no such variable in the test table: %s", name);
}

// A distinct, non-default value for every variable, so that a write or a
// reset that reaches the wrong one shows.
double distinctValue(std::size_t i)
{
    return 1000.25 + static_cast<double>(i);
}

void fillDistinct(GrazingModel &m)
{
    for (std::size_t i = 0; i < allVariables.size(); ++i)
        m.*allVariables[i].member = distinctValue(i);
}

} // namespace

class TestGrazingModel : public QObject
{
    Q_OBJECT

private slots:
    void accessByName_data();
    void accessByName();
    void resetDefaults_data();
    void resetDefaults();
    void unknownNames_data();
    void unknownNames();
    void rowListsNameModelVariables_data();
    void rowListsNameModelVariables();
};

void TestGrazingModel::accessByName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("variable");

    // Every variable by its own name and in lower case.
    for (std::size_t i = 0; i < allVariables.size(); ++i) {
        const char *name = allVariables[i].name;
        const int index = static_cast<int>(i);
        QTest::addRow("%s", name) << QString::fromLatin1(name) << index;
        QTest::addRow("%s lower case", name) << QString::fromLatin1(name).toLower() << index;
    }

    // The spellings the sheet rows use, and blanks around a name.
    QTest::newRow("MSi") << QStringLiteral("MSi") << indexOf("MSI");
    QTest::newRow("MSi with trailing blank") << QStringLiteral("MSi ") << indexOf("MSI");
    QTest::newRow("msi with blanks around") << QStringLiteral("  msi  ") << indexOf("MSI");
    QTest::newRow("sup_potrero") << QStringLiteral("sup_potrero") << indexOf("SUP_POTRERO");
    QTest::newRow("CRECIM_prom") << QStringLiteral("CRECIM_prom") << indexOf("CRECIM_PROM");
    QTest::newRow("MS_hora") << QStringLiteral("MS_hora") << indexOf("MS_HORA");
    QTest::newRow("Nro_Potreros leading blank")
        << QStringLiteral(" Nro_Potreros") << indexOf("NRO_POTREROS");
    QTest::newRow("Anim_Ha_Periodo with trailing blank")
        << QStringLiteral("Anim_Ha_Periodo ") << indexOf("ANIM_HA_PERIODO");
}

void TestGrazingModel::accessByName()
{
    QFETCH(QString, name);
    QFETCH(int, variable);

    GrazingModel m;
    fillDistinct(m);
    const GrazingModel before = m;

    QVERIFY(GrazingModel::isVariable(name));

    // Writing by name reaches the variable and nothing else.
    m.setValue(name, -12.345);
    for (std::size_t i = 0; i < allVariables.size(); ++i) {
        const Variable &v = allVariables[i];
        const double expected = static_cast<int>(i) == variable ? -12.345 : before.*v.member;
        QVERIFY2(m.*v.member == expected, v.name);
    }

    // Reading by name gives that variable's value.
    m.*allVariables[variable].member = 777.5;
    QCOMPARE(m.value(name), 777.5);
    QCOMPARE(m.value(QLatin1String(allVariables[variable].name)), 777.5);
}

void TestGrazingModel::resetDefaults_data()
{
    QTest::addColumn<int>("variable");
    QTest::addColumn<double>("expected");

    for (std::size_t i = 0; i < allVariables.size(); ++i) {
        const Variable &v = allVariables[i];
        const double dflt = qstrcmp(v.name, "NRO_POTREROS") == 0 ? 1.0 : 0.0;
        // Calculation values keep whatever they held.
        const double expected = v.programWide ? dflt : distinctValue(i);
        QTest::newRow(v.name) << static_cast<int>(i) << expected;
    }
}

void TestGrazingModel::resetDefaults()
{
    QFETCH(int, variable);
    QFETCH(double, expected);

    GrazingModel m;
    fillDistinct(m);
    m.RESTABLECER_VALORES_ORIGINALES_MODELO();

    const Variable &v = allVariables[variable];
    QCOMPARE(m.*v.member, expected);
    QCOMPARE(m.value(QLatin1String(v.name)), expected);
}

void TestGrazingModel::unknownNames_data()
{
    QTest::addColumn<QString>("name");

    QTest::newRow("empty") << QString();
    QTest::newRow("blanks only") << QStringLiteral("   ");
    QTest::newRow("not a variable") << QStringLiteral("PESO");
    QTest::newRow("blank inside the name") << QStringLiteral("SUP POTRERO");
    QTest::newRow("prefix of a name") << QStringLiteral("CARGA");
    QTest::newRow("name with a suffix") << QStringLiteral("MSI_");
    QTest::newRow("two names") << QStringLiteral("PV NOF");
    QTest::newRow("row list name") << QStringLiteral("NOF_CARGA");
}

void TestGrazingModel::unknownNames()
{
    QFETCH(QString, name);

    GrazingModel m;
    fillDistinct(m);
    const GrazingModel before = m;

    QVERIFY(!GrazingModel::isVariable(name));
    QVERIFY_THROWS_EXCEPTION(RunTimeError, m.value(name));
    QVERIFY_THROWS_EXCEPTION(RunTimeError, m.setValue(name, 5));

    // A refused write leaves every variable as it was.
    for (const Variable &v : allVariables)
        QVERIFY2(m.*v.member == before.*v.member, v.name);
}

void TestGrazingModel::rowListsNameModelVariables_data()
{
    QTest::addColumn<QString>("listName");
    QTest::addColumn<bool>("input");

    for (const CalculationMode &mode : calculationModes()) {
        const QByteArray key = mode.key.toLatin1();
        QTest::newRow(key.constData()) << mode.key << true;
        QTest::newRow((key + "_RESULTADO").constData())
            << mode.key + QStringLiteral("_RESULTADO") << false;
    }
}

void TestGrazingModel::rowListsNameModelVariables()
{
    QFETCH(QString, listName);
    QFETCH(bool, input);

    const RowList &rows = rowList(listName);
    QVERIFY(!rows.empty());
    // The list is found by its name whatever the letter case.
    QCOMPARE(&rowList(listName.toLower()), &rows);

    for (const SheetRow &row : rows) {
        const QByteArray what = row.variable.toUtf8();
        QVERIFY2(GrazingModel::isVariable(row.variable), what.constData());

        GrazingModel m;
        m.setValue(row.variable, 41.5);
        QCOMPARE(m.value(row.variable), 41.5);

        if (input) {
            // Input rows write only program-wide variables: the reset reaches them.
            m.RESTABLECER_VALORES_ORIGINALES_MODELO();
            const bool paddockCount =
                row.variable.trimmed().compare(QLatin1String("NRO_POTREROS"), Qt::CaseInsensitive)
                == 0;
            QCOMPARE(m.value(row.variable), paddockCount ? 1.0 : 0.0);
        }
    }
}

QTEST_GUILESS_MAIN(TestGrazingModel)
#include "test_grazingmodel.moc"
