// The part of tovel-calc that writes reports and the reference documents. It needs Qt's GUI module
// for fonts, which takes longer to load than a whole calculation, so tovel-calc loads it only when
// a report is asked for.

#include "cli/core/reportmodule.h"
#include "docwriter/pdf/documentcommand.h"
#include "report/pdf/reportpdf.h"

#include <QDateTime>
#include <QGuiApplication>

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

// The report is written whole or not at all, as every output file is.
extern "C" Q_DECL_EXPORT bool tovelWriteReport(const QString &path,
                                               const tovel::ReportContent &content, QString *error)
{
    ensureGuiApplication();
    return tovel::writeReportPdf(path, content, QDateTime::currentDateTime(), error);
}

extern "C" Q_DECL_EXPORT int
tovelRunDocumentCommand(int &argc, char **argv, const QStringList &arguments,
                        const std::function<void(const QString &)> &err)
{
    return tovel::runDocumentCommand(argc, argv, arguments, err);
}
