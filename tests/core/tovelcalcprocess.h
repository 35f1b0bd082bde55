#pragma once

// tovel-calc run as a user runs it, for the tests of the command line. The
// test defines TOVEL_CALC as the path of the built executable.

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#ifndef TOVEL_CALC
#error "TOVEL_CALC must name the tovel-calc executable"
#endif

struct CalcRun
{
    int code = -1; // -1 when it did not end by itself within 30 s
    QByteArray out;
    QByteArray err;
};

// Standard output goes to `outputFile` instead when one is named.
inline CalcRun
runCalc(const QStringList &arguments, const QString &outputFile = QString(),
        const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    if (!outputFile.isEmpty())
        process.setStandardOutputFile(outputFile);
    process.start(QStringLiteral(TOVEL_CALC), arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit)
        return {};
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}
