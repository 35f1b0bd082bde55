#include "app/core/quantityinput.h"

#include <QRegularExpression>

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
    bool ok = false;
    // "12." and ".5" are both read by the C locale's conversion.
    const double value = normal.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return value == 0 ? 0.0 : value; // no negative zero
}

} // namespace tovel
