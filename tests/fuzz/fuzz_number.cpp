// Any bytes under any separator: reading never crashes and accepts exactly the
// reading form; writing gives the written form, which reads back to the figure
// it shows; rounding keeps its promises.
#include "number.h"
#include "number_form.h"

#include <cstdint>
#include <cstring>

using namespace rolvant;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::string_view sep = kFuzzSeparators[data[0] % std::size(kFuzzSeparators)];
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

    // Reading: accepted exactly when the text has the reading form, and then
    // the value is the C library's correctly rounded reading of the same digits.
    std::string ascii;
    std::size_t intDigits = 0;
    const bool form = MatchesReadingForm(text, sep, ascii, intDigits);
    const auto read = TextToNumber(text, sep);
    if (!form) {
        FUZZ_CHECK(!read);
    } else {
        const double expected = std::strtod(ascii.c_str(), nullptr);
        if (std::isinf(expected)) {
            FUZZ_CHECK(!read); // too many digits to be a number
        } else {
            FUZZ_CHECK(read);
            FUZZ_CHECK(*read == expected || (*read == 0 && expected == 0));
        }
    }

    // Writing: the first eight bytes after the separator choice, as a double.
    if (text.size() >= 8) {
        double x;
        std::memcpy(&x, text.data(), sizeof x);
        if (std::isfinite(x)) {
            const std::string written = NumberToText(x, sep);
            FUZZ_CHECK(MatchesWrittenForm(written, sep));
            FUZZ_CHECK(SignificantDigits(written) <= 15);
            const auto back = TextToNumber(written, sep);
            FUZZ_CHECK(back);
            // Fifteen digits are within half a unit of the fifteenth digit
            // (5e-15 of the value at most), and reading them back adds at
            // most half a unit in the last place of a double.
            FUZZ_CHECK(std::abs(*back - x) <= 5.2e-15 * std::abs(x) + 1e-300);
            FUZZ_CHECK(NumberToText(*back, sep) == written);

            const std::string hundredths = ShowHundredths(x, sep);
            // It is the text of the rounded hundredfold divided by a hundred.
            FUZZ_CHECK(hundredths == NumberToText(RoundHalfEven(x) / 100, sep));
            FUZZ_CHECK(MatchesWrittenForm(hundredths, sep));
            const std::size_t at = hundredths.find(sep);
            FUZZ_CHECK(at == std::string::npos || hundredths.size() - at - sep.size() <= 2
                       || std::abs(x) >= 1e15);

            const auto n = ToInteger16(x);
            const double nearest = std::nearbyint(x); // ties to even in the default mode
            FUZZ_CHECK(n.has_value() == (nearest >= -32768 && nearest <= 32767));
            if (n)
                FUZZ_CHECK(*n == nearest);
        }
    }
    return 0;
}
