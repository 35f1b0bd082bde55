#include "plan/gui/planningpage.h"

#include "app/core/programclock.h"
#include "app/core/calendarrange.h"
#include "app/core/textlimits.h"
#include "app/gui/buttons.h"
#include "app/gui/datefield.h"
#include "app/gui/helpchapter.h"
#include "app/gui/labels.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QTextDocument>

namespace tovel {

namespace {

constexpr int fieldColumn = 150;
constexpr int fieldWidth = 400;
constexpr int buttonColumn = 595;
constexpr int buttonWidth = 160;
constexpr int buttonHeight = 45;

QRect buttonPlace(int index)
{
    return {buttonColumn, 80 + index * 55, buttonWidth, buttonHeight};
}

} // namespace

PlanningPage::PlanningPage(QTabWidget *tabs) : TabPage(tabs, QStringLiteral("Planificación"))
{
    setObjectName(QStringLiteral("Pagina_PLAN"));
    setHelpChapter(this, QStringLiteral("Los planes"));
    QWidget *area = canvas();
    const QFont fieldFont = toolkitFont(10);
    const QFont captionFont = toolkitFont(10, true);

    createAutoLabel(area, QStringLiteral("Label_PLAN"),
                    QStringLiteral("PLANIFICACIÓN DEL PASTOREO"),
                    toolkitFont(14, true, QStringLiteral("Times New Roman")), QPoint(20, 40));

    const auto caption = [&](const QString &name, const QString &text, int y) {
        createAutoLabel(area, name, text, captionFont, QPoint(20, y));
    };
    caption(QStringLiteral("Label_ESTABLECIMIENTO"), QStringLiteral("Establecimiento"), 88);
    m_establishment = new QLineEdit(area);
    m_establishment->setObjectName(QStringLiteral("Texto_ESTABLECIMIENTO"));
    m_establishment->setMaxLength(MAX_NAME_CHARACTERS);
    m_establishment->setGeometry(fieldColumn, 85, fieldWidth, 26);

    caption(QStringLiteral("Label_ASESOR"), QStringLiteral("Asesor"), 122);
    m_adviser = new QLineEdit(area);
    m_adviser->setObjectName(QStringLiteral("Texto_ASESOR"));
    m_adviser->setMaxLength(MAX_NAME_CHARACTERS);
    m_adviser->setGeometry(fieldColumn, 119, fieldWidth, 26);

    caption(QStringLiteral("Label_FECHA"), QStringLiteral("Fecha"), 156);
    m_date = new DateField(programToday(), area);
    m_date->setObjectName(QStringLiteral("Fecha_PLAN"));
    m_date->setDateRange(firstCalendarDate(), lastCalendarDate());
    m_date->setGeometry(fieldColumn, 153, 130, 26);

    caption(QStringLiteral("Label_NOTAS"), QStringLiteral("Notas"), 190);
    m_notes = new QPlainTextEdit(area);
    m_notes->setObjectName(QStringLiteral("Texto_NOTAS"));
    m_notes->setGeometry(fieldColumn, 187, fieldWidth, 100);

    caption(QStringLiteral("Label_RECIENTES"), QStringLiteral("Planes recientes"), 305);
    m_recent = new QListWidget(area);
    m_recent->setObjectName(QStringLiteral("Lista_RECIENTES"));
    m_recent->setGeometry(fieldColumn, 302, fieldWidth, 140);
    m_recent->setToolTip(QStringLiteral("Doble clic en un plan para abrirlo"));

    m_file = new QLabel(area);
    m_file->setObjectName(QStringLiteral("Label_ARCHIVO_PLAN"));
    m_file->setTextFormat(Qt::PlainText); // a file's name is never markup
    m_file->setGeometry(20, 452, 530, 22);

    for (QWidget *field : std::initializer_list<QWidget *>{m_establishment, m_adviser, m_date,
                                                           m_notes, m_recent, m_file})
        field->setFont(fieldFont);

    m_open = pictureButton(area, QStringLiteral("Boton_ABRIR_PLAN"), QStringLiteral("Abrir plan"),
                           QStringLiteral("abrirplan"), buttonPlace(0));
    m_save =
        pictureButton(area, QStringLiteral("Boton_GUARDAR_PLAN"), QStringLiteral("Guardar plan"),
                      QStringLiteral("guardarplan"), buttonPlace(1));
    m_saveAs =
        pictureButton(area, QStringLiteral("Boton_GUARDAR_COMO"), QStringLiteral("Guardar como…"),
                      QStringLiteral("guardarcomo"), buttonPlace(2));
    m_compare =
        pictureButton(area, QStringLiteral("Boton_COMPARAR"), QStringLiteral("Comparar con…"),
                      QStringLiteral("comparar"), buttonPlace(3));
    m_open->setToolTip(QStringLiteral("Abrir un plan guardado (Ctrl+O)"));
    m_save->setToolTip(QStringLiteral("Guardar el plan (Ctrl+S)"));
    m_saveAs->setToolTip(QStringLiteral("Guardar el plan en otro archivo (Ctrl+Mayús+S)"));
    m_compare->setToolTip(QStringLiteral("Ver otro plan al lado de este"));
    m_budget =
        pictureButton(area, QStringLiteral("Boton_BALANCE"), QStringLiteral("Balance forrajero"),
                      QStringLiteral("balance"), laterButtonPlace(0));
    m_calendar = pictureButton(area, QStringLiteral("Boton_CALENDARIO"),
                               QStringLiteral("Calendario\r\nde pastoreo"),
                               QStringLiteral("calendario"), laterButtonPlace(1));
    m_manual = pictureButton(area, QStringLiteral("Boton_MANUAL"), QStringLiteral("Manual"),
                             QStringLiteral("pdf"), laterButtonPlace(2));
    m_manual->setToolTip(QStringLiteral("Manual del usuario (F1)"));
    m_budget->setToolTip(QStringLiteral("Pasto ofrecido y necesidad del rodeo mes a mes"));
    m_calendar->setToolTip(
        QStringLiteral("Fechas de entrada y salida de cada parcela del modo rotativo elegido"));

    connect(m_open, &QPushButton::clicked, this, &PlanningPage::openRequested);
    connect(m_save, &QPushButton::clicked, this, &PlanningPage::saveRequested);
    connect(m_saveAs, &QPushButton::clicked, this, &PlanningPage::saveAsRequested);
    connect(m_compare, &QPushButton::clicked, this, &PlanningPage::compareRequested);
    connect(m_budget, &QPushButton::clicked, this, &PlanningPage::budgetRequested);
    connect(m_calendar, &QPushButton::clicked, this, &PlanningPage::calendarRequested);
    connect(m_manual, &QPushButton::clicked, this, &PlanningPage::manualRequested);
    connect(m_recent, &QListWidget::itemActivated, this, [this](QListWidgetItem *item) {
        emit recentChosen(item->data(Qt::UserRole).toString());
    });
    connect(m_establishment, &QLineEdit::textEdited, this, &PlanningPage::identityEdited);
    connect(m_adviser, &QLineEdit::textEdited, this, &PlanningPage::identityEdited);
    connect(m_date, &DateField::dateChanged, this, &PlanningPage::identityEdited);
    connect(m_notes, &QPlainTextEdit::textChanged, this, &PlanningPage::keepNotesWithinLimit);
    connect(m_notes, &QPlainTextEdit::textChanged, this, &PlanningPage::identityEdited);

    setPlanFile(QString());
}

QRect PlanningPage::laterButtonPlace(int index)
{
    return buttonPlace(4 + index);
}

PlanIdentity PlanningPage::identity() const
{
    return {m_establishment->text(), m_adviser->text(), m_date->date().toString(Qt::ISODate),
            m_notes->toPlainText()};
}

void PlanningPage::setIdentity(const PlanIdentity &identity)
{
    const QSignalBlocker b1(m_establishment);
    const QSignalBlocker b2(m_adviser);
    const QSignalBlocker b3(m_date);
    const QSignalBlocker b4(m_notes);
    m_establishment->setText(identity.establishment);
    m_adviser->setText(identity.adviser);
    // A plan without a date takes today's, as a new one would.
    const QDate date = QDate::fromString(identity.date, Qt::ISODate);
    m_date->setDate(date.isValid() ? date : programToday());
    m_notes->setPlainText(identity.notes);
}

void PlanningPage::keepNotesWithinLimit()
{
    // The document counts the closing paragraph separator as a character.
    if (m_notes->document()->characterCount() - 1 <= MAX_NOTES_CHARACTERS)
        return;
    const QSignalBlocker blocker(m_notes);
    QTextCursor cursor(m_notes->document());
    cursor.setPosition(MAX_NOTES_CHARACTERS);
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    m_notes->moveCursor(QTextCursor::End);
    QApplication::beep();
}

void PlanningPage::setRecentPlans(const QStringList &paths)
{
    m_recent->clear();
    for (const QString &path : paths) {
        auto *item = new QListWidgetItem(QFileInfo(path).fileName(), m_recent);
        item->setData(Qt::UserRole, path);
        // A tool tip guesses rich text: the path goes in escaped.
        item->setToolTip(QStringLiteral("<p style=\"white-space:pre\">%1</p>")
                             .arg(QDir::toNativeSeparators(path).toHtmlEscaped()));
    }
}

void PlanningPage::setPlanFile(const QString &path)
{
    m_file->setText(path.isEmpty()
                        ? QStringLiteral("Ningún plan abierto: los datos no se guardan hasta que "
                                         "se guarde el plan.")
                        : QStringLiteral("Plan: %1").arg(QDir::toNativeSeparators(path)));
}

} // namespace tovel
