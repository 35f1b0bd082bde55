#pragma once

#include <QString>

#include <functional>

namespace tovel {

// Ends the program after a run-time error: appends the message with date and
// time to "ErrorLog.Htm" in the current directory, shows it in a box titled
// "Program Error", and exits with a non-zero code. The box appears even when
// the log cannot be written.
[[noreturn]] void fatalError(const QString &message);

// Tests replace the final exit (which must not return) with one that throws.
using FatalExit = std::function<void(int exitCode)>;
void setFatalExit(FatalExit exit);

inline constexpr const char *ERROR_LOG_FILE = "ErrorLog.Htm";
// What is kept of an old log when an entry is added; the rest is dropped.
inline constexpr qint64 ERROR_LOG_LIMIT = 8 << 20;

// Appends one entry to the error log in `directory`; false when it could not
// be written.
bool appendErrorLog(const QString &directory, const QString &message);

} // namespace tovel
