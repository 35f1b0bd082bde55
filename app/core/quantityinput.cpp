#include "app/core/quantityinput.h"

#include <charconv>

namespace tovel {

namespace {

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

} // namespace

TypedQuantity checkTypedQuantity(const QString &text)
{
    // -?[0-9]{0,5}([.,][0-9]{0,2})? and nothing else, read by hand: it runs
    // for every figure of a batch.
    const qsizetype n = text.size();
    qsizetype i = 0;
    if (i < n && text.at(i) == QLatin1Char('-'))
        ++i;
    for (int digits = 0; i < n && isDigit(text.at(i)); ++i) {
        if (++digits > 5)
            return TypedQuantity::Invalid;
    }
    if (i < n && (text.at(i) == QLatin1Char('.') || text.at(i) == QLatin1Char(','))) {
        ++i;
        for (int decimals = 0; i < n && isDigit(text.at(i)); ++i) {
            if (++decimals > 2)
                return TypedQuantity::Invalid;
        }
    }
    return i == n ? TypedQuantity::Acceptable : TypedQuantity::Invalid;
}

std::optional<double> typedQuantity(const QString &text)
{
    if (checkTypedQuantity(text) != TypedQuantity::Acceptable)
        return std::nullopt;
    QString normal = text;
    normal.replace(QLatin1Char(','), QLatin1Char('.'));
    if (normal.isEmpty() || normal == QLatin1String("-") || normal == QLatin1String(".")
        || normal == QLatin1String("-."))
        return 0.0;
    // "12." and ".5" are both read by the C locale's conversion; the text
    // holds nothing but ASCII by now.
    const QByteArray ascii = normal.toLatin1();
    const char *end = ascii.constData() + ascii.size();
    double value = 0;
    const auto [stop, error] = std::from_chars(ascii.constData(), end, value);
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return value == 0 ? 0.0 : value; // no negative zero
}

} // namespace tovel
