#pragma once

#include <QString>

#include <stdexcept>

namespace tovel {

// A run-time error that ends the program (an unknown model variable, an
// undefined window or control, an unknown procedure name). The GUI catches it
// and hands it to the fatal-error handler; divisions by zero never raise it.
class RunTimeError : public std::runtime_error
{
public:
    explicit RunTimeError(const QString &message)
        : std::runtime_error(message.toStdString()), m_message(message)
    {}
    QString message() const { return m_message; }

private:
    QString m_message;
};

} // namespace tovel
