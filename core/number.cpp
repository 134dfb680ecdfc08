#include "number.h"

#include <array>
#include <charconv>
#include <cmath>
#include <system_error>

namespace rolvant {

namespace {

// Unicode's white space, as UTF-8: what a figure copied from a spreadsheet
// cell or a web page may bring along around it.
constexpr std::array<std::string_view, 25> kWhiteSpace = {
    " ",      "\t",     "\n",     "\v",     "\f",     "\r",     "\u0085", "\u00A0", "\u1680",
    "\u2000", "\u2001", "\u2002", "\u2003", "\u2004", "\u2005", "\u2006", "\u2007", "\u2008",
    "\u2009", "\u200A", "\u2028", "\u2029", "\u202F", "\u205F", "\u3000"};

std::string_view TrimWhiteSpace(std::string_view text)
{
    for (bool trimmed = true; trimmed;) {
        trimmed = false;
        for (std::string_view space : kWhiteSpace) {
            if (text.starts_with(space)) {
                text.remove_prefix(space.size());
                trimmed = true;
            }
            if (text.ends_with(space)) {
                text.remove_suffix(space.size());
                trimmed = true;
            }
        }
    }
    return text;
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

std::optional<double> TextToNumber(std::string_view text, std::string_view sep)
{
    text = TrimWhiteSpace(text);
    bool negative = false;
    if (text.starts_with('+') || text.starts_with('-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }

    // Rewrite the figure as "digits.digits" for the locale-free parser.
    std::string ascii;
    ascii.reserve(text.size());
    bool seenSep = false;
    bool wholePart = false; // a non-zero digit before the separator
    while (!text.empty()) {
        if (IsDigit(text.front())) {
            wholePart = wholePart || (!seenSep && text.front() != '0');
            ascii.push_back(text.front());
            text.remove_prefix(1);
        } else if (!seenSep && !sep.empty() && text.starts_with(sep)) {
            seenSep = true;
            ascii.push_back('.');
            text.remove_prefix(sep.size());
        } else {
            return std::nullopt;
        }
    }
    if (ascii.empty() || ascii == ".")
        return std::nullopt;

    double value = 0.0;
    const char* end = ascii.data() + ascii.size();
    const auto [ptr, ec] = std::from_chars(ascii.data(), end, value, std::chars_format::fixed);
    if (ptr != end)
        return std::nullopt;
    if (ec == std::errc::result_out_of_range) {
        // Too many whole digits is an overflow and no number; a long run of
        // zeros after the separator only underflows to zero.
        if (wholePart)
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

    // d.dddddddddddddde±XX: x rounded to fifteen significant digits.
    char buf[32];
    const auto res =
        std::to_chars(buf, buf + sizeof buf, std::abs(x), std::chars_format::scientific, 14);
    const std::string_view sci(buf, static_cast<std::size_t>(res.ptr - buf));
    const std::size_t ePos = sci.find('e');
    std::string digits;
    digits.push_back(sci.front());
    digits.append(sci.substr(2, ePos - 2)); // skip the point
    while (!digits.empty() && digits.back() == '0')
        digits.pop_back();
    if (digits.empty())
        return "0"; // zero, including negative zero, shows without a sign
    int exponent = 0;
    std::string_view expText = sci.substr(ePos + 1);
    if (expText.front() == '+')
        expText.remove_prefix(1);
    std::from_chars(expText.data(), expText.data() + expText.size(), exponent);

    // The doubles nearest the largest one round up to 1.79769313486232e308,
    // which is beyond every double and would not read back; write the
    // fifteen-digit figure just below it instead.
    if (exponent == 308 && digits == "179769313486232")
        digits.back() = '1';

    std::string out;
    if (x < 0)
        out.push_back('-');
    if (exponent < 0) {
        out.append("0");
        out.append(sep);
        out.append(static_cast<std::size_t>(-exponent - 1), '0');
        out.append(digits);
    } else {
        const std::size_t wholeDigits = static_cast<std::size_t>(exponent) + 1;
        if (wholeDigits >= digits.size()) {
            out.append(digits);
            out.append(wholeDigits - digits.size(), '0');
        } else {
            out.append(digits, 0, wholeDigits);
            out.append(sep);
            out.append(digits, wholeDigits);
        }
    }
    return out;
}

bool IsWhole(double x)
{
    return std::isfinite(x) && std::trunc(x) == x;
}

bool InHalves(double x)
{
    return std::isfinite(x) && 2 * x == std::round(2 * x);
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

std::optional<std::string_view> MistakenSeparator(std::string_view text, std::string_view sep)
{
    if (TextToNumber(text, sep))
        return std::nullopt;
    for (std::string_view other : {",", "."})
        if (other != sep && text.find(other) != std::string_view::npos && TextToNumber(text, other))
            return other;
    return std::nullopt;
}

std::string ShowHundredths(double s, std::string_view sep)
{
    return NumberToText(RoundHalfEven(s) / 100, sep);
}

std::optional<double> InputValue::Number(std::string_view sep) const
{
    if (const double* number = std::get_if<double>(&value_))
        return *number;
    return TextToNumber(std::get<std::string>(value_), sep);
}

} // namespace rolvant
