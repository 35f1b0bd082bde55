// The one way the program writes a file, against every kind of target a user
// may name: real files, links, device nodes and a real full disk.

#include "app/core/outputfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <climits>
#include <csignal>
#include <ctime>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace tovel;

namespace {

const QByteArray oldBytes("los datos de antes\n");

bool isRoot()
{
    return ::geteuid() == 0;
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

bool makeFile(const QString &path, const QByteArray &bytes, mode_t mode)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return false;
    file.close();
    return ::chmod(QFile::encodeName(path).constData(), mode) == 0;
}

mode_t modeOf(const QString &path)
{
    struct stat status = {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode : 0;
}

bool run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit
           && process.exitCode() == 0;
}

// What the sync step saw: each descriptor synced, and for a file whether the
// target's name already led to it at that moment.
struct SyncSeen
{
    bool folder = false;
    ino_t inode = 0;
    bool targetWasIt = false;
};
std::vector<SyncSeen> syncsSeen;
QByteArray syncTarget;
bool syncFails = false;

int recordingSync(int fd)
{
    struct stat synced = {};
    struct stat target = {};
    SyncSeen seen;
    if (::fstat(fd, &synced) == 0) {
        seen.folder = S_ISDIR(synced.st_mode);
        seen.inode = synced.st_ino;
        seen.targetWasIt =
            ::stat(syncTarget.constData(), &target) == 0 && target.st_ino == synced.st_ino;
    }
    syncsSeen.push_back(seen);
    if (syncFails) {
        errno = EIO;
        return -1;
    }
    return ::fsync(fd);
}

ino_t inodeOf(const QString &path)
{
    struct stat status = {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_ino : 0;
}

} // namespace

class TestOutputFile : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void targets_data();
    void targets();
    void unfinishedFileLeavesNothing();
    void leftoversOfAKilledRunGo_data();
    void leftoversOfAKilledRunGo();
    void descriptorLinks_data();
    void descriptorLinks();
    void signalRemovesTemporaryFile_data();
    void signalRemovesTemporaryFile();
    void failedRenameLeavesNothing();
    void commitSyncsFileAndFolder_data();
    void commitSyncsFileAndFolder();

private:
    QString prepare(const QString &kind);
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_mount;
};

void TestOutputFile::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestOutputFile::cleanup()
{
    OutputFile::setSyncStep(nullptr);
    syncsSeen.clear();
    syncFails = false;
    if (!m_mount.isEmpty())
        run(QStringLiteral("umount"), {m_mount});
    m_mount.clear();
    m_dir.reset();
}

// Sets up one kind of target in the test's folder and returns the path to
// write. An existing file there holds oldBytes.
QString TestOutputFile::prepare(const QString &kind)
{
    const QDir dir(m_dir->path());
    const QString target = dir.filePath(QStringLiteral("informe.pdf"));
    const QByteArray encoded = QFile::encodeName(target);
    if (kind == QLatin1String("regular file"))
        return makeFile(target, oldBytes, 0640) ? target : QString();
    if (kind == QLatin1String("new path"))
        return target;
    if (kind == QLatin1String("read-only file"))
        return makeFile(target, oldBytes, 0444) ? target : QString();
    if (kind == QLatin1String("folder"))
        return dir.mkdir(QStringLiteral("informe.pdf")) ? target : QString();
    if (kind == QLatin1String("missing folder"))
        return dir.filePath(QStringLiteral("falta/informe.pdf"));
    if (kind == QLatin1String("symlink") || kind == QLatin1String("dangling symlink")) {
        if (!dir.mkdir(QStringLiteral("otra")))
            return {};
        if (kind == QLatin1String("symlink")
            && !makeFile(dir.filePath(QStringLiteral("otra/victima.txt")), oldBytes, 0600))
            return {};
        return ::symlink("otra/victima.txt", encoded.constData()) == 0 ? target : QString();
    }
    if (kind == QLatin1String("fifo without reader"))
        return ::mkfifo(encoded.constData(), 0600) == 0 ? target : QString();
    if (kind == QLatin1String("character device (full)"))
        return ::mknod(encoded.constData(), S_IFCHR | 0666, makedev(1, 7)) == 0 ? target
                                                                                : QString();
    if (kind == QLatin1String("character device (null)"))
        return ::mknod(encoded.constData(), S_IFCHR | 0666, makedev(1, 3)) == 0 ? target
                                                                                : QString();
    if (kind == QLatin1String("full disk")) {
        // A real 200 KB disk holding the old file and 90 KB of other data.
        const QString mount = dir.filePath(QStringLiteral("disco"));
        if (!dir.mkdir(QStringLiteral("disco"))
            || !run(QStringLiteral("mount"),
                    {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                     QStringLiteral("size=200k"), QStringLiteral("tmpfs"), mount}))
            return {};
        m_mount = mount;
        const QString onDisk = mount + QStringLiteral("/informe.pdf");
        if (!makeFile(onDisk, oldBytes, 0644)
            || !makeFile(mount + QStringLiteral("/otros"), QByteArray(90 * 1024, 'x'), 0644))
            return {};
        return onDisk;
    }
    return {};
}

void TestOutputFile::targets_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("rootOnly");
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("written");   // where the new bytes must be; "" none
    QTest::addColumn<QString>("untouched"); // a file that must still hold oldBytes
    QTest::addColumn<int>("mode");          // of the written file; -1 not checked
    QTest::addColumn<bool>("scratch");      // written without a sync

    const mode_t mask = [] {
        const mode_t m = ::umask(022);
        ::umask(m);
        return m;
    }();
    using E = OutputFile::Error;
    QTest::newRow("regular file keeps its mode") << "regular file" << false << int(E::None) << ""
                                                 << "informe.pdf"
                                                 << "" << 0640 << false;
    QTest::newRow("new path gets the umask's mode") << "new path" << false << int(E::None) << ""
                                                    << "informe.pdf"
                                                    << "" << int(0666 & ~mask) << false;
    // The read-only mark is honoured even by root.
    QTest::newRow("read-only file")
        << "read-only file" << false << int(E::ReadOnly) << "\"{path}\" es de solo lectura"
        << ""
        << "informe.pdf" << -1 << false;
    QTest::newRow("folder") << "folder" << false << int(E::Folder) << "\"{path}\" es una carpeta"
                            << ""
                            << "" << -1 << false;
    QTest::newRow("missing folder") << "missing folder" << false << int(E::MissingFolder)
                                    << "no existe la carpeta \"{folder}/falta\""
                                    << ""
                                    << "" << -1 << false;
    // Written through to the file it points to, as editors do.
    QTest::newRow("symlink") << "symlink" << false << int(E::None) << ""
                             << "otra/victima.txt"
                             << "" << 0600 << false;
    QTest::newRow("dangling symlink")
        << "dangling symlink" << false << int(E::DanglingLink)
        << "\"{path}\" es un enlace a \"otra/victima.txt\", que no existe"
        << ""
        << "" << -1 << false;
    QTest::newRow("fifo without reader")
        << "fifo without reader" << false << int(E::Open) << "nadie lee del otro lado"
        << ""
        << "" << -1 << false;
    QTest::newRow("character device /dev/full")
        << "character device (full)" << true << int(E::Write)
        << "no se pudo escribir \"{path}\": el disco está lleno"
        << ""
        << "" << -1 << false;
    QTest::newRow("character device /dev/null")
        << "character device (null)" << true << int(E::None) << ""
        << ""
        << "" << -1 << false;
    QTest::newRow("full disk") << "full disk" << true << int(E::Write)
                               << "no se pudo escribir \"{path}\": el disco está lleno"
                               << ""
                               << "disco/informe.pdf" << -1 << false;
    // Files only read back by the run (preview pages) skip the sync, not the checks.
    QTest::newRow("full disk, scratch file")
        << "full disk" << true << int(E::Write)
        << "no se pudo escribir \"{path}\": el disco está lleno"
        << ""
        << "disco/informe.pdf" << -1 << true;
    QTest::newRow("new path, scratch file") << "new path" << false << int(E::None) << ""
                                            << "informe.pdf"
                                            << "" << int(0666 & ~mask) << true;
}

void TestOutputFile::targets()
{
    QFETCH(QString, kind);
    QFETCH(bool, rootOnly);
    QFETCH(int, error);
    QFETCH(QString, message);
    QFETCH(QString, written);
    QFETCH(QString, untouched);
    QFETCH(int, mode);
    QFETCH(bool, scratch);
    if (rootOnly && !isRoot())
        QSKIP("device nodes and a small disk of our own need root");

    const QString path = prepare(kind);
    QVERIFY2(!path.isEmpty(), qPrintable(kind));
    const QDir dir(m_dir->path());
    const mode_t typeBefore = modeOf(path) & S_IFMT;
    const QByteArray newBytes = QByteArray(300 * 1024, 'n') + "fin\n";

    OutputFile out(path, scratch ? OutputFile::Sync::Scratch : OutputFile::Sync::Durable);
    bool ok = out.open();
    if (ok) {
        QVERIFY(out.device()->isWritable());
        for (qsizetype done = 0; done < newBytes.size(); done += 1000)
            out.device()->write(newBytes.mid(done, 1000));
        ok = out.commit();
    }
    QCOMPARE(int(out.error()), error);
    QCOMPARE(ok, error == int(OutputFile::Error::None));
    if (!ok) {
        const QString expected = QString(message)
                                     .replace(QLatin1String("{path}"), path)
                                     .replace(QLatin1String("{folder}"), m_dir->path());
        QVERIFY2(out.errorString().contains(expected),
                 qPrintable(out.errorString() + QStringLiteral(" <> ") + expected));
    }
    QVERIFY(out.temporaryPath().isEmpty());

    if (!written.isEmpty()) {
        QCOMPARE(contents(dir.filePath(written)), newBytes);
        QCOMPARE(int(modeOf(dir.filePath(written)) & 07777), mode);
    }
    if (!untouched.isEmpty())
        QCOMPARE(contents(dir.filePath(untouched)), oldBytes);
    // What the path was, it still is: a link stays a link, a device a device.
    if (typeBefore != 0)
        QCOMPARE(modeOf(path) & S_IFMT, typeBefore);
    if (kind == QLatin1String("dangling symlink"))
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("otra/victima.txt"))));
    // No temporary file is left anywhere it could have been made.
    for (const QString &folder : {dir.path(), dir.filePath(QStringLiteral("otra")),
                                  dir.filePath(QStringLiteral("disco"))}) {
        const QStringList left =
            QDir(folder).entryList({QStringLiteral(".tovel-*")}, QDir::Files | QDir::Hidden);
        QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char(' '))));
    }
}

// Destroyed before commit(): the old file stays and nothing else appears.
void TestOutputFile::unfinishedFileLeavesNothing()
{
    const QString path = m_dir->filePath(QStringLiteral("plan.txt"));
    QVERIFY(makeFile(path, oldBytes, 0644));
    {
        OutputFile out(path);
        QVERIFY(out.open());
        QVERIFY(QFileInfo::exists(out.temporaryPath()));
        out.device()->write(QByteArray(200000, 'x'));
    }
    QCOMPARE(contents(path), oldBytes);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("plan.txt")});

    QString error;
    QVERIFY(writeOutputFile(path, "nuevo", &error));
    QCOMPARE(contents(path), QByteArray("nuevo"));
    QVERIFY(!writeOutputFile(m_dir->path(), "nuevo", &error));
    QVERIFY2(error.contains(QLatin1String("es una carpeta")), qPrintable(error));
}

// SIGKILL and power loss run no clean-up: the next write into the same
// folder removes the temporary files a killed run left, and only those.
void TestOutputFile::leftoversOfAKilledRunGo_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("old"); // last written two minutes ago
    QTest::addColumn<bool>("removed");
    QTest::newRow("killed run, two minutes ago") << "killed" << true << true;
    QTest::newRow("killed run, just now") << "killed" << false << false;
    QTest::newRow("a write still under way") << "writing" << true << false;
    QTest::newRow("another program's file") << "other" << true << false;
}

void TestOutputFile::leftoversOfAKilledRunGo()
{
    QFETCH(QString, kind);
    QFETCH(bool, old);
    QFETCH(bool, removed);
    QString leftover;
    std::unique_ptr<OutputFile> writing;
    if (kind == QLatin1String("killed")) {
        // A save killed half way, in a process of its own.
        int pipeFds[2];
        QCOMPARE(::pipe(pipeFds), 0);
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            OutputFile out(m_dir->filePath(QStringLiteral("plan.tovel")));
            if (out.open()) {
                out.device()->write(QByteArray(100000, 'x'));
                const QByteArray name = QFile::encodeName(out.temporaryPath());
                (void)::write(pipeFds[1], name.constData(), name.size());
            }
            ::close(pipeFds[1]);
            ::kill(::getpid(), SIGKILL);
        }
        ::close(pipeFds[1]);
        char name[PATH_MAX] = {};
        const ssize_t n = ::read(pipeFds[0], name, sizeof name - 1);
        ::close(pipeFds[0]);
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        QVERIFY(n > 0);
        leftover = QFile::decodeName(QByteArray(name, n));
    } else if (kind == QLatin1String("writing")) {
        writing = std::make_unique<OutputFile>(m_dir->filePath(QStringLiteral("otro.tovel")));
        QVERIFY(writing->open());
        leftover = writing->temporaryPath();
    } else {
        leftover = m_dir->filePath(QStringLiteral(".tovel-x.part"));
        QVERIFY(makeFile(leftover, oldBytes, 0644));
    }
    QVERIFY(QFileInfo::exists(leftover));
    if (old) {
        const timespec times[2] = {{::time(nullptr) - 120, 0}, {::time(nullptr) - 120, 0}};
        QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(leftover).constData(), times, 0), 0);
    }

    QString error;
    QVERIFY2(writeOutputFile(m_dir->filePath(QStringLiteral("plan.tovel")), "nuevo", &error),
             qPrintable(error));
    QCOMPARE(QFileInfo::exists(leftover), !removed);
    QCOMPARE(contents(m_dir->filePath(QStringLiteral("plan.tovel"))), QByteArray("nuevo"));
    if (writing)
        QVERIFY(writing->commit());
}

void TestOutputFile::descriptorLinks_data()
{
    QTest::addColumn<bool>("toFile");
    QTest::newRow("a pipe") << false;
    QTest::newRow("a file the shell opened") << true;
}

// /proc/self/fd/N (and /dev/stdout, a link to it) leads to what the
// descriptor is: written there directly, never replaced by another file.
void TestOutputFile::descriptorLinks()
{
    QFETCH(bool, toFile);
    int fds[2] = {-1, -1};
    const QString file = m_dir->filePath(QStringLiteral("salida.txt"));
    if (toFile) {
        QVERIFY(makeFile(file, QByteArray(), 0644));
        fds[1] = ::open(QFile::encodeName(file).constData(), O_WRONLY);
        QVERIFY(fds[1] >= 0);
    } else {
        QCOMPARE(::pipe(fds), 0);
    }
    struct stat before = {};
    QCOMPARE(::fstat(fds[1], &before), 0);

    QString error;
    QVERIFY2(writeOutputFile(QStringLiteral("/proc/self/fd/%1").arg(fds[1]), "hola\n", &error),
             qPrintable(error));
    ::close(fds[1]);
    if (toFile) {
        QCOMPARE(contents(file), QByteArray("hola\n"));
        struct stat after = {};
        QCOMPARE(::stat(QFile::encodeName(file).constData(), &after), 0);
        QCOMPARE(after.st_ino, before.st_ino); // the same file, not a new one
    } else {
        char buffer[16] = {};
        QCOMPARE(::read(fds[0], buffer, sizeof buffer), ssize_t(5));
        QCOMPARE(QByteArray(buffer), QByteArray("hola\n"));
        ::close(fds[0]);
    }
}

void TestOutputFile::signalRemovesTemporaryFile_data()
{
    QTest::addColumn<int>("signalNumber");
    QTest::newRow("SIGINT") << int(SIGINT);
    QTest::newRow("SIGTERM") << int(SIGTERM);
}

// A run stopped halfway by a signal leaves its temporary file nowhere.
void TestOutputFile::signalRemovesTemporaryFile()
{
    QFETCH(int, signalNumber);
    const QString path = m_dir->filePath(QStringLiteral("informe.pdf"));
    int ready[2];
    QCOMPARE(::pipe(ready), 0);
    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        // As in a program that leaves the signals to their default action.
        ::signal(signalNumber, SIG_DFL);
        OutputFile out(path);
        if (!out.open())
            ::_exit(3);
        out.device()->write(QByteArray(100000, 'x'));
        const char byte = QFileInfo::exists(out.temporaryPath()) ? 'y' : 'n';
        if (::write(ready[1], &byte, 1) != 1)
            ::_exit(4);
        ::pause();
        ::_exit(5);
    }
    ::close(ready[1]);
    char byte = 0;
    QCOMPARE(::read(ready[0], &byte, 1), ssize_t(1));
    ::close(ready[0]);
    QCOMPARE(byte, 'y'); // the temporary file was there
    QCOMPARE(::kill(child, signalNumber), 0);
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY(WIFSIGNALED(status));
    QCOMPARE(WTERMSIG(status), signalNumber);
    QVERIFY(QDir(m_dir->path())
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
                .isEmpty());
}

// The complete file cannot take the target's name (a folder took it while
// the file was written): commit() says so, and neither the temporary file
// nor anything else of the write is left.
void TestOutputFile::failedRenameLeavesNothing()
{
    const QDir dir(m_dir->path());
    const QString path = dir.filePath(QStringLiteral("informe.pdf"));
    OutputFile out(path);
    QVERIFY(out.open());
    const QString temporary = out.temporaryPath();
    QVERIFY(QFileInfo::exists(temporary));
    out.device()->write(QByteArray(100000, 'x'));
    QVERIFY(dir.mkdir(QStringLiteral("informe.pdf")));
    QVERIFY(makeFile(dir.filePath(QStringLiteral("informe.pdf/dentro.txt")), oldBytes, 0644));

    QVERIFY(!out.commit());
    QCOMPARE(out.error(), OutputFile::Error::Rename);
    QVERIFY2(
        out.errorString().contains(QStringLiteral("no se pudo dar su nombre a \"%1\"").arg(path)),
        qPrintable(out.errorString()));
    QVERIFY(out.temporaryPath().isEmpty());
    QVERIFY(!QFileInfo::exists(temporary));
    QCOMPARE(dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("informe.pdf")});
    QCOMPARE(contents(dir.filePath(QStringLiteral("informe.pdf/dentro.txt"))), oldBytes);
}

void TestOutputFile::commitSyncsFileAndFolder_data()
{
    QTest::addColumn<QString>("target"); // "" for a file in the test's folder
    QTest::addColumn<bool>("scratch");
    QTest::addColumn<bool>("syncFails");
    QTest::addColumn<bool>("committed");
    QTest::addColumn<int>("syncs"); // 2: the file, then its folder

    QTest::newRow("durable file") << "" << false << false << true << 2;
    QTest::newRow("scratch file") << "" << true << false << true << 0;
    // Written in place, never renamed: nothing to make durable.
    QTest::newRow("character device") << "/dev/null" << false << false << true << 0;
    // A failed sync is a failed write: the old file stays.
    QTest::newRow("sync fails") << "" << false << true << false << 1;
}

// Durable means synced: the complete file before it takes the target's name,
// the folder after, so that neither a half file nor the old name survives a
// power loss.
void TestOutputFile::commitSyncsFileAndFolder()
{
    QFETCH(QString, target);
    QFETCH(bool, scratch);
    QFETCH(bool, syncFails);
    QFETCH(bool, committed);
    QFETCH(int, syncs);

    const QString path = target.isEmpty() ? m_dir->filePath(QStringLiteral("plan.tovel")) : target;
    if (target.isEmpty())
        QVERIFY(makeFile(path, oldBytes, 0644));
    syncTarget = QFile::encodeName(path);
    ::syncFails = syncFails;
    OutputFile::setSyncStep(&recordingSync);

    OutputFile out(path, scratch ? OutputFile::Sync::Scratch : OutputFile::Sync::Durable);
    QVERIFY(out.open());
    const ino_t temporary = target.isEmpty() ? inodeOf(out.temporaryPath()) : 0;
    out.device()->write("nuevo\n");
    QCOMPARE(out.commit(), committed);

    QCOMPARE(int(syncsSeen.size()), syncs);
    if (syncs >= 1) {
        // The file written, while the target still named the old one.
        QVERIFY(!syncsSeen[0].folder);
        QCOMPARE(syncsSeen[0].inode, temporary);
        QVERIFY(!syncsSeen[0].targetWasIt);
    }
    if (syncs >= 2) {
        // Its folder, once the target names the new file.
        QVERIFY(syncsSeen[1].folder);
        QCOMPARE(syncsSeen[1].inode, inodeOf(m_dir->path()));
        QCOMPARE(inodeOf(path), temporary);
    }
    if (target.isEmpty()) {
        QCOMPARE(contents(path), committed ? QByteArray("nuevo\n") : oldBytes);
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("plan.tovel")});
    }
    if (!committed) {
        QCOMPARE(out.error(), OutputFile::Error::Write);
        QVERIFY2(out.errorString().contains(QLatin1String("error de entrada/salida")),
                 qPrintable(out.errorString()));
    }
}

QTEST_GUILESS_MAIN(TestOutputFile)
#include "test_outputfile.moc"
