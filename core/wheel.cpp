#include "wheel.h"

#include "number.h"
#include "service.h"
#include "tokens.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <span>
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

namespace {

std::string_view Trimmed(std::string_view t)
{
    while (!t.empty() && t.front() == ' ')
        t.remove_prefix(1);
    while (!t.empty() && t.back() == ' ')
        t.remove_suffix(1);
    return t;
}

// The figure of a box's text made plain (tokens.h), with at most one of the marks `before` it, and
// spaces, '=' or ':' after that mark, and one of the marks `after` it.
std::optional<double> MarkedFigure(std::string_view text, std::string_view sep,
                                   std::initializer_list<std::string_view> before,
                                   std::initializer_list<std::string_view> after)
{
    const std::string plain = PlainText(text);
    std::string_view rest = Trimmed(plain);
    for (const std::string_view mark : before)
        if (rest.starts_with(mark)) {
            rest.remove_prefix(mark.size());
            rest = Trimmed(rest);
            if (rest.starts_with('=') || rest.starts_with(':'))
                rest.remove_prefix(1);
            break;
        }
    for (const std::string_view mark : after)
        if (rest.ends_with(mark)) {
            rest.remove_suffix(mark.size());
            break;
        }
    return TextToNumber(rest, sep);
}

// A circle's diameter as wheels write it, its decimals after `sep`, a point or a comma: it has no
// thousands to mistake them for.
std::optional<double> Pcd(std::string_view text, std::string_view sep)
{
    for (const std::string_view point : {sep, std::string_view("."), std::string_view(",")})
        if (const auto pcd = TextToNumber(text, point))
            return pcd;
    return std::nullopt;
}

// A bolt count, one or two digits.
std::optional<int> Bolts(std::string_view text)
{
    text = Trimmed(text);
    if (text.empty() || text.size() > 2
        || !std::all_of(text.cbegin(), text.cend(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return std::stoi(std::string(text));
}

// One pattern: the count, an "x", a slash or a dash, and the circle's diameter.
std::optional<BoltPattern> OnePattern(std::string_view text, std::string_view sep)
{
    const auto at = text.find_first_of("x/-");
    if (at == std::string_view::npos)
        return std::nullopt;
    const auto bolts = Bolts(text.substr(0, at));
    const auto pcd = Pcd(text.substr(at + 1), sep);
    if (!bolts || !pcd || text.substr(at + 1).find_first_of("x/") != std::string_view::npos)
        return std::nullopt;
    return BoltPattern{*bolts, *pcd};
}

} // namespace

std::optional<Drilling> ReadBoltPattern(std::string_view text, std::string_view sep)
{
    const std::string plain = PlainText(text);
    std::string_view rest = Trimmed(plain);
    if (rest.starts_with("pcd"))
        rest = Trimmed(rest.substr(3));
    if (const auto one = OnePattern(rest, sep))
        return Drilling{*one};
    // Two: "5x100/112", or each whole, "5x100/5x112"; the first with its "x" or "×".
    const auto x = rest.find('x');
    const auto slash = rest.find('/', x == std::string_view::npos ? 0 : x);
    if (x == std::string_view::npos || slash == std::string_view::npos)
        return std::nullopt;
    const auto first = OnePattern(rest.substr(0, slash), sep);
    if (!first)
        return std::nullopt;
    const std::string_view other = Trimmed(rest.substr(slash + 1));
    if (const auto pcd = Pcd(other, sep))
        return Drilling{*first, BoltPattern{first->bolts, *pcd}};
    if (other.find('x') == std::string_view::npos)
        return std::nullopt;
    if (const auto second = OnePattern(other, sep))
        return Drilling{*first, *second};
    return std::nullopt;
}

bool InRange(const BoltPattern& pattern)
{
    return kBoltsRange.Contains(pattern.bolts) && kPcdRange.Contains(pattern.pcd);
}

bool InRange(const Drilling& drilling)
{
    return InRange(drilling.first) && (!drilling.second || InRange(*drilling.second));
}

std::string WrittenDrilling(const Drilling& d, std::string_view sep)
{
    const auto pattern = [sep](const BoltPattern& p) {
        return std::to_string(p.bolts) + 'x' + NumberToText(p.pcd, sep);
    };
    std::string written = pattern(d.first);
    if (d.second)
        written += '/'
                   + (d.second->bolts == d.first.bolts ? NumberToText(d.second->pcd, sep)
                                                       : pattern(*d.second));
    return written;
}

std::optional<double> ReadRimWidth(std::string_view text, std::string_view sep)
{
    // A half as German papers write it, "6 1/2J", "6½" (which the plain text writes " 1/2").
    const std::string plain = PlainText(text);
    std::string_view rest = Trimmed(plain);
    for (const std::string_view mark : {"jj", "j", "''", "\""})
        if (rest.ends_with(mark)) {
            rest = Trimmed(rest.substr(0, rest.size() - mark.size()));
            break;
        }
    if (rest.ends_with("1/2") && rest.size() > 3) {
        const std::string_view whole = Trimmed(rest.substr(0, rest.size() - 3));
        const auto figure = Bolts(whole);
        return figure ? std::optional(*figure + 0.5) : std::nullopt;
    }
    return TextToNumber(rest, sep);
}

std::optional<double> ReadOffset(std::string_view text, std::string_view sep)
{
    return MarkedFigure(text, sep, {"offset", "et", "is"}, {"mm"});
}

std::optional<double> ReadBore(std::string_view text, std::string_view sep)
{
    return MarkedFigure(
        text, sep, {"cb", "dia", "\u00D8", "\u00F8", "\u2300", "ml", "otwór", "otwor"}, {"mm"});
}

std::optional<double> ReadMillimetres(std::string_view text, std::string_view sep)
{
    return MarkedFigure(text, sep, {}, {"mm"});
}

Mounting MountingOf(const std::optional<Drilling>& car, const std::optional<Drilling>& wheel,
                    std::optional<double> hub, std::optional<double> bore)
{
    Mounting m;
    if (car && wheel) {
        const bool all = wheel->Has(car->first) && (!car->second || wheel->Has(*car->second));
        const bool any = wheel->Has(car->first) || (car->second && wheel->Has(*car->second));
        if (all || !any)
            m.patternFits = all;
        else
            m.patternUnsure = true;
    }
    if (hub && bore) {
        m.boreFits = *bore >= *hub;
        m.rings = *bore > *hub;
    }
    return m;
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

WheelSection SectionOf(const Wheel& wheel, const TyreFigures& tyre,
                       std::optional<double> widthOnRim)
{
    const double rim = wheel.rimWidth * kMmPerInch / 2;
    WheelSection section{rim + wheel.offset, rim - wheel.offset, std::nullopt,
                         tyre.rim * kMmPerInch / 2,
                         OverallDiameter(tyre.rim, tyre.width, tyre.profile) / 2};
    if (widthOnRim)
        section.tyre = TyreEdges{*widthOnRim / 2 + wheel.offset, *widthOnRim / 2 - wheel.offset};
    return section;
}

WheelShift ShiftOf(const WheelSection& reference, const WheelSection& candidate, double riseMm)
{
    const double rimInner = candidate.rimInner - reference.rimInner;
    const double rimOuter = candidate.rimOuter - reference.rimOuter;
    std::optional<TyreEdges> tyre;
    if (reference.tyre && candidate.tyre)
        tyre = TyreEdges{candidate.tyre->inner - reference.tyre->inner,
                         candidate.tyre->outer - reference.tyre->outer};
    // The rim's centre line moves out by half the outer edge's move less the inner's, and the
    // track, both sides together, by twice that.
    return {rimInner, rimOuter, tyre, rimOuter - rimInner, (rimOuter - rimInner) / 2, riseMm};
}

TyreOnWheel OnWheel(const std::optional<TyreFigures>& tyre, std::optional<double> rimWidth,
                    std::optional<double> offset, bool commercial)
{
    TyreOnWheel on{rimWidth,     offset,       commercial,  std::nullopt,
                   std::nullopt, std::nullopt, std::nullopt};
    if (!tyre)
        return on;
    if (commercial) {
        if (rimWidth && offset)
            on.section = SectionOf({*rimWidth, *offset}, *tyre, std::nullopt);
        return on;
    }
    on.rims = RimWidthsFor(tyre->width, tyre->profile);
    if (!rimWidth || !AnyRimInRange(*on.rims))
        return on;
    on.fit = RimFitOf(*on.rims, *rimWidth);
    on.widthOnRim = WidthOnRim(tyre->width, tyre->profile, *rimWidth);
    if (offset)
        on.section = SectionOf({*rimWidth, *offset}, *tyre, on.widthOnRim);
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
    PressureNeed need{*stickerBar, *kg1, asked, double(*kg2), p0, LoadEnough(*kg1, *kg2),
                      std::nullopt};
    if (*kg2 >= asked) {
        const double bar = p0 * std::pow(asked / *kg2, 1 / kLoadPressureExponent);
        // Up to the next tenth, as stickers give it, and never below the sticker's, itself up to
        // its tenth (a sticker read in psi is no tenth); a hair of rounding noise above a tenth is
        // not a tenth more.
        const auto tenthUp = [](double x) { return std::ceil(x * 10 - 1e-9) / 10; };
        need.bar = std::max(tenthUp(bar), tenthUp(*stickerBar));
    }
    return {need, std::nullopt};
}

namespace {

// One token of a wheel's text, made of the text's own tokens (tokens.h): a figure (up to four
// digits, and up to two after a point or a comma), a run of letters, or one other character.
struct WheelToken
{
    enum Kind { Figure, Word, Sign } kind;
    std::string text; // a word, in lower case as the plain text has it
    double value = 0; // a figure's
    bool fraction = false;
    std::size_t begin = 0, end = 0; // the text's tokens it is made of, the first and past the last
};

bool IsSign(const std::vector<WheelToken>& t, std::size_t i, std::string_view sign)
{
    return i < t.size() && t[i].kind == WheelToken::Sign && t[i].text == sign;
}

// A whole figure and a half after it, as German papers and car makers write a rim's width, "6
// 1/2", "7 1 / 2", "6½": one figure, 6.5.
std::vector<WheelToken> JoinHalves(const std::vector<WheelToken>& t)
{
    std::vector<WheelToken> joined;
    for (std::size_t i = 0; i < t.size(); ++i) {
        const bool whole = t[i].kind == WheelToken::Figure && !t[i].fraction;
        const bool oneHalf = i + 3 < t.size() && t[i + 1].kind == WheelToken::Figure
                             && t[i + 1].value == 1 && !t[i + 1].fraction && IsSign(t, i + 2, "/")
                             && t[i + 3].kind == WheelToken::Figure && t[i + 3].value == 2
                             && !t[i + 3].fraction;
        if (whole && oneHalf) {
            joined.push_back(
                {WheelToken::Figure, {}, t[i].value + 0.5, true, t[i].begin, t[i + 3].end});
            i += 3;
        } else if (whole && IsSign(t, i + 1, "1/2")) {
            joined.push_back(
                {WheelToken::Figure, {}, t[i].value + 0.5, true, t[i].begin, t[i + 1].end});
            i += 1;
        } else {
            joined.push_back(t[i]);
        }
    }
    return joined;
}

std::vector<WheelToken> WheelTokens(const std::vector<TextToken>& text)
{
    std::vector<WheelToken> tokens;
    const auto glued = [&text](std::size_t k, auto&& is) {
        return k < text.size() && !text[k].spaced && is(text[k]);
    };
    for (std::size_t i = 0; i < text.size();) {
        const TextToken& token = text[i];
        const std::size_t start = i++;
        if (token.kind == TextToken::Digits) {
            // More digits than a wheel's figures have: part of something else.
            if (token.text.size() > 4) {
                tokens.push_back({WheelToken::Figure, {}, 100000, false, start, i});
                continue;
            }
            // In hundredths, so that the figure is the double nearest its decimals.
            long hundredths = long(token.Value()) * 100;
            bool fraction = false;
            if (glued(i, [](const TextToken& t) { return t.IsSign(',') || t.IsSign('.'); })
                && glued(i + 1, [](const TextToken& t) { return t.kind == TextToken::Digits; })) {
                fraction = true;
                const std::string_view decimals = text[i + 1].text;
                // A figure of more decimals than any wheel's is none of its.
                if (decimals.size() > 2)
                    hundredths = 10000000;
                else
                    hundredths +=
                        (decimals[0] - '0') * 10 + (decimals.size() > 1 ? decimals[1] - '0' : 0);
                i += 2;
            }
            tokens.push_back(
                {WheelToken::Figure, {}, double(hundredths) / 100, fraction, start, i});
        } else {
            tokens.push_back({token.kind == TextToken::Word ? WheelToken::Word : WheelToken::Sign,
                              std::string(token.text), 0, false, start, i});
        }
    }
    return JoinHalves(tokens);
}

bool IsWord(const std::vector<WheelToken>& t, std::size_t i, std::string_view word)
{
    return i < t.size() && t[i].kind == WheelToken::Word && t[i].text == word;
}

// A signed offset at token i: an optional sign, then a figure; with the token past it.
std::optional<std::pair<double, std::size_t>> OffsetAt(const std::vector<WheelToken>& t,
                                                       std::size_t i)
{
    double sign = 1;
    if (i < t.size() && t[i].kind == WheelToken::Sign && (t[i].text == "+" || t[i].text == "-"))
        sign = t[i++].text == "-" ? -1 : 1;
    if (i < t.size() && t[i].kind == WheelToken::Figure && t[i].value < 1000)
        return std::pair(sign * t[i].value, i + 1);
    return std::nullopt;
}

// A drilling at token i: a bolt count, an "x", a slash or a dash, and the circle; a second circle
// after a slash, alone or with its count and "x", "5x112/114,3", "5x100/5x112". With the token
// past it.
std::optional<std::pair<Drilling, std::size_t>> DrillingAt(const std::vector<WheelToken>& t,
                                                           std::size_t i)
{
    const auto count = [&t](std::size_t k) {
        return k < t.size() && t[k].kind == WheelToken::Figure && !t[k].fraction
               && kBoltsRange.Contains(t[k].value);
    };
    const auto circle = [&t](std::size_t k) {
        return k < t.size() && t[k].kind == WheelToken::Figure && kPcdRange.Contains(t[k].value);
    };
    const auto joint = [&t](std::size_t k) {
        return IsWord(t, k, "x") || IsSign(t, k, "/") || IsSign(t, k, "-");
    };
    if (!count(i) || !joint(i + 1) || !circle(i + 2))
        return std::nullopt;
    Drilling d{{int(t[i].value), t[i + 2].value}};
    std::size_t end = i + 3;
    if (IsSign(t, end, "/") && circle(end + 1) && !IsWord(t, end + 2, "x")) {
        d.second = BoltPattern{d.first.bolts, t[end + 1].value};
        end += 2;
    } else if (IsSign(t, end, "/") && count(end + 1) && IsWord(t, end + 2, "x")
               && circle(end + 3)) {
        d.second = BoltPattern{int(t[end + 1].value), t[end + 3].value};
        end += 4;
    }
    if (d.second == d.first)
        d.second.reset();
    return std::pair(d, end);
}

// The words a bore follows, "CB", "DIA", "Ø", "ML", "otwór" (with one more word, "otwór
// centralny"), and an offset's, "ET", "IS", "offset"; each with a '=' or ':' after it, if any.
// Gives the token past them.
std::optional<std::size_t> AfterWords(const std::vector<WheelToken>& t, std::size_t i,
                                      std::span<const std::string_view> words)
{
    if (std::none_of(words.begin(), words.end(),
                     [&](std::string_view w) { return IsWord(t, i, w); }))
        return std::nullopt;
    ++i;
    if (IsWord(t, i - 1, "otwór") || IsWord(t, i - 1, "otwor"))
        if (i < t.size() && t[i].kind == WheelToken::Word)
            ++i;
    if (IsSign(t, i, "=") || IsSign(t, i, ":"))
        ++i;
    return i;
}
constexpr std::string_view kBoreWords[] = {"cb",     "dia", "\u00D8", "\u00F8",
                                           "\u2300", "ml",  "otwór",  "otwor"};
constexpr std::string_view kOffsetWords[] = {"et", "is", "offset"};

// A value added to a list once.
template <class T> void AddOnce(std::vector<T>& list, const T& value)
{
    if (std::find(list.cbegin(), list.cend(), value) == list.cend())
        list.push_back(value);
}

WheelReading WheelIn(const std::vector<WheelToken>& t, std::vector<bool>* taken = nullptr)
{
    const auto width = [&t](std::size_t i) {
        return i < t.size() && t[i].kind == WheelToken::Figure && t[i].value > 0
               && t[i].value <= 15;
    };
    const auto diameter = [&t](std::size_t i) {
        return i < t.size() && t[i].kind == WheelToken::Figure && !t[i].fraction && t[i].value >= 10
               && t[i].value <= 30;
    };
    const auto j = [&t](std::size_t i) { return IsWord(t, i, "j") || IsWord(t, i, "jj"); };
    const auto times = [&t](std::size_t i) {
        return IsWord(t, i, "x") || IsWord(t, i, "jx") || IsWord(t, i, "jjx");
    };
    // Each token read for the offset, the drilling or the bore is noted in `taken`.
    const auto take = [taken](std::size_t from, std::size_t end) {
        if (taken)
            for (std::size_t k = from; k < end && k < taken->size(); ++k)
                (*taken)[k] = true;
    };
    // Every wheel the text writes whole, each with the offset written as its third figure.
    std::vector<WheelDesignation> wheels;
    for (std::size_t i = 0; i < t.size(); ++i) {
        // A width, its "J" and the "x", and a whole diameter: "7,5Jx17", "7.5 x 17", "6 1/2 J X
        // 16 H2"; then a hump code, "16H2", and the makers' offset as a third figure, "8Jx18x42.5".
        std::size_t k = j(i + 1) ? i + 2 : i + 1;
        if (width(i) && times(k) && diameter(k + 1)) {
            WheelDesignation wheel{t[i].value, int(t[k + 1].value), std::nullopt};
            k += 2;
            if (k < t.size() && t[k].kind == WheelToken::Word && t[k].text[0] == 'h') {
                ++k;
                if (k < t.size() && t[k].kind == WheelToken::Figure && t[k].value < 10)
                    ++k;
            }
            if (IsWord(t, k, "x"))
                if (const auto offset = OffsetAt(t, k + 1)) {
                    wheel.offset = offset->first;
                    take(k, offset->second);
                }
            wheels.push_back(wheel);
            i = k - 1;
            continue;
        }
        // The diameter first, as car makers' manuals write it: "17x7.5", "16 x 6 1/2J".
        if (diameter(i) && IsWord(t, i + 1, "x") && width(i + 2)) {
            wheels.push_back({t[i + 2].value, int(t[i].value), std::nullopt});
            i += 2;
        }
    }
    // Else a width with its "J" standing alone and a diameter marked as one: "R17 7.5J", "16''
    // 5x112 6.5J", "7,5J 17", "17″ … 7,5J".
    if (wheels.empty()) {
        std::vector<double> widths;
        std::vector<int> diameters;
        for (std::size_t i = 0; i < t.size(); ++i) {
            if (width(i) && j(i + 1) && !times(i + 2)) {
                AddOnce(widths, t[i].value);
                if (diameter(i + 2))
                    AddOnce(diameters, int(t[i + 2].value));
            }
            const bool inchMark =
                IsSign(t, i + 1, "\"") || (IsSign(t, i + 1, "'") && IsSign(t, i + 2, "'"));
            if (diameter(i) && (IsWord(t, i - 1, "r") || inchMark))
                AddOnce(diameters, int(t[i].value));
        }
        if (widths.size() > 1 || diameters.size() > 1)
            return {std::nullopt, {WheelProblem::TwoWheels}};
        if (widths.size() == 1 && diameters.size() == 1)
            wheels.push_back({widths[0], diameters[0], std::nullopt});
    }
    WheelReading reading;
    if (wheels.size() > 1) {
        reading.problems = {WheelProblem::TwoWheels};
        return reading;
    }
    if (wheels.empty())
        return reading;
    reading.wheel = wheels[0];
    // Its drilling, its bore and its offset, each where the text gives one; of two that differ,
    // none, and why.
    std::vector<Drilling> patterns;
    std::vector<double> bores, offsets;
    if (reading.wheel->offset)
        offsets.push_back(*reading.wheel->offset);
    const auto bore = [&](std::size_t from, std::size_t i) {
        if (i < t.size() && t[i].kind == WheelToken::Figure && kBoreRange.Contains(t[i].value)) {
            AddOnce(bores, t[i].value);
            take(from, i + 1);
            return true;
        }
        return false;
    };
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (const auto drilling = DrillingAt(t, i)) {
            AddOnce(patterns, drilling->first);
            take(i, drilling->second);
            i = drilling->second - 1;
            bore(i + 1, i + 1);
            continue;
        }
        if (const auto at = AfterWords(t, i, kBoreWords); at && bore(i, *at))
            continue;
        if (const auto at = AfterWords(t, i, kOffsetWords))
            if (const auto offset = OffsetAt(t, *at)) {
                AddOnce(offsets, offset->first);
                take(i, offset->second);
                bore(offset->second, offset->second);
            }
    }
    const auto one = [&reading](auto& list, auto& into, WheelProblem two) {
        if (list.size() == 1)
            into = list.front();
        else if (list.size() > 1) {
            into.reset();
            reading.problems.push_back(two);
        }
    };
    one(offsets, reading.wheel->offset, WheelProblem::TwoOffsets);
    one(patterns, reading.wheel->pattern, WheelProblem::TwoPatterns);
    one(bores, reading.wheel->bore, WheelProblem::TwoBores);
    return reading;
}

} // namespace

WheelReading ReadWheel(std::string_view text)
{
    const std::string plain = PlainText(text);
    return WheelIn(WheelTokens(TextTokens(plain)));
}

std::optional<CompleteWheel> ReadCompleteWheel(std::string_view text)
{
    const std::string plain = PlainText(text);
    const std::vector<TextToken> tokens = TextTokens(plain);
    const std::vector<WheelToken> t = WheelTokens(tokens);
    // The wheel's parts set aside, so that the tyre's reader meets only the tyre's: its drilling,
    // bore and offset as the wheel's reader took them, each "x" with the figures either side (a
    // width and diameter, which it would take for an inch size), a "J" with its width, and a
    // diameter with its inch mark.
    std::vector<bool> aside(t.size(), false);
    const WheelReading wheel = WheelIn(t, &aside);
    if (!wheel.wheel)
        return std::nullopt;
    const auto figure = [&t](std::size_t i) {
        return i < t.size() && t[i].kind == WheelToken::Figure;
    };
    for (std::size_t i = 0; i < t.size(); ++i) {
        const bool times = IsWord(t, i, "x") || IsWord(t, i, "jx") || IsWord(t, i, "jjx");
        const bool j = IsWord(t, i, "j") || IsWord(t, i, "jj");
        if (times || j || IsWord(t, i, "pcd"))
            aside[i] = true;
        if ((times || j) && i > 0 && figure(i - 1))
            aside[i - 1] = true;
        if (times && i > 1 && (IsWord(t, i - 1, "j") || IsWord(t, i - 1, "jj")) && figure(i - 2))
            aside[i - 2] = true;
        if (times && figure(i + 1))
            aside[i + 1] = true;
        const bool inch =
            IsSign(t, i + 1, "\"") || (IsSign(t, i + 1, "'") && IsSign(t, i + 2, "'"));
        if (figure(i) && inch)
            aside[i] = aside[i + 1] = true;
        if (figure(i) && inch && IsSign(t, i + 1, "'"))
            aside[i + 2] = true;
    }
    // The text's own tokens of the rest, each after one set aside read as after a space.
    std::vector<bool> textAside(tokens.size(), false);
    for (std::size_t i = 0; i < t.size(); ++i)
        if (aside[i])
            std::fill(textAside.begin() + std::ptrdiff_t(t[i].begin),
                      textAside.begin() + std::ptrdiff_t(t[i].end), true);
    std::vector<TextToken> rest;
    bool gap = false;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (textAside[i]) {
            gap = true;
            continue;
        }
        rest.push_back(tokens[i]);
        rest.back().spaced = rest.back().spaced || gap;
        gap = false;
    }
    const DesignationReading size = ReadDesignation(std::move(rest));
    if (!size.size || size.size->rim != wheel.wheel->diameter)
        return std::nullopt;
    return CompleteWheel{*size.size, *wheel.wheel, wheel.problems, size.twoDates};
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
    if (wheel.pattern)
        written += ' ' + WrittenDrilling(*wheel.pattern, ".");
    if (wheel.bore)
        written += " CB" + figure(*wheel.bore);
    return written;
}

} // namespace rolvant
