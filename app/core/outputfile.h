#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <memory>

namespace tovel {

// Every file the program writes (reports, documents, preview pages, plans,
// exports) goes through OutputFile, so that a file is either written whole or
// left as it was.
//
//   OutputFile out(path);
//   if (!out.open()) -> out.errorString()
//   write into out.device() (a QPdfWriter may draw into it)
//   if (!out.commit()) -> out.errorString(); the old file is untouched
//
// What the path names decides how it is written:
// - a regular file or a new name: a hidden temporary file in the same folder
//   takes every byte, is flushed and synced, and then replaces the target by
//   rename. A replaced file keeps its mode (and, for root, its owner); a new
//   file gets the mode the umask leaves of 0666.
// - a symbolic link is followed, as editors do: the file it points to is
//   replaced and the link stays. A link to nothing is refused, so that no file
//   appears somewhere the user did not name.
// - a character device or a FIFO (/dev/null, /dev/stdout on a terminal or a
//   pipe) is written directly; it is never replaced. So is what a link under
//   /dev or /proc leads to (/dev/stdout sent to a file by the shell).
// - a folder, a missing folder, and a file that is marked read-only or the
//   user may not write are refused before anything is written.
// Every write is checked; the first failure sticks and makes commit() fail.
// An OutputFile destroyed without a successful commit, or a run ended by
// SIGINT or SIGTERM, leaves no temporary file behind.
class OutputFile
{
public:
    enum class Error {
        None,
        Folder,        // the path names a folder
        MissingFolder, // the folder the file would go in does not exist
        ReadOnly,      // a file marked read-only, or one the user may not write
        DanglingLink,  // a symbolic link to nothing
        Open,          // the target or its temporary file could not be created
        Write,         // a write, the flush or the sync failed (a full disk)
        Rename,        // the complete file could not take the target's name
    };

    // Durable: the file and its folder are synced before commit() returns.
    // Scratch: for files only this run reads back (the preview's pages):
    // every write is still checked, the sync is left out.
    enum class Sync { Durable, Scratch };

    explicit OutputFile(const QString &path, Sync sync = Sync::Durable);
    ~OutputFile();
    OutputFile(const OutputFile &) = delete;
    OutputFile &operator=(const OutputFile &) = delete;

    bool open();
    QIODevice *device() const;
    bool commit();
    // Why open() or commit() failed, in Spanish, naming the file.
    QString errorString() const;
    Error error() const;

    // The hidden temporary file in use while writing a regular file; empty
    // when none (before open(), after commit(), or writing a device directly).
    QString temporaryPath() const;

    // The step that makes a descriptor's data durable: fsync unless replaced.
    // Returns 0, or -1 with errno set. A durable commit calls it on the
    // complete temporary file before the rename and on the folder after it.
    // Replaced by tests to see which descriptors are synced, and to fail a
    // sync; nullptr restores fsync.
    using SyncStep = int (*)(int fd);
    static void setSyncStep(SyncStep step);

private:
    struct State;
    struct Target;
    bool resolve(Target &target);
    bool acceptable(const Target &target);
    bool openDirect(const Target &target);
    bool openTemporary(const Target &target);

    std::unique_ptr<State> m_state;
};

// The whole content at once; false and the reason in `error` on failure.
bool writeOutputFile(const QString &path, const QByteArray &data, QString *error = nullptr);

} // namespace tovel
