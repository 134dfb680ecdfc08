// What the figures mean: each tyre's geometry, how far the candidate's
// diameter is from the reference's and whether that fits, and what the
// speedometer shows. Everything is worked out from the diameters as their
// boxes show them, and the width and profile as the pass used them.
#pragma once

#include <string>
#include <string_view>

namespace rolvant {

// One tyre's geometry.
struct TyreGeometry
{
    double sidewall;         // mm: width · profile / 100
    double circumference;    // mm: π · diameter
    double revolutionsPerKm; // 10⁶ / (π · diameter)
};

// The geometry of a tyre of this width (mm), profile (%) and diameter (mm).
TyreGeometry GeometryOf(double width, double profile, double diameter);

// The speeds, in km/h on the speedometer, whose equivalents the window shows.
inline constexpr double kComparedSpeeds[] = {50, 100, 150};

// The band of diameter changes, in % of the reference, that tyre makers'
// replacement tables use, and the wider rule of thumb; each end belongs to
// its band.
inline constexpr double kReplacementBandLow = -2;
inline constexpr double kReplacementBandHigh = 1.5;
inline constexpr double kRuleOfThumb = 3;

// Where the candidate's diameter change falls.
enum class Fit {
    WithinReplacementBand, // from −2 % to +1.5 %
    WithinRuleOfThumb,     // within ±3 %, but outside that band
    Outside                // beyond ±3 %
};

// The candidate against the reference, from their diameters in mm.
struct Comparison
{
    double referenceDiameter, candidateDiameter; // mm
    double diameterChangePercent;                // 100 · (D2 − D1) / D1
    double riseMm; // mm: (D2 − D1) / 2, the clearance and the tread's rise
    Fit fit;
};

// Compares the two diameters; the fit is judged on the change as TwoDecimals writes it, so that a
// change shown as "+1,50" is within the band and the verdict never contradicts the figure.
Comparison Compare(double referenceDiameter, double candidateDiameter);

// The true speed when the speedometer, made for the reference, shows `shown`: v · D2 / D1.
double TrueSpeed(const Comparison& c, double shown);

// What the speedometer shows at a true speed: v · D1 / D2.
double SpeedometerReading(const Comparison& c, double trueSpeed);

// x to two decimals, rounded as printf's %.2f rounds it, with `sep` and no grouping; with
// `withSign` a sign always, '+' unless the figure is negative.
std::string TwoDecimals(double x, std::string_view sep, bool withSign = false);

// x to `places` decimals (1 to 3) as a wheel's figures are written: rounded half away from zero on
// the figure as NumberToText writes it, to 15 significant digits, so that 1,35 gives 1,4 and 1,95
// gives 2 as 11,35 gives 11,4, whatever the binary noise below; without trailing zeros, and never
// "-0". With `withSign`, '+' before a figure above 0. Tenths is one decimal, a length in mm.
std::string Rounded(double x, int places, std::string_view sep, bool withSign = false);
std::string Tenths(double x, std::string_view sep, bool withSign = false);

} // namespace rolvant
