// The wheel under the tyre: the rim widths a size may be mounted on, the
// tyre's width on another rim, where a new wheel and tyre stand against the
// old, and the pressure a replacement needs to carry the reference's load.
// Each rule names where it comes from.
#pragma once

#include "designation.h"
#include "recalculation.h"

#include <optional>
#include <string>
#include <string_view>

namespace rolvant {

// The figures a wheel's inputs may take: rim widths in inches, offsets (ET) in mm, the car's
// sticker pressure in bar. Widths and offsets go in halves.
inline constexpr Range kRimWidthRange{3, true, 12, true};
inline constexpr Range kOffsetRange{-100, true, 100, true};
inline constexpr Range kPressureRange{1.5, true, 3.5, true};

// Whether x is a whole number or a half, as rim widths and offsets are written.
bool InHalves(double x);

// The rims a size may be mounted on, in inches, each a whole number or a half: ISO 4000-1's
// coefficients as public calculators and Tire Rack's measuring-rim table apply them. With S the
// nominal width in inches (mm / 25.4), the measuring rim is K·S (K 0.70 for series 75 and up, 0.75
// for 60 to 70, 0.80 for 50 and 55, 0.85 for 45) and the permitted ones run from a·S to b·S ((a, b)
// (0.65, 0.85) for series 70 and up, (0.70, 0.90) for 50 to 65, (0.80, 0.95) for 45). A profile
// between two series takes the rule of the series below it; each product is rounded to the nearest
// half inch, one exactly half-way up, to the wider rim.
struct RimWidths
{
    double narrowest, widest, measuring;
};
RimWidths RimWidthsFor(double width, double profile);

// The tyre's section width on a rim other than its measuring rim, in mm (UN Regulation No. 30,
// 6.1.1.1): S + 0.4 · (A − A₁), with S the nominal width, A the rim's width and A₁ the measuring
// rim's, both in mm.
double WidthOnRim(double width, double rim, double measuringRim);

// A wheel: its rim's width in inches (J) and its offset (ET), from the hub face to the rim's centre
// line in mm, positive toward the outside of the car.
struct Wheel
{
    double width;
    double offset;
};

// Where the candidate's wheel and tyre stand against the reference's, in mm. From the hub face a
// rim's inner edge lies at J·25.4/2 + ET and its outer edge at J·25.4/2 − ET, and a tyre's edges
// likewise with its width on its rim in place of the rim's.
struct WheelShift
{
    double rimInner;  // + closer to the suspension
    double rimOuter;  // + further out, toward the wing
    double tyreInner; // likewise, the tyre's own edges
    double tyreOuter;
    double track; // the axle's track: −2 · ΔET
    double rise;  // the tread toward the arch: half the diameter change
};
WheelShift ShiftOf(const Wheel& reference, double referenceTyreWidth, const Wheel& candidate,
                   double candidateTyreWidth, double diameterChange);

// The ETRTO load–pressure relation for passenger tyres: a tyre carries its load index's load at
// 250 kPa, or at 290 kPa if XL (reinforced), and L · (p / p₀)^0.8 at a lower pressure p. A
// handbook's ETRTO table of load indices 69 to 87 from 1.5 to 2.5 bar is reproduced by it to the
// 5 kg in every cell.
inline constexpr double kStandardLoadPressure = 2.5; // bar
inline constexpr double kExtraLoadPressure = 2.9;    // bar
inline constexpr double kLoadPressureExponent = 0.8;

// The load, in kg, that a tyre carrying `kg` at its reference pressure carries at `bar`.
double LoadAtPressure(int kg, bool extraLoad, double bar);

// What the candidate needs to carry what the car asks of each reference tyre, its load at the
// sticker's pressure.
struct PressureNeed
{
    double askedKg;            // the reference's load at the sticker's pressure
    double candidateKg;        // the candidate's at its own reference pressure
    std::optional<double> bar; // rounded up to 0.1 bar, never below the sticker's; nullopt where
                               // even its reference pressure is not enough
};
// Nullopt where either tyre's load index is not known, or either is a commercial (C, LT) tyre, to
// which the passenger relation does not apply.
std::optional<PressureNeed> NeededPressure(const Designation& reference, double stickerBar,
                                           const Designation& candidate);

// A wheel as shops and car makers write it: "7,5Jx17 ET45", "8Jx18x42.5".
struct WheelDesignation
{
    double width;                 // inches
    int diameter;                 // inches
    std::optional<double> offset; // mm
};

// Why a text that holds a wheel is not one this reader takes.
enum class WheelProblem { TwoWheels };

struct WheelReading
{
    std::optional<WheelDesignation> wheel;
    std::optional<WheelProblem> problem;
};

// Finds the one wheel a text (UTF-8) holds, among the bolt pattern ("5x112", "PCD 5×112"), the
// centre bore ("CB 57,1") and other words: its width and diameter ("7,5Jx17", "7.5x17",
// "6,5Jx16H2"), and its offset written after "ET" or as a third figure ("8Jx18x42.5").
WheelReading ReadWheel(std::string_view text);

// The wheel written out as a maker writes it, "7.5Jx17 ET45"; reading it back gives it again.
std::string WrittenWheel(const WheelDesignation& wheel);

} // namespace rolvant
