// tovel-docs: writes the two reference documents the program's viewers show.
//
//   tovel-docs [--examples-document FILE.pdf] [--guide-document FILE.pdf]

#include "docs/pdf/documentfiles.h"

#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTextStream>

#include <cstdio>

int main(int argc, char *argv[])
{
    // Fonts are needed, a display is not.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tovel-docs"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Escribe los documentos de referencia de TOVEL."));
    parser.addHelpOption();
    const QCommandLineOption examples(QStringLiteral("examples-document"),
                                      QStringLiteral("Escribe los Ejemplos de Aplicación."),
                                      QStringLiteral("FILE.pdf"));
    const QCommandLineOption guide(QStringLiteral("guide-document"),
                                   QStringLiteral("Escribe la Guía del usuario."),
                                   QStringLiteral("FILE.pdf"));
    parser.addOption(examples);
    parser.addOption(guide);
    parser.process(app);

    QTextStream err(stderr);
    if (!parser.isSet(examples) && !parser.isSet(guide)) {
        err << "tovel-docs: nada que escribir (use --examples-document o --guide-document)\n";
        return 2;
    }
    if (!parser.positionalArguments().isEmpty()) {
        err << "tovel-docs: argumento no reconocido: " << parser.positionalArguments().first()
            << "\n";
        return 2;
    }

    int status = 0;
    auto write = [&](const QCommandLineOption &option, bool (*writer)(const QString &, QString *)) {
        if (!parser.isSet(option))
            return;
        QString error;
        if (!writer(parser.value(option), &error)) {
            err << "tovel-docs: " << error << "\n";
            status = 1;
        }
    };
    write(examples, &tovel::writeExamplesDocument);
    write(guide, &tovel::writeGuideDocument);
    return status;
}
