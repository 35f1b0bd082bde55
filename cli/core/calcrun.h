#pragma once

#include <QByteArray>
#include <QStringList>

#include <functional>

namespace tovel {

// Where the calculator writes: standard output or standard error in the
// program, a buffer in tests. Returns false when the text could not be
// written.
using OutputSink = std::function<bool(const QByteArray &)>;

struct ReportContent;

// Writes a report to a PDF file, complete or not at all; false (with the
// reason) when the file cannot be written.
using ReportWriter =
    std::function<bool(const QString &path, const ReportContent &content, QString *error)>;

// One run of the command-line calculator over its arguments (without the
// program's name). Every input is read and checked before the first byte
// goes to `out`. Returns the exit code: 0 done, 2 a mistake in the input
// (one line on `err`, nothing on `out`), 1 a failure to write.
// `writeReport` serves --report.
int runCalc(const QStringList &arguments, const OutputSink &out, const OutputSink &err,
            const ReportWriter &writeReport = {});

} // namespace tovel
