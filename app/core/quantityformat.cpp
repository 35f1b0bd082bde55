#include "app/core/quantityformat.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

namespace tovel {

namespace {

// Rounds |value| to two decimals, halves away from zero, working on the
// decimal digits of the value's 15-significant-digit form so that binary
// noise (2.345 is stored as 2.34499999...) does not decide the rounding.
// Returns the magnitude in hundredths as a decimal digit string.
std::string hundredths(double magnitude)
{
    if (!(magnitude > 0) || !std::isfinite(magnitude))
        return "0";
    // The same digits as printf's "%.14e", without its cost: a batch formats
    // millions of quantities.
    char buf[64];
    const auto written =
        std::to_chars(buf, buf + sizeof buf - 1, magnitude, std::chars_format::scientific, 14);
    *written.ptr = '\0'; // d.dddddddddddddde+XX
    std::string digits;
    digits += buf[0];
    digits.append(buf + 2, 14);
    const int exponent = std::atoi(buf + 17);
    // digits represent d.ddd * 10^exponent; keep the ones down to 10^-2.
    const int keep = exponent + 3;
    if (keep <= 0) {
        // The first digit stands at 10^-3 or below: only 10^-3 can round up.
        return (keep == 0 && digits[0] >= '5') ? "1" : "0";
    }
    std::string kept;
    if (keep >= static_cast<int>(digits.size())) {
        kept = digits + std::string(keep - digits.size(), '0');
    } else {
        kept = digits.substr(0, keep);
        if (digits[keep] >= '5') {
            int i = static_cast<int>(kept.size()) - 1;
            while (i >= 0 && kept[i] == '9') {
                kept[i] = '0';
                --i;
            }
            if (i < 0)
                kept.insert(kept.begin(), '1');
            else
                ++kept[i];
        }
    }
    const auto first = kept.find_first_not_of('0');
    return first == std::string::npos ? "0" : kept.substr(first);
}

// The rounded value as text with exactly two decimals, or an empty string if
// it is zero-free of digits; sign handled by the caller.
std::string twoDecimals(const std::string &h)
{
    std::string padded = h.size() < 3 ? std::string(3 - h.size(), '0') + h : h;
    return padded.substr(0, padded.size() - 2) + "." + padded.substr(padded.size() - 2);
}

// The value rounded to two decimals with its sign, or an empty string for an
// infinity, which no field can hold.
std::string signedTwoDecimals(double value)
{
    if (std::isinf(value))
        return {};
    const std::string h = hundredths(std::fabs(value));
    const bool negative = value < 0 && h != "0"; // never "-0.00"
    return (negative ? "-" : "") + twoDecimals(h);
}

} // namespace

QString formatQuantity(double value)
{
    // Eight characters: five integer digits, or four and a minus sign.
    const std::string text = signedTwoDecimals(value);
    if (text.empty() || text.size() > 8)
        return QStringLiteral("*****.**");
    return QString::fromStdString(text);
}

QString formatFixed(double value, int width)
{
    const std::string text = signedTwoDecimals(value);
    if (text.empty() || static_cast<int>(text.size()) > width)
        return QString(width, QLatin1Char('*'));
    return QString::fromStdString(text).rightJustified(width, QLatin1Char(' '));
}

double shownQuantity(double value)
{
    if (std::isfinite(value) && std::fabs(value) < 1e6) {
        const double x = value * 100;
        const double below = std::floor(x);
        // Far from a half, the binary value and its decimal form round alike;
        // near one, only the decimal digits can tell.
        if (std::fabs(x - below - 0.5) > 1e-6) {
            const double n = std::round(x);
            if (n >= 10000000 || n <= -1000000)
                return 0; // shown in asterisks, read back as 0
            return n == 0 ? 0.0 : n / 100;
        }
    }
    return parseQuantity(formatQuantity(value));
}

double parseQuantity(const QString &text)
{
    const QString trimmed = text.trimmed();
    const bool negate =
        trimmed.startsWith(QLatin1Char('(')) || trimmed.endsWith(QLatin1String("DB"));
    std::string kept;
    kept.reserve(static_cast<std::size_t>(text.size()));
    for (const QChar c : text) {
        if ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.')
            || c == QLatin1Char('-'))
            kept += static_cast<char>(c.unicode());
    }
    // Read in the C locale, whatever the user's one is; the whole text must
    // be one number.
    const char *end = kept.data() + kept.size();
    double result = 0;
    const auto [stop, error] = std::from_chars(kept.data(), end, result);
    if (error != std::errc() || stop != end || !std::isfinite(result))
        return 0;
    return negate ? -result : result;
}

} // namespace tovel
