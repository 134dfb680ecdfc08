#include "meaning.h"

#include "number.h"

#include <charconv>
#include <cmath>
#include <numbers>

namespace rolvant {

TyreGeometry GeometryOf(double width, double profile, double diameter)
{
    const double circumference = std::numbers::pi * diameter;
    return {width * profile / 100, circumference, 1e6 / circumference};
}

Comparison Compare(double d1, double d2)
{
    const double change = 100 * (d2 - d1) / d1;
    // The change read back from its two decimals: exactly -2, 1.5 or 3 where it is shown so.
    const std::string written = TwoDecimals(change, ".");
    double shown = change;
    std::from_chars(written.data(), written.data() + written.size(), shown);
    Fit fit = Fit::Outside;
    if (shown >= kReplacementBandLow && shown <= kReplacementBandHigh)
        fit = Fit::WithinReplacementBand;
    else if (shown >= -kRuleOfThumb && shown <= kRuleOfThumb)
        fit = Fit::WithinRuleOfThumb;
    return {d1, d2, change, (d2 - d1) / 2, fit};
}

double TrueSpeed(const Comparison& c, double shown)
{
    return shown * c.candidateDiameter / c.referenceDiameter;
}

double SpeedometerReading(const Comparison& c, double trueSpeed)
{
    return trueSpeed * c.referenceDiameter / c.candidateDiameter;
}

std::string TwoDecimals(double x, std::string_view sep, bool withSign)
{
    // to_chars writes as printf does in the C locale, whatever the process's locale.
    char buffer[512]; // room for the largest double written out in full
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::fixed, 2).ptr;
    std::string text(buffer, end);
    if (withSign && text.front() != '-')
        text.insert(0, 1, '+');
    if (const auto point = text.find('.'); point != std::string::npos)
        text.replace(point, 1, sep);
    return text;
}

std::string Rounded(double x, int places, std::string_view sep, bool withSign)
{
    // The decimal figure's whole part and one decimal more than kept, read as digits.
    const std::string figure = NumberToText(std::abs(x), ".");
    const auto point = figure.find('.');
    const std::string decimals =
        (point == std::string::npos ? std::string() : figure.substr(point + 1)) + "0000";
    long long scale = 1, kept = std::stoll(figure.substr(0, point));
    for (int i = 0; i < places; ++i) {
        scale *= 10;
        kept = kept * 10 + (decimals[std::size_t(i)] - '0');
    }
    if (decimals[std::size_t(places)] >= '5')
        ++kept;
    if (kept == 0)
        return "0";
    std::string fraction = std::to_string(kept % scale);
    fraction.insert(0, std::size_t(places) - fraction.size(), '0');
    while (!fraction.empty() && fraction.back() == '0')
        fraction.pop_back();
    std::string text = std::to_string(kept / scale);
    if (!fraction.empty())
        text += std::string(sep) + fraction;
    if (x < 0)
        return '-' + text;
    return withSign ? '+' + text : text;
}

std::string Tenths(double x, std::string_view sep, bool withSign)
{
    return Rounded(x, 1, sep, withSign);
}

} // namespace rolvant
