#include "wheel.h"

#include "number.h"
#include "service.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace rolvant {

namespace {

// K (in hundredths) times a width in mm, in inches rounded to the nearest half, one exactly
// half-way up. In half inches K·S is K · w / 12.7, that is K100 · w / 1270: exact, ties and all,
// for a whole or half width.
double HalfInches(int k100, double width)
{
    const double q = k100 * width;
    double halves = std::floor(q / 1270);
    double rest = q - halves * 1270;
    if (rest < 0)
        halves -= 1, rest += 1270;
    if (2 * rest >= 1270)
        halves += 1;
    return halves / 2;
}

// The series a profile belongs to: 57.5 is of the 55 series.
int SeriesOf(double profile)
{
    return int(std::floor(profile / 5)) * 5;
}

// ISO 4000-1's measuring-rim coefficient K of a series, in hundredths.
int MeasuringCoefficient(int series)
{
    return series >= 75 ? 70 : series >= 60 ? 75 : series >= 50 ? 80 : 85;
}

constexpr double kMmPerInch = 25.4;

} // namespace

std::optional<double> ReadPressure(std::string_view text, std::string_view sep)
{
    // The unit at the end, after the figure and any spaces; the figure read as any box's.
    std::string lower(text);
    for (char& c : lower)
        c = char(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    while (!lower.empty() && (lower.back() == ' ' || lower.back() == '\t'))
        lower.pop_back();
    const std::pair<std::string_view, double> units[] = {
        {"kpa", 0.01}, {"psi", kKpaPerPsi / 100}, {"bar", 1}};
    for (const auto& [unit, bar] : units)
        if (lower.size() > unit.size() && lower.ends_with(unit)) {
            const auto figure = TextToNumber(text.substr(0, lower.size() - unit.size()), sep);
            return figure ? std::optional(*figure * bar) : std::nullopt;
        }
    return TextToNumber(text, sep);
}

bool InHalves(double x)
{
    return std::isfinite(x) && 2 * x == std::round(2 * x);
}

RimWidths RimWidthsFor(double width, double profile)
{
    const int series = SeriesOf(profile);
    const int narrowest = series >= 70 ? 65 : series >= 50 ? 70 : 80;
    const int widest = series >= 70 ? 85 : series >= 50 ? 90 : 95;
    return {HalfInches(narrowest, width), HalfInches(widest, width),
            HalfInches(MeasuringCoefficient(series), width)};
}

bool AnyRimInRange(const RimWidths& rims)
{
    return rims.widest >= kRimWidthRange.low && rims.narrowest <= kRimWidthRange.high;
}

RimFit RimFitOf(const RimWidths& rims, double rimWidth)
{
    if (rimWidth > rims.widest)
        return RimFit::TooWide;
    if (rimWidth < rims.narrowest)
        return RimFit::TooNarrow;
    return RimFit::Fits;
}

double WidthOnRim(double width, double profile, double rimWidth)
{
    const double theoretical = MeasuringCoefficient(SeriesOf(profile)) * width / 100;
    return width + 0.4 * (rimWidth * kMmPerInch - theoretical);
}

int WholeMillimetres(double mm)
{
    return int(std::floor(mm + 0.5));
}

WheelSection SectionOf(const Wheel& wheel, const TyreFigures& tyre, double widthOnRim)
{
    const double rim = wheel.rimWidth * kMmPerInch / 2, tread = widthOnRim / 2;
    return {rim + wheel.offset,        rim - wheel.offset,
            tread + wheel.offset,      tread - wheel.offset,
            tyre.rim * kMmPerInch / 2, OverallDiameter(tyre.rim, tyre.width, tyre.profile) / 2};
}

WheelShift ShiftOf(const WheelSection& reference, const WheelSection& candidate, double rise)
{
    const double rimInner = candidate.rimInner - reference.rimInner;
    const double rimOuter = candidate.rimOuter - reference.rimOuter;
    // The rim's centre line moves out by half the outer edge's move less the inner's, and the
    // track, both sides together, by twice that.
    return {rimInner,
            rimOuter,
            candidate.tyreInner - reference.tyreInner,
            candidate.tyreOuter - reference.tyreOuter,
            rimOuter - rimInner,
            rise};
}

TyreOnWheel OnWheel(const std::optional<TyreFigures>& tyre, std::optional<double> rimWidth,
                    std::optional<double> offset)
{
    TyreOnWheel on{rimWidth, offset, std::nullopt, std::nullopt, std::nullopt, std::nullopt};
    if (!tyre)
        return on;
    on.rims = RimWidthsFor(tyre->width, tyre->profile);
    if (!rimWidth || !AnyRimInRange(*on.rims))
        return on;
    on.fit = RimFitOf(*on.rims, *rimWidth);
    on.widthOnRim = WidthOnRim(tyre->width, tyre->profile, *rimWidth);
    if (offset)
        on.section = SectionOf({*rimWidth, *offset}, *tyre, *on.widthOnRim);
    return on;
}

double ReferencePressure(const Designation& tyre)
{
    return HasMark(tyre, "XL") ? kExtraLoadPressure : kStandardLoadPressure;
}

double LoadAtPressure(int kg, double p0, double bar)
{
    return bar >= p0 ? kg : kg * std::pow(bar / p0, kLoadPressureExponent);
}

PressureReading NeededPressure(const Designation& reference, std::optional<double> stickerBar,
                               const Designation& candidate)
{
    using enum PressureProblem;
    if (reference.commercial || candidate.commercial)
        return {std::nullopt, Commercial};
    const auto kg1 = LoadKg(reference), kg2 = LoadKg(candidate);
    if (!kg1 || !kg2)
        return {std::nullopt, !kg1 && !kg2 ? BothLoadsUnknown
                              : !kg1       ? ReferenceLoadUnknown
                                           : CandidateLoadUnknown};
    if (!stickerBar)
        return {std::nullopt, NoSticker};
    const double asked = LoadAtPressure(*kg1, ReferencePressure(reference), *stickerBar);
    const double p0 = ReferencePressure(candidate);
    PressureNeed need{*stickerBar, *kg1, asked, double(*kg2), p0, std::nullopt};
    if (*kg2 >= asked) {
        const double bar = p0 * std::pow(asked / *kg2, 1 / kLoadPressureExponent);
        // Up to the next tenth; a hair of rounding noise above a tenth is not a tenth more.
        need.bar = std::max(std::ceil(bar * 10 - 1e-9) / 10, *stickerBar);
    }
    return {need, std::nullopt};
}

namespace {

// One token of a wheel's text: a figure (up to three digits, and up to two after a point or a
// comma), a run of letters, or one other character.
struct WheelToken
{
    enum Kind { Figure, Word, Sign } kind;
    std::string text; // a word in lower case
    double value = 0; // a figure's
    bool fraction = false;
};

std::vector<WheelToken> WheelTokens(std::string_view text)
{
    std::vector<WheelToken> tokens;
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = text[i];
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
            ++i;
        } else if (text.substr(i).starts_with("\u00D7")) { // ×, as in "5×112"
            tokens.push_back({WheelToken::Word, "x"});
            i += 2;
        } else if (text.substr(i).starts_with("\u2212")) { // a real minus sign
            tokens.push_back({WheelToken::Sign, "-"});
            i += 3;
        } else if (c >= '0' && c <= '9') {
            std::size_t j = i;
            long whole = 0;
            while (j < text.size() && text[j] >= '0' && text[j] <= '9' && j - i < 4)
                whole = whole * 10 + (text[j++] - '0');
            long hundredths = 0;
            bool fraction = false;
            if (j + 1 < text.size() && (text[j] == ',' || text[j] == '.') && text[j + 1] >= '0'
                && text[j + 1] <= '9') {
                fraction = true;
                ++j;
                int digits = 0;
                for (; j < text.size() && text[j] >= '0' && text[j] <= '9'; ++j, ++digits)
                    if (digits < 2)
                        hundredths = hundredths * 10 + (text[j] - '0');
                if (digits > 2) // a figure of more decimals than any wheel's is none of its
                    whole = 100000;
                if (digits == 1)
                    hundredths *= 10;
            }
            // More digits than a wheel's figures have: part of something else.
            if (j < text.size() && text[j] >= '0' && text[j] <= '9')
                whole = 100000;
            while (j < text.size() && text[j] >= '0' && text[j] <= '9')
                ++j;
            tokens.push_back(
                {WheelToken::Figure, {}, double(whole * 100 + hundredths) / 100, fraction});
            i = j;
        } else if ((c | 0x20) >= 'a' && (c | 0x20) <= 'z') {
            std::string word;
            while (i < text.size() && ((text[i] | 0x20) >= 'a' && (text[i] | 0x20) <= 'z'))
                word.push_back(char(text[i++] | 0x20));
            tokens.push_back({WheelToken::Word, word});
        } else {
            tokens.push_back({WheelToken::Sign, std::string(1, char(c))});
            ++i;
        }
    }
    return tokens;
}

bool IsWord(const std::vector<WheelToken>& t, std::size_t i, std::string_view word)
{
    return i < t.size() && t[i].kind == WheelToken::Word && t[i].text == word;
}

// A signed offset at token i: an optional sign, then a figure.
std::optional<double> Offset(const std::vector<WheelToken>& t, std::size_t i)
{
    double sign = 1;
    if (i < t.size() && t[i].kind == WheelToken::Sign && (t[i].text == "+" || t[i].text == "-"))
        sign = t[i++].text == "-" ? -1 : 1;
    if (i < t.size() && t[i].kind == WheelToken::Figure && t[i].value < 1000)
        return sign * t[i].value;
    return std::nullopt;
}

} // namespace

WheelReading ReadWheel(std::string_view text)
{
    const std::vector<WheelToken> t = WheelTokens(text);
    WheelReading reading;
    for (std::size_t i = 0; i < t.size(); ++i) {
        // A width, its "J" and the "x", and a whole diameter: "7,5Jx17", "7.5 x 17", "6J x 15".
        if (t[i].kind != WheelToken::Figure || t[i].value <= 0 || t[i].value > 15)
            continue;
        std::size_t j = i + 1;
        if (IsWord(t, j, "j") || IsWord(t, j, "jj"))
            ++j;
        if (!(IsWord(t, j, "x") || IsWord(t, j, "jx") || IsWord(t, j, "jjx")))
            continue;
        ++j;
        if (j >= t.size() || t[j].kind != WheelToken::Figure || t[j].fraction || t[j].value < 10
            || t[j].value > 30)
            continue;
        if (reading.wheel) {
            reading.wheel.reset();
            reading.problem = WheelProblem::TwoWheels;
            return reading;
        }
        reading.wheel = WheelDesignation{t[i].value, int(t[j].value), std::nullopt};
        // A hump code after the diameter, "16H2", then the makers' offset as a third figure.
        ++j;
        if (j < t.size() && t[j].kind == WheelToken::Word && t[j].text[0] == 'h') {
            ++j;
            if (j < t.size() && t[j].kind == WheelToken::Figure && t[j].value < 10)
                ++j;
        }
        if (IsWord(t, j, "x"))
            reading.wheel->offset = Offset(t, j + 1);
        i = j - 1;
    }
    // Else the offset after "ET", wherever it stands: "ET45", "ET 52,5", "ET-10".
    for (std::size_t i = 0; reading.wheel && !reading.wheel->offset && i < t.size(); ++i)
        if (IsWord(t, i, "et"))
            reading.wheel->offset = Offset(t, i + 1);
    return reading;
}

std::string WrittenWheel(const WheelDesignation& wheel)
{
    const auto figure = [](double x) {
        char text[32];
        std::snprintf(text, sizeof text, "%.2f", x);
        std::string s = text;
        while (s.back() == '0')
            s.pop_back();
        if (s.back() == '.')
            s.pop_back();
        return s;
    };
    std::string written = figure(wheel.width) + "Jx" + std::to_string(wheel.diameter);
    if (wheel.offset)
        written += " ET" + figure(*wheel.offset);
    return written;
}

} // namespace rolvant
