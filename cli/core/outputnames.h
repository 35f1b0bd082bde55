#pragma once

#include <QString>

namespace tovel {

// For names typed on a command line: why `name` looks like a slip rather than
// a file's name (an input assignment "PV=550" or an option "--x" swallowed as
// the value of an output option), or an empty string when it looks fine.
QString suspiciousOutputName(const QString &name);

// Whether two names stand for the same file (through links, "./", "..").
bool sameFile(const QString &a, const QString &b);

} // namespace tovel
