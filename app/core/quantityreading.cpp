#include "app/core/quantityreading.h"

#include "app/core/printabletext.h"
#include "app/core/quantityinput.h"

namespace tovel {

namespace {

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

QuantityReading refuse(const QString &text, const QString &problem)
{
    return {0, QStringLiteral("\"%1\" %2").arg(excerpt(text), problem)};
}

// "000001.5" is "1.5": the five-digit rule counts a figure's digits.
QString withoutLeadingZeros(const QString &text)
{
    qsizetype zeros = 0;
    while (zeros + 1 < text.size() && text.at(zeros) == QLatin1Char('0')
           && isDigit(text.at(zeros + 1)))
        ++zeros;
    return text.mid(zeros);
}

} // namespace

bool looksNumeric(const QString &text)
{
    int i = text.startsWith(QLatin1Char('-')) ? 1 : 0;
    bool digits = false;
    bool separator = false;
    for (; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (isDigit(c)) {
            digits = true;
        } else if ((c == QLatin1Char('.') || c == QLatin1Char(',')) && !separator) {
            separator = true;
        } else {
            return false;
        }
    }
    return digits;
}

QuantityReading readQuantity(const QString &text, DecimalComma comma)
{
    const QString trimmed = text.trimmed();
    const bool commaRefused = comma == DecimalComma::Refused && trimmed.contains(QLatin1Char(','));
    // The core's rule takes "", "-" and "." for 0 while a person types; a
    // whole argument must hold a digit.
    if (!looksNumeric(trimmed) || commaRefused) {
        return refuse(trimmed, commaRefused ? QStringLiteral(
                                   "no es un número (el separador decimal es \".\")")
                                            : QStringLiteral("no es un número"));
    }
    const QString figure = withoutLeadingZeros(trimmed);
    if (const std::optional<double> value = typedQuantity(figure)) {
        if (!acceptableQuantity(*value))
            return refuse(trimmed, QStringLiteral("es negativo"));
        return {*value, QString()};
    }
    // The rule refused it; say which part.
    if (trimmed.startsWith(QLatin1Char('-')))
        return refuse(trimmed, QStringLiteral("es negativo"));
    int integerDigits = 0;
    while (integerDigits < figure.size() && isDigit(figure.at(integerDigits)))
        ++integerDigits;
    if (integerDigits > 5)
        return refuse(trimmed, QStringLiteral("es mayor que 99999.99"));
    return refuse(trimmed, QStringLiteral("tiene más de dos decimales"));
}

} // namespace tovel
