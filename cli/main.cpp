// tovel-calc: one calculation of TOVEL per run, on the command line.

#include "cli/core/calcrun.h"
#include "cli/core/reportmodule.h"
#include "cli/core/documentoptions.h"

#include <QFile>
#include <QFileInfo>
#include <QtGlobal>
#include <QString>
#include <QStringList>

#include <csignal>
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
    // No QCoreApplication for a calculation: nothing here needs an event
    // loop, and the arguments are read as they are, without Qt acting on any
    // of them.
    // Standard error carries the tool's own lines only, not Qt's notes (such
    // as the one about XDG_RUNTIME_DIR when the report module starts).
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    // A reader that has gone ("tovel-calc ... | head") makes a write fail
    // with EPIPE, reported as any output that cannot be written, rather than
    // ending the run by signal.
    std::signal(SIGPIPE, SIG_IGN);

    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);

    const auto out = [](const QByteArray &text) { return writeTo(stdout, text); };
    const auto err = [](const QByteArray &text) {
        const bool written = writeTo(stderr, text);
        std::fflush(stderr);
        return written;
    };
    // Reports are written by a module loaded only when one is asked for.
    const QString self = QFileInfo(QFile::decodeName("/proc/self/exe")).canonicalFilePath();
    const QString directory =
        QFileInfo(self.isEmpty() ? QFile::decodeName(argv[0]) : self).absolutePath();
    const bool help =
        arguments.contains(QLatin1String("--help")) || arguments.contains(QLatin1String("-h"));
    // The manual first: its module writes the other documents of the run too.
    if (!help && tovel::asksForManual(arguments)) {
        QString error;
        const auto run = reinterpret_cast<tovel::DocumentCommandFunction>(tovel::moduleFunction(
            directory, tovel::MANUAL_MODULE_NAME, tovel::MANUAL_COMMAND_SYMBOL, &error));
        if (!run) {
            err("tovel-calc: no se puede escribir el manual: " + error.toLocal8Bit() + '\n');
            return 1;
        }
        return run(argc, argv, arguments, [&](const QString &text) { err(text.toLocal8Bit()); });
    }
    if (!help && tovel::asksForDocuments(arguments)) {
        QString error;
        const auto run = reinterpret_cast<tovel::DocumentCommandFunction>(
            tovel::reportModuleFunction(directory, tovel::DOCUMENT_COMMAND_SYMBOL, &error));
        if (!run) {
            err("tovel-calc: no se pueden escribir los documentos: " + error.toLocal8Bit() + '\n');
            return 1;
        }
        return run(argc, argv, arguments, [&](const QString &text) { err(text.toLocal8Bit()); });
    }
    int code = tovel::runCalc(arguments, out, err, tovel::reportModuleWriter(directory));
    // A write that failed during the run has been reported already.
    if ((std::fflush(stdout) != 0 || std::ferror(stdout)) && code == 0) {
        std::fputs("tovel-calc: no se puede escribir la salida\n", stderr);
        code = 1;
    }
    return code;
}
