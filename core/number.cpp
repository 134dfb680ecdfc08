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
    char shortBuf[64];
    std::string longBuf;
    char* ascii = shortBuf;
    if (text.size() + 2 > sizeof shortBuf) {
        longBuf.resize(text.size() + 2);
        ascii = longBuf.data();
    }
    std::size_t length = 0;
    ascii[length++] = '0';
    std::size_t intDigits = 0; // significant digits before the separator
    std::size_t digits = 0;
    std::size_t significant = 0;    // digits from the first non-zero one on
    std::size_t fractionDigits = 0; // digits after the separator
    std::uint64_t mantissa = 0;     // the digits as one integer, while it stays exact
    bool seenSep = false;
    while (!text.empty()) {
        if (IsDigit(text.front())) {
            if (!seenSep && (intDigits > 0 || text.front() != '0'))
                ++intDigits;
            ++digits;
            if (significant > 0 || text.front() != '0')
                ++significant;
            if (significant <= 15)
                mantissa = mantissa * 10 + static_cast<std::uint64_t>(text.front() - '0');
            if (seenSep)
                ++fractionDigits;
            ascii[length++] = text.front();
            text.remove_prefix(1);
        } else if (!seenSep && !sep.empty() && text.substr(0, sep.size()) == sep) {
            seenSep = true;
            ascii[length++] = '.';
            text.remove_prefix(sep.size());
        } else {
            return std::nullopt;
        }
    }
    if (digits == 0)
        return std::nullopt;

    // Quick exact reading: at most fifteen significant digits make an exact
    // double, and so does a power of ten up to 10^22, so one correctly
    // rounded division gives the correctly rounded value.
    static constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                              1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                              1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    if (significant <= 15 && fractionDigits < std::size(kPowersOfTen)) {
        const double value = static_cast<double>(mantissa) / kPowersOfTen[fractionDigits];
        return negative ? -value : value;
    }

    if (ascii[length - 1] == '.')
        --length;

    double value = 0.0;
    const char* end = ascii + length;
    auto [ptr, ec] = std::from_chars(ascii, end, value, std::chars_format::fixed);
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

    // Everyday magnitudes: the shortest plain form that reads back as x. With
    // at most fifteen significant digits it is also x rounded to fifteen
    // digits, since every such decimal survives the trip through a double.
    const double magnitude = std::abs(x);
    if (magnitude >= 1e-4 && magnitude < 1e15) {
        char plain[48];
        const auto res = std::to_chars(plain, plain + sizeof plain, x, std::chars_format::fixed);
        std::size_t digits = 0, firstSignificant = 0, lastSignificant = 0;
        bool seenSignificant = false;
        std::size_t point = static_cast<std::size_t>(res.ptr - plain);
        for (const char* p = plain; p < res.ptr; ++p) {
            if (*p == '.') {
                point = static_cast<std::size_t>(p - plain);
            } else if (IsDigit(*p)) {
                if (*p != '0') {
                    if (!seenSignificant)
                        firstSignificant = digits;
                    seenSignificant = true;
                    lastSignificant = digits;
                }
                ++digits;
            }
        }
        if (lastSignificant - firstSignificant < 15) {
            const std::string_view text(plain, static_cast<std::size_t>(res.ptr - plain));
            std::string out;
            out.reserve(text.size() + sep.size());
            out.append(text.substr(0, point));
            if (point < text.size()) {
                out.append(sep);
                out.append(text.substr(point + 1));
            }
            return out;
        }
    }

    // Otherwise d.dddddddddddddde±XX: x rounded to fifteen significant digits.
    char buf[40];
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
    const double n = RoundHalfEven(s);
    if (!(std::abs(n) < 1e15))
        return NumberToText(n / 100.0, sep);

    // Below 10^15, n/100 has at most fifteen significant digits, so the text
    // of the double n/100 is that decimal exactly: write it from the integer.
    const auto whole = static_cast<std::int64_t>(n);
    const std::uint64_t magnitude =
        whole < 0 ? static_cast<std::uint64_t>(-whole) : static_cast<std::uint64_t>(whole);
    const std::uint64_t hundredths = magnitude % 100;
    char buf[24];
    const auto res = std::to_chars(buf, buf + sizeof buf, magnitude / 100);
    std::string out;
    out.reserve(static_cast<std::size_t>(res.ptr - buf) + sep.size() + 3);
    if (whole < 0)
        out.push_back('-');
    out.append(buf, res.ptr);
    if (hundredths != 0) {
        out.append(sep);
        out.push_back(static_cast<char>('0' + hundredths / 10));
        if (hundredths % 10 != 0)
            out.push_back(static_cast<char>('0' + hundredths % 10));
    }
    return out;
}

std::optional<double> InputValue::Number(std::string_view sep) const
{
    if (const double* number = std::get_if<double>(&value_))
        return *number;
    return TextToNumber(std::get<std::string>(value_), sep);
}

} // namespace rolvant
