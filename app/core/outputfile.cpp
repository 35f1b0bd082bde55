#include "app/core/outputfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tovel {

namespace {

// Temporary files in use, for the signal handler: plain memory that the
// handler may read while the program is stopped anywhere.
struct TemporarySlot
{
    std::atomic<int> used{0};
    char path[PATH_MAX];
};
std::array<TemporarySlot, 32> temporaries;

extern "C" void removeTemporariesAndStop(int signalNumber)
{
    for (TemporarySlot &slot : temporaries) {
        if (slot.used.load() == 1)
            ::unlink(slot.path);
    }
    ::signal(signalNumber, SIG_DFL);
    ::raise(signalNumber);
}

// Installed where the program has not chosen its own handling of the signal.
void cleanUpOnSignals()
{
    for (const int signalNumber : {SIGINT, SIGTERM}) {
        struct sigaction current = {};
        if (::sigaction(signalNumber, nullptr, &current) != 0)
            continue;
        if (!(current.sa_flags & SA_SIGINFO) && current.sa_handler == SIG_DFL) {
            struct sigaction action = {};
            action.sa_handler = removeTemporariesAndStop;
            sigemptyset(&action.sa_mask);
            ::sigaction(signalNumber, &action, nullptr);
        }
    }
}

int registerTemporary(const QByteArray &path)
{
    if (path.size() >= PATH_MAX)
        return -1;
    for (std::size_t i = 0; i < temporaries.size(); ++i) {
        int expected = 0;
        // 2: taken, path not yet written; the handler only reads a slot at 1.
        if (temporaries[i].used.compare_exchange_strong(expected, 2)) {
            std::memcpy(temporaries[i].path, path.constData(), std::size_t(path.size()) + 1);
            temporaries[i].used.store(1);
            return static_cast<int>(i);
        }
    }
    return -1;
}

void unregisterTemporary(int slot)
{
    if (slot >= 0)
        temporaries[std::size_t(slot)].used.store(0);
}

std::atomic<OutputFile::SyncStep> syncStep{&::fsync};

int syncDescriptor(int fd)
{
    return syncStep.load()(fd);
}

mode_t processUmask()
{
    static const mode_t mask = [] {
        const mode_t m = ::umask(022);
        ::umask(m);
        return m;
    }();
    return mask;
}

QString reasonOf(int error)
{
    switch (error) {
    case ENOSPC:
        return QStringLiteral("el disco está lleno");
    case EDQUOT:
        return QStringLiteral("se agotó la cuota de disco");
    case EACCES:
    case EPERM:
        return QStringLiteral("permiso denegado");
    case EROFS:
        return QStringLiteral("el sistema de archivos es de solo lectura");
    case EIO:
        return QStringLiteral("error de entrada/salida");
    case ENXIO:
        return QStringLiteral("nadie lee del otro lado");
    case EPIPE:
        return QStringLiteral("el otro lado dejó de leer");
    case ENAMETOOLONG:
        return QStringLiteral("el nombre es demasiado largo");
    case EFBIG:
        return QStringLiteral("el archivo es demasiado grande");
    default:
        return QString::fromLocal8Bit(std::strerror(error));
    }
}

// Writes to a file descriptor through a buffer of its own. The first failure
// sticks: later writes are refused and the failure's errno is kept.
class DescriptorDevice : public QIODevice
{
public:
    explicit DescriptorDevice(int fd) : m_fd(fd) { m_buffer.reserve(bufferSize); }

    bool flushBuffer()
    {
        qsizetype done = 0;
        while (m_failure == 0 && done < m_buffer.size()) {
            const ssize_t n =
                ::write(m_fd, m_buffer.constData() + done, std::size_t(m_buffer.size() - done));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                m_failure = n < 0 ? errno : EIO;
            else
                done += n;
        }
        m_buffer.resize(0);
        return m_failure == 0;
    }
    int failure() const { return m_failure; }
    bool seek(qint64 position) override { return position == pos(); }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 size) override
    {
        if (m_failure != 0)
            return -1;
        m_buffer.append(data, qsizetype(size));
        if (m_buffer.size() >= bufferSize && !flushBuffer())
            return -1;
        return size;
    }

private:
    static constexpr qsizetype bufferSize = 1 << 16;
    int m_fd;
    int m_failure = 0;
    QByteArray m_buffer;
};

// /dev/stdout, /dev/fd/1, /proc/self/fd/1: links the system resolves itself,
// to a pipe or a terminal that has no name of its own, or to the file the
// shell opened. What they lead to is written directly, never replaced.
bool isDescriptorLink(const QString &absolute, const struct stat &linkStatus)
{
    return S_ISLNK(linkStatus.st_mode)
           && (absolute.startsWith(QLatin1String("/dev/"))
               || absolute.startsWith(QLatin1String("/proc/")));
}

// The temporary files this program writes beside a target: ".tovel-" and
// six characters of mkostemps, then ".part".
bool isTemporaryName(const char *name)
{
    const std::size_t length = std::strlen(name);
    return length == 18 && std::strncmp(name, ".tovel-", 7) == 0
           && std::strcmp(name + 13, ".part") == 0;
}

// Temporary files of ours that a killed run left in `folder` (SIGKILL and
// power loss run no clean-up): a writer holds a lock on its temporary file
// until it ends, so one nobody holds, untouched for a minute and owned by
// this user, is a leftover.
void removeStaleTemporaries(const QByteArray &folder)
{
    DIR *directory = ::opendir(folder.constData());
    if (!directory)
        return;
    const int folderFd = ::dirfd(directory);
    const time_t now = ::time(nullptr);
    while (const dirent *entry = ::readdir(directory)) {
        if (!isTemporaryName(entry->d_name))
            continue;
        const int fd =
            ::openat(folderFd, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat status = {};
        if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_uid == ::geteuid()
            && now - status.st_mtime >= 60 && ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            ::unlinkat(folderFd, entry->d_name, 0);
        }
        ::close(fd);
    }
    ::closedir(directory);
}

} // namespace

struct OutputFile::State
{
    QString path;   // as given, for messages
    QString target; // the file that is replaced or written
    QString temporary;
    int fd = -1;
    int slot = -1;
    bool direct = false;
    bool durable = true;
    std::unique_ptr<DescriptorDevice> device;
    Error error = Error::None;
    QString message;

    bool fail(Error kind, const QString &text)
    {
        error = kind;
        message = text;
        discard();
        return false;
    }
    void discard()
    {
        device.reset();
        if (fd >= 0)
            ::close(fd);
        fd = -1;
        if (!temporary.isEmpty())
            ::unlink(QFile::encodeName(temporary).constData());
        temporary.clear();
        unregisterTemporary(slot);
        slot = -1;
    }
    QString quoted() const
    {
        return QLatin1Char('"') + QDir::toNativeSeparators(path) + QLatin1Char('"');
    }
};

OutputFile::OutputFile(const QString &path, Sync sync) : m_state(std::make_unique<State>())
{
    m_state->path = path;
    m_state->durable = sync == Sync::Durable;
}

OutputFile::~OutputFile()
{
    m_state->discard();
}

// What a path names, once links are followed as the writer follows them.
struct OutputFile::Target
{
    QString path;            // the file that is replaced or written
    struct stat status = {}; // of that file, when it exists
    bool exists = false;
    bool descriptor = false; // reached through /dev or /proc: written directly
};

bool OutputFile::resolve(Target &t)
{
    State &s = *m_state;
    const QString absolute = QFileInfo(s.path).absoluteFilePath();
    const QByteArray encoded = QFile::encodeName(absolute);
    t.path = absolute;
    if (::lstat(encoded.constData(), &t.status) != 0) {
        if (errno == ENOENT)
            return true;
        // ENOTDIR: part of the folder is a file.
        return s.fail(
            errno == ENOTDIR ? Error::MissingFolder : Error::Open,
            errno == ENOTDIR
                ? QStringLiteral("no existe la carpeta de %1").arg(s.quoted())
                : QStringLiteral("no se puede escribir %1: %2").arg(s.quoted(), reasonOf(errno)));
    }
    t.exists = true;
    t.descriptor = isDescriptorLink(absolute, t.status);
    if (t.descriptor) {
        if (::stat(encoded.constData(), &t.status) != 0) {
            return s.fail(
                Error::Open,
                QStringLiteral("no se puede escribir %1: %2").arg(s.quoted(), reasonOf(errno)));
        }
    } else if (S_ISLNK(t.status.st_mode)) {
        char resolved[PATH_MAX];
        if (!::realpath(encoded.constData(), resolved) || ::stat(resolved, &t.status) != 0) {
            char link[PATH_MAX] = {};
            const ssize_t n = ::readlink(encoded.constData(), link, sizeof link - 1);
            return s.fail(Error::DanglingLink,
                          QStringLiteral("%1 es un enlace a \"%2\", que no existe")
                              .arg(s.quoted(), QFile::decodeName(QByteArray(link, n > 0 ? n : 0))));
        }
        t.path = QFile::decodeName(resolved);
    }
    return true;
}

// Refuses, before anything is written, what cannot or must not be written.
bool OutputFile::acceptable(const Target &t)
{
    State &s = *m_state;
    if (t.exists && S_ISDIR(t.status.st_mode)) {
        return s.fail(
            Error::Folder,
            QStringLiteral("%1 es una carpeta: indique un nombre de archivo").arg(s.quoted()));
    }
    if (!t.exists) {
        const QString folder = QFileInfo(t.path).absolutePath();
        struct stat folderStatus = {};
        if (::stat(QFile::encodeName(folder).constData(), &folderStatus) != 0
            || !S_ISDIR(folderStatus.st_mode)) {
            return s.fail(Error::MissingFolder, QStringLiteral("no existe la carpeta \"%1\"")
                                                    .arg(QDir::toNativeSeparators(folder)));
        }
    }
    if (t.exists && !s.direct && !S_ISREG(t.status.st_mode)) {
        return s.fail(Error::Open,
                      QStringLiteral("%1 no es un archivo común ni un dispositivo de caracteres")
                          .arg(s.quoted()));
    }
    if (t.exists && S_ISREG(t.status.st_mode)
        && (!(t.status.st_mode & S_IWUSR)
            || ::access(QFile::encodeName(t.path).constData(), W_OK) != 0)) {
        // Even root leaves a file marked read-only as it is.
        return s.fail(Error::ReadOnly,
                      QStringLiteral("%1 es de solo lectura o no tiene permiso para escribirlo")
                          .arg(s.quoted()));
    }
    return true;
}

// A device, a FIFO or what a descriptor link leads to: written in place.
bool OutputFile::openDirect(const Target &t)
{
    State &s = *m_state;
    // Non-blocking open: a FIFO without a reader fails at once (ENXIO)
    // instead of waiting for one forever.
    int flags = O_WRONLY | O_NOCTTY | O_CLOEXEC | O_NONBLOCK;
    if (S_ISREG(t.status.st_mode))
        flags |= O_APPEND; // standard output sent to a file by the shell
    s.fd = ::open(QFile::encodeName(t.path).constData(), flags);
    if (s.fd < 0)
        return s.fail(
            Error::Open,
            QStringLiteral("no se puede escribir %1: %2").arg(s.quoted(), reasonOf(errno)));
    ::fcntl(s.fd, F_SETFL, ::fcntl(s.fd, F_GETFL) & ~O_NONBLOCK);
    return true;
}

// A regular file: a hidden temporary file beside it takes the bytes.
bool OutputFile::openTemporary(const Target &t)
{
    State &s = *m_state;
    const QString folder = QFileInfo(t.path).absolutePath();
    removeStaleTemporaries(QFile::encodeName(folder));
    QByteArray pattern = QFile::encodeName(folder) + "/.tovel-XXXXXX.part";
    s.fd = ::mkostemps(pattern.data(), 5, O_CLOEXEC);
    // Held until this run ends, so that another run never takes this file
    // for a leftover while it is being written.
    if (s.fd >= 0)
        ::flock(s.fd, LOCK_EX | LOCK_NB);
    if (s.fd < 0) {
        const int e = errno;
        return s.fail(e == EACCES || e == EPERM || e == EROFS ? Error::ReadOnly : Error::Open,
                      QStringLiteral("no se puede crear un archivo en la carpeta \"%1\": %2")
                          .arg(QDir::toNativeSeparators(folder), reasonOf(e)));
    }
    s.temporary = QFile::decodeName(pattern);
    s.slot = registerTemporary(pattern);
    if (t.exists) {
        ::fchmod(s.fd, t.status.st_mode & 07777);
        if (::geteuid() == 0)
            (void)::fchown(s.fd, t.status.st_uid, t.status.st_gid);
    } else {
        ::fchmod(s.fd, 0666 & ~processUmask());
    }
    return true;
}

bool OutputFile::open()
{
    State &s = *m_state;
    s.discard();
    s.error = Error::None;
    s.message.clear();
    if (s.path.isEmpty())
        return s.fail(Error::Open, QStringLiteral("no se indicó el nombre del archivo"));

    Target t;
    if (!resolve(t))
        return false;
    s.target = t.path;
    s.direct =
        t.exists && (S_ISCHR(t.status.st_mode) || S_ISFIFO(t.status.st_mode) || t.descriptor);
    if (!acceptable(t))
        return false;
    cleanUpOnSignals();
    if (!(s.direct ? openDirect(t) : openTemporary(t)))
        return false;
    s.device = std::make_unique<DescriptorDevice>(s.fd);
    s.device->open(QIODevice::WriteOnly);
    return true;
}

QIODevice *OutputFile::device() const
{
    return m_state->device.get();
}

bool OutputFile::commit()
{
    State &s = *m_state;
    if (!s.device)
        return s.error != Error::None
                   ? false
                   : s.fail(Error::Open, QStringLiteral("%1 no está abierto").arg(s.quoted()));
    int failure = s.device->flushBuffer() ? 0 : s.device->failure();
    if (failure == 0 && !s.direct && s.durable && syncDescriptor(s.fd) != 0)
        failure = errno;
    s.device.reset();
    const int fd = s.fd;
    s.fd = -1;
    if (::close(fd) != 0 && failure == 0 && errno != EINTR)
        failure = errno;
    if (failure != 0)
        return s.fail(
            Error::Write,
            QStringLiteral("no se pudo escribir %1: %2").arg(s.quoted(), reasonOf(failure)));
    if (s.direct)
        return true;

    const QByteArray temporary = QFile::encodeName(s.temporary);
    if (::rename(temporary.constData(), QFile::encodeName(s.target).constData()) != 0) {
        return s.fail(
            Error::Rename,
            QStringLiteral("no se pudo dar su nombre a %1: %2").arg(s.quoted(), reasonOf(errno)));
    }
    s.temporary.clear();
    unregisterTemporary(s.slot);
    s.slot = -1;
    if (!s.durable)
        return true;
    // The new name is durable once the folder is synced; a failure here
    // leaves a complete file either way.
    const int folder = ::open(QFile::encodeName(QFileInfo(s.target).absolutePath()).constData(),
                              O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        syncDescriptor(folder);
        ::close(folder);
    }
    return true;
}

QString OutputFile::errorString() const
{
    return m_state->message;
}

OutputFile::Error OutputFile::error() const
{
    return m_state->error;
}

QString OutputFile::temporaryPath() const
{
    return m_state->temporary;
}

void OutputFile::setSyncStep(SyncStep step)
{
    syncStep.store(step ? step : &::fsync);
}

bool writeOutputFile(const QString &path, const QByteArray &data, QString *error)
{
    OutputFile out(path);
    if (!out.open()) {
        if (error)
            *error = out.errorString();
        return false;
    }
    out.device()->write(data); // a failed write makes commit() fail with its reason
    if (!out.commit()) {
        if (error)
            *error = out.errorString();
        return false;
    }
    return true;
}

} // namespace tovel
