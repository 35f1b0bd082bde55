// The one bounded reader of outside files (paddock lists, batch files,
// plans): every kind of input ends in its content or a refusal within the
// bounds it is given, however the input behaves.

#include "app/core/inputfile.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>

#include <sys/stat.h>

using namespace tovel;

class TestInputFile : public QObject
{
    Q_OBJECT

private slots:
    void kinds_data();
    void kinds();
};

void TestInputFile::kinds_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("bytes"); // what is read when it is read whole
    QTest::addColumn<QString>("problem");  // "" when read whole
    QTest::addColumn<int>("errorNumber");
    QTest::newRow("a file") << "file" << QByteArray("16,1200,8\n") << "" << 0;
    QTest::newRow("a file past the bound")
        << "large file" << QByteArray() << "es demasiado grande (más de 1 MB)" << 0;
    QTest::newRow("a missing file") << "missing" << QByteArray() << "no existe" << ENOENT;
    QTest::newRow("a link loop") << "loop" << QByteArray() << "es un ciclo de enlaces simbólicos"
                                 << ELOOP;
    QTest::newRow("/dev/zero") << "zero" << QByteArray() << "es demasiado grande (más de 1 MB)"
                               << 0;
    QTest::newRow("a FIFO without a writer")
        << "silent fifo" << QByteArray() << "no llegó nada durante 2 segundos" << 0;
    QTest::newRow("a FIFO whose writer ends") << "short fifo" << QByteArray("abc") << "" << 0;
    // A byte now and then keeps the idle bound from ever running out: the
    // total bound ends it.
    QTest::newRow("a FIFO that trickles")
        << "trickling fifo" << QByteArray() << "no terminó de llegar en 4 segundos" << 0;
}

void TestInputFile::kinds()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, problem);
    QFETCH(int, errorNumber);
    const InputLimits limits{1 << 20, 1 << 20, 2, 4};
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("entrada"));
    QProcess writer;
    if (kind == QLatin1String("file") || kind == QLatin1String("large file")) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(kind == QLatin1String("file") ? bytes : QByteArray((1 << 20) + 1, '\n'));
    } else if (kind == QLatin1String("loop")) {
        QVERIFY(QFile::link(path, path));
    } else if (kind == QLatin1String("zero")) {
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
    } else if (kind.endsWith(QLatin1String("fifo"))) {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        if (kind == QLatin1String("short fifo")) {
            writer.start(QStringLiteral("sh"),
                         {QStringLiteral("-c"),
                          QStringLiteral("exec >\"$0\"; sleep 0.5; printf abc"), path});
        } else if (kind == QLatin1String("trickling fifo")) {
            writer.start(QStringLiteral("sh"),
                         {QStringLiteral("-c"),
                          QStringLiteral("exec >\"$0\"; while :; do printf a; sleep 0.5; done"),
                          path});
        }
    }
    QElapsedTimer clock;
    clock.start();
    const InputReading reading = readInputFile(path, limits);
    const qint64 elapsed = clock.elapsed();
    if (writer.state() != QProcess::NotRunning) {
        writer.kill();
        writer.waitForFinished();
    }
    QCOMPARE(reading.problem, problem);
    QCOMPARE(reading.errorNumber, errorNumber);
    QCOMPARE(reading.bytes, bytes);
    // Within the bounds given (4 s in all), with room for a loaded machine.
    QVERIFY2(elapsed < 20000, qPrintable(QString::number(elapsed)));
}

QTEST_GUILESS_MAIN(TestInputFile)
#include "test_inputfile.moc"
