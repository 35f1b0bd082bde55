#pragma once

#include <QString>

namespace tovel {

// A mistake in what the user gave (an argument, a file's line): reported as
// one line on standard error, exit code 2, nothing written.
struct UsageError
{
    QString message;
};

// A failure of the machine, such as a file that cannot be written: exit code 1.
struct SystemError
{
    QString message;
};

} // namespace tovel
