#include "docwriter/core/writtenarithmetic.h"

#include <cmath>

namespace tovel {

namespace {

// Recursive descent over the written line; `at` walks the text.
class Reader
{
public:
    explicit Reader(const QString &text) : m_text(text) {}

    std::optional<double> whole()
    {
        const std::optional<double> value = sum();
        skipBlanks();
        if (!value || m_at != m_text.size())
            return std::nullopt;
        return value;
    }

private:
    void skipBlanks()
    {
        while (m_at < m_text.size() && m_text[m_at].isSpace())
            ++m_at;
    }

    bool take(QChar c)
    {
        skipBlanks();
        if (m_at < m_text.size() && m_text[m_at] == c) {
            ++m_at;
            return true;
        }
        return false;
    }

    std::optional<double> sum()
    {
        std::optional<double> value = product();
        while (value) {
            if (take(QLatin1Char('+'))) {
                const std::optional<double> next = product();
                value = next ? std::optional<double>(*value + *next) : std::nullopt;
            } else if (take(QChar(0x2212)) || take(QLatin1Char('-'))) {
                const std::optional<double> next = product();
                value = next ? std::optional<double>(*value - *next) : std::nullopt;
            } else {
                break;
            }
        }
        return value;
    }

    std::optional<double> product()
    {
        std::optional<double> value = factor();
        while (value) {
            if (take(QChar(0x00D7))) {
                const std::optional<double> next = factor();
                value = next ? std::optional<double>(*value * *next) : std::nullopt;
            } else if (take(QLatin1Char('/'))) {
                const std::optional<double> next = factor();
                if (!next || *next == 0)
                    return std::nullopt;
                value = *value / *next;
            } else {
                break;
            }
        }
        return value;
    }

    std::optional<double> factor()
    {
        if (take(QLatin1Char('('))) {
            const std::optional<double> value = sum();
            if (!value || !take(QLatin1Char(')')))
                return std::nullopt;
            return value;
        }
        skipBlanks();
        const qsizetype from = m_at;
        while (m_at < m_text.size() && (m_text[m_at].isDigit() || m_text[m_at] == QLatin1Char('.')))
            ++m_at;
        bool ok = false;
        const double value = m_text.mid(from, m_at - from).toDouble(&ok);
        return ok ? std::optional<double>(value) : std::nullopt;
    }

    const QString &m_text;
    qsizetype m_at = 0;
};

} // namespace

std::optional<double> evaluateWritten(const QString &expression)
{
    return Reader(expression).whole();
}

bool agreesWithWritten(double computed, const QString &shown)
{
    bool ok = false;
    const double value = shown.toDouble(&ok);
    if (!ok)
        return false;
    const qsizetype point = shown.indexOf(QLatin1Char('.'));
    const int decimals = point < 0 ? 0 : int(shown.size() - point - 1);
    const double halfUnit = 0.5 * std::pow(10.0, -std::max(decimals, 4));
    // A hair over half a unit absorbs the binary noise of the sum itself.
    return std::abs(computed - value) <= halfUnit * (1 + 1e-9) + 1e-12 * std::abs(value);
}

} // namespace tovel
