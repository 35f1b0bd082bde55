#include "viewer/core/documentlookup.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace tovel;

// Two folders as the program looks in them: where it was started, then the
// installed data folder. Each case says what each folder holds under the
// document's name.
class DocumentLookupTest : public QObject
{
    Q_OBJECT

private slots:
    void folderOfTheDocument_data();
    void folderOfTheDocument();
    void emptyAndMissingFolders();
};

namespace {

enum Holds { Nothing, File, Folder };

const char *const NAME = "TOVEL_Articulos.pdf";

bool place(const QString &folder, Holds holds)
{
    const QString path = QDir(folder).filePath(QLatin1String(NAME));
    if (holds == Folder)
        return QDir().mkdir(path);
    if (holds == File) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write("%PDF-1.4\n") > 0;
    }
    return true;
}

} // namespace

void DocumentLookupTest::folderOfTheDocument_data()
{
    QTest::addColumn<int>("inStart");
    QTest::addColumn<int>("inData");
    QTest::addColumn<int>("expected"); // 0 the start folder, 1 the data folder

    QTest::newRow("in the start folder only") << int(File) << int(Nothing) << 0;
    QTest::newRow("in both: the start folder first") << int(File) << int(File) << 0;
    QTest::newRow("in the data folder only") << int(Nothing) << int(File) << 1;
    QTest::newRow("in neither: the start folder named") << int(Nothing) << int(Nothing) << 0;
    QTest::newRow("a folder of that name is no document") << int(Folder) << int(File) << 1;
    QTest::newRow("folders of that name in both") << int(Folder) << int(Folder) << 0;
}

void DocumentLookupTest::folderOfTheDocument()
{
    QFETCH(int, inStart);
    QFETCH(int, inData);
    QFETCH(int, expected);

    QTemporaryDir start;
    QTemporaryDir data;
    QVERIFY(start.isValid() && data.isValid());
    QVERIFY(place(start.path(), Holds(inStart)));
    QVERIFY(place(data.path(), Holds(inData)));

    const QStringList folders{start.path(), data.path()};
    QCOMPARE(documentFolder(QLatin1String(NAME), folders), folders.at(expected));
}

void DocumentLookupTest::emptyAndMissingFolders()
{
    QCOMPARE(documentFolder(QLatin1String(NAME), {}), QString());
    // A missing folder is passed over like one without the document.
    QTemporaryDir data;
    QVERIFY(data.isValid() && place(data.path(), File));
    QCOMPARE(documentFolder(QLatin1String(NAME),
                            {data.path() + QStringLiteral("/nowhere"), data.path()}),
             data.path());
}

QTEST_GUILESS_MAIN(DocumentLookupTest)
#include "test_documentlookup.moc"
