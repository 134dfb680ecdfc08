// The speedometer as the law and the tread see it: what it shows on the
// candidate, new and worn, against what it shows on the reference as it is
// now, and whether that lies in the band UN Regulation No. 39 allows; the
// odometer; the tread's own limits; and, for a car driven on both axles, how
// far the rolling circumferences part.
#pragma once

#include "designation.h"
#include "recalculation.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rolvant {

// Tread depths in mm: a new tyre's where none is given; the least a tyre may have on the road in
// Poland (Rozporządzenie Ministra Infrastruktury of 31 December 2002 on vehicles' technical
// conditions, Dz.U. 2003 nr 32 poz. 262); and the depths below which Polish tyre makers' body
// PZPO recommends replacing a summer tyre, and a winter one (M+S or 3PMSF).
inline constexpr double kNewTreadMm = 8;
inline constexpr double kLegalTreadMm = 1.6;
inline constexpr double kSummerReplaceMm = 3;
inline constexpr double kWinterReplaceMm = 4;

// What the boxes take: a tread of 0 to 20 mm, a GPS reading at 100 km/h of 80 to 130 km/h.
inline constexpr Range kTreadRange{0, true, 20, true};
inline constexpr Range kGpsReadingRange{80, true, 130, true};

// The speeds the tab gives figures at: R39's test speeds (40, 80 and 120 km/h), then the main
// window's.
inline constexpr std::array<int, 6> kSpeedometerSpeeds{40, 80, 120, 50, 100, 150};

// Where a speedometer's reading stands against UN Regulation No. 39 (01 series, OJ L 2018/1857),
// which allows 0 ≤ shown − true ≤ 0,1 · true + 4 km/h: inside, below the true speed (forbidden),
// or more than 10 % + 4 km/h above it. Judged on the reading as written to two decimals, so that
// the figure and its judgement always agree.
enum class Band { Inside, Under, Over };
Band BandOf(double shownKmh, int trueKmh);

// A tyre's rolling diameter worn to `tread` mm, from its nominal one as new at `newTread` mm:
// D − 2 · (newTread − tread).
double WornDiameter(double nominal, double newTread, double tread);

// The tread's own state: below the legal depth; below the depth at which replacement is
// recommended, for a summer or a winter tyre; or neither.
enum class TreadState { Legal, ReplaceSoon, BelowLegal };
TreadState TreadStateOf(double tread, bool winter);

// A tyre the tab judges: its nominal diameter as the main pass gives it, mm, and whether it is a
// winter tyre (M+S or 3PMSF), as a pasted designation says.
struct SpeedometerTyre
{
    double diameter;
    bool winter = false;
};

// The boxes the tab reads, in this order.
enum class SpeedometerBox { ReferenceTread, NewTread, GpsReading };
inline constexpr std::size_t kSpeedometerBoxCount = 3;

struct SpeedometerInputs
{
    std::array<std::string, kSpeedometerBoxCount> texts;
    std::optional<SpeedometerTyre> reference, candidate;
    bool bothAxles = false;         // the car is driven on both axles
    std::optional<double> topSpeed; // km/h, the car's, where its box gives it

    std::string& operator[](SpeedometerBox box) { return texts[std::size_t(box)]; }
};

// What the pass made of a box's text: empty, used, or not used (no figure, beyond the range, or a
// reference deeper than a new tyre).
enum class TreadBoxUse { Empty, Used, NotUsed };

// One speed's figures: what the speedometer shows at that true speed on the reference now, and on
// the candidate new and worn to the legal depth; with each one's band.
struct SpeedRow
{
    int trueKmh;
    double reference, candidateNew, candidateWorn;
    Band referenceBand, newBand, wornBand;
};

// The circumferences of a car driven on both axles: the candidate new against the reference as it
// is now, as when two tyres are replaced on one axle; and whether that is within Subaru's
// published limit of 6,35 mm (¼ in), judged on the difference as written to two decimals.
struct BothAxles
{
    double differenceMm; // candidate − reference
    double percent;      // of the reference's
    bool withinSubaru;
};

struct SpeedometerResult
{
    std::array<TreadBoxUse, kSpeedometerBoxCount> uses{};
    double newTread = kNewTreadMm;       // as given, or a new tyre's
    double referenceTread = kNewTreadMm; // as given, or taken as new
    std::optional<double> gps;           // as given
    double factor = 1;                   // the speedometer's own: gps / 100, or 1
    // The rolling diameters, mm, where both tyres are known.
    std::optional<double> referenceNow, candidateNew, candidateWorn;
    std::vector<SpeedRow> rows; // at kSpeedometerSpeeds, where both tyres are known
    // The worst band over the rows of each, Under worst; Inside where there are none.
    Band newWorst = Band::Inside, wornWorst = Band::Inside;
    // Per 100 km driven, what the odometer counts on the candidate new and worn, taken as exact on
    // the reference as it is now.
    std::optional<double> odometerNew, odometerWorn;
    std::optional<TreadState> referenceTreadState; // where its tread is given
    std::optional<BothAxles> bothAxles;            // where asked for and both tyres are known
    double chartTop = 200;                         // km/h: the car's top speed, or 200

    TreadBoxUse Use(SpeedometerBox box) const { return uses[std::size_t(box)]; }
};

// The pass. `sep` is the user's decimal separator.
SpeedometerResult SpeedometerPass(const SpeedometerInputs& in, std::string_view sep);

// A step between a chart axis's marks that gives about `marks` of them over `span` (> 0): 1, 2 or
// 5 times a power of ten, the first of those at least span / marks.
double AxisStep(double span, int marks);

// Whether a designation marks a winter tyre: M+S or 3PMSF.
bool IsWinter(const Designation& d);

} // namespace rolvant
