// Any six inputs: the pass never crashes, writes only numbers, leaves the
// boxes of an out-of-range tyre alone, and writes comparison figures that
// agree with the diameters it shows.
//
// Input: lines. Line 0 picks the separator; lines 1-5 are the rims, the widths
// and the reference profile, across each row reference first, as typed (a
// line starting with '#' is a start-up number instead, read with from_chars,
// so inf and nan get in too); line 6 is the candidate profile as typed.
// Anything after it is ignored.
#include "number_form.h"
#include "recalculation.h"

#include <charconv>
#include <cstdint>
#include <vector>

using namespace rolvant;

namespace {

InputValue Typed(std::string_view line)
{
    if (!line.empty() && line[0] == '#') {
        double x = 0;
        std::from_chars(line.data() + 1, line.data() + line.size(), x);
        return InputValue(x);
    }
    return InputValue(std::string(line));
}

bool Near(double a, double b, double tolerance)
{
    return std::abs(a - b) <= tolerance;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::vector<std::string_view> lines;
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    while (lines.size() < 7) {
        const std::size_t nl = rest.find('\n');
        lines.push_back(rest.substr(0, nl));
        if (nl == std::string_view::npos) {
            rest = {};
        } else {
            rest.remove_prefix(nl + 1);
        }
    }
    const std::string_view sep = kFuzzSeparators[(lines[0].empty() ? 0 : std::uint8_t(lines[0][0]))
                                                 % std::size(kFuzzSeparators)];

    const StoredInputs in{{Typed(lines[1]), Typed(lines[3]), Typed(lines[5])},
                          {Typed(lines[2]), Typed(lines[4]), InputValue(std::string(lines[6]))}};
    const Results out = RecalculationPass(in, sep);
    using enum Result;

    // Every text written is a number in the written form.
    for (const auto& text : out.texts)
        if (text)
            FUZZ_CHECK(MatchesWrittenForm(*text, sep) && TextToNumber(*text, sep));

    // Which tyres are in range, worked out here from the readings.
    const auto rim1 = in.reference.rim.Number(sep), width1 = in.reference.width.Number(sep),
               profile1 = in.reference.profile.Number(sep);
    const auto rim2 = in.candidate.rim.Number(sep), width2 = in.candidate.width.Number(sep);
    // The candidate's profile, rounded as the window's design says.
    const auto typed2 = TextToNumber(lines[6], sep);
    const auto profile2 = typed2 ? ToInteger16(*typed2) : std::nullopt;
    const bool reference = rim1 && width1 && profile1 && !(*rim1 < 12) && !(*rim1 > 17)
                           && *rim1 == *rim1 && *width1 > 0 && !(*width1 > 225) && !(*profile1 < 45)
                           && !(*profile1 > 80) && *profile1 == *profile1;
    const bool candidate = rim2 && width2 && profile2 && *profile2 >= 45 && *profile2 <= 80
                           && !(*rim2 < 12) && !(*rim2 > 17) && *rim2 == *rim2 && *width2 > 0
                           && !(*width2 > 225);

    FUZZ_CHECK(out.reference.All() == reference);
    FUZZ_CHECK(out.candidate.All() == candidate);
    // What the figures mean comes exactly with the figures it explains.
    FUZZ_CHECK(out.referenceGeometry.has_value() == reference);
    FUZZ_CHECK(out.candidateGeometry.has_value() == candidate);
    FUZZ_CHECK(out.comparison.has_value() == (reference && candidate));
    FUZZ_CHECK(out[ReferenceDiameter].has_value() == reference);
    FUZZ_CHECK(out[CandidateDiameter].has_value() == candidate);
    for (Result box : {DiameterDifference, SpeedDifference, SpeedAt50, SpeedAt100, SpeedAt150})
        FUZZ_CHECK(out[box].has_value() == (reference && candidate));

    // The diameters shown are the tyres' diameters to fifteen digits.
    if (reference) {
        const double d = *rim1 * 25.4 + 2 * *profile1 * *width1 / 100;
        FUZZ_CHECK(Near(*TextToNumber(*out[ReferenceDiameter], sep), d, 1e-12 * d));
    }
    if (candidate) {
        const double d = *rim2 * 25.4 + 2 * *profile2 * *width2 / 100;
        FUZZ_CHECK(Near(*TextToNumber(*out[CandidateDiameter], sep), d, 1e-12 * d));
    }

    // The comparison figures agree, to the hundredth, with the diameters shown.
    if (reference && candidate) {
        const double d1 = *TextToNumber(*out[ReferenceDiameter], sep);
        const double d2 = *TextToNumber(*out[CandidateDiameter], sep);
        const double r = (d2 - d1) / d2;
        const auto figure = [&](Result box) { return *TextToNumber(*out[box], sep); };
        constexpr double kHalfHundredth = 0.005 + 1e-9;
        FUZZ_CHECK(Near(figure(DiameterDifference), d2 - d1, kHalfHundredth));
        FUZZ_CHECK(Near(figure(SpeedDifference), 100 * r, kHalfHundredth));
        FUZZ_CHECK(Near(figure(SpeedAt50), 50 * (1 + r), kHalfHundredth));
        FUZZ_CHECK(Near(figure(SpeedAt100), 100 * (1 + r), kHalfHundredth));
        FUZZ_CHECK(Near(figure(SpeedAt150), 150 * (1 + r), kHalfHundredth));
        // The comparison speaks of the diameters shown, and its figures write out.
        const Comparison& c = *out.comparison;
        FUZZ_CHECK(c.referenceDiameter == d1 && c.candidateDiameter == d2);
        FUZZ_CHECK(TextToNumber(TwoDecimals(c.diameterChangePercent, sep, true), sep).has_value());
        FUZZ_CHECK(TextToNumber(TwoDecimals(TrueSpeed(c, 150), sep), sep).has_value());
    }
    return 0;
}
