// Paddock lists in and out of the paddock editors: pasting a spreadsheet
// block, copying the selection, importing and exporting a list, the buttons
// beside ACEPTAR.

#include "modalanswers.h"
#include "paddockeditorrun.h"

#include "calc/core/paddocklist.h"
#include "calc/gui/paddockclipboard.h"
#include "calc/gui/paddockeditor.h"
#include "calc/gui/paddockfiles.h"
#include "calc/gui/paddockgridview.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace tovel;

Q_DECLARE_METATYPE(tovel::PaddockEditorKind)
Q_DECLARE_METATYPE(tovel::PaddockTable)

namespace {

PaddockTable threePaddocks(PaddockEditorKind kind)
{
    if (kind == PaddockEditorKind::Igual) {
        return {{paddockName(1), 10, 1200, 8},
                {paddockName(2), 20.5, 1200, 8},
                {paddockName(3), 0, 1200, 8}};
    }
    return {
        {paddockName(1), 10, 1200, 8}, {paddockName(2), 20.5, 1300, 6}, {paddockName(3), 0, 0, 0}};
}

PaddockTable rows(std::initializer_list<std::array<double, 3>> figures)
{
    PaddockTable t;
    for (const auto &f : figures)
        t.push_back({paddockName(static_cast<int>(t.size()) + 1), f[0], f[1], f[2]});
    return t;
}

void selectCells(PaddockGridView *grid, int top, int left, int bottom, int right)
{
    const QAbstractItemModel *model = grid->model();
    grid->setCurrentIndex(model->index(top, left));
    grid->selectionModel()->select(
        QItemSelection(model->index(top, left), model->index(bottom, right)),
        QItemSelectionModel::ClearAndSelect);
}

void pasteWithKeys(PaddockGridView *grid, const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_V, Qt::ControlModifier);
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace

class TestPaddockExchange : public QObject
{
    Q_OBJECT

    double m_valorCambios = 0;

    static PaddockFiles *filesOf(PaddockEditor *editor)
    {
        return editor->findChild<PaddockFiles *>(QStringLiteral("PaddockFiles"));
    }

private slots:
    void init() { m_valorCambios = -1; }

    void buttonsBesideAccept_data();
    void buttonsBesideAccept();
    void pasteGrows_data();
    void pasteGrows();
    void refusedPasteLeavesTable_data();
    void refusedPasteLeavesTable();
    void pasteUpToTheLimit();
    void outsizedPasteRefusedAtOnce_data();
    void outsizedPasteRefusedAtOnce();
    void copySelection();
    void importGoodFile_data();
    void importGoodFile();
    void importShorterList();
    void importBadFile();
    void importedFileNameShowsAsText_data();
    void importedFileNameShowsAsText();
    void exportThenImport();
    void exportRefused();
};

void TestPaddockExchange::buttonsBesideAccept_data()
{
    QTest::addColumn<PaddockEditorKind>("kind");
    QTest::addColumn<QString>("key");
    QTest::newRow("IGUAL") << PaddockEditorKind::Igual << "ROTATIVO_IGUAL";
    QTest::newRow("DIFERENTE") << PaddockEditorKind::Diferente << "ROTATIVO_DIFERENTE";
}

void TestPaddockExchange::buttonsBesideAccept()
{
    QFETCH(PaddockEditorKind, kind);
    QFETCH(QString, key);
    PaddockTable table = threePaddocks(kind);
    runPaddockEditor(kind, table, m_valorCambios, [&](PaddockEditor *editor) {
        auto *import = editor->findChild<QPushButton *>(QStringLiteral("Boton_Importar_") + key);
        auto *exportButton =
            editor->findChild<QPushButton *>(QStringLiteral("Boton_Exportar_") + key);
        QVERIFY(import);
        QVERIFY(exportButton);
        QCOMPARE(import->text(), QStringLiteral("Importar…"));
        QCOMPARE(exportButton->text(), QStringLiteral("Exportar…"));
        // The fixed controls keep their places; the new ones sit on
        // ACEPTAR's line, its size and font, inside the window.
        QPushButton *accept = editor->acceptButton();
        QCOMPARE(accept->geometry(), QRect(300, 370, 150, 40));
        QCOMPARE(editor->grid()->geometry(), QRect(10, 80, 730, 260));
        for (QPushButton *button : {import, exportButton}) {
            QCOMPARE(button->size(), accept->size());
            QCOMPARE(button->y(), accept->y());
            QCOMPARE(button->font(), accept->font());
            QVERIFY(!button->icon().isNull());
            QVERIFY(!button->geometry().intersects(accept->geometry()));
            QVERIFY(editor->rect().contains(button->geometry()));
            QVERIFY(!button->autoDefault());
        }
        QVERIFY(import->x() < accept->x());
        QVERIFY(exportButton->x() > accept->x());
        // Copy and paste in the context menu and on the usual keys.
        QCOMPARE(editor->grid()->contextMenuPolicy(), Qt::ActionsContextMenu);
        QStringList captions;
        for (QAction *action : editor->grid()->actions())
            captions << action->text();
        QCOMPARE(captions, QStringList({QStringLiteral("Copiar"), QStringLiteral("Pegar")}));
        QCOMPARE(editor->grid()->actions().at(0)->shortcut(), QKeySequence(QKeySequence::Copy));
        QCOMPARE(editor->grid()->actions().at(1)->shortcut(), QKeySequence(QKeySequence::Paste));
    });
}

void TestPaddockExchange::pasteGrows_data()
{
    QTest::addColumn<PaddockEditorKind>("kind");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    QTest::addColumn<PaddockTable>("expected");

    QTest::newRow("DIFERENTE, tabs")
        << PaddockEditorKind::Diferente << 1 << 1
        << "16\t1500\t6\r\n20\t1100\t7\r\n5.25\t900\t4\r\n"
        << rows({{10, 1200, 8}, {16, 1500, 6}, {20, 1100, 7}, {5.25, 900, 4}});
    QTest::newRow("DIFERENTE, semicolons and decimal commas")
        << PaddockEditorKind::Diferente << 2 << 2 << "1300,5;6,25\n1000;8\n"
        << rows({{10, 1200, 8}, {20.5, 1300, 6}, {0, 1300.5, 6.25}, {0, 1000, 8}});
    QTest::newRow("IGUAL, a column of areas from the name column")
        << PaddockEditorKind::Igual << 2 << 0 << "4,5\n7\n"
        << rows({{10, 1200, 8}, {20.5, 1200, 8}, {4.5, 1200, 8}, {7, 1200, 8}});
}

void TestPaddockExchange::pasteGrows()
{
    QFETCH(PaddockEditorKind, kind);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, text);
    QFETCH(PaddockTable, expected);
    ModalAnswers answers;
    PaddockTable table = threePaddocks(kind);
    const bool changed = runPaddockEditor(kind, table, m_valorCambios, [&](PaddockEditor *editor) {
        PaddockGridView *grid = editor->grid();
        selectCells(grid, row, column, row, column);
        pasteWithKeys(grid, text);
        QCOMPARE(grid->paddocks()->rowCount(), int(expected.size()));
        QCOMPARE(grid->paddocks()->shownTable(), expected);
    });
    QVERIFY(answers.boxes().isEmpty());
    QVERIFY(changed);
    QCOMPARE(table, expected);
}

void TestPaddockExchange::refusedPasteLeavesTable_data()
{
    QTest::addColumn<PaddockEditorKind>("kind");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");

    QTest::newRow("negative in the third line")
        << PaddockEditorKind::Diferente << 1 << "16\t1500\t6\n20\t1100\t7\n5\t-900\t4\n"
        << "Entrada no válida en la fila 4, disponibilidad: \"-900\" es negativo.";
    QTest::newRow("three decimals")
        << PaddockEditorKind::Diferente << 3 << "7\n6,125\n"
        << "Entrada no válida en la fila 3, crecimiento: \"6,125\" tiene más de dos decimales.";
    QTest::newRow("IGUAL availability follows the sheet")
        << PaddockEditorKind::Igual << 1 << "16\t1500\n"
        << "Entrada no válida: la columna de disponibilidad no se edita en esta ventana.";
}

void TestPaddockExchange::refusedPasteLeavesTable()
{
    QFETCH(PaddockEditorKind, kind);
    QFETCH(int, column);
    QFETCH(QString, text);
    QFETCH(QString, message);
    ModalAnswers answers;
    PaddockTable table = threePaddocks(kind);
    const PaddockTable before = table;
    const bool changed = runPaddockEditor(kind, table, m_valorCambios, [&](PaddockEditor *editor) {
        PaddockGridView *grid = editor->grid();
        selectCells(grid, 1, column, 1, column);
        pasteWithKeys(grid, text);
        QCOMPARE(grid->paddocks()->shownTable(), before);
    });
    QCOMPARE(answers.boxes().size(), 1);
    const ModalAnswers::Box &box = answers.boxes().constFirst();
    QCOMPARE(box.text, message);
    QCOMPARE(box.title, QString());
    QCOMPARE(box.icon, QMessageBox::Warning);
    QVERIFY(!changed);
    QCOMPARE(table, before);
}

void TestPaddockExchange::pasteUpToTheLimit()
{
    ModalAnswers answers;
    PaddockTable table;
    for (int i = 1; i <= MAX_PADDOCK_LINES - 2; ++i)
        table.push_back({paddockName(i), 1, 1000, 5});
    runPaddockEditor(
        PaddockEditorKind::Diferente, table, m_valorCambios, [&](PaddockEditor *editor) {
            PaddockGridView *grid = editor->grid();
            const int last = grid->paddocks()->rowCount() - 1;
            // Four lines from the last paddock would make 100 000.
            selectCells(grid, last, 1, last, 1);
            pasteWithKeys(grid, QStringLiteral("2\n3\n4\n5\n"));
            QCOMPARE(grid->paddocks()->rowCount(), MAX_PADDOCK_LINES - 2);
            QCOMPARE(answers.boxes().size(), 1);
            QVERIFY2(answers.boxes().constFirst().text.contains(QStringLiteral("a lo sumo 99999")),
                     qPrintable(answers.boxes().constFirst().text));
            // Three reach the largest count exactly.
            selectCells(grid, last, 1, last, 1);
            pasteWithKeys(grid, QStringLiteral("2\n3\n4\n"));
            QCOMPARE(grid->paddocks()->rowCount(), MAX_PADDOCK_LINES);
            QCOMPARE(grid->paddocks()->quantity(MAX_PADDOCK_LINES - 1, 1), 4.0);
            QCOMPARE(grid->paddocks()->name(MAX_PADDOCK_LINES - 1), paddockName(MAX_PADDOCK_LINES));
        });
    QCOMPARE(answers.boxes().size(), 1);
    QCOMPARE(table.size(), std::size_t(MAX_PADDOCK_LINES));
}

// A paste past the paddock reader's bounds is refused before it is parsed
// (the bound: within a second; a loaded machine gets ten), its
// message short and plain, the table as it was.
void TestPaddockExchange::outsizedPasteRefusedAtOnce_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::newRow("a 50 MB line")
        << QString(50 << 20, QLatin1Char('7'))
        << "Entrada no válida: el texto pegado no se lee: es demasiado grande (más de 32 MB).";
    QTest::newRow("a 1 MB word")
        << QStringLiteral("<h1>GRANDE<font color=red>") + QString(1 << 20, QLatin1Char('x'))
        << "Entrada no válida: el texto pegado no se lee: la línea 1 es demasiado larga (más de "
           "4096 bytes).";
    QTest::newRow("100 000 lines")
        << QString(QStringLiteral("1\n")).repeated(100000)
        << "Entrada no válida: el texto pegado tiene más de 99999 líneas y una tabla tiene a lo "
           "sumo 99999 parcelas.";
    QTest::newRow("a word that looks like markup")
        << QStringLiteral("12\n<h1>GRANDE<font color=red>rojo")
        << "Entrada no válida en la fila 3, superficie: \"<h1>GRANDE<font color=red>rojo\" no "
           "es un número.";
}

void TestPaddockExchange::outsizedPasteRefusedAtOnce()
{
    QFETCH(QString, text);
    QFETCH(QString, message);
    ModalAnswers answers;
    PaddockTable table = threePaddocks(PaddockEditorKind::Diferente);
    const PaddockTable before = table;
    qint64 elapsed = -1;
    runPaddockEditor(PaddockEditorKind::Diferente, table, m_valorCambios,
                     [&](PaddockEditor *editor) {
                         PaddockGridView *grid = editor->grid();
                         selectCells(grid, 1, 1, 1, 1);
                         QElapsedTimer clock;
                         clock.start();
                         auto *clipboard = editor->findChild<PaddockClipboard *>();
                         QVERIFY(clipboard);
                         QVERIFY(!clipboard->pasteText(text));
                         elapsed = clock.elapsed();
                         QCOMPARE(grid->paddocks()->shownTable(), before);
                     });
    QVERIFY2(elapsed >= 0 && elapsed < 10000, qPrintable(QString::number(elapsed)));
    QCOMPARE(answers.boxes().size(), 1);
    const ModalAnswers::Box &box = answers.boxes().constFirst();
    QCOMPARE(box.text, message);
    QVERIFY(box.plainText);
    QCOMPARE(table, before);
}

void TestPaddockExchange::copySelection()
{
    PaddockTable table = threePaddocks(PaddockEditorKind::Diferente);
    runPaddockEditor(PaddockEditorKind::Diferente, table, m_valorCambios,
                     [&](PaddockEditor *editor) {
                         PaddockGridView *grid = editor->grid();
                         QGuiApplication::clipboard()->clear();
                         selectCells(grid, 0, 1, 1, 3);
                         grid->setFocus();
                         QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
                         QCOMPARE(QGuiApplication::clipboard()->text(),
                                  QStringLiteral("10.00\t1200.00\t8.00\n20.50\t1300.00\t6.00\n"));
                         // The context menu's "Copiar" does the same, names included.
                         selectCells(grid, 1, 0, 2, 1);
                         grid->actions().at(0)->trigger();
                         QCOMPARE(QGuiApplication::clipboard()->text(),
                                  QStringLiteral("Parcela    2\t20.50\nParcela    3\t0.00\n"));
                         // A copied block pastes back elsewhere through "Pegar".
                         selectCells(grid, 0, 0, 2, 3);
                         grid->actions().at(0)->trigger();
                         selectCells(grid, 2, 0, 2, 0);
                         grid->actions().at(1)->trigger();
                         QCOMPARE(grid->paddocks()->rowCount(), 5);
                         QCOMPARE(grid->paddocks()->quantity(4, 1), 0.0);
                         QCOMPARE(grid->paddocks()->quantity(3, 2), 1300.0);
                         QCOMPARE(grid->paddocks()->quantity(2, 1), 10.0);
                     });
}

void TestPaddockExchange::importGoodFile_data()
{
    QTest::addColumn<PaddockEditorKind>("kind");
    QTest::addColumn<PaddockTable>("expected");
    QTest::addColumn<QString>("notice");
    QTest::newRow("DIFERENTE") << PaddockEditorKind::Diferente
                               << rows({{16, 1500, 6}, {20, 1300, 8}, {15, 1100, 6}, {25, 1000, 6}})
                               << QString();
    // Availability and growth stay the sheet's, and the user is told.
    QTest::newRow("IGUAL") << PaddockEditorKind::Igual
                           << rows({{16, 1200, 8}, {20, 1200, 8}, {15, 1200, 8}, {25, 1200, 8}})
                           << "ADVERTENCIA!\nEn esta ventana la disponibilidad (1200.00) y el "
                              "crecimiento (8.00) son los de la hoja de datos:\ndel archivo "
                              "\"parcelas.csv\" se tomaron solo las superficies.";
}

void TestPaddockExchange::importGoodFile()
{
    QFETCH(PaddockEditorKind, kind);
    QFETCH(PaddockTable, expected);
    QFETCH(QString, notice);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("parcelas.csv"));
    QVERIFY(writeFile(path, "nombre;superficie;disponibilidad;crecimiento\r\n"
                            "Lote 1;16;1500;6\r\nLote 2;20;1300;8\r\n\r\n"
                            "\"Bajo; el arroyo\";15;1100;6\r\nLote 4;25;1000;6\r\n"));
    ModalAnswers answers;
    PaddockTable table = threePaddocks(kind);
    const bool changed = runPaddockEditor(kind, table, m_valorCambios, [&](PaddockEditor *editor) {
        PaddockFiles *files = filesOf(editor);
        QVERIFY(files);
        files->setChooser([&](PaddockFiles::Question q) {
            return q == PaddockFiles::Question::Import ? path : QString();
        });
        files->importButton()->click();
        QCOMPARE(editor->grid()->paddocks()->shownTable(), expected);
    });
    QCOMPARE(answers.boxes().size(), notice.isEmpty() ? 0 : 1);
    if (!notice.isEmpty())
        QCOMPARE(answers.boxes().constFirst().text, notice);
    QVERIFY(changed);
    QCOMPARE(table, expected);
}

// A shorter list replaces the whole table: no old paddock is kept after it.
void TestPaddockExchange::importShorterList()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("dos.txt"));
    QVERIFY(writeFile(path, "30\t1000\t5\n40\t1100\t6\n"));
    PaddockTable table = threePaddocks(PaddockEditorKind::Diferente);
    const bool changed = runPaddockEditor(
        PaddockEditorKind::Diferente, table, m_valorCambios,
        [&](PaddockEditor *editor) { QVERIFY(filesOf(editor)->importFile(path)); });
    QVERIFY(changed);
    QCOMPARE(table, rows({{30, 1000, 5}, {40, 1100, 6}}));
}

void TestPaddockExchange::importBadFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("malo.csv"));
    QVERIFY(writeFile(path, "16,1500,6\n20,-1300,8\n15,1100\n25,1000,6\n30,mucho,6\n"));
    ModalAnswers answers;
    PaddockTable table = threePaddocks(PaddockEditorKind::Diferente);
    const PaddockTable before = table;
    const bool changed = runPaddockEditor(
        PaddockEditorKind::Diferente, table, m_valorCambios, [&](PaddockEditor *editor) {
            QVERIFY(!filesOf(editor)->importFile(path));
            QCOMPARE(editor->grid()->paddocks()->shownTable(), before);
            // A missing file is told too.
            QVERIFY(!filesOf(editor)->importFile(dir.filePath(QStringLiteral("no-existe.csv"))));
        });
    QCOMPARE(answers.boxes().size(), 2);
    const QString text = answers.boxes().at(0).text;
    QCOMPARE(answers.boxes().at(0).title, QStringLiteral("TOVEL - Editar Parcelas"));
    QVERIFY2(text.startsWith(QStringLiteral("ATENCION!\n")), qPrintable(text));
    // Every bad line, each with its own message.
    QVERIFY2(
        text.contains(QStringLiteral("malo.csv línea 2 disponibilidad: \"-1300\" es negativo")),
        qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("malo.csv línea 3: se esperaban")), qPrintable(text));
    QVERIFY2(
        text.contains(QStringLiteral("malo.csv línea 5 disponibilidad: \"mucho\" no es un número")),
        qPrintable(text));
    QVERIFY(!text.contains(QStringLiteral("línea 4")));
    QVERIFY2(answers.boxes().at(1).text.contains(QStringLiteral("no-existe.csv")),
             qPrintable(answers.boxes().at(1).text));
    QVERIFY(!changed);
    QCOMPARE(table, before);
}

// A file's name that looks like markup is shown as it is, in every message
// of the import that names the file.
void TestPaddockExchange::importedFileNameShowsAsText_data()
{
    QTest::addColumn<QByteArray>("content"); // empty: no file
    QTest::newRow("bad lines") << QByteArray("16,1500,6\n20,-1300,8\n");
    QTest::newRow("missing file") << QByteArray();
}

void TestPaddockExchange::importedFileNameShowsAsText()
{
    QFETCH(QByteArray, content);
    QTemporaryDir dir;
    const QString name = QStringLiteral("<h1>GRANDE<font color=red>rojo.csv");
    const QString path = dir.filePath(name);
    if (!content.isEmpty())
        QVERIFY(writeFile(path, content));
    ModalAnswers answers;
    PaddockTable table = threePaddocks(PaddockEditorKind::Diferente);
    runPaddockEditor(PaddockEditorKind::Diferente, table, m_valorCambios,
                     [&](PaddockEditor *editor) { QVERIFY(!filesOf(editor)->importFile(path)); });
    QCOMPARE(answers.boxes().size(), 1);
    QVERIFY2(answers.boxes().first().text.contains(name), qPrintable(answers.boxes().first().text));
    QVERIFY(answers.boxes().first().plainText);
}

void TestPaddockExchange::exportThenImport()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("salida.csv"));
    ModalAnswers answers;
    PaddockTable table = rows({{16.25, 1500, 6}, {20, 99999.99, 0.5}, {0, 0, 0}});
    const PaddockTable original = table;
    runPaddockEditor(
        PaddockEditorKind::Diferente, table, m_valorCambios, [&](PaddockEditor *editor) {
            PaddockFiles *files = filesOf(editor);
            files->setChooser([&](PaddockFiles::Question q) {
                return q == PaddockFiles::Question::Export ? path : QString();
            });
            files->exportButton()->click();
            QVERIFY(QFile::exists(path));
            // Changed in the grid, then brought back from the file.
            selectCells(editor->grid(), 0, 1, 0, 1);
            editor->findChild<PaddockClipboard *>()->pasteText(QStringLiteral("1\n2\n3\n4\n5\n"));
            QCOMPARE(editor->grid()->paddocks()->rowCount(), 5);
            QVERIFY(files->importFile(path));
            QCOMPARE(editor->grid()->paddocks()->shownTable(), original);
        });
    QVERIFY(answers.boxes().isEmpty());
    QCOMPARE(table, original);
    // tovel-calc reads the same file.
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(readPaddockCsv(QString::fromUtf8(f.readAll()), path), original);
}

void TestPaddockExchange::exportRefused()
{
    QTemporaryDir dir;
    ModalAnswers answers;
    PaddockTable table = threePaddocks(PaddockEditorKind::Igual);
    runPaddockEditor(PaddockEditorKind::Igual, table, m_valorCambios, [&](PaddockEditor *editor) {
        // A folder is no file to write.
        QVERIFY(!filesOf(editor)->exportFile(dir.path()));
        // Nothing is written when the user gives up the dialog.
        filesOf(editor)->setChooser([](PaddockFiles::Question) { return QString(); });
        filesOf(editor)->exportButton()->click();
    });
    QCOMPARE(answers.boxes().size(), 1);
    QVERIFY2(answers.boxes().at(0).text.startsWith(
                 QStringLiteral("ATENCION!\nNo se han exportado las parcelas: ")),
             qPrintable(answers.boxes().at(0).text));
    QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
}

QTEST_MAIN(TestPaddockExchange)
#include "test_paddockexchange.moc"
