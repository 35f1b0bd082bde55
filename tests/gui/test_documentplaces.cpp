// Where the program reads its reference documents from, as start-up fixes
// it: started in a folder that holds them, or from the desktop menu in a home
// folder without them, with the documents installed beside the executable's
// folder.

#include "app/gui/programvalues.h"
#include "installlayout.h"
#include "shell/gui/startup.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace tovel;

class DocumentPlacesTest : public QObject
{
    Q_OBJECT

private slots:
    void pathsFixedAtStartUp_data();
    void pathsFixedAtStartUp();
};

namespace {

bool writeDocument(const QString &folder, const QString &name)
{
    if (!QDir().mkpath(folder))
        return false;
    QFile file(QDir(folder).filePath(name));
    return file.open(QIODevice::WriteOnly) && file.write("%PDF-1.4\n") > 0;
}

QString nativePath(const QString &folder, const QString &name)
{
    return QDir::toNativeSeparators(QDir::cleanPath(QDir(folder).filePath(name)));
}

} // namespace

void DocumentPlacesTest::pathsFixedAtStartUp_data()
{
    // For the articles and the examples: where each lies ("start",
    // "installed", "both" or "" for nowhere), and where the program must
    // read it from.
    QTest::addColumn<QStringList>("lieIn");
    QTest::addColumn<QStringList>("readFrom");

    const QString start = QStringLiteral("start");
    const QString installed = QStringLiteral("installed");
    const QString both = QStringLiteral("both");
    QTest::newRow("started beside the documents")
        << QStringList{start, start} << QStringList{start, start};
    QTest::newRow("from the menu, installed documents")
        << QStringList{installed, installed} << QStringList{installed, installed};
    QTest::newRow("the start folder comes first")
        << QStringList{both, both} << QStringList{start, start};
    QTest::newRow("each document on its own")
        << QStringList{start, installed} << QStringList{start, installed};
    QTest::newRow("nowhere: the start folder is named")
        << QStringList{QString(), QString()} << QStringList{start, start};
}

void DocumentPlacesTest::pathsFixedAtStartUp()
{
    QFETCH(QStringList, lieIn);
    QFETCH(QStringList, readFrom);

    // An installed tree (prefix/bin and its data folder) and a home folder.
    QTemporaryDir prefix;
    QTemporaryDir home;
    QVERIFY(prefix.isValid() && home.isValid());
    const QString bin = QDir(prefix.path()).filePath(QStringLiteral("bin"));
    QVERIFY(QDir().mkpath(bin));
    const QString installed =
        QDir::cleanPath(QDir(bin).filePath(QLatin1String(INSTALLED_DATA_FOLDER)));
    // The data folder lies inside the prefix, not beside it.
    QVERIFY2(installed.startsWith(prefix.path() + u'/'), qPrintable(installed));

    const QString articles = QString::fromLatin1(ARTICLES_FILE);
    const QString examples = QString::fromLatin1(EXAMPLES_FILE);
    const auto place = [&](const QString &name, const QString &where) {
        bool written = true;
        if (where == QLatin1String("start") || where == QLatin1String("both"))
            written = writeDocument(home.path(), name) && written;
        if (where == QLatin1String("installed") || where == QLatin1String("both"))
            written = writeDocument(installed, name) && written;
        return written;
    };
    QVERIFY(place(articles, lieIn.at(0)));
    QVERIFY(place(examples, lieIn.at(1)));

    fixDocumentPaths(home.path(), bin);

    const auto folder = [&](const QString &from) {
        return from == QLatin1String("start") ? home.path() : installed;
    };
    const ProgramValues &values = programValues();
    QCOMPARE(values.ARCHIVO_PDF, nativePath(folder(readFrom.at(0)), articles));
    QCOMPARE(values.ARCHIVO_PDF2, nativePath(folder(readFrom.at(1)), examples));
}

QTEST_MAIN(DocumentPlacesTest)
#include "test_documentplaces.moc"
