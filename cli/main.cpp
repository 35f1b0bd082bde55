// tovel-calc: one calculation of TOVEL per run, on the command line.

#include "cli/core/calcrun.h"
#include "docs/pdf/documentcommand.h"

#include <QString>
#include <QStringList>

#include <cstdio>

namespace {

bool writeTo(std::FILE *stream, const QByteArray &text)
{
    return text.isEmpty()
           || std::fwrite(text.constData(), 1, static_cast<std::size_t>(text.size()), stream)
                  == static_cast<std::size_t>(text.size());
}

} // namespace

int main(int argc, char *argv[])
{
    // No QCoreApplication: nothing here needs an event loop, and the
    // arguments are read as they are, without Qt acting on any of them.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);

    const auto out = [](const QByteArray &text) { return writeTo(stdout, text); };
    const auto err = [](const QByteArray &text) {
        const bool written = writeTo(stderr, text);
        std::fflush(stderr);
        return written;
    };
    // The reference documents need fonts, hence Qt GUI; calculations do not.
    if (tovel::asksForDocuments(arguments)) {
        return tovel::runDocumentCommand(argc, argv, arguments,
                                         [&](const QString &text) { err(text.toLocal8Bit()); });
    }
    int code = tovel::runCalc(arguments, out, err);
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fputs("tovel-calc: cannot write the output\n", stderr);
        code = 1;
    }
    return code;
}
