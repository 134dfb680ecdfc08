// A tyre's service description, by the standard tables (ISO 4000-1, as ETRTO
// publishes them): the load a load index carries and the top speed a speed
// symbol allows; and whether a candidate's is enough where the reference's is.
#pragma once

#include "designation.h"
#include "meaning.h"
#include "recalculation.h"
#include "wheel.h"

#include <optional>
#include <string_view>
#include <vector>

namespace rolvant {

// The load one tyre carries at this load index, in kg, for indices 60 to 140; nullopt otherwise.
std::optional<int> LoadCapacity(int loadIndex);

// The load one tyre carries by its single-mounting index (the first of two), in kg; nullopt where
// no load index is written or it is not in the table.
std::optional<int> LoadKg(const Designation& tyre);

// The top speed a speed symbol allows, in km/h, for F to Y ('Y' in brackets: above 300 km/h);
// nullopt for any other.
struct SpeedRating
{
    int kmh;
    bool above; // "(Y)": more than kmh, how much more unknown
};
std::optional<SpeedRating> SpeedRatingOf(char symbol, bool inBrackets);

// What "ZR" in a size with no service description says of its top speed: above 240 km/h, how far
// above unknown.
inline constexpr SpeedRating kZrSpeed{240, true};

// The lowest speed symbol a winter tyre with the snowflake mark may have in place of a faster
// one, with a sticker of its top speed in the driver's view: Q, 160 km/h.
inline constexpr int kLowestWinterKmh = 160;

// What one tyre's service description allows: the load its single-mounting index carries, and
// its top speed.
struct Rating
{
    int kg;
    SpeedRating speed;
};

// The tyre's rating; nullopt unless its service description is known in full (a load index in
// the table and a speed symbol in it).
std::optional<Rating> RatingOf(const Designation& tyre);

// Whether a candidate whose load index carries `candidateKg` carries enough where the reference's
// carries `referenceKg`: at least as much.
bool LoadEnough(int referenceKg, int candidateKg);

// Whether the candidate's service description is enough where the reference's is.
struct LoadAndSpeed
{
    int referenceKg, candidateKg; // by each tyre's single-mounting index
    SpeedRating reference, candidate;
    bool loadEnough;            // the candidate carries at least the reference's kg
    bool speedEnough;           // and reaches at least its km/h, never judged by letter
    bool winterLowerSpeed;      // slower, but a 3PMSF tyre at Q or above: allowed with a sticker
    bool speedAllowed;          // fast enough, or slower as that winter tyre may be
    bool winterBelowLowest;     // a 3PMSF tyre slower, and below Q too: not allowed even so
    bool slowWithoutSnowflake;  // slower, and no 3PMSF tyre, for which the winter rule might do
    bool extraLoadAtXlPressure; // an XL candidate for a standard tyre: its load needs XL pressure

    // Whether its load and its speed are both enough, the winter exception counted.
    bool Enough() const { return loadEnough && speedAllowed; }
};

// Judges the two service descriptions; nullopt where either tyre's rating is not known.
std::optional<LoadAndSpeed> JudgeLoadAndSpeed(const Designation& reference,
                                              const Designation& candidate);

// The whole replacement, judged by the worse of its diameter and its load and speed: a candidate
// that cannot carry the reference's load or reach its speed does not fit, whatever its diameter.
enum class Replacement {
    Fits,             // within the replacement band; load and speed enough, or not known
    FitsAsWinterTyre, // so, but its speed is allowed only as a snowflake winter tyre's
    Borderline,       // within the rule of thumb only; load and speed enough, or not known
    DoesNotFit,       // beyond the rule of thumb; load and speed enough, or not known
    TooWeakOrSlow,    // its load or its speed is not enough
    WheelDoesNotGoOn  // its wheel does not go on the car: the worst news, whatever else holds
};

// The car, from its papers: its top speed (km/h) and the permitted load of its heavier axle (kg),
// each where given.
struct Car
{
    std::optional<int> topSpeedKmh;
    std::optional<int> axleKg;

    bool Any() const { return topSpeedKmh || axleKg; }
};

// The figures the program takes for a car, each in whole units: a top speed from 60 to 350 km/h,
// an axle load from 200 to 3000 kg.
inline constexpr Range kTopSpeedRange{60, true, 350, true};
inline constexpr Range kAxleLoadRange{200, true, 3000, true};

// A car's figure as its box's text gives it: a number with the user's separator `sep`, its unit
// after it or not, with or without a space ("240 km/h", "240km/h", "1200 kg"), and its thousands
// set apart by a space or a dot that is not the separator ("1 200 kg", "1.200"); nullopt for
// anything else. Whether it is whole and in range is the reader's to say.
std::optional<double> ReadTopSpeed(std::string_view text, std::string_view sep);
std::optional<double> ReadAxleLoad(std::string_view text, std::string_view sep);

// The share of its load index's load a tyre carries at a speed, in per mille, by ETRTO's table as
// the handbook "Automotive Engineering: Powertrain, Chassis System and Vehicle Body" (Elsevier,
// Fig. 10.1-14) reproduces it:
// - all of it up to the symbol's own top speed, and for V, W and Y up to 210, 240 and 270 km/h;
// - above that linearly less: to 910 at 240 km/h for V, to 850 at 270 for W and at 300 for Y;
// - nullopt above the symbol's own top speed, which the tyre is not for, and for "(Y)" above 300
//   km/h, where its maker rates it.
std::optional<int> LoadPermilleAt(const SpeedRating& rating, int kmh);

// What one tyre carries on the car, at its top speed where that is given.
struct CarLoad
{
    enum class Kind {
        Carried,    // the table gives it: `kg` at `kmh`, `permille` of its load index's
        TooSlow,    // the car is faster than the tyre's speed symbol allows
        MakerRates, // ZR without a service description, or "(Y)" above 300 km/h: the maker's to say
        NotKnown    // no load index in the table, or no speed symbol
    };
    Kind kind;
    std::optional<int> kmh; // the speed it is judged at: the car's top speed, none where not given
    int permille = 1000;    // of the load index's load
    int kg = 0;             // carried there, whole kg rounded down
    // A snowflake winter tyre slower than the car, allowed with a sticker of its top speed, and so
    // judged at that speed.
    bool winterHeld = false;
    // Whether it carries half the axle load there, exactly; none where the axle or its load is not
    // known.
    std::optional<bool> carriesHalfAxle = std::nullopt;
    // The tyre's own load index's kg and top speed, where known.
    std::optional<Rating> rating = std::nullopt;

    // Whether the car's figures find it wanting: too slow, or too weak for half the axle.
    bool Fails() const { return kind == Kind::TooSlow || carriesHalfAxle == false; }
};
CarLoad LoadForCar(const std::optional<Designation>& tyre, const Car& car);

// The lowest load index whose load, at the car's top speed on a tyre of this speed rating, carries
// half its axle; nullopt where the axle is not given, the car is faster than the rating allows, or
// no index in the table carries it.
std::optional<int> LowestIndexForCar(const SpeedRating& rating, const Car& car);

// Judges the replacement from its diameter's fit and, where both tyres' are known, its load and
// speed; where the car's figures are given, the candidate's load on it: one too slow for the car,
// or too weak for half its axle at its top speed, does not fit either; and any objection to its
// wheel, which is worse still, as the wheel does not go on at all.
Replacement JudgeReplacement(Fit diameter, const std::optional<LoadAndSpeed>& service,
                             const std::optional<CarLoad>& candidateOnCar = std::nullopt,
                             const std::vector<WheelObjection>& wheel = {});

} // namespace rolvant
