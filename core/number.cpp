#include "number.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace rolvant {

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::string_view TrimSpaces(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

} // namespace

std::optional<double> TextToNumber(std::string_view text, std::string_view sep)
{
    text = TrimSpaces(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }

    // Rewrite the figure as "digits.digits" for the locale-free parser, with
    // a zero before a leading point so that ",5" reads as 0.5.
    std::string ascii;
    ascii.reserve(text.size() + 1);
    ascii.push_back('0');
    std::size_t intDigits = 0; // significant digits before the separator
    std::size_t digits = 0;
    bool seenSep = false;
    while (!text.empty()) {
        if (IsDigit(text.front())) {
            if (!seenSep && (intDigits > 0 || text.front() != '0'))
                ++intDigits;
            ++digits;
            ascii.push_back(text.front());
            text.remove_prefix(1);
        } else if (!seenSep && !sep.empty() && text.substr(0, sep.size()) == sep) {
            seenSep = true;
            ascii.push_back('.');
            text.remove_prefix(sep.size());
        } else {
            return std::nullopt;
        }
    }
    if (digits == 0)
        return std::nullopt;
    if (ascii.back() == '.')
        ascii.pop_back();

    double value = 0.0;
    const char* end = ascii.data() + ascii.size();
    auto [ptr, ec] = std::from_chars(ascii.data(), end, value, std::chars_format::fixed);
    if (ptr != end)
        return std::nullopt;
    if (ec == std::errc::result_out_of_range) {
        // Too many integer digits is an overflow and no number; a long run of
        // zeros after the separator only underflows to zero.
        if (intDigits > 0)
            return std::nullopt;
        value = 0.0;
    } else if (ec != std::errc()) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

std::string NumberToText(double x, std::string_view sep)
{
    if (std::isnan(x))
        return "nan";
    if (std::isinf(x))
        return x < 0 ? "-inf" : "inf";

    // d.dddddddddddddde±XX: fifteen significant digits, correctly rounded.
    char buf[32];
    const auto res = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, 14);
    std::string_view sci(buf, static_cast<std::size_t>(res.ptr - buf));

    const bool negative = sci.front() == '-';
    if (negative)
        sci.remove_prefix(1);
    const std::size_t ePos = sci.find('e');
    char digitBuf[16];
    std::size_t n = 0;
    for (char c : sci.substr(0, ePos))
        if (IsDigit(c))
            digitBuf[n++] = c;
    while (n > 0 && digitBuf[n - 1] == '0')
        --n;
    if (n == 0)
        return "0"; // zero, including negative zero, shows without a sign
    int exponent = 0;
    std::string_view expText = sci.substr(ePos + 1);
    if (expText.front() == '+')
        expText.remove_prefix(1);
    std::from_chars(expText.data(), expText.data() + expText.size(), exponent);

    // The doubles nearest the largest one round up to 1.79769313486232e308,
    // which is beyond every double and would not read back; write the
    // fifteen-digit figure just below it instead.
    if (exponent == 308 && std::string_view(digitBuf, n) == "179769313486232")
        digitBuf[n - 1] = '1';
    std::string_view digitsView(digitBuf, n);

    std::string out;
    out.reserve(n + sep.size() + 8);
    if (negative)
        out.push_back('-');
    if (exponent < 0) {
        out.push_back('0');
        out.append(sep);
        out.append(static_cast<std::size_t>(-exponent - 1), '0');
        out.append(digitsView);
    } else {
        const std::size_t intLen = static_cast<std::size_t>(exponent) + 1;
        if (intLen >= n) {
            out.append(digitsView);
            out.append(intLen - n, '0');
        } else {
            out.append(digitsView.substr(0, intLen));
            out.append(sep);
            out.append(digitsView.substr(intLen));
        }
    }
    return out;
}

double RoundHalfEven(double x)
{
    if (!std::isfinite(x))
        return x;
    const double below = std::floor(x);
    const double fraction = x - below; // exact for every double
    if (fraction > 0.5)
        return below + 1.0;
    if (fraction < 0.5)
        return below;
    return std::fmod(below, 2.0) == 0.0 ? below : below + 1.0;
}

std::optional<std::int16_t> ToInteger16(double x)
{
    if (std::isnan(x))
        return std::nullopt;
    const double r = RoundHalfEven(x);
    if (r < -32768.0 || r > 32767.0)
        return std::nullopt;
    return static_cast<std::int16_t>(r);
}

std::optional<std::int16_t> TextToInteger16(std::string_view text, std::string_view sep)
{
    const auto value = TextToNumber(text, sep);
    return value ? ToInteger16(*value) : std::nullopt;
}

std::string ShowHundredths(double s, std::string_view sep)
{
    return NumberToText(RoundHalfEven(s) / 100.0, sep);
}

std::optional<double> InputValue::Number(std::string_view sep) const
{
    if (const double* number = std::get_if<double>(&value_))
        return *number;
    return TextToNumber(std::get<std::string>(value_), sep);
}

} // namespace rolvant
