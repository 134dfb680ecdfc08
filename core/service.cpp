#include "service.h"

#include "number.h"
#include "tokens.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>

namespace rolvant {

namespace {

// kg at load indices 60, 61, … 140.
constexpr std::array<int, 81> kLoadKg = {
    250,  257,  265,  272,  280,  290,  300,  307,  315,  325,  335,  345,  355,  365,
    375,  387,  400,  412,  425,  437,  450,  462,  475,  487,  500,  515,  530,  545,
    560,  580,  600,  615,  630,  650,  670,  690,  710,  730,  750,  775,  800,  825,
    850,  875,  900,  925,  950,  975,  1000, 1030, 1060, 1090, 1120, 1150, 1180, 1215,
    1250, 1285, 1320, 1360, 1400, 1450, 1500, 1550, 1600, 1650, 1700, 1750, 1800, 1850,
    1900, 1950, 2000, 2060, 2120, 2180, 2240, 2300, 2360, 2430, 2500};
constexpr int kFirstLoadIndex = 60;

constexpr std::pair<char, int> kSpeedKmh[] = {
    {'F', 80},  {'G', 90},  {'J', 100}, {'K', 110}, {'L', 120}, {'M', 130},
    {'N', 140}, {'P', 150}, {'Q', 160}, {'R', 170}, {'S', 180}, {'T', 190},
    {'U', 200}, {'H', 210}, {'V', 240}, {'W', 270}, {'Y', 300}};

// A rating as a figure to compare: "(Y)" stands above every plain 300.
int Rank(const SpeedRating& s)
{
    return s.kmh * 2 + (s.above ? 1 : 0);
}

// Whether a load index's kg at this share carries half the axle: twice the load against the axle,
// in kg per mille, so that no fraction is rounded.
bool CarriesHalfAxle(int kg, int permille, int axleKg)
{
    return 2 * kg * permille >= axleKg * 1000;
}

} // namespace

std::optional<int> LoadCapacity(int loadIndex)
{
    const int i = loadIndex - kFirstLoadIndex;
    if (i < 0 || i >= int(kLoadKg.size()))
        return std::nullopt;
    return kLoadKg[std::size_t(i)];
}

std::optional<int> LoadKg(const Designation& tyre)
{
    if (!tyre.service || tyre.service->loadIndices.empty())
        return std::nullopt;
    return LoadCapacity(tyre.service->loadIndices.front());
}

std::optional<SpeedRating> SpeedRatingOf(char symbol, bool inBrackets)
{
    for (const auto& [s, kmh] : kSpeedKmh)
        if (s == symbol)
            return SpeedRating{kmh, inBrackets && symbol == 'Y'};
    return std::nullopt;
}

std::optional<Rating> RatingOf(const Designation& tyre)
{
    const auto kg = LoadKg(tyre);
    if (!kg)
        return std::nullopt;
    const auto speed = SpeedRatingOf(tyre.service->speedSymbol, tyre.service->inBrackets);
    if (!speed)
        return std::nullopt;
    return Rating{*kg, *speed};
}

namespace {

// Whether a tyre slower than asked may stand in as a winter tyre: it has the snowflake mark and
// reaches Q or above, and its sticker of its top speed is then in the driver's view.
bool WinterMaySpeed(const Designation& tyre, const SpeedRating& speed)
{
    return HasMark(tyre, "3PMSF") && speed.kmh >= kLowestWinterKmh;
}

} // namespace

namespace {

// The figure of a text with this unit after it, or none, and its thousands set apart.
std::optional<double> WithUnit(std::string_view text, std::string_view unit, std::string_view sep)
{
    // In lower case, no-break and narrow spaces, as a thousands space is often pasted, as spaces.
    std::string plain = PlainText(text);
    while (!plain.empty() && plain.back() == ' ')
        plain.pop_back();
    if (plain.size() > unit.size() && plain.ends_with(unit))
        plain.resize(plain.size() - unit.size());
    if (const auto figure = TextToNumber(plain, sep))
        return figure;
    // Thousands: one to three digits, then groups of three, each after one space or one dot that
    // is not the decimal separator.
    while (!plain.empty() && plain.front() == ' ')
        plain.erase(plain.begin());
    while (!plain.empty() && plain.back() == ' ')
        plain.pop_back();
    std::string digits;
    std::size_t group = 0;
    bool grouped = false;
    for (std::size_t i = 0; i < plain.size(); ++i) {
        const char c = plain[i];
        if (c >= '0' && c <= '9') {
            digits.push_back(c);
            ++group;
            continue;
        }
        const bool mark = c == ' ' || (c == '.' && sep != ".");
        if (!mark || group == 0 || (grouped ? group != 3 : group > 3))
            return std::nullopt;
        grouped = true;
        group = 0;
    }
    if (!grouped || group != 3)
        return std::nullopt;
    return TextToNumber(digits, sep);
}

} // namespace

std::optional<double> ReadTopSpeed(std::string_view text, std::string_view sep)
{
    return WithUnit(text, "km/h", sep);
}

std::optional<double> ReadAxleLoad(std::string_view text, std::string_view sep)
{
    return WithUnit(text, "kg", sep);
}

bool LoadEnough(int referenceKg, int candidateKg)
{
    return candidateKg >= referenceKg;
}

std::optional<LoadAndSpeed> JudgeLoadAndSpeed(const Designation& reference,
                                              const Designation& candidate)
{
    const auto rating1 = RatingOf(reference);
    const auto rating2 = RatingOf(candidate);
    if (!rating1 || !rating2)
        return std::nullopt;
    const bool speedEnough = Rank(rating2->speed) >= Rank(rating1->speed);
    const bool winter = !speedEnough && HasMark(candidate, "3PMSF");
    const bool winterLowerSpeed = !speedEnough && WinterMaySpeed(candidate, rating2->speed);
    return LoadAndSpeed{rating1->kg,
                        rating2->kg,
                        rating1->speed,
                        rating2->speed,
                        LoadEnough(rating1->kg, rating2->kg),
                        speedEnough,
                        winterLowerSpeed,
                        speedEnough || winterLowerSpeed,
                        winter && !winterLowerSpeed,
                        !speedEnough && !HasMark(candidate, "3PMSF"),
                        HasMark(candidate, "XL") && !HasMark(reference, "XL")};
}

std::optional<int> LoadPermilleAt(const SpeedRating& rating, int kmh)
{
    // Where the load starts to fall, and by how many per mille for each km/h above it.
    int full = rating.kmh, fall = 0;
    if (rating.kmh == 240)
        full = 210, fall = 3;
    else if (rating.kmh == 270)
        full = 240, fall = 5;
    else if (rating.kmh == 300)
        full = 270, fall = 5;
    if (kmh > rating.kmh)
        return std::nullopt;
    return 1000 - fall * std::max(0, kmh - full);
}

CarLoad LoadForCar(const std::optional<Designation>& tyre, const Car& car)
{
    using Kind = CarLoad::Kind;
    CarLoad load{.kind = Kind::NotKnown, .kmh = car.topSpeedKmh};
    if (tyre && tyre->zr && !tyre->service) {
        load.kind = Kind::MakerRates;
        return load;
    }
    const auto rating = tyre ? RatingOf(*tyre) : std::nullopt;
    if (!rating)
        return load;
    load.rating = rating;
    int kmh = car.topSpeedKmh.value_or(0);
    // A snowflake winter tyre of Q or above may be slower than the car, with a sticker of its top
    // speed in the driver's view: the car is then held to that speed.
    if (kmh > rating->speed.kmh && !rating->speed.above && WinterMaySpeed(*tyre, rating->speed)) {
        kmh = rating->speed.kmh;
        load.kmh = kmh;
        load.winterHeld = true;
    }
    const auto permille = LoadPermilleAt(rating->speed, kmh);
    if (!permille) {
        load.kind =
            rating->speed.above && kmh > rating->speed.kmh ? Kind::MakerRates : Kind::TooSlow;
        return load;
    }
    load.kind = Kind::Carried;
    load.permille = *permille;
    load.kg = rating->kg * *permille / 1000;
    if (car.axleKg)
        load.carriesHalfAxle = CarriesHalfAxle(rating->kg, *permille, *car.axleKg);
    return load;
}

std::optional<int> LowestIndexForCar(const SpeedRating& rating, const Car& car)
{
    if (!car.axleKg)
        return std::nullopt;
    const auto permille = LoadPermilleAt(rating, car.topSpeedKmh.value_or(0));
    if (!permille)
        return std::nullopt;
    for (std::size_t i = 0; i < kLoadKg.size(); ++i)
        if (CarriesHalfAxle(kLoadKg[i], *permille, *car.axleKg))
            return kFirstLoadIndex + int(i);
    return std::nullopt;
}

Replacement JudgeReplacement(Fit diameter, const std::optional<LoadAndSpeed>& service,
                             const std::optional<CarLoad>& candidateOnCar,
                             const std::vector<WheelObjection>& wheel)
{
    if (!wheel.empty())
        return Replacement::WheelDoesNotGoOn;
    if ((service && !service->Enough()) || (candidateOnCar && candidateOnCar->Fails()))
        return Replacement::TooWeakOrSlow;
    const bool winter =
        (service && service->winterLowerSpeed) || (candidateOnCar && candidateOnCar->winterHeld);
    switch (diameter) {
    case Fit::WithinReplacementBand:
        return winter ? Replacement::FitsAsWinterTyre : Replacement::Fits;
    case Fit::WithinRuleOfThumb:
        return Replacement::Borderline;
    case Fit::Outside:
        break;
    }
    return Replacement::DoesNotFit;
}

} // namespace rolvant
