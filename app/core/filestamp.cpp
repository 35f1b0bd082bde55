#include "app/core/filestamp.h"

#include <QCryptographicHash>
#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tovel {

FileStamp fileStamp(const QString &path)
{
    FileStamp stamp;
    // Not blocking: a FIFO named as a plan must not hold the window.
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return stamp;
    struct stat status = {};
    if (::fstat(fd, &status) != 0) {
        ::close(fd);
        return stamp;
    }
    stamp.exists = true;
    stamp.size = status.st_size;
    stamp.modified = qint64(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec;
    // A file far larger than anything the program writes is not read through
    // for a hash: without one it never counts as the same content.
    constexpr qint64 largestHashed = qint64(256) << 20;
    if (S_ISREG(status.st_mode) && status.st_size <= largestHashed) {
        QCryptographicHash hash(QCryptographicHash::Sha256);
        char chunk[65536];
        ssize_t n;
        while ((n = ::read(fd, chunk, sizeof chunk)) > 0)
            hash.addData(QByteArrayView(chunk, n));
        stamp.hash = hash.result();
    }
    ::close(fd);
    return stamp;
}

FileStamp contentStamp(const QByteArray &data)
{
    FileStamp stamp;
    stamp.exists = true;
    stamp.size = data.size();
    stamp.hash = QCryptographicHash::hash(data, QCryptographicHash::Sha256);
    return stamp;
}

} // namespace tovel
