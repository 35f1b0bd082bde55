// The one page builder of every printout: where it breaks pages, what goes
// under what, and the footer in each of its styles.

#include "report/core/pagebuilder.h"

#include <QtTest>

using namespace tovel;

namespace {

PageFooter footerStyle(PageNumbering numbering)
{
    return {260, 270,       20,
            190, 170,       "Times New Roman",
            12,  numbering, QStringLiteral("07/03/2024   -   09:05:03 Hs")};
}

QStringList textsAt(const ReportPage &page, double row)
{
    QStringList found;
    for (const DrawOp &op : page.ops)
        if (op.kind == DrawOp::Kind::Text && op.row == row)
            found << op.text;
    return found;
}

} // namespace

class TestPageBuilder : public QObject
{
    Q_OBJECT

private slots:
    void breakRule_data();
    void breakRule();
    void boxesUnderTheRest();
    void footer_data();
    void footer();
    void noFooter();
};

void TestPageBuilder::breakRule_data()
{
    QTest::addColumn<double>("row");
    QTest::addColumn<double>("height");
    QTest::addColumn<bool>("breaks");
    // Lines end by row 250.
    QTest::newRow("room to spare") << 200.0 << 10.0 << false;
    QTest::newRow("ends on the last row") << 243.0 << 7.0 << false;
    QTest::newRow("a tenth past it") << 243.1 << 7.0 << true;
    QTest::newRow("nothing asked below the last row") << 250.5 << 0.0 << true;
    QTest::newRow("taller than a page") << 20.0 << 300.0 << true;
}

void TestPageBuilder::breakRule()
{
    QFETCH(double, row);
    QFETCH(double, height);
    QFETCH(bool, breaks);
    PageBuilder b(30, 250);
    QCOMPARE(b.row, 30.0);
    b.row = row;
    b.text(b.row, 20, QStringLiteral("antes"), "Arial", 10);
    QCOMPARE(b.need(height), breaks);
    QCOMPARE(b.row, breaks ? 30.0 : row);
    b.text(b.row, 20, QStringLiteral("después"), "Arial", 10);
    const std::vector<ReportPage> pages = b.finish();
    QCOMPARE(pages.size(), std::size_t(breaks ? 2 : 1));
    QCOMPARE(pages.front().ops.front().text, QStringLiteral("antes"));
    QCOMPARE(pages.back().ops.back().text, QStringLiteral("después"));
    QCOMPARE(pages.back().ops.back().row, breaks ? 30.0 : row);
}

// Coloured boxes never hide a word or a rule drawn before them.
void TestPageBuilder::boxesUnderTheRest()
{
    PageBuilder b(10, 200);
    b.text(10, 10, QStringLiteral("Parcela 1"), "Arial", 7);
    b.fill(10, 10, 15, 50, Rgb{46, 125, 50});
    b.rectangle(10, 10, 15, 50, 0.3);
    b.hatch(15, 10, 20, 50, Rgb{150, 150, 150});
    b.line(10, 30, 20, 30, 0.3);
    b.picture(QStringLiteral("kolda"), 25, 120, 36.6, 67);
    const std::vector<ReportPage> pages = b.finish();
    QCOMPARE(pages.size(), std::size_t(1));
    const std::vector<DrawOp> &ops = pages[0].ops;
    QCOMPARE(ops.size(), std::size_t(6));
    const DrawOp::Kind order[] = {DrawOp::Kind::Fill, DrawOp::Kind::Hatch,
                                  DrawOp::Kind::Text, DrawOp::Kind::Rectangle,
                                  DrawOp::Kind::Line, DrawOp::Kind::Picture};
    for (std::size_t i = 0; i < ops.size(); ++i)
        QCOMPARE(ops[i].kind, order[i]);
    QVERIFY(ops[0].colour == (Rgb{46, 125, 50}));
    QVERIFY(ops[1].colour == (Rgb{150, 150, 150}));
    QCOMPARE(ops[5].text, QStringLiteral("kolda"));
    QCOMPARE(ops[5].row2, 25 + 36.6);
    QCOMPARE(ops[5].column2, 120.0 + 67);
}

void TestPageBuilder::footer_data()
{
    QTest::addColumn<int>("numbering");
    QTest::addColumn<int>("pages");
    QTest::addColumn<QStringList>("lastNumber"); // on the last page
    const int several = int(PageNumbering::WhenSeveral);
    const int ofTotal = int(PageNumbering::OfTotal);
    QTest::newRow("one page, no number") << several << 1 << QStringList();
    QTest::newRow("three pages, numbered") << several << 3 << QStringList{"Página  3"};
    QTest::newRow("one page of one") << ofTotal << 1 << QStringList{"Página 1 de 1"};
    QTest::newRow("three of three") << ofTotal << 3 << QStringList{"Página 3 de 3"};
}

void TestPageBuilder::footer()
{
    QFETCH(int, numbering);
    QFETCH(int, pages);
    QFETCH(QStringList, lastNumber);
    const PageFooter style = footerStyle(PageNumbering(numbering));
    PageBuilder b(20, 250, style);
    for (int p = 1; p < pages; ++p) {
        b.row = 250;
        QVERIFY(b.need(7));
    }
    const std::vector<ReportPage> built = b.finish();
    QCOMPARE(int(built.size()), pages);
    for (int p = 0; p < pages; ++p) {
        const std::vector<DrawOp> &ops = built[std::size_t(p)].ops;
        // The rule, the stamp and the number, after everything else.
        const std::size_t numbered = lastNumber.isEmpty() ? 0 : 1;
        QCOMPARE(ops.size(), 2 + numbered);
        QCOMPARE(ops[0].kind, DrawOp::Kind::Line);
        QCOMPARE(ops[0].row, style.ruleRow);
        QCOMPARE(ops[0].row2, style.ruleRow);
        QCOMPARE(ops[0].column, style.left);
        QCOMPARE(ops[0].column2, style.right);
        QCOMPARE(ops[1].text, style.stamp);
        QCOMPARE(ops[1].column, style.left);
        for (const DrawOp &op : ops) {
            if (op.kind != DrawOp::Kind::Text)
                continue;
            QCOMPARE(op.row, style.textRow);
            QCOMPARE(op.font, QStringLiteral("Times New Roman"));
            QCOMPARE(op.pointSize, 12);
        }
        if (numbered)
            QCOMPARE(ops[2].column, style.numberColumn);
    }
    QCOMPARE(textsAt(built.back(), style.textRow).mid(1), lastNumber);
    if (pages > 1 && PageNumbering(numbering) == PageNumbering::OfTotal)
        QCOMPARE(textsAt(built.front(), style.textRow).last(),
                 QStringLiteral("Página 1 de %1").arg(pages));
}

// A calendar sheet has no footer: the page ends as drawn.
void TestPageBuilder::noFooter()
{
    PageBuilder b(10, 200);
    b.text(10, 10, QStringLiteral("Hoja 1"), "Arial", 9);
    const std::vector<ReportPage> pages = b.finish();
    QCOMPARE(pages.size(), std::size_t(1));
    QCOMPARE(pages[0].ops.size(), std::size_t(1));
}

QTEST_GUILESS_MAIN(TestPageBuilder)
#include "test_pagebuilder.moc"
