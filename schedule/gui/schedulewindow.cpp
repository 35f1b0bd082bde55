#include "schedule/gui/schedulewindow.h"

#include "app/core/programclock.h"
#include "app/core/calendarrange.h"
#include "app/core/outputfile.h"
#include "app/gui/helpchapter.h"
#include "app/gui/longtask.h"
#include "app/gui/programvalues.h"
#include "app/gui/tableexportdialog.h"
#include "app/gui/toolkit.h"
#include "app/gui/windowplacement.h"
#include "budget/core/seasontable.h"
#include "calc/core/calculationmodes.h"
#include "schedule/core/icalendar.h"
#include "schedule/core/scheduleformat.h"
#include "schedule/core/scheduleprintlayout.h"
#include "schedule/core/scheduletable.h"
#include "schedule/gui/schedulechartview.h"
#include "schedule/gui/schedulemovesmodel.h"
#include "schedule/gui/scheduleprint.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>
#include <QStackedWidget>
#include <QTableView>
#include <QTimeEdit>
#include <QVBoxLayout>

#include <algorithm>

namespace tovel {

namespace {

const QString TITLE = QStringLiteral("TOVEL - Calendario de pastoreo");

QColor colour(Rgb rgb)
{
    return QColor(rgb.red, rgb.green, rgb.blue);
}

// A swatch of the chart's colour and its meaning.
QWidget *legendEntry(const QColor &fill, Qt::BrushStyle style, const QString &text, QWidget *parent)
{
    QPixmap swatch(14, 14);
    swatch.fill(Qt::white);
    QPainter painter(&swatch);
    painter.fillRect(swatch.rect(), QBrush(fill, style));
    painter.setPen(Qt::gray);
    painter.drawRect(swatch.rect().adjusted(0, 0, -1, -1));
    painter.end();
    auto *entry = new QWidget(parent);
    auto *layout = new QHBoxLayout(entry);
    layout->setContentsMargins(0, 0, 10, 0);
    layout->setSpacing(4);
    auto *box = new QLabel(entry);
    box->setPixmap(swatch);
    layout->addWidget(box);
    layout->addWidget(new QLabel(text, entry));
    return entry;
}

} // namespace

ScheduleWindow::ScheduleWindow(const CalculationMode &mode, const CalculationResult *computed,
                               const ScheduleSettings &settings, QWidget *parent,
                               const SeasonTable *season)
    : QWidget(parent, Qt::Window), m_settings(settings)
{
    // Settings never set (a plan without a calendar) start today.
    if (!m_settings.start.isValid())
        m_settings.start = defaultScheduleSettings(programToday()).start;
    m_settings.days = std::clamp(m_settings.days, MIN_SCHEDULE_DAYS, MAX_SCHEDULE_DAYS);
    setObjectName(QStringLiteral("Ventana_Calendario"));
    setHelpChapter(this, QStringLiteral("El calendario de pastoreo"));
    setWindowTitle(TITLE);
    setAttribute(Qt::WA_DeleteOnClose);
    const RotationStaysReading reading = rotationStays(mode, computed);
    m_rotation = reading.rotation;
    if (season)
        followSeason(m_rotation, *season);
    m_error = reading.error;
    buildControls();
    showSettings();
    rebuild();
    m_chart->setFocus();

    // Fits a 1366 x 768 screen with its panel; the user may make it larger.
    placeResizableWindow(this, QSize(1200, 680));
}

ScheduleWindow::~ScheduleWindow() = default;

void ScheduleWindow::buildControls()
{
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(buildSettingsRow());
    layout->addLayout(buildSummaryRow());
    layout->addWidget(buildChartAndMoves(), 1);
    layout->addLayout(buildLegend());
    connectControls();
}

// Start, horizon, fixed hour and scale.
QHBoxLayout *ScheduleWindow::buildSettingsRow()
{
    m_start = new QDateTimeEdit(this);
    m_start->setObjectName(QStringLiteral("Inicio_Calendario"));
    m_start->setDisplayFormat(QStringLiteral("dd/MM/yyyy HH:mm"));
    m_start->setCalendarPopup(true);
    m_start->setTimeSpec(Qt::UTC);
    m_start->setDateRange(firstCalendarDate(), lastCalendarDate());

    m_days = new QSpinBox(this);
    m_days->setObjectName(QStringLiteral("Dias_Calendario"));
    m_days->setRange(MIN_SCHEDULE_DAYS, MAX_SCHEDULE_DAYS);
    m_days->setSuffix(QStringLiteral(" días"));

    m_fixedHourOn = new QCheckBox(QStringLiteral("Mover a hora fija:"), this);
    m_fixedHourOn->setObjectName(QStringLiteral("Check_Hora_Fija"));
    m_fixedHour = new QTimeEdit(this);
    m_fixedHour->setObjectName(QStringLiteral("Hora_Fija"));
    m_fixedHour->setDisplayFormat(QStringLiteral("HH:mm"));

    m_zoom = new QComboBox(this);
    m_zoom->setObjectName(QStringLiteral("Escala_Calendario"));
    m_zoom->addItems({QStringLiteral("Días"), QStringLiteral("Semanas")});

    auto *settingsRow = new QHBoxLayout;
    settingsRow->addWidget(new QLabel(QStringLiteral("Inicio:"), this));
    settingsRow->addWidget(m_start);
    settingsRow->addSpacing(8);
    settingsRow->addWidget(new QLabel(QStringLiteral("Horizonte:"), this));
    settingsRow->addWidget(m_days);
    settingsRow->addSpacing(8);
    settingsRow->addWidget(m_fixedHourOn);
    settingsRow->addWidget(m_fixedHour);

    settingsRow->addSpacing(8);
    settingsRow->addWidget(new QLabel(QStringLiteral("Escala:"), this));
    settingsRow->addWidget(m_zoom);
    settingsRow->addStretch();
    return settingsRow;
}

// The summary line and the buttons beside it.
QHBoxLayout *ScheduleWindow::buildSummaryRow()
{
    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("Label_Calendario_Resumen"));
    m_summary->setTextFormat(Qt::PlainText);
    m_print = new QPushButton(QStringLiteral("Imprimir"), this);
    m_print->setObjectName(QStringLiteral("Boton_Imprimir_Calendario"));
    m_exportCalendar = new QPushButton(QStringLiteral("Exportar calendario"), this);
    m_exportCalendar->setObjectName(QStringLiteral("Boton_Exportar_Calendario"));
    m_exportCsv = new QPushButton(QStringLiteral("Exportar tabla…"), this);
    m_exportCsv->setObjectName(QStringLiteral("Boton_Exportar_CSV"));
    auto *summaryRow = new QHBoxLayout;
    summaryRow->addWidget(m_summary, 1);
    summaryRow->addWidget(m_print);
    summaryRow->addWidget(m_exportCalendar);
    summaryRow->addWidget(m_exportCsv);
    return summaryRow;
}

// The chart beside the list of moves, or the message that stands in for
// both when the mode gives no calendar.
QStackedWidget *ScheduleWindow::buildChartAndMoves()
{
    m_chart = new ScheduleChartView(this);
    m_moves = new ScheduleMovesModel(this);
    m_movesView = new QTableView(this);
    m_movesView->setObjectName(QStringLiteral("Lista_Movimientos"));
    m_movesView->setModel(m_moves);
    m_movesView->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_movesView->setSelectionMode(QAbstractItemView::SingleSelection);
    m_movesView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_movesView->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_movesView->verticalHeader()->setDefaultSectionSize(m_chart->rowHeight());
    m_movesView->verticalHeader()->hide();
    m_movesView->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    const QFontMetrics metrics(font());
    m_movesView->setColumnWidth(ScheduleMovesModel::Date,
                                metrics.horizontalAdvance(QStringLiteral("00/00/00000")) + 8);
    m_movesView->setColumnWidth(ScheduleMovesModel::Time,
                                metrics.horizontalAdvance(QStringLiteral("00:000")) + 8);
    for (int column : {int(ScheduleMovesModel::From), int(ScheduleMovesModel::To)})
        m_movesView->setColumnWidth(
            column, metrics.horizontalAdvance(QStringLiteral("Parcela 999999")) + 8);

    auto *splitter = new QSplitter(Qt::Horizontal, this);
    splitter->addWidget(m_chart);
    splitter->addWidget(m_movesView);
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 0);
    splitter->setCollapsible(0, false);
    int listWidth = m_movesView->frameWidth() * 2 + 24;
    for (int column = 0; column < ScheduleMovesModel::ColumnCount; ++column)
        listWidth += m_movesView->columnWidth(column);
    splitter->setSizes({800, listWidth});

    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("Label_Calendario_Mensaje"));
    m_message->setTextFormat(Qt::PlainText);
    m_message->setWordWrap(true);
    m_message->setAlignment(Qt::AlignCenter);
    m_message->setMargin(40);

    m_stack = new QStackedWidget(this);
    m_stack->addWidget(splitter);
    m_stack->addWidget(m_message);
    return m_stack;
}

QHBoxLayout *ScheduleWindow::buildLegend()
{
    auto *legend = new QHBoxLayout;
    legend->addWidget(new QLabel(QStringLiteral("Referencias:"), this));
    legend->addWidget(
        legendEntry(colour(CHART_GRAZING), Qt::SolidPattern, QStringLiteral("Pastoreo"), this));
    legend->addWidget(
        legendEntry(colour(CHART_REST), Qt::SolidPattern, QStringLiteral("Descanso"), this));
    legend->addWidget(legendEntry(colour(CHART_SHORT_REST), Qt::SolidPattern,
                                  QStringLiteral("No rebrota a tiempo"), this));
    legend->addWidget(
        legendEntry(colour(CHART_TODAY), Qt::SolidPattern, QStringLiteral("Hoy"), this));
    legend->addWidget(legendEntry(colour(CHART_PASSED_OVER), Qt::BDiagPattern,
                                  QStringLiteral("Parcela salteada (permanencia 0)"), this));
    legend->addStretch();
    return legend;
}

void ScheduleWindow::connectControls()
{
    connect(m_start, &QDateTimeEdit::dateTimeChanged, this, &ScheduleWindow::readControls);
    connect(m_days, qOverload<int>(&QSpinBox::valueChanged), this, &ScheduleWindow::readControls);
    connect(m_fixedHourOn, &QCheckBox::toggled, this, &ScheduleWindow::readControls);
    connect(m_fixedHour, &QTimeEdit::timeChanged, this, &ScheduleWindow::readControls);
    connect(m_zoom, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int index) {
        m_chart->setZoom(index == 0 ? ScheduleChartView::Zoom::Day : ScheduleChartView::Zoom::Week);
    });
    connect(m_movesView->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) {
                if (current.isValid())
                    m_chart->showVisit(std::size_t(current.row()));
            });
    connect(m_print, &QPushButton::clicked, this, &ScheduleWindow::print);
    connect(m_exportCalendar, &QPushButton::clicked, this, &ScheduleWindow::chooseCalendarFile);
    connect(m_exportCsv, &QPushButton::clicked, this, &ScheduleWindow::chooseCsvFile);
}

void ScheduleWindow::showSettings()
{
    m_showing = true;
    m_start->setDateTime(m_settings.start);
    m_days->setValue(m_settings.days);
    m_fixedHourOn->setChecked(m_settings.fixedHour.has_value());
    m_fixedHour->setTime(m_settings.fixedHour.value_or(QTime(8, 0)));
    m_fixedHour->setEnabled(m_settings.fixedHour.has_value());
    m_showing = false;
}

void ScheduleWindow::readControls()
{
    if (m_showing)
        return;
    ScheduleSettings next = m_settings;
    const QDateTime start = m_start->dateTime();
    next.start = scheduleDateTime(start.date(), start.time());
    next.days = m_days->value();
    next.fixedHour =
        m_fixedHourOn->isChecked() ? std::optional<QTime>(m_fixedHour->time()) : std::nullopt;
    m_fixedHour->setEnabled(next.fixedHour.has_value());
    if (next == m_settings)
        return;
    m_settings = next;
    rebuild();
    emit settingsChanged(m_settings);
}

void ScheduleWindow::rebuild()
{
    auto schedule = std::make_shared<GrazingSchedule>();
    if (m_error.isEmpty()) {
        *schedule = buildSchedule(m_rotation, m_settings);
    } else {
        schedule->modeKey = m_rotation.modeKey;
        schedule->error = m_error;
    }
    m_schedule = schedule;
    m_chart->setSchedule(m_schedule);
    m_moves->setSchedule(m_schedule);
    const bool ok = m_schedule->ok();
    m_stack->setCurrentIndex(ok ? 0 : 1);
    m_message->setText(m_schedule->error);
    m_print->setEnabled(ok);
    m_exportCalendar->setEnabled(ok);
    m_exportCsv->setEnabled(ok);
    if (!ok) {
        m_summary->setText(modeInWords(m_rotation.modeKey));
        return;
    }
    QString summary =
        QStringLiteral("%1   Largo de la rotación: %2 días   Cambios de parcela: %3   "
                       "No rebrotan a tiempo: %4")
            .arg(modeInWords(m_schedule->modeKey), scheduleShownDays(m_schedule->rotationLength))
            .arg(m_schedule->visits.size())
            .arg(m_schedule->shortRests);
    if (!m_schedule->passedOver.empty()) {
        QStringList names;
        for (int p : m_schedule->passedOver) {
            if (names.size() == 10) {
                names << QStringLiteral("…");
                break;
            }
            names << QString::number(p);
        }
        summary += QStringLiteral("   Salteadas: ") + names.join(QStringLiteral(", "));
    }
    m_summary->setText(summary);
}

void ScheduleWindow::reportFailure(const QString &error)
{
    plainMessage(this, QMessageBox::Warning, TITLE, QStringLiteral("ATENCION!\r\n") + error);
}

namespace {

// What an export running off the GUI thread hands back.
struct ExportResult
{
    bool written = false;
    QString error; // empty when written or cancelled
    std::optional<CalendarRecord> record;
};

// Writes `piece` unless the user cancelled; a failed write stops the export
// (commit() then says why).
bool writePiece(OutputFile &out, const TaskProgress &progress, const QByteArray &piece)
{
    return !progress.cancelled() && out.device()->write(piece) == piece.size();
}

void finish(OutputFile &out, const TaskProgress &progress, ExportResult &result)
{
    // Cancelled, the file is never committed: the temporary file goes and
    // whatever the name held before stays.
    if (progress.cancelled())
        return;
    if (out.commit())
        result.written = true;
    else
        result.error = out.errorString();
}

} // namespace

bool ScheduleWindow::exportCalendar(const QString &path)
{
    if (!m_schedule->ok() || m_exporting)
        return false;
    ScheduleSettings settings = m_settings;
    if (settings.calendarId.isEmpty())
        settings.calendarId = newCalendarId();
    const std::shared_ptr<const GrazingSchedule> schedule = m_schedule;
    const std::shared_ptr<const CalendarRecord> previous = settings.exported;
    const QString id = settings.calendarId;
    const QDateTime now = QDateTime::currentDateTimeUtc();

    // The size from the first megabyte, which also holds a small calendar whole.
    const qint64 events = scheduleICalendarEvents(*schedule, previous.get());
    qint64 bytes = 0;
    writeScheduleICalendar(*schedule, id, nullptr, now, [&](const QByteArray &piece, qint64 done) {
        bytes = done > 0 ? piece.size() * events / done : piece.size();
        return false;
    });
    if (!confirmLargeFile(this, TITLE, QStringLiteral("El calendario"), bytes))
        return false;

    ExportResult result;
    QPointer<ScheduleWindow> self(this);
    m_exporting = true;
    runLongTask(this, TITLE, QStringLiteral("Exportando el calendario (%1 eventos)…").arg(events),
                [&](TaskProgress &progress) {
                    progress.setTotal(events);
                    OutputFile out(path);
                    if (!out.open()) {
                        result.error = out.errorString();
                        return;
                    }
                    result.record =
                        writeScheduleICalendar(*schedule, id, previous.get(), now,
                                               [&](const QByteArray &piece, qint64 done) {
                                                   progress.setDone(done);
                                                   return writePiece(out, progress, piece);
                                               });
                    finish(out, progress, result);
                });
    // The window may have gone meanwhile (the program was closed).
    if (!self)
        return result.written;
    if (!result.error.isEmpty()) {
        m_exporting = false;
        reportFailure(result.error);
        return false;
    }
    if (!result.written) {
        m_exporting = false;
        return false;
    }
    settings.exported = std::make_shared<const CalendarRecord>(std::move(*result.record));
    m_settings = settings;
    emit settingsChanged(m_settings);
    // Still exporting while the plan records what was sent: the window is
    // not replaced under it.
    emit calendarExported(m_settings);
    if (self)
        m_exporting = false;
    return true;
}

bool ScheduleWindow::exportCsv(const QString &path)
{
    return exportTable(path, TableFormat::CsvInternational);
}

bool ScheduleWindow::exportTable(const QString &path, TableFormat format)
{
    if (!m_schedule->ok() || m_exporting)
        return false;
    const std::shared_ptr<const GrazingSchedule> schedule = m_schedule;
    // About 64 bytes a line; a workbook is smaller, but of the same order.
    if (!confirmLargeFile(this, TITLE,
                          format == TableFormat::Xlsx ? QStringLiteral("El libro")
                                                      : QStringLiteral("El archivo CSV"),
                          qint64(schedule->visits.size()) * 64))
        return false;
    ExportResult result;
    QPointer<ScheduleWindow> self(this);
    m_exporting = true;
    runLongTask(this, TITLE,
                QStringLiteral("Exportando %1 movimientos…").arg(schedule->visits.size()),
                [&](TaskProgress &progress) {
                    QString error;
                    const QByteArray bytes = tableBytes(scheduleTable(*schedule), format,
                                                        QStringLiteral("Calendario"), &error);
                    if (bytes.isEmpty()) {
                        result.error = error;
                        return;
                    }
                    progress.setTotal(bytes.size());
                    OutputFile out(path);
                    if (!out.open()) {
                        result.error = out.errorString();
                        return;
                    }
                    constexpr qsizetype PIECE = 1 << 20;
                    for (qsizetype at = 0; at < bytes.size(); at += PIECE) {
                        if (!writePiece(out, progress, bytes.mid(at, PIECE)))
                            break;
                        progress.setDone(std::min(bytes.size(), at + PIECE));
                    }
                    finish(out, progress, result);
                });
    if (!self)
        return result.written;
    m_exporting = false;
    if (!result.error.isEmpty()) {
        reportFailure(result.error);
        return false;
    }
    return result.written;
}

void ScheduleWindow::print()
{
    if (!m_schedule->ok())
        return;
    // Held here: the sheets are laid out after the printer dialog, when the
    // window may be gone.
    const std::shared_ptr<const GrazingSchedule> schedule = m_schedule;
    const SchedulePrintLayout layout(*schedule, QDateTime::currentDateTime(),
                                     programValues().printedFarm);
    // Hundreds of sheets are seldom meant: ask first.
    if (layout.pageCount() > 50
        && QMessageBox::question(this, TITLE,
                                 QStringLiteral("ADVERTENCIA!\r\nEl calendario ocupa %1 hojas A4: "
                                                "%2 del gráfico (%3 de ancho por %4 de alto) y %5 "
                                                "de movimientos.\r\n¿Imprimirlo igual?")
                                     .arg(layout.pageCount())
                                     .arg(layout.chartPageCount())
                                     .arg(layout.pagesAcross())
                                     .arg(layout.pagesDown())
                                     .arg(layout.movePageCount()))
               != QMessageBox::Yes)
        return;
    // The window stays usable while the dialog is open and the sheets are
    // made, and may even close: nothing of it is used after this call.
    printSchedule(layout);
}

void ScheduleWindow::chooseCalendarFile()
{
    const QString path = QFileDialog::getSaveFileName(
        this, QStringLiteral("Exportar calendario"), QStringLiteral("calendario-pastoreo.ics"),
        QStringLiteral("Calendario iCalendar (*.ics)"));
    if (!path.isEmpty())
        exportCalendar(path);
}

void ScheduleWindow::chooseCsvFile()
{
    const TableExportTarget target = askTableExport(this, QStringLiteral("Exportar tabla"),
                                                    QStringLiteral("calendario-pastoreo"), true);
    if (!target.path.isEmpty())
        exportTable(target.path, target.format);
}

} // namespace tovel
