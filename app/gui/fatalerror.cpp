#include "app/gui/fatalerror.h"

#include "app/core/outputfile.h"
#include "app/gui/programvalues.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMessageBox>

#include <cstdlib>

namespace tovel {

namespace {

FatalExit &fatalExit()
{
    static FatalExit exitFunction = [](int code) { std::exit(code); };
    return exitFunction;
}

bool showingError = false;

} // namespace

void setFatalExit(FatalExit exit)
{
    fatalExit() = std::move(exit);
}

bool appendErrorLog(const QString &directory, const QString &message)
{
    // The log is written again whole with its new entry, as every output
    // file is, so that a full disk never leaves it cut in the middle.
    const QString path = QDir(directory).filePath(QString::fromLatin1(ERROR_LOG_FILE));
    QByteArray entry;
    {
        QFile log(path);
        if (log.open(QIODevice::ReadOnly))
            entry = log.read(ERROR_LOG_LIMIT);
    }
    if (entry.isEmpty()) {
        entry += "<html><head><meta charset=\"utf-8\"><title>TOVEL - Errores</title></head>\n"
                 "<body>\n<h1>TOVEL - Registro de errores</h1>\n";
    }
    const QDateTime now = QDateTime::currentDateTime();
    entry += "<p><b>Fecha:</b> " + now.toString(QString::fromLatin1(DATE_FORMAT)).toUtf8()
             + " <b>Hora:</b> " + now.toString(QStringLiteral("HH:mm:ss")).toUtf8() + "<br>\n"
             + message.toHtmlEscaped().toUtf8() + "</p>\n";
    return writeOutputFile(path, entry);
}

void fatalError(const QString &message)
{
    // An error raised while the error box is open (a timer, a repaint) must
    // not stack a second box; the first one ends the program.
    if (!showingError) {
        showingError = true;
        appendErrorLog(QDir::currentPath(), message);
        if (qobject_cast<QApplication *>(QCoreApplication::instance())) {
            QMessageBox box(QMessageBox::Critical, QStringLiteral("Program Error"), message,
                            QMessageBox::Ok);
            // Messages quote names as given; show them as written, never as markup.
            box.setTextFormat(Qt::PlainText);
            box.exec();
        }
        showingError = false;
    }
    fatalExit()(1);
    // The exit function must not return; if a replacement does, stop anyway.
    std::abort();
}

} // namespace tovel
