// The part of tovel-calc that writes reports and the reference documents. It needs Qt's GUI module
// for fonts, which takes longer to load than a whole calculation, so tovel-calc loads it only when
// a report is asked for.

#include "cli/core/reportmodule.h"
#include "docwriter/pdf/documentcommand.h"
#include "report/pdf/reportpdf.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryFile>

#include <cstdio>
#include <memory>

namespace {

// Fonts need a GUI application: on the offscreen platform unless one is
// chosen, so no display is needed.
void ensureGuiApplication()
{
    if (QCoreApplication::instance())
        return;
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "tovel-calc";
    static char *argv[] = {name, nullptr};
    static std::unique_ptr<QGuiApplication> app(new QGuiApplication(argc, argv));
}

} // namespace

// The report goes to a temporary file beside the target and takes its name
// only once it is complete, so a failed run leaves no half-written report.
extern "C" Q_DECL_EXPORT bool tovelWriteReport(const QString &path,
                                               const tovel::ReportContent &content, QString *error)
{
    ensureGuiApplication();
    const QFileInfo target(path);
    QTemporaryFile part(target.absoluteDir().filePath(QStringLiteral(".tovel-report-XXXXXX.pdf")));
    if (!part.open()) {
        *error = part.errorString();
        return false;
    }
    part.close();
    if (!tovel::writeReportPdf(part.fileName(), content)) {
        *error = QStringLiteral("no se pudo escribir el PDF");
        return false;
    }
    if (std::rename(QFile::encodeName(part.fileName()).constData(),
                    QFile::encodeName(target.absoluteFilePath()).constData())
        != 0) {
        *error = QStringLiteral("no se pudo dar su nombre al archivo");
        return false;
    }
    part.setAutoRemove(false);
    return true;
}

extern "C" Q_DECL_EXPORT int
tovelRunDocumentCommand(int &argc, char **argv, const QStringList &arguments,
                        const std::function<void(const QString &)> &err)
{
    return tovel::runDocumentCommand(argc, argv, arguments, err);
}
