#include "app/core/quantityinput.h"

#include <QRegularExpression>

#include <charconv>

namespace tovel {

namespace {

const QRegularExpression &pattern()
{
    static const QRegularExpression re(QStringLiteral("^-?[0-9]{0,5}([.,][0-9]{0,2})?$"));
    return re;
}

} // namespace

QuantityText checkQuantityText(const QString &text)
{
    return pattern().match(text).hasMatch() ? QuantityText::Acceptable : QuantityText::Invalid;
}

std::optional<double> typedQuantity(const QString &text)
{
    if (checkQuantityText(text) != QuantityText::Acceptable)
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
