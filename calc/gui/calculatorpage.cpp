#include "calc/gui/calculatorpage.h"

#include "app/core/programvalues.h"
#include "app/gui/buttons.h"
#include "app/gui/examples.h"
#include "app/gui/labels.h"
#include "app/gui/procedures.h"
#include "app/gui/sheets.h"
#include "app/gui/tabpage.h"
#include "calc/core/calculationmodes.h"
#include "viewer/gui/documentviewers.h"

#include <QPushButton>
#include <QTabWidget>

namespace tovel {

namespace {

struct Layout
{
    QRect clear{718, 30, 50, 50};
    QRect mode1{600, 90, 150, 40};
    QRect mode2{600, 150, 150, 40};
    QRect showExample{575, 220, 96, 40};
    QRect loadExample{672, 220, 96, 40};
    QRect calculate{600, 330, 150, 50};
    QRect print{600, 420, 150, 50};
};

// The mode the page's selector names.
const CalculationMode &selectedMode(const CalculatorPageInfo &page)
{
    const int selector = programValues().selector(page.key);
    return calculationMode(page.modes[selector == 1 ? 0 : 1]);
}

void onClick(QPushButton *button, std::function<void()> action)
{
    QObject::connect(button, &QPushButton::clicked, button, std::move(action));
}

} // namespace

TabPage *buildCalculatorPage(QTabWidget *tabs, const CalculatorPageInfo &info)
{
    auto *page = new TabPage(tabs, info.caption);
    QWidget *canvas = page->canvas();
    programValues().selector(info.key) = 1;
    const Layout layout;
    const CalculationMode &first = calculationMode(info.modes[0]);
    const CalculationMode &second = calculationMode(info.modes[1]);

    createAutoLabel(canvas, info.titleLabel(), info.initialTitle,
                    toolkitFont(14, true, QStringLiteral("Times New Roman")), QPoint(20, 40));

    QPushButton *clear = pictureButton(canvas, info.button(QStringLiteral("Borrar")), QString(),
                                       QStringLiteral("borrar"), layout.clear);
    clear->setToolTip(QStringLiteral("Cerar datos"));
    onClick(clear, [info] { CARGAR_EJEMPLO(selectedMode(info).number, false); });

    for (const CalculationMode *mode : {&first, &second}) {
        const QRect place = mode->position == 1 ? layout.mode1 : layout.mode2;
        const QString picture =
            mode->position == 1 ? QStringLiteral("bola1") : QStringLiteral("bola2");
        QPushButton *button =
            pictureButton(canvas, mode->modeButton(), mode->buttonCaption, picture, place);
        const int position = mode->position;
        const QString activate = mode->activateProcedure();
        onClick(button, [info, position, activate] {
            programValues().selector(info.key) = position;
            runProcedureText(activate);
        });
    }

    onClick(pictureButton(canvas, info.button(QStringLiteral("Ejemplo1")),
                          QStringLiteral("Ver\r\nEjemplo"), QStringLiteral("Ejemplo1"),
                          layout.showExample),
            [info] { ABRIR_PDF2(true, selectedMode(info).number); });
    onClick(pictureButton(canvas, info.button(QStringLiteral("Ejemplo2")),
                          QStringLiteral("Cargar\r\nEjemplo"), QStringLiteral("Ejemplo2"),
                          layout.loadExample),
            [info] { CARGAR_EJEMPLO(selectedMode(info).number); });
    onClick(
        pictureButton(canvas, info.button(QStringLiteral("CALCULAR")), QStringLiteral("CALCULAR"),
                      QStringLiteral("calcular2"), layout.calculate),
        [info] {
            runProcedureText(selectedMode(info).calculateProcedure() + QStringLiteral(" (.T.)"));
        });

    for (const CalculationMode *mode : {&first, &second}) {
        QPushButton *print = pictureButton(canvas, mode->printButton(), QStringLiteral("IMPRIMIR"),
                                           QStringLiteral("impresora"), layout.print);
        print->hide();
        print->setEnabled(false);
    }

    for (const CalculationMode *mode : {&first, &second}) {
        programValues().model.RESTABLECER_VALORES_ORIGINALES_MODELO();
        DEFINIR_GRID_INPUT(canvas, mode->inputSheet(), mode->inputRows, mode->columnWidths,
                           mode->changeAction(), mode->position);
        DEFINIR_GRID_OUTPUT(canvas, mode->resultSheet(), mode->resultRows, mode->columnWidths);
    }

    runProcedureText(first.activateProcedure());
    return page;
}

} // namespace tovel
