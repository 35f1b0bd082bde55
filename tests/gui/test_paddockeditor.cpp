// Paddock editors: the window and its grid, the in-cell editor with its
// acceptance rule and change flag, and the save-back however the window closes.

#include "modalanswers.h"
#include "paddockeditorrun.h"

#include "app/gui/toolkit.h"
#include "calc/gui/paddockeditor.h"
#include "calc/gui/paddockgridview.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace tovel;

Q_DECLARE_METATYPE(tovel::PaddockEditorKind)

namespace {

PaddockTable threePaddocks()
{
    return {
        {paddockName(1), 10, 1200, 8},
        {paddockName(2), 20.5, 1300, 6},
        {paddockName(3), 0, 0, 0},
    };
}

QLineEdit *editorOf(PaddockGridView *grid)
{
    // A closed editor may linger until it is deleted; the open one is visible.
    const auto editors = grid->findChildren<QLineEdit *>(QStringLiteral("QuantityEditor"));
    for (QLineEdit *editor : editors) {
        if (editor->isVisible())
            return editor;
    }
    return nullptr;
}

// Opens the editor of a cell as the user does: current cell, Enter.
QLineEdit *openEditor(PaddockGridView *grid, int row, int column)
{
    grid->setFocus();
    grid->setCurrentIndex(grid->paddocks()->index(row - 1, column - 1));
    QTest::keyClick(grid, Qt::Key_Return);
    return editorOf(grid);
}

// Types `text` over the whole content of a freshly opened editor and confirms.
void typeAndConfirm(QLineEdit *editor, const QString &text)
{
    editor->selectAll();
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
}

QString shown(PaddockGridView *grid, int row, int column)
{
    return grid->paddocks()->index(row - 1, column - 1).data(Qt::DisplayRole).toString();
}

QColor textColour(PaddockGridView *grid, int row, int column)
{
    return grid->paddocks()->index(row - 1, column - 1).data(Qt::ForegroundRole).value<QColor>();
}

} // namespace

class TestPaddockEditor : public QObject
{
    Q_OBJECT

private:
    double m_valorCambios = 0;

private slots:
    void init() { m_valorCambios = -1; }

    void window_data();
    void window();
    void grid_data();
    void grid();
    void colours();
    void existsOnlyWhileOpen();

    void enterStoresTheValue();
    void decimalComma();
    void negativeIsRefused();
    void sameValueIsNoChange();
    void restoredValueStillCounts();
    void savedHoweverItCloses_data();
    void savedHoweverItCloses();
    void untouchedOpeningChangesNothing();
    void readBackAsShown();
    void onlyEditableColumnsEdit_data();
    void onlyEditableColumnsEdit();
    void escapeAbandons();
    void typingStartsTheEdit();
    void undoAndRedo();
    void openEntryIsConfirmedOnClose_data();
    void openEntryIsConfirmedOnClose();
    void movingAwayHoldsToTheRule();
    void toolkitWritesAreNoChange();
};

void TestPaddockEditor::window_data()
{
    QTest::addColumn<PaddockEditorKind>("kind");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("labelText");
    QTest::newRow("IGUAL")
        << PaddockEditorKind::Igual << "ROTATIVO_IGUAL"
        << "PASTOREO ROTATIVO: disponibilidad forrajera IGUAL en todas las parcelas";
    QTest::newRow("DIFERENTE")
        << PaddockEditorKind::Diferente << "ROTATIVO_DIFERENTE"
        << "PASTOREO ROTATIVO: disponibilidad forrajera DIFERENTE en todas las parcelas";
}

void TestPaddockEditor::window()
{
    QFETCH(PaddockEditorKind, kind);
    QFETCH(QString, key);
    QFETCH(QString, labelText);
    PaddockTable table = threePaddocks();
    runPaddockEditor(kind, table, m_valorCambios, [&](PaddockEditor *editor) {
        const QString name = QStringLiteral("Ventana_Parcela_") + key;
        QCOMPARE(editor->objectName(), name);
        QCOMPARE(findWindow(name), editor);
        QCOMPARE(editor->windowTitle(), QStringLiteral("TOVEL - Editar Parcelas"));
        QVERIFY(editor->isModal());
        QCOMPARE(editor->frameGeometry().size(), QSize(760, 480));
        QCOMPARE(editor->minimumSize(), editor->maximumSize());
        const Qt::WindowFlags flags = editor->windowFlags();
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(!editor->windowIcon().isNull());
        // Centred on the screen.
        const QPoint centre = editor->screen()->geometry().center();
        QVERIFY(qAbs(editor->frameGeometry().center().x() - centre.x()) <= 1);
        QVERIFY(qAbs(editor->frameGeometry().center().y() - centre.y()) <= 1);

        auto *label = qobject_cast<QLabel *>(findControl(name, QStringLiteral("Label_") + key));
        QVERIFY(label);
        QCOMPARE(label->text(), labelText);
        QCOMPARE(label->pos(), QPoint(40, 30));
        QCOMPARE(label->font().family(), QStringLiteral("Times New Roman"));
        QCOMPARE(label->font().pointSize(), 14);
        QVERIFY(label->font().bold());
        QCOMPARE(label->width(), QFontMetrics(label->font()).horizontalAdvance(labelText));

        auto *button =
            qobject_cast<QPushButton *>(findControl(name, QStringLiteral("Boton_") + key));
        QVERIFY(button);
        QCOMPARE(button->geometry(), QRect(300, 370, 150, 40));
        QCOMPARE(button->text(), QStringLiteral("ACEPTAR"));
        QCOMPARE(button->font().family(), QStringLiteral("Arial"));
        QCOMPARE(button->font().pointSize(), 9);
        QVERIFY(button->font().bold());
        QVERIFY(!button->icon().isNull());
    });
}

void TestPaddockEditor::grid_data()
{
    QTest::addColumn<PaddockEditorKind>("kind");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QList<bool>>("editable");
    QTest::newRow("IGUAL") << PaddockEditorKind::Igual << "ROTATIVO_IGUAL"
                           << QList<bool>{false, true, false, false};
    QTest::newRow("DIFERENTE") << PaddockEditorKind::Diferente << "ROTATIVO_DIFERENTE"
                               << QList<bool>{false, true, true, true};
}

void TestPaddockEditor::grid()
{
    QFETCH(PaddockEditorKind, kind);
    QFETCH(QString, key);
    QFETCH(QList<bool>, editable);
    PaddockTable table = threePaddocks();
    runPaddockEditor(kind, table, m_valorCambios, [&](PaddockEditor *editor) {
        auto *grid = qobject_cast<PaddockGridView *>(
            findControl(editor->objectName(), QStringLiteral("Grid_Parcela_") + key));
        QVERIFY(grid);
        QCOMPARE(grid->geometry(), QRect(10, 80, 730, 260));
        QCOMPARE(grid->font().family(), QStringLiteral("Times New Roman"));
        QCOMPARE(grid->font().pointSize(), 14);
        QVERIFY(grid->showGrid());
        QVERIFY(grid->horizontalHeader()->isVisible());
        QCOMPARE(grid->selectionMode(), QAbstractItemView::ContiguousSelection);
        QCOMPARE(grid->selectionBehavior(), QAbstractItemView::SelectItems);
        const QStringList headers = {"PARCELA", "SUPERFICIE (Ha)", "DISP.(Kg MS/Ha)",
                                     "CRECIM.(Kg MS/Ha/Día)"};
        const QList<int> widths = {150, 160, 180, 210};
        QAbstractItemModel *model = grid->model();
        QCOMPARE(model->columnCount(), 4);
        QCOMPARE(model->rowCount(), 3);
        for (int c = 0; c < 4; ++c) {
            QCOMPARE(model->headerData(c, Qt::Horizontal).toString(), headers[c]);
            QCOMPARE(grid->columnWidth(c), widths[c]);
            const auto align = model->index(0, c).data(Qt::TextAlignmentRole).toInt();
            QCOMPARE(bool(align & Qt::AlignRight), c > 0);
            QCOMPARE(bool(model->flags(model->index(0, c)) & Qt::ItemIsEditable), editable[c]);
        }
        QCOMPARE(shown(grid, 1, 1), QStringLiteral("Parcela    1"));
        QCOMPARE(shown(grid, 2, 2), QStringLiteral("20.50"));
        QCOMPARE(shown(grid, 2, 3), QStringLiteral("1300.00"));
        QCOMPARE(shown(grid, 1, 4), QStringLiteral("8.00"));
        // The first editable cell is current, ready for Enter.
        QCOMPARE(grid->currentIndex(), model->index(0, 1));
    });
}

void TestPaddockEditor::colours()
{
    const QColor black(0, 0, 0), grey(127, 127, 127), green(0, 150, 0), blue(0, 0, 230);
    const QColor background(222, 222, 222);
    for (PaddockEditorKind kind : {PaddockEditorKind::Igual, PaddockEditorKind::Diferente}) {
        PaddockTable table = threePaddocks();
        table[1].growth = -1; // not reachable by typing, but 0 or less is grey
        runPaddockEditor(kind, table, m_valorCambios, [&](PaddockEditor *editor) {
            PaddockGridView *grid = editor->grid();
            const bool igual = kind == PaddockEditorKind::Igual;
            const QColor numbers = igual ? green : blue;
            for (int row = 1; row <= 3; ++row) {
                QCOMPARE(textColour(grid, row, 1), black);
                for (int c = 1; c <= 4; ++c) {
                    QCOMPARE(grid->paddocks()->index(row - 1, c - 1).data(Qt::BackgroundRole),
                             QVariant(background));
                }
            }
            QCOMPARE(textColour(grid, 1, 2), numbers);
            QCOMPARE(textColour(grid, 3, 2), grey);
            QCOMPARE(textColour(grid, 1, 3), igual ? black : numbers);
            QCOMPARE(textColour(grid, 3, 3), igual ? black : grey);
            QCOMPARE(textColour(grid, 2, 4), igual ? black : grey);
            QCOMPARE(textColour(grid, 1, 4), igual ? black : numbers);
            QCOMPARE(grid->palette().color(QPalette::Base), background);
            // Typing 0 turns a cell grey at once.
            QLineEdit *cell = openEditor(grid, 1, 2);
            QVERIFY(cell);
            typeAndConfirm(cell, QStringLiteral("0"));
            QTRY_COMPARE(textColour(grid, 1, 2), grey);
        });
    }
}

void TestPaddockEditor::existsOnlyWhileOpen()
{
    const QString name = QStringLiteral("Ventana_Parcela_ROTATIVO_DIFERENTE");
    QVERIFY(!ISWINDOWDEFINED(name));
    PaddockTable table = threePaddocks();
    QPointer<PaddockEditor> seen;
    runPaddockEditor(
        PaddockEditorKind::Diferente, table, m_valorCambios, [&](PaddockEditor *editor) {
            seen = editor;
            QVERIFY(ISWINDOWDEFINED(name));
            QVERIFY(ISWINDOWDEFINED(QStringLiteral("ventana_parcela_rotativo_diferente")));
            QVERIFY(!ISWINDOWDEFINED(QStringLiteral("Ventana_Parcela_ROTATIVO_IGUAL")));
            QVERIFY(ISCONTROLDEFINED(QStringLiteral("Grid_Parcela_ROTATIVO_DIFERENTE"), name));
            QCOMPARE(GETPROPERTY(name, QStringLiteral("Grid_Parcela_ROTATIVO_DIFERENTE"),
                                 QStringLiteral("ItemCount"))
                         .toInt(),
                     3);
        });
    QVERIFY(!ISWINDOWDEFINED(name));
    QVERIFY(!seen); // destroyed, not merely hidden
}

void TestPaddockEditor::enterStoresTheValue()
{
    PaddockTable table = threePaddocks();
    const bool changed = runPaddockEditor(
        PaddockEditorKind::Diferente, table, m_valorCambios, [&](PaddockEditor *e) {
            PaddockGridView *grid = e->grid();
            QLineEdit *editor = openEditor(grid, 2, 3);
            QVERIFY(editor);
            QCOMPARE(editor->text(), QStringLiteral("1300.00"));
            QCOMPARE(m_valorCambios, 1300.0);
            typeAndConfirm(editor, QStringLiteral("1450.5"));
            QTRY_COMPARE(shown(grid, 2, 3), QStringLiteral("1450.50"));
            QTRY_VERIFY(!editorOf(grid));
            QVERIFY(e->FLAG_CAMBIOS());
            // Enter moved down the column, ready for the next paddock.
            QCOMPARE(grid->currentIndex(), grid->paddocks()->index(2, 2));
            // The table itself is written only when the window closes.
            QCOMPARE(table[1].availability, 1300.0);
        });
    QVERIFY(changed);
    QCOMPARE(table[1].availability, 1450.5);
    QCOMPARE(table[1].area, 20.5);
}

void TestPaddockEditor::decimalComma()
{
    PaddockTable table = threePaddocks();
    runPaddockEditor(PaddockEditorKind::Igual, table, m_valorCambios, [&](PaddockEditor *e) {
        QLineEdit *editor = openEditor(e->grid(), 3, 2);
        QVERIFY(editor);
        editor->selectAll();
        QTest::keyClicks(editor, QStringLiteral("4,5"));
        QCOMPARE(editor->text(), QStringLiteral("4,5"));
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_COMPARE(shown(e->grid(), 3, 2), QStringLiteral("4.50"));
    });
    QCOMPARE(table[2].area, 4.5);
}

void TestPaddockEditor::negativeIsRefused()
{
    PaddockTable table = threePaddocks();
    const PaddockTable before = table;
    const bool changed = runPaddockEditor(
        PaddockEditorKind::Diferente, table, m_valorCambios, [&](PaddockEditor *e) {
            PaddockGridView *grid = e->grid();
            QLineEdit *editor = openEditor(grid, 1, 4);
            QVERIFY(editor);
            editor->selectAll();
            QTest::keyClicks(editor, QStringLiteral("-5"));
            ModalAnswers answers;
            QTest::keyClick(editor, Qt::Key_Return);
            QCOMPARE(answers.boxes().size(), 1);
            QCOMPARE(answers.boxes()[0].text, QStringLiteral("Entrada no válida"));
            QCOMPARE(answers.boxes()[0].title, QString());
            QCOMPARE(answers.boxes()[0].icon, QMessageBox::Warning);
            // The editor stays open with the typed text; the cell is unchanged.
            QCOMPARE(editorOf(grid), editor);
            QCOMPARE(editor->text(), QStringLiteral("-5"));
            QCOMPARE(shown(grid, 1, 4), QStringLiteral("8.00"));
            QVERIFY(!e->FLAG_CAMBIOS());
            QTest::keyClick(editor, Qt::Key_Escape);
            QTRY_VERIFY(!editorOf(grid));
        });
    QVERIFY(!changed);
    QCOMPARE(table, before);
}

void TestPaddockEditor::sameValueIsNoChange()
{
    PaddockTable table = threePaddocks();
    const bool changed =
        runPaddockEditor(PaddockEditorKind::Igual, table, m_valorCambios, [&](PaddockEditor *e) {
            QLineEdit *editor = openEditor(e->grid(), 1, 2);
            QVERIFY(editor);
            typeAndConfirm(editor, QStringLiteral("10"));
            QTRY_VERIFY(!editorOf(e->grid()));
            QCOMPARE(shown(e->grid(), 1, 2), QStringLiteral("10.00"));
        });
    QVERIFY(!changed);
    QCOMPARE(table[0].area, 10.0);
}

void TestPaddockEditor::restoredValueStillCounts()
{
    PaddockTable table = threePaddocks();
    const bool changed =
        runPaddockEditor(PaddockEditorKind::Igual, table, m_valorCambios, [&](PaddockEditor *e) {
            QLineEdit *editor = openEditor(e->grid(), 1, 2);
            QVERIFY(editor);
            typeAndConfirm(editor, QStringLiteral("12"));
            QTRY_COMPARE(shown(e->grid(), 1, 2), QStringLiteral("12.00"));
            QTRY_VERIFY(!editorOf(e->grid()));
            editor = openEditor(e->grid(), 1, 2);
            QVERIFY(editor);
            QCOMPARE(m_valorCambios, 12.0);
            typeAndConfirm(editor, QStringLiteral("10"));
            QTRY_COMPARE(shown(e->grid(), 1, 2), QStringLiteral("10.00"));
        });
    QVERIFY(changed);
    QCOMPARE(table, threePaddocks());
}

void TestPaddockEditor::savedHoweverItCloses_data()
{
    QTest::addColumn<bool>("closeBox");
    QTest::newRow("ACEPTAR") << false;
    QTest::newRow("close box") << true;
}

void TestPaddockEditor::savedHoweverItCloses()
{
    QFETCH(bool, closeBox);
    PaddockTable table = threePaddocks();
    bool closedHere = false;
    const bool changed = runPaddockEditor(
        PaddockEditorKind::Diferente, table, m_valorCambios, [&](PaddockEditor *e) {
            QLineEdit *editor = openEditor(e->grid(), 3, 2);
            QVERIFY(editor);
            typeAndConfirm(editor, QStringLiteral("7.25"));
            QTRY_COMPARE(shown(e->grid(), 3, 2), QStringLiteral("7.25"));
            if (closeBox)
                e->close(); // what the window's close box does
            else
                QTest::mouseClick(e->acceptButton(), Qt::LeftButton);
            closedHere = !e->isVisible();
        });
    QVERIFY(closedHere);
    QVERIFY(changed);
    QCOMPARE(table[2].area, 7.25);
    QCOMPARE(table[0], threePaddocks()[0]);
}

void TestPaddockEditor::untouchedOpeningChangesNothing()
{
    PaddockTable table = threePaddocks();
    const bool changed = runPaddockEditor(PaddockEditorKind::Diferente, table, m_valorCambios,
                                          [](PaddockEditor *) {});
    QVERIFY(!changed);
    QCOMPARE(table, threePaddocks());
}

void TestPaddockEditor::readBackAsShown()
{
    // The grid is read back as it shows the figures: two decimals, and a
    // figure too large to show reads back as 0.
    PaddockTable table = threePaddocks();
    table[0].area = 2.345678;
    table[1].availability = 123456;
    table.push_back({paddockName(10000), 1, 2, 3});
    runPaddockEditor(PaddockEditorKind::Diferente, table, m_valorCambios, [](PaddockEditor *) {});
    QCOMPARE(table[0].area, 2.35);
    QCOMPARE(table[1].availability, 0.0);
    QCOMPARE(table[3].name, QStringLiteral("Parcela ****"));
    QCOMPARE(table.size(), std::size_t(4));
}

void TestPaddockEditor::onlyEditableColumnsEdit_data()
{
    QTest::addColumn<PaddockEditorKind>("kind");
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("editable");
    QTest::newRow("IGUAL name") << PaddockEditorKind::Igual << 1 << false;
    QTest::newRow("IGUAL area") << PaddockEditorKind::Igual << 2 << true;
    QTest::newRow("IGUAL availability") << PaddockEditorKind::Igual << 3 << false;
    QTest::newRow("IGUAL growth") << PaddockEditorKind::Igual << 4 << false;
    QTest::newRow("DIFERENTE name") << PaddockEditorKind::Diferente << 1 << false;
    QTest::newRow("DIFERENTE availability") << PaddockEditorKind::Diferente << 3 << true;
    QTest::newRow("DIFERENTE growth") << PaddockEditorKind::Diferente << 4 << true;
}

void TestPaddockEditor::onlyEditableColumnsEdit()
{
    QFETCH(PaddockEditorKind, kind);
    QFETCH(int, column);
    QFETCH(bool, editable);
    PaddockTable table = threePaddocks();
    runPaddockEditor(kind, table, m_valorCambios, [&](PaddockEditor *e) {
        PaddockGridView *grid = e->grid();
        // Enter on the cell.
        QLineEdit *editor = openEditor(grid, 1, column);
        QCOMPARE(editor != nullptr, editable);
        if (editor) {
            QTest::keyClick(editor, Qt::Key_Escape);
            QTRY_VERIFY(!editorOf(grid));
        }
        // Double-click on it.
        const QModelIndex index = grid->paddocks()->index(1, column - 1);
        const QPoint centre = grid->visualRect(index).center();
        // A double-click is a press, a release and a second press.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, centre);
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, centre);
        QCOMPARE(editorOf(grid) != nullptr, editable);
        if (QLineEdit *open = editorOf(grid)) {
            QTest::keyClick(open, Qt::Key_Escape);
            QTRY_VERIFY(!editorOf(grid));
        }
        // Enter on a cell it cannot edit leaves the window open.
        QVERIFY(e->isVisible());
    });
}

void TestPaddockEditor::typingStartsTheEdit()
{
    PaddockTable table = threePaddocks();
    const bool changed =
        runPaddockEditor(PaddockEditorKind::Igual, table, m_valorCambios, [&](PaddockEditor *e) {
            PaddockGridView *grid = e->grid();
            grid->setFocus();
            // A figure on a cell that cannot be edited leaves the selection where
            // it is, rather than jumping to a paddock whose name it matches.
            const QModelIndex name = grid->paddocks()->index(1, 0);
            grid->setCurrentIndex(name);
            QTest::keyClicks(grid, QStringLiteral("3"));
            QVERIFY(!editorOf(grid));
            QCOMPARE(grid->currentIndex(), name);
            // On Parcela 2's area it starts the edit with the typed figure.
            m_valorCambios = -1;
            const QModelIndex area = grid->paddocks()->index(1, 1);
            grid->setCurrentIndex(area);
            QTest::keyClicks(grid, QStringLiteral("2"));
            QLineEdit *editor = editorOf(grid);
            QVERIFY(editor);
            QCOMPARE(m_valorCambios, 20.5);
            QCOMPARE(grid->currentIndex(), area);
            QTest::keyClicks(editor, QStringLiteral(",5"));
            QCOMPARE(editor->text(), QStringLiteral("2,5"));
            QTest::keyClick(editor, Qt::Key_Return);
            QTRY_COMPARE(shown(grid, 2, 2), QStringLiteral("2.50"));
        });
    QVERIFY(changed);
    QCOMPARE(table[1].area, 2.5);
}

void TestPaddockEditor::undoAndRedo()
{
    PaddockTable table = threePaddocks();
    runPaddockEditor(PaddockEditorKind::Diferente, table, m_valorCambios, [&](PaddockEditor *e) {
        PaddockGridView *grid = e->grid();
        e->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), e);
        typeAndConfirm(openEditor(grid, 2, 3), QStringLiteral("1450"));
        QTRY_COMPARE(shown(grid, 2, 3), QStringLiteral("1450.00"));
        typeAndConfirm(openEditor(grid, 1, 4), QStringLiteral("9"));
        QTRY_COMPARE(shown(grid, 1, 4), QStringLiteral("9.00"));
        QTRY_VERIFY(!editorOf(grid));

        QTest::keyClick(grid, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(shown(grid, 1, 4), QStringLiteral("8.00"));
        QCOMPARE(shown(grid, 2, 3), QStringLiteral("1450.00"));
        QTest::keyClick(grid, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(shown(grid, 2, 3), QStringLiteral("1300.00"));
        QTest::keyClick(grid, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(shown(grid, 2, 3), QStringLiteral("1450.00"));
        QCOMPARE(shown(grid, 1, 4), QStringLiteral("8.00"));
    });
    // What the grid shows on closing is what the table keeps.
    QCOMPARE(table[1].availability, 1450.0);
    QCOMPARE(table[0].growth, 8.0);
}

void TestPaddockEditor::escapeAbandons()
{
    PaddockTable table = threePaddocks();
    const bool changed = runPaddockEditor(PaddockEditorKind::Diferente, table, m_valorCambios,
                                          [&](PaddockEditor *e) {
                                              PaddockGridView *grid = e->grid();
                                              QLineEdit *editor = openEditor(grid, 2, 2);
                                              QVERIFY(editor);
                                              QCOMPARE(m_valorCambios, 20.5);
                                              editor->selectAll();
                                              QTest::keyClicks(editor, QStringLiteral("77"));
                                              QTest::keyClick(editor, Qt::Key_Escape);
                                              QTRY_VERIFY(!editorOf(grid));
                                              QCOMPARE(shown(grid, 2, 2), QStringLiteral("20.50"));
                                              // Escape on the grid itself does not close the window
                                              // either.
                                              QTest::keyClick(grid, Qt::Key_Escape);
                                              QVERIFY(e->isVisible());
                                          });
    QVERIFY(!changed);
    QCOMPARE(table, threePaddocks());
}

void TestPaddockEditor::openEntryIsConfirmedOnClose_data()
{
    QTest::addColumn<bool>("closeBox");
    QTest::newRow("ACEPTAR") << false;
    QTest::newRow("close box") << true;
}

void TestPaddockEditor::openEntryIsConfirmedOnClose()
{
    QFETCH(bool, closeBox);
    const auto closeWindow = [closeBox](PaddockEditor *e) {
        if (closeBox)
            e->close();
        else
            QTest::mouseClick(e->acceptButton(), Qt::LeftButton);
    };

    // A figure typed but not confirmed when the window is closed is kept,
    // through the same rule.
    PaddockTable table = threePaddocks();
    bool changed =
        runPaddockEditor(PaddockEditorKind::Igual, table, m_valorCambios, [&](PaddockEditor *e) {
            QLineEdit *editor = openEditor(e->grid(), 2, 2);
            QVERIFY(editor);
            editor->selectAll();
            QTest::keyClicks(editor, QStringLiteral("33"));
            closeWindow(e);
            QVERIFY(!e->isVisible());
        });
    QVERIFY(changed);
    QCOMPARE(table[1].area, 33.0);

    // A negative one is refused as Enter refuses it: the warning, and the
    // window stays open with the entry as typed.
    ModalAnswers answers;
    changed =
        runPaddockEditor(PaddockEditorKind::Igual, table, m_valorCambios, [&](PaddockEditor *e) {
            QLineEdit *editor = openEditor(e->grid(), 2, 2);
            QVERIFY(editor);
            editor->selectAll();
            QTest::keyClicks(editor, QStringLiteral("-3"));
            closeWindow(e);
            QCOMPARE(answers.boxes().size(), 1);
            QCOMPARE(answers.boxes().first().text, QStringLiteral("Entrada no válida"));
            QCOMPARE(answers.boxes().first().icon, QMessageBox::Warning);
            QVERIFY(answers.boxes().first().title.isEmpty());
            QVERIFY(e->isVisible());
            QCOMPARE(editorOf(e->grid()), editor);
            QCOMPARE(editor->text(), QStringLiteral("-3"));
            QCOMPARE(shown(e->grid(), 2, 2), QStringLiteral("33.00"));
            // Abandoned with Escape, the window closes as usual.
            QTest::keyClick(editor, Qt::Key_Escape);
            QTRY_VERIFY(!editorOf(e->grid()));
            closeWindow(e);
            QVERIFY(!e->isVisible());
        });
    QVERIFY(!changed);
    QCOMPARE(table[1].area, 33.0);
    QCOMPARE(answers.boxes().size(), 1);
}

void TestPaddockEditor::movingAwayHoldsToTheRule()
{
    // Clicking another cell with an entry open commits it: an acceptable one
    // counts as a change, a negative one never reaches the cell.
    PaddockTable table = threePaddocks();
    const bool changed = runPaddockEditor(
        PaddockEditorKind::Diferente, table, m_valorCambios, [&](PaddockEditor *e) {
            PaddockGridView *grid = e->grid();
            QLineEdit *editor = openEditor(grid, 1, 2);
            QVERIFY(editor);
            editor->selectAll();
            QTest::keyClicks(editor, QStringLiteral("-3"));
            const QModelIndex other = grid->paddocks()->index(2, 3);
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                              grid->visualRect(other).center());
            QTRY_VERIFY(!editorOf(grid));
            QCOMPARE(shown(grid, 1, 2), QStringLiteral("10.00"));
            QVERIFY(!e->FLAG_CAMBIOS());

            editor = openEditor(grid, 1, 2);
            QVERIFY(editor);
            editor->selectAll();
            QTest::keyClicks(editor, QStringLiteral("11"));
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                              grid->visualRect(other).center());
            QTRY_COMPARE(shown(grid, 1, 2), QStringLiteral("11.00"));
            QVERIFY(e->FLAG_CAMBIOS());
        });
    QVERIFY(changed);
    QCOMPARE(table[0].area, 11.0);
}

void TestPaddockEditor::toolkitWritesAreNoChange()
{
    PaddockTable table = threePaddocks();
    const QString window = QStringLiteral("Ventana_Parcela_ROTATIVO_IGUAL");
    const QString grid = QStringLiteral("Grid_Parcela_ROTATIVO_IGUAL");
    const bool changed =
        runPaddockEditor(PaddockEditorKind::Igual, table, m_valorCambios, [&](PaddockEditor *) {
            QCOMPARE(GETPROPERTY(window, grid, QStringLiteral("Cell"), 2, 1).toString(),
                     QStringLiteral("Parcela    2"));
            QCOMPARE(GETPROPERTY(window, grid, QStringLiteral("Cell"), 2, 2).toDouble(), 20.5);
            SETPROPERTY(window, grid, QStringLiteral("Cell"), 2, 4, 9.999);
            QCOMPARE(GETPROPERTY(window, grid, QStringLiteral("Cell"), 2, 4).toDouble(), 10.0);
        });
    QVERIFY(!changed);
    QCOMPARE(table[1].growth, 10.0);
}

QTEST_MAIN(TestPaddockEditor)
#include "test_paddockeditor.moc"
