#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

namespace tovel {

// How much of an input the program reads before it gives up: the largest
// legal file is known, so anything longer is refused rather than read until
// memory runs out (/dev/zero, a mistaken device, a runaway generator).
struct InputLimits
{
    qint64 maxBytes;
    qint64 maxLineBytes;
    int idleSeconds;  // how long a pipe or FIFO may stay silent
    int totalSeconds; // how long a pipe or FIFO may take in all (a trickle is no answer either)
};

struct InputReading
{
    QByteArray bytes;
    QString problem; // empty when the whole input was read; else why not, in Spanish
    // The system's error number when opening or reading failed (ENOENT,
    // EISDIR ...); 0 when the input was read or went past a bound.
    int errorNumber = 0;
};

// Reads a whole input file within `limits`. A regular file is refused at once
// when larger than the limit. Anything else (a FIFO, a pipe, a device) is
// read as a stream up to the same bound; a FIFO is opened without waiting
// for a writer, and a stream that brings nothing for `idleSeconds`, or has
// not ended after `totalSeconds`, is given up rather than waited for forever.
InputReading readInputFile(const QString &path, const InputLimits &limits);

// Why text already in memory (a paste) goes past `limits`, counted in UTF-8
// bytes and said as readInputFile says it; empty when it fits. Cheap enough
// to run before any parsing: a 50 MB paste is refused at once.
QString textLimitProblem(QStringView text, const InputLimits &limits);

} // namespace tovel
