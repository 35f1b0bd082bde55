#include "app/core/outputfile.h"

#include <QSaveFile>

namespace tovel {

struct OutputFile::State
{
    QSaveFile file;
    QString error;
    explicit State(const QString &path) : file(path) {}
};

OutputFile::OutputFile(const QString &path) : m_state(std::make_unique<State>(path)) {}

OutputFile::~OutputFile()
{
    if (m_state->file.isOpen())
        m_state->file.cancelWriting();
}

bool OutputFile::open()
{
    if (m_state->file.open(QIODevice::WriteOnly))
        return true;
    m_state->error = QStringLiteral("no se pudo escribir %1: %2")
                         .arg(m_state->file.fileName(), m_state->file.errorString());
    return false;
}

QIODevice *OutputFile::device() const
{
    return &m_state->file;
}

bool OutputFile::commit()
{
    if (m_state->file.commit())
        return true;
    m_state->error = QStringLiteral("no se pudo escribir %1: %2")
                         .arg(m_state->file.fileName(), m_state->file.errorString());
    return false;
}

QString OutputFile::errorString() const
{
    return m_state->error;
}

bool writeOutputFile(const QString &path, const QByteArray &data, QString *error)
{
    OutputFile out(path);
    const bool ok = out.open() && out.device()->write(data) == data.size() && out.commit();
    if (!ok && error)
        *error = out.errorString();
    return ok;
}

} // namespace tovel
