#include "shell/gui/aboutpage.h"

#include "app/gui/buttons.h"
#include "app/gui/labels.h"
#include "app/gui/linklabel.h"
#include "app/gui/pictures.h"
#include "app/gui/tabpage.h"
#include "docwriter/core/articlesdocument.h"
#include "viewer/gui/documentviewers.h"

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

namespace tovel {

namespace {

// Texts are laid out from base positions shifted by these offsets.
constexpr int columnOffset = -15;
constexpr int rowOffset = 40;
constexpr int baseColumn = 60;

QPoint at(int baseRow)
{
    return {baseColumn + columnOffset, baseRow + rowOffset};
}

QLabel *picturePlace(QWidget *parent, const QString &name, const QString &pictureName,
                     QRect geometry)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setPixmap(picture(pictureName));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setScaledContents(false);
    label->setGeometry(geometry);
    return label;
}

} // namespace

TabPage *buildAboutPage(QTabWidget *tabs)
{
    auto *page = new TabPage(tabs, QStringLiteral("TOVEL"));
    QWidget *canvas = page->canvas();
    const QFont times14 = toolkitFont(14, false, QStringLiteral("Times New Roman"));
    QFont underlined = times14;
    underlined.setUnderline(true);

    createAutoLabel(canvas, QStringLiteral("Label_1"), QString::fromUtf8(credits::programName),
                    toolkitFont(28, true, QStringLiteral("Comic Sans MS")), at(40));
    createAutoLabel(canvas, QStringLiteral("Label_2"), QString::fromUtf8(credits::authors), times14,
                    at(120));
    createAutoLabel(canvas, QStringLiteral("Label_3"), QString::fromUtf8(credits::period), times14,
                    at(140));
    createAutoLabel(canvas, QStringLiteral("Label_4"), QString::fromUtf8(credits::place), times14,
                    at(165));

    auto *mail = new LinkLabel(QString::fromUtf8(credits::mail), canvas);
    makeAutoLabel(mail, QStringLiteral("Label_5"), underlined, at(195));
    auto *web = new LinkLabel(QString::fromUtf8(credits::web), canvas);
    makeAutoLabel(web, QStringLiteral("Label_6"), underlined, at(225));

    createAutoLabel(canvas, QStringLiteral("Label_7"), QString(), times14, at(280));
    createAutoLabel(canvas, QStringLiteral("Label_8"),
                    QStringLiteral("Los artículos «%1» acompañan al programa.")
                        .arg(QString::fromUtf8(ARTICLES_TITLE)),
                    times14, at(300));
    // The whole reference, with the parts' titles, is longer than the line.
    QLabel *reference =
        createAutoLabel(canvas, QStringLiteral("Label_9"), articlesShortReference(),
                        toolkitFont(10, true, QStringLiteral("Times New Roman")), at(350));
    reference->setToolTip(articlesReference());

    QPushButton *pdfButton =
        pictureButton(canvas, QStringLiteral("Boton_PDF"), QStringLiteral("Ver Artículos"),
                      QStringLiteral("PDF"), QRect(at(380), QSize(150, 50)));
    QObject::connect(pdfButton, &QPushButton::clicked, pdfButton, [] { ABRIR_PDF(true); });

    picturePlace(canvas, QStringLiteral("imagen_kolda"), QStringLiteral("kolda"),
                 QRect(450, 100, 286, 157));
    picturePlace(canvas, QStringLiteral("imagen_Norvania"), QStringLiteral("bandera"),
                 QRect(baseColumn + 140 + columnOffset, 160 + rowOffset, 47, 33));
    return page;
}

} // namespace tovel
