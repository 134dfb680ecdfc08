// Any figures: judging a candidate's load and speed against the reference's,
// and the whole replacement with its diameter, never crashes, and the verdict
// agrees with what the tables say of each tyre, read apart from it: a weaker
// candidate never fits, one as strong and as fast is judged by its diameter,
// a slower one passes only as a snowflake winter tyre; the list of sizes that may
// replace a reference never crashes and lists only sizes within the window's
// ranges and its band, nearest first.
//
// Input: bytes. 0-1 and 2-3: each tyre's load indices (55 to 144, some off the
// table), 4-5: their speed symbols (any letter, '(' for Y in brackets), 6-7:
// their marks (bit 0 XL, bit 1 M+S, bit 2 3PMSF), 8: the diameter's fit and
// whether the rule of thumb's sizes are listed, 9: the car's top speed (0 for
// none, else 59 km/h more), 10: its axle load (0 for none, else 200 kg and 12
// kg for each step, up to 3000); the rest, up to three lines, the reference's
// rim, width and profile as typed.
//
// On the car: a tyre never carries more than its load index's load, nor more
// at a higher speed; whether it carries half the axle agrees with its load
// there; the car only ever adds bad news to the verdict; and the lowest index
// it asks carries the axle where the one below it does not.
#include "alternatives.h"
#include "number_form.h"
#include "service.h"

#include <algorithm>
#include <cstdint>
#include <vector>

using namespace rolvant;

namespace {

Designation Described(std::uint8_t index, std::uint8_t dual, std::uint8_t symbol,
                      std::uint8_t marks)
{
    Designation d{.rim = 16, .width = 205, .profile = 55};
    ServiceDescription service{{55 + index % 90}, char('A' + symbol % 26), false};
    if (dual % 3 == 0)
        service.loadIndices.push_back(55 + dual % 90);
    if (symbol % 29 == 28)
        service.speedSymbol = 'Y', service.inBrackets = true;
    d.service = service;
    if (marks & 1)
        d.marks.push_back("XL");
    if (marks & 2)
        d.marks.push_back("M+S");
    if (marks & 4)
        d.marks.push_back("3PMSF");
    return d;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 11)
        return 0;
    const Designation reference = Described(data[0], data[1], data[4], data[6]);
    const Designation candidate = Described(data[2], data[3], data[5], data[7]);
    const Fit fit = Fit(data[8] % 3);
    const auto judged = JudgeLoadAndSpeed(reference, candidate);
    FUZZ_CHECK(judged.has_value() == (RatingOf(reference) && RatingOf(candidate)));
    const Replacement verdict = JudgeReplacement(fit, judged);
    const Replacement byDiameter = fit == Fit::WithinReplacementBand ? Replacement::Fits
                                   : fit == Fit::WithinRuleOfThumb   ? Replacement::Borderline
                                                                     : Replacement::DoesNotFit;
    // What the tables say of each tyre, read here apart from the judgement.
    const auto kg = [](const Designation& d) {
        return LoadCapacity(d.service->loadIndices.front());
    };
    const auto speed = [](const Designation& d) {
        return SpeedRatingOf(d.service->speedSymbol, d.service->inBrackets);
    };
    const auto kg1 = kg(reference), kg2 = kg(candidate);
    const auto speed1 = speed(reference), speed2 = speed(candidate);
    if (kg1 && kg2 && speed1 && speed2) {
        const bool faster = speed2->kmh > speed1->kmh
                            || (speed2->kmh == speed1->kmh && (speed2->above || !speed1->above));
        // A weaker candidate never fits, whatever its diameter and its speed.
        if (*kg2 < *kg1)
            FUZZ_CHECK(verdict == Replacement::TooWeakOrSlow);
        // One as strong and as fast is judged by its diameter alone.
        if (*kg2 >= *kg1 && faster)
            FUZZ_CHECK(verdict == byDiameter);
        // A slower one passes only as a snowflake winter tyre of Q or above, and then fits only
        // as such.
        if (!faster && verdict != Replacement::TooWeakOrSlow) {
            const bool snowflake = candidate.marks.size() > 0 && candidate.marks.back() == "3PMSF";
            FUZZ_CHECK(snowflake && speed2->kmh >= 160);
            FUZZ_CHECK(
                verdict
                == (byDiameter == Replacement::Fits ? Replacement::FitsAsWinterTyre : byDiameter));
        }
    } else {
        // Where either is not known, the diameter decides.
        FUZZ_CHECK(verdict == byDiameter);
    }
    // Any tyre against itself is judged by the diameter alone.
    FUZZ_CHECK(JudgeReplacement(fit, JudgeLoadAndSpeed(reference, reference)) == byDiameter);

    // The car.
    const Car car{data[9] ? std::optional(59 + int(data[9])) : std::nullopt,
                  data[10] ? std::optional(std::min(3000, 188 + 12 * int(data[10])))
                           : std::nullopt};
    const CarLoad onCar = LoadForCar(candidate, car);
    if (onCar.kind == CarLoad::Kind::Carried) {
        FUZZ_CHECK(kg2 && onCar.kg <= *kg2 && onCar.permille >= 850 && onCar.permille <= 1000);
        if (car.axleKg) {
            FUZZ_CHECK(onCar.carriesHalfAxle.has_value());
            // Whole kg rounded down: twice that may fall short where the exact load does not,
            // never the other way round.
            if (2 * onCar.kg >= *car.axleKg)
                FUZZ_CHECK(*onCar.carriesHalfAxle);
            if (2 * (onCar.kg + 1) <= *car.axleKg)
                FUZZ_CHECK(!*onCar.carriesHalfAxle);
        }
        // Faster is never more.
        if (car.topSpeedKmh) {
            const CarLoad faster = LoadForCar(candidate, {*car.topSpeedKmh + 10, car.axleKg});
            FUZZ_CHECK(faster.kind != CarLoad::Kind::Carried || faster.kg <= onCar.kg);
        }
    }
    const Replacement withCar = JudgeReplacement(fit, judged, onCar);
    if (verdict == Replacement::TooWeakOrSlow || onCar.Fails())
        FUZZ_CHECK(withCar == Replacement::TooWeakOrSlow);
    else
        FUZZ_CHECK(withCar == verdict
                   || (withCar == Replacement::FitsAsWinterTyre && verdict == Replacement::Fits));
    if (speed2) {
        if (const auto index = LowestIndexForCar(*speed2, car)) {
            const auto carries = [&](int i) {
                Designation d{.rim = 16, .width = 205, .profile = 55};
                d.service = ServiceDescription{
                    {i}, candidate.service->speedSymbol, candidate.service->inBrackets};
                return LoadForCar(d, car).carriesHalfAxle == true;
            };
            FUZZ_CHECK(carries(*index) && (*index == 60 || !carries(*index - 1)));
        }
    }

    // The reference as typed, its three lines after the first eleven bytes.
    std::vector<std::string> lines(3);
    std::size_t line = 0;
    for (std::size_t i = 11; i < size && line < 3; ++i) {
        if (data[i] == '\n')
            ++line;
        else
            lines[line].push_back(char(data[i]));
    }
    const bool wide = data[8] & 4;
    const AlternativeList list =
        Alternatives({InputValue(lines[0]), InputValue(lines[1]), InputValue(lines[2])}, ",", wide);
    FUZZ_CHECK(list.sizes.empty() || list.reference.All());
    double last = 0;
    for (const Alternative& a : list.sizes) {
        FUZZ_CHECK(a.rim >= 12 && a.rim <= 17 && a.width >= 125 && a.width <= 225 && a.profile >= 45
                   && a.profile <= 80);
        FUZZ_CHECK(a.comparison.fit == Fit::WithinReplacementBand
                   || (wide && a.comparison.fit == Fit::WithinRuleOfThumb));
        const double change =
            std::abs(*TextToNumber(TwoDecimals(a.comparison.diameterChangePercent, "."), "."));
        FUZZ_CHECK(change >= last);
        last = change;
        FUZZ_CHECK(a.rims.narrowest <= a.rims.measuring && a.rims.measuring <= a.rims.widest);
    }
    return 0;
}
