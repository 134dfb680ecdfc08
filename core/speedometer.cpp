#include "speedometer.h"

#include "meaning.h"
#include "service.h"
#include "wheel.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace rolvant {

namespace {

// A figure as written to two decimals, in hundredths: exact, so that a band's ends are exact.
long long Hundredths(double x)
{
    const std::string written = TwoDecimals(x, ".");
    const auto point = written.find('.');
    const long long whole = std::llabs(std::stoll(written.substr(0, point)));
    const long long cents = std::stoll(written.substr(point + 1));
    return (written.front() == '-' ? -1 : 1) * (whole * 100 + cents);
}

// The worse of two bands: below the true speed is worse than too far above it.
Band Worse(Band a, Band b)
{
    const auto rank = [](Band band) {
        return band == Band::Under ? 2 : band == Band::Over ? 1 : 0;
    };
    return rank(a) >= rank(b) ? a : b;
}

} // namespace

Band BandOf(double shownKmh, int trueKmh)
{
    const long long shown = Hundredths(shownKmh);
    if (shown < 100LL * trueKmh)
        return Band::Under;
    // true + 0,1 · true + 4 km/h, in hundredths.
    if (shown > 110LL * trueKmh + 400)
        return Band::Over;
    return Band::Inside;
}

double WornDiameter(double nominal, double newTread, double tread)
{
    return nominal - 2 * (newTread - tread);
}

TreadState TreadStateOf(double tread, bool winter)
{
    if (tread < kLegalTreadMm)
        return TreadState::BelowLegal;
    if (tread < (winter ? kWinterReplaceMm : kSummerReplaceMm))
        return TreadState::ReplaceSoon;
    return TreadState::Legal;
}

double AxisStep(double span, int marks)
{
    const double raw = span / std::max(1, marks);
    // The power of ten as whole tens multiplied out, and divided by for a fraction, so that it is
    // the double nearest 10^e on every platform, as pow's is not.
    const int e = int(std::floor(std::log10(raw)));
    double tens = 1;
    for (int i = 0; i < std::abs(e); ++i)
        tens *= 10;
    const double power = e >= 0 ? tens : 1 / tens;
    for (const double m : {1.0, 2.0, 5.0})
        if (m * power >= raw)
            return m * power;
    return 10 * power;
}

bool IsWinter(const Designation& d)
{
    return HasMark(d, "M+S") || HasMark(d, "3PMSF");
}

SpeedometerResult SpeedometerPass(const SpeedometerInputs& in, std::string_view sep)
{
    using enum SpeedometerBox;
    SpeedometerResult out;
    // A box's figure where it reads and lies in its range; an empty box is not known.
    const auto figure = [&](SpeedometerBox box, const Range& range, auto read,
                            auto&& allowed) -> std::optional<double> {
        const std::string& text = in.texts[std::size_t(box)];
        TreadBoxUse& use = out.uses[std::size_t(box)];
        if (text.find_first_not_of(" \t") == std::string::npos) {
            use = TreadBoxUse::Empty;
            return std::nullopt;
        }
        const auto x = read(text, sep);
        const bool used = x && range.Contains(*x) && allowed(*x);
        use = used ? TreadBoxUse::Used : TreadBoxUse::NotUsed;
        return used ? x : std::nullopt;
    };
    const auto any = [](double) { return true; };
    // A new tyre's tread is above the legal depth, and a worn one no deeper than a new one.
    out.newTread = figure(NewTread, kTreadRange, ReadMillimetres, [](double t) {
                       return t > kLegalTreadMm;
                   }).value_or(kNewTreadMm);
    const auto referenceTread = figure(ReferenceTread, kTreadRange, ReadMillimetres,
                                       [&out](double t) { return t <= out.newTread; });
    out.referenceTread = referenceTread.value_or(out.newTread);
    out.gps = figure(GpsReading, kGpsReadingRange, ReadTopSpeed, any);
    out.factor = out.gps ? *out.gps / 100 : 1;
    if (referenceTread && in.reference)
        out.referenceTreadState = TreadStateOf(*referenceTread, in.reference->winter);
    out.chartTop = in.topSpeed.value_or(200);
    if (!in.reference || !in.candidate)
        return out;

    const double now = WornDiameter(in.reference->diameter, out.newTread, out.referenceTread);
    const double fresh = in.candidate->diameter;
    const double worn = WornDiameter(in.candidate->diameter, out.newTread, kLegalTreadMm);
    out.referenceNow = now;
    out.candidateNew = fresh;
    out.candidateWorn = worn;
    // At a true speed V the speedometer shows V · r · D_ref(now) / D_cand(t).
    for (const int v : kSpeedometerSpeeds) {
        SpeedRow row{v,
                     v * out.factor,
                     v * out.factor * now / fresh,
                     v * out.factor * now / worn,
                     Band::Inside,
                     Band::Inside,
                     Band::Inside};
        row.referenceBand = BandOf(row.reference, v);
        row.newBand = BandOf(row.candidateNew, v);
        row.wornBand = BandOf(row.candidateWorn, v);
        out.newWorst = Worse(out.newWorst, row.newBand);
        out.wornWorst = Worse(out.wornWorst, row.wornBand);
        out.rows.push_back(row);
    }
    out.odometerNew = 100 * now / fresh;
    out.odometerWorn = 100 * now / worn;
    if (in.bothAxles) {
        const double difference = std::numbers::pi * (fresh - now);
        out.bothAxles = BothAxles{difference, 100 * (fresh - now) / now,
                                  std::llabs(Hundredths(difference)) <= 635};
    }
    return out;
}

} // namespace rolvant
