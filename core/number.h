// Number rules of the calculator: how a box's text becomes a number, how a
// number becomes a box's text, and how figures are rounded for display.
// Everything is locale-free; the caller passes the user's decimal separator
// as a (possibly multi-byte, UTF-8) string.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace rolvant {

// Reads an optional sign, digits and at most one `sep`, with any white space around; nullopt for
// anything else.
std::optional<double> TextToNumber(std::string_view text, std::string_view sep);

// The everyday separator, ',' or '.', that the text reads with when it does not read with `sep`,
// as a figure typed under other regional settings does; nullopt when none would help.
std::optional<std::string_view> MistakenSeparator(std::string_view text, std::string_view sep);

// Writes x rounded to 15 significant digits in plain decimal form, never with an exponent or
// trailing zeros.
std::string NumberToText(double x, std::string_view sep);

// Whether x is a whole number, as a car's figures are taken; and whether it is a whole number or a
// half, as rim widths and offsets are written. Neither holds for a NaN or an infinity.
bool IsWhole(double x);
bool InHalves(double x);

// Rounds x to the nearest integer, halves to even, over any magnitude; a non-finite x comes back as
// it is.
double RoundHalfEven(double x);

// Rounds x to the nearest signed 16-bit integer, halves to even; nullopt when the result does not
// fit.
std::optional<std::int16_t> ToInteger16(double x);

// Shows a figure whose hundredfold is s: at most two decimals, halves to even, no trailing zeros.
std::string ShowHundredths(double s, std::string_view sep);

// A stored input: a start-up number, or a box's text kept exactly as typed.
class InputValue
{
public:
    InputValue(double number)
        : value_(number)
    {}
    explicit InputValue(std::string text)
        : value_(std::move(text))
    {}

    // The numeric reading: the number itself, or TextToNumber of the text read afresh.
    std::optional<double> Number(std::string_view sep) const;

private:
    std::variant<double, std::string> value_;
};

} // namespace rolvant
