// Any six inputs: the pass never crashes, writes only numbers, leaves the
// boxes of an out-of-range tyre alone, and writes comparison figures that
// agree with the diameters it shows.
//
// Input: lines. Line 0 picks the separator; lines 1-5 are Felga1, Felga2,
// Szerokosc1, Szerokosc2 and Profil1 as typed (a line starting with '#' is a
// start-up number instead, read with from_chars, so inf and nan get in too);
// line 6 is the text of Text6. Anything after it is ignored.
#include "number_form.h"
#include "recalculation.h"

#include <charconv>
#include <cstdint>
#include <vector>

using namespace rolvant;

namespace {

InputValue Input(std::string_view line)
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

    const StoredInputs in{Input(lines[1]), Input(lines[2]), Input(lines[3]),
                          Input(lines[4]), Input(lines[5]), TextToInteger16(lines[6], sep)};
    const OutputWrites out = RecalculationPass(in, sep);
    using enum OutputBox;

    // Every text written is a number in the written form.
    for (const auto& text : out.texts)
        if (text)
            FUZZ_CHECK(MatchesWrittenForm(*text, sep) && TextToNumber(*text, sep));

    // Which tyres are in range, worked out here from the readings.
    const auto rim1 = in.Felga1.Number(sep), width1 = in.Szerokosc1.Number(sep),
               profile1 = in.Profil1.Number(sep);
    const auto rim2 = in.Felga2.Number(sep), width2 = in.Szerokosc2.Number(sep);
    const bool reference = rim1 && width1 && profile1 && !(*rim1 < 12) && !(*rim1 > 17)
                           && *rim1 == *rim1 && *width1 > 0 && !(*width1 > 225) && !(*profile1 < 45)
                           && !(*profile1 > 80) && *profile1 == *profile1;
    const bool candidate = rim2 && width2 && in.Profil2 && *in.Profil2 >= 45 && *in.Profil2 <= 80
                           && !(*rim2 < 12) && !(*rim2 > 17) && *rim2 == *rim2 && *width2 > 0
                           && !(*width2 > 225);

    FUZZ_CHECK(out[Text7].has_value() == reference);
    FUZZ_CHECK(out[Text8].has_value() == candidate);
    for (OutputBox box : {Text9, Text10, Text11, Text12, Text13})
        FUZZ_CHECK(out[box].has_value() == (reference && candidate));

    // The diameters shown are the tyres' diameters to fifteen digits.
    if (reference) {
        const double d = *rim1 * 25.4 + 2 * *profile1 * *width1 / 100;
        FUZZ_CHECK(Near(*TextToNumber(*out[Text7], sep), d, 1e-12 * d));
    }
    if (candidate) {
        const double d = *rim2 * 25.4 + 2 * *in.Profil2 * *width2 / 100;
        FUZZ_CHECK(Near(*TextToNumber(*out[Text8], sep), d, 1e-12 * d));
    }

    // The comparison figures agree, to the hundredth, with the diameters shown.
    if (reference && candidate) {
        const double d1 = *TextToNumber(*out[Text7], sep);
        const double d2 = *TextToNumber(*out[Text8], sep);
        const double r = (d2 - d1) / d2;
        const auto figure = [&](OutputBox box) { return *TextToNumber(*out[box], sep); };
        constexpr double kHalfHundredth = 0.005 + 1e-9;
        FUZZ_CHECK(Near(figure(Text9), d2 - d1, kHalfHundredth));
        FUZZ_CHECK(Near(figure(Text10), 100 * r, kHalfHundredth));
        FUZZ_CHECK(Near(figure(Text11), 50 * (1 + r), kHalfHundredth));
        FUZZ_CHECK(Near(figure(Text12), 100 * (1 + r), kHalfHundredth));
        FUZZ_CHECK(Near(figure(Text13), 150 * (1 + r), kHalfHundredth));
    }
    return 0;
}
