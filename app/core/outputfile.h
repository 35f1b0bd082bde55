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
// An OutputFile destroyed without a successful commit leaves nothing behind.
class OutputFile
{
public:
    explicit OutputFile(const QString &path);
    ~OutputFile();
    OutputFile(const OutputFile &) = delete;
    OutputFile &operator=(const OutputFile &) = delete;

    bool open();
    QIODevice *device() const;
    bool commit();
    // Why open() or commit() failed, in Spanish, naming the file.
    QString errorString() const;

private:
    struct State;
    std::unique_ptr<State> m_state;
};

// The whole content at once; false and the reason in `error` on failure.
bool writeOutputFile(const QString &path, const QByteArray &data, QString *error = nullptr);

} // namespace tovel
