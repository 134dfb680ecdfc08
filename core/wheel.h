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
#include <variant>
#include <vector>

namespace rolvant {

// The figures a wheel's inputs may take: rim widths in inches, offsets (ET) in mm, the car's
// sticker pressure in bar. Widths and offsets go in halves.
inline constexpr Range kRimWidthRange{3, true, 12, true};
inline constexpr Range kOffsetRange{-100, true, 100, true};
inline constexpr Range kPressureRange{1.5, true, 3.5, true};

// A pressure as the sticker or a gauge gives it, in bar: a figure alone or with "bar", or with
// "kPa" (100 kPa to the bar) or "psi" (6,894757 kPa to the psi), the unit in any case, with or
// without a space; nullopt for anything else.
std::optional<double> ReadPressure(std::string_view text, std::string_view sep);
inline constexpr double kKpaPerPsi = 6.894757;

// A wheel's bolt pattern: its bolt count and the diameter of the circle they stand on (PCD), in
// mm, as written on wheels, "5x112", "5×114,3", "4x100"; and the figures the program takes of it
// and of a centre bore, in mm, halves and tenths allowed (57,1, 66,6).
struct BoltPattern
{
    int bolts;
    double pcd;

    bool operator==(const BoltPattern&) const = default;
};
inline constexpr Range kBoltsRange{3, true, 10, true};
inline constexpr Range kPcdRange{98, true, 205, true};
inline constexpr Range kBoreRange{50, true, 80, true};
// A spacer between the hub and the candidate's wheel, in mm: the wheel then stands as if its ET
// were its ET less the spacer.
inline constexpr Range kSpacerRange{0, true, 30, true};

// A wheel's drilling: its bolt pattern, and a second one where it is drilled for two, as
// "5x112/114,3", "4x100/108" or "PCD 5x100/5x112" write it; such a wheel bolts on a car of either.
struct Drilling
{
    BoltPattern first;
    std::optional<BoltPattern> second = std::nullopt;

    bool Has(const BoltPattern& pattern) const { return first == pattern || second == pattern; }
    bool operator==(const Drilling&) const = default;
};

// Reads a box's text as a drilling: "5x112", "5 × 114,3", "5/112", "5-112", "PCD 5x112",
// "5x100/112", "5x100/5x112", the circle's decimals after `sep`, a point or a comma, as wheels
// write them; nullopt where it is none. Whether its figures lie in the ranges is InRange's to say.
std::optional<Drilling> ReadBoltPattern(std::string_view text, std::string_view sep);
bool InRange(const BoltPattern& pattern);
bool InRange(const Drilling& drilling);

// The drilling as wheels write it, with `sep`: "5x112", "5x112/114,3", "4x100/5x112".
std::string WrittenDrilling(const Drilling& drilling, std::string_view sep);

// A box's figure with the wheel's own marks about it, as a wheel's papers write them, the figure
// read with `sep`; nullopt where the rest is no number. The minus may be an en dash or U+2212.
// A rim's width: "6,5", "6,5J", "6,5 JJ", "6 1/2J", "6½", "6,5''" or "6,5″".
std::optional<double> ReadRimWidth(std::string_view text, std::string_view sep);
// An offset (ET): "42", "ET42", "ET 42", "ET+45", "ET=45", "IS42", "offset 42", "ET−10".
std::optional<double> ReadOffset(std::string_view text, std::string_view sep);
// A centre bore: "66,6", "CB 66,6", "DIA 66,6", "Ø 66,6", "ML 66,6", "otwór 66,6", "66,6 mm".
std::optional<double> ReadBore(std::string_view text, std::string_view sep);
// A length in mm, a spacer's or a tread's: "20" or "20 mm".
std::optional<double> ReadMillimetres(std::string_view text, std::string_view sep);

// Whether a wheel bolts onto the car, whose own wheel (the reference's) gives its drilling and
// its hub, the reference's bore taken as the hub's diameter: a pattern that differs at all does
// not fit (5×114,3 is not 5×115, nor 5×112 5×110); a wheel drilled for two fits a car of either;
// a car whose own wheel is drilled for two has one of them, not known which, so that a wheel
// with only one of the two may or may not fit. A bore smaller than the hub does not go on it; a
// larger one needs centring rings from the bore to the hub.
struct Mounting
{
    std::optional<bool> patternFits; // where both drillings are known and it can be told
    bool patternUnsure = false;      // both known, but the car's own wheel drilled for two
    std::optional<bool> boreFits;    // where both bores are known: not smaller than the hub
    bool rings = false;              // the bore larger than the hub
};
Mounting MountingOf(const std::optional<Drilling>& car, const std::optional<Drilling>& wheel,
                    std::optional<double> hub, std::optional<double> bore);

// What keeps a candidate's wheel from going on the car, each with its figures: a bolt pattern that
// differs from the car's, a centre bore smaller than its hub, a rim the tyre's size does not allow.
struct PatternDiffers
{
    Drilling car, wheel;
};
struct BoreTooSmall
{
    double hub, bore;
};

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

// Whether any of the rims lies within the widths the program takes (kRimWidthRange): a tyre far too
// narrow or too wide for the standard has none.
bool AnyRimInRange(const RimWidths& rims);

// Where a rim width stands against a size's rims: the narrowest and the widest are among them.
enum class RimFit { Fits, TooNarrow, TooWide };
RimFit RimFitOf(const RimWidths& rims, double rimWidth);

struct RimOutside
{
    double rimWidth;
    RimFit fit; // too narrow or too wide
    RimWidths rims;
};
using WheelObjection = std::variant<PatternDiffers, BoreTooSmall, RimOutside>;

// The tyre's section width on a rim of `rimWidth` inches, in mm (UN Regulation No. 30, 6.1.1.1):
// S = S₁ + K · (A − A₁), with K = 0.4, S₁ the nominal width, A the rim's width in mm and A₁ the
// theoretical rim, x · S₁, where x is the series' measuring-rim coefficient of ISO 4000-1 (0.70,
// 0.75, 0.80 or 0.85, as RimWidthsFor takes it). The nominal width holds on that theoretical rim,
// not on the measuring rim rounded to half an inch.
double WidthOnRim(double width, double profile, double rimWidth);

// A width in mm as R30 writes S: to the nearest whole millimetre, a half up.
int WholeMillimetres(double mm);

// A wheel: its rim's width in inches (J) and its offset (ET) in mm, the distance from the rim's
// centre line to the hub face, positive where the hub face lies outward of the centre line, so
// that a higher ET draws the rim into the car.
struct Wheel
{
    double rimWidth;
    double offset;
};

// One wheel and its tyre about the hub face, in mm: how far each edge lies from the hub face
// inward (toward the suspension) and outward (toward the wing), and the radii of the rim's edge
// and of the tread. From the hub face a rim's inner edge lies at J · 25.4 / 2 + ET and its outer
// edge at J · 25.4 / 2 − ET; the tyre's edges likewise with its width on the rim in place of the
// rim's, where that width is known (not for a C or LT tyre, whose maker gives it).
struct TyreEdges
{
    double inner, outer;
};
struct WheelSection
{
    double rimInner, rimOuter;
    std::optional<TyreEdges> tyre;
    double rimRadius, tyreRadius;
};
WheelSection SectionOf(const Wheel& wheel, const TyreFigures& tyre,
                       std::optional<double> widthOnRim);

// Where the candidate's wheel and tyre stand against the reference's, in mm.
struct WheelShift
{
    double rimInner;               // + closer to the suspension
    double rimOuter;               // + further out, toward the wing
    std::optional<TyreEdges> tyre; // likewise, the tyre's own edges, where both are known
    double track;                  // the axle's track: −2 · ΔET
    double trackPerSide;           // each side's share of it, half
    double
        riseMm; // the tread toward the arch: half the diameter change, as the comparison gives it
};
// `riseMm` is the pass's own, the comparison's, so that the lines agree with the main window's
// figures.
WheelShift ShiftOf(const WheelSection& reference, const WheelSection& candidate, double riseMm);

// What the rules give for one tyre on its wheel, each where what it needs is known: the wheel's
// rim width and offset as given, the rims the tyre's size may be mounted on, and where any of them
// lies in the program's range, whether the rim width is among them, the tyre's width on it
// (exact) and where its edges stand.
struct TyreOnWheel
{
    std::optional<double> rimWidth, offset;
    bool commercial = false; // a C or LT tyre: ISO 4000-1's passenger rims and R30 do not apply
    std::optional<RimWidths> rims;
    std::optional<RimFit> fit;
    std::optional<double> widthOnRim;
    std::optional<WheelSection> section;
};
// A commercial tyre gets none of the passenger rules: its rims and width on the rim are its maker's
// to give; its rim's edges, from J and ET, are known as any wheel's.
TyreOnWheel OnWheel(const std::optional<TyreFigures>& tyre, std::optional<double> rimWidth,
                    std::optional<double> offset, bool commercial = false);

// The ETRTO load–pressure relation for passenger tyres: a tyre carries its load index's load at
// its reference pressure, 250 kPa, or 290 kPa if XL (reinforced), and L · (p / p₀)^0.8 at a lower
// pressure p. The tests hold two published cells of a handbook's ETRTO table (index 69 at 1.5 bar,
// 87 at 2.4 bar) and a grid worked out from the relation.
inline constexpr double kStandardLoadPressure = 2.5; // bar
inline constexpr double kExtraLoadPressure = 2.9;    // bar
inline constexpr double kLoadPressureExponent = 0.8;

// The pressure at which this tyre carries its load index's load: XL's, or the standard one.
double ReferencePressure(const Designation& tyre);

// The load, in kg, that a tyre carrying `kg` at its reference pressure `p0` carries at `bar`.
double LoadAtPressure(int kg, double p0, double bar);

// What the candidate needs to carry what the car asks of each reference tyre, its load at the
// sticker's pressure.
struct PressureNeed
{
    double stickerBar;         // the sticker's pressure, for the reference
    int referenceKg;           // the reference's load index's load, at its reference pressure
    double askedKg;            // the reference's load at the sticker's pressure
    double candidateKg;        // the candidate's at its own reference pressure
    double candidateBar;       // that reference pressure
    bool loadEnough;           // its load index carries at least the reference's
    std::optional<double> bar; // rounded up to 0.1 bar, never below the sticker's rounded up
                               // likewise; nullopt where even its reference pressure is not enough
};

// Why no pressure can be given.
enum class PressureProblem {
    Commercial,           // a C or LT tyre, to which the passenger relation does not apply
    BothLoadsUnknown,     // neither tyre's load index is known
    ReferenceLoadUnknown, // the reference's is not
    CandidateLoadUnknown, // the candidate's is not
    NoSticker,            // the sticker's pressure is not given
    StickerNotUsed        // it is typed, but not read or beyond the program's range
};

// The need, or why there is none: exactly one of the two is present.
struct PressureReading
{
    std::optional<PressureNeed> need;
    std::optional<PressureProblem> problem;
};
PressureReading NeededPressure(const Designation& reference, std::optional<double> stickerBar,
                               const Designation& candidate);

// A wheel as shops and car makers write it: "7,5Jx17 ET45 5x112 57,1", "8Jx18x42.5".
struct WheelDesignation
{
    double width;                 // inches
    int diameter;                 // inches
    std::optional<double> offset; // mm
    std::optional<Drilling> pattern = std::nullopt;
    std::optional<double> bore = std::nullopt; // mm
};

// Why a text that holds a wheel is not one this reader takes (two wheels: two widths or
// diameters), or why it gives none of its offset, drilling or bore (two that differ).
enum class WheelProblem { TwoWheels, TwoOffsets, TwoPatterns, TwoBores };

struct WheelReading
{
    std::optional<WheelDesignation> wheel;
    std::vector<WheelProblem> problems; // TwoWheels alone where there is no wheel
};

// Finds the one wheel a text (UTF-8) holds, among the bolt pattern, the centre bore, a tyre size
// and other words: its width and diameter ("7,5Jx17", "7.5x17", "6,5Jx16H2", a half as German
// papers write it, "6 1/2 J X 16 H2", "6½J x 16"; the diameter first, "17x7.5", "16 x 6 1/2J"; or a
// width with its J and a diameter marked as one, "R17 7.5J", "16'' 6.5J", "7,5J 17"); its offset
// after "ET", "IS" or "offset", with a space, '+', '=' or ':' between ("ET 45", "ET+45", "ET=45"),
// or as a third figure ("8Jx18x42.5"); its drilling ("5x112", "5/112", "5-112", "PCD 5×114,3",
// "5x112/114,3", "PCD 5x100/5x112"); and its centre bore, after "CB", "DIA", "Ø", "ML" or "otwór",
// or the figure of 50 to 80 mm right after the drilling or the offset. Two different wheels give
// why and no wheel; two different offsets, drillings or bores give why and none of that kind.
WheelReading ReadWheel(std::string_view text);

// A tyre with its wheel, as shops sell complete wheels: "Koła 16 5x112 6,5J ET50 205/55 R16 91V",
// "Opony 205/55 R16 91V na felgach 6,5Jx16 ET46 5x112": the one tyre size the text holds once the
// wheel's parts are set aside, and the one wheel. Nullopt unless it holds both, the wheel's
// diameter the tyre's rim.
struct CompleteWheel
{
    Designation size;
    WheelDesignation wheel;
    std::vector<WheelProblem> problems; // what of the wheel it gives none of, and why
    bool twoDates = false;              // as the designation's reader gives it
};
std::optional<CompleteWheel> ReadCompleteWheel(std::string_view text);

// The wheel written out as a maker writes it, "7.5Jx17 ET45 5x112 CB57.1"; reading it back gives
// it again.
std::string WrittenWheel(const WheelDesignation& wheel);

} // namespace rolvant
