// What the user's guide says about the program, read back from the written
// PDF and held against what the program does.

#include "app/core/quantityformat.h"
#include "docwriter/pdf/documentfiles.h"
#include "report/core/reportlayout.h"
#include "viewer/core/viewertexts.h"

#include <QPdfDocument>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace tovel;

namespace {

ReportContent reportWithResult(int inputRows, const QString &shown)
{
    ReportContent c;
    c.title = QStringLiteral("Informe");
    for (int i = 0; i < inputRows; ++i)
        c.inputRows.push_back(
            {QStringLiteral("Dato %1").arg(i), QStringLiteral("1.00"), QStringLiteral("Kg")});
    c.resultRows.push_back({QStringLiteral("Carga"), shown, QStringLiteral("Animales/Ha")});
    return c;
}

int pageNumbersOn(const ReportPage &page)
{
    int n = 0;
    for (const DrawOp &op : page.ops)
        n += op.kind == DrawOp::Kind::Text && op.text.startsWith(QStringLiteral("Página"));
    return n;
}

} // namespace

class GuideTextTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void tooLargeQuantityOnPaper();
    void pageNumbersOnPaper();
    void errataAgreesWithTheGuide();

private:
    QString pageText(int page) { return m_document.getAllText(page - 1).text().simplified(); }

    QTemporaryDir m_dir;
    QPdfDocument m_document;
    QString m_text; // every page, blanks simplified
};

void GuideTextTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    const QString path = m_dir.filePath(QStringLiteral("TOVEL_Articulos.pdf"));
    QString error;
    QVERIFY2(writeGuideDocument(path, &error), qPrintable(error));
    QCOMPARE(m_document.load(path), QPdfDocument::Error::None);
    for (int page = 1; page <= m_document.pageCount(); ++page)
        m_text += pageText(page) + QLatin1Char(' ');
}

void GuideTextTest::tooLargeQuantityOnPaper()
{
    // What the report really prints for a result the sheet shows in asterisks.
    const QString shown = formatQuantity(100000);
    QVERIFY(shown.contains(QLatin1Char('*')));
    QString printed;
    const auto pages = layoutReport(reportWithResult(1, shown), QDateTime());
    for (const DrawOp &op : pages.front().ops)
        if (op.kind == DrawOp::Kind::Text && op.column == reportlayout::quantityColumn
            && op.row > reportlayout::firstDataRow)
            printed = op.text;
    QCOMPARE(printed, QStringLiteral("********"));

    QVERIFY2(m_text.contains(QStringLiteral("se imprime también con asteriscos (\"%1\"), nunca "
                                            "como 0")
                                 .arg(printed)),
             qPrintable(m_text));
    QVERIFY(!m_text.contains(QStringLiteral("asteriscos se imprime como 0")));
    QVERIFY(!m_text.contains(QStringLiteral("por ejemplo, en el informe impreso")));
}

void GuideTextTest::pageNumbersOnPaper()
{
    // A one-page report carries no number; each page of a longer one does.
    const auto onePage = layoutReport(reportWithResult(3, QStringLiteral("1.00")), QDateTime());
    QCOMPARE(onePage.size(), std::size_t(1));
    QCOMPARE(pageNumbersOn(onePage.front()), 0);
    const auto twoPages = layoutReport(reportWithResult(30, QStringLiteral("1.00")), QDateTime());
    QCOMPARE(twoPages.size(), std::size_t(2));
    for (const ReportPage &page : twoPages)
        QCOMPARE(pageNumbersOn(page), 1);

    QVERIFY2(m_text.contains(QStringLiteral("si el informe ocupa más de una hoja, cada hoja lleva "
                                            "además su número de página; un informe de una sola "
                                            "hoja no lleva número")),
             qPrintable(m_text));
    QVERIFY(!m_text.contains(QStringLiteral("un pie en cada hoja con el número de página")));
}

void GuideTextTest::errataAgreesWithTheGuide()
{
    // The box names a paddock of Cuadro 7 and its area; the guide's table
    // already shows that area for it.
    const QString correction = QString::fromUtf8(ERRATA_SECOND_PARAGRAPH);
    static const QRegularExpression named(
        QStringLiteral(R"(Cuadro 7: La superficie de la (Parcela \w+) debería decir (\d+) Ha)"));
    const QRegularExpressionMatch m = named.match(correction);
    QVERIFY2(m.hasMatch(), qPrintable(correction));
    const QString tableRow =
        m.captured(1) + QLatin1Char(' ') + formatQuantity(m.captured(2).toDouble()).trimmed();
    QVERIFY2(pageText(PAGE_ERRATA).contains(QStringLiteral("Cuadro 7: ")),
             qPrintable(pageText(PAGE_ERRATA)));
    QVERIFY2(pageText(PAGE_ERRATA).contains(tableRow), qPrintable(tableRow));

    // So neither the box nor the guide may present it as a fault of the guide.
    const QString box = QString::fromUtf8(ERRATA_FIRST_PARAGRAPH);
    QVERIFY2(box.contains(QStringLiteral("ya trae el dato corregido en su Cuadro 7")),
             qPrintable(box));
    QVERIFY(!box.contains(QStringLiteral("correcciones a tener en cuenta al leerla")));
    QVERIFY2(m_text.contains(QStringLiteral("Fe de Errata un aviso con la fe de erratas de los "
                                            "artículos impresos, cuya corrección esta guía ya "
                                            "trae")),
             qPrintable(m_text));
    QVERIFY(!m_text.contains(QStringLiteral("las correcciones de la guía")));
    // The reference part quotes the box as the program shows it.
    QVERIFY(m_text.contains(box.simplified()));
}

QTEST_MAIN(GuideTextTest)
#include "test_guidetext.moc"
