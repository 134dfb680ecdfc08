// Any bytes as a pasted text: reading a wheel never crashes or hangs, gives
// figures within what its reader takes when it accepts, and never both a
// wheel and two wheels against it, nor a kind both filled and left out; an
// accepted wheel, written out as a maker writes it, reads as the same width,
// diameter, offset, drilling and bore, with nothing left out. A tyre with its
// wheel gives that same wheel. Each wheel box's reader of its own marks never
// crashes, and a drilling or a figure it reads, written out, reads again as
// what is written.
#include "number.h"
#include "number_form.h"
#include "wheel.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

using namespace rolvant;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const std::string_view sep : {",", "."}) {
        if (const auto drilling = ReadBoltPattern(text, sep)) {
            const std::string written = WrittenDrilling(*drilling, sep);
            const auto again = ReadBoltPattern(written, sep);
            FUZZ_CHECK(again && WrittenDrilling(*again, sep) == written);
        }
        // Written to its 15 digits, a figure reads again as what is written.
        for (const auto read : {ReadRimWidth, ReadOffset, ReadBore, ReadMillimetres})
            if (const auto x = read(text, sep); x && std::isfinite(*x)) {
                const std::string written = NumberToText(*x, sep);
                const auto again = read(written, sep);
                FUZZ_CHECK(again && NumberToText(*again, sep) == written);
            }
    }
    const WheelReading reading = ReadWheel(text);
    const auto has = [&reading](WheelProblem p) {
        return std::find(reading.problems.cbegin(), reading.problems.cend(), p)
               != reading.problems.cend();
    };
    FUZZ_CHECK(reading.wheel.has_value() != has(WheelProblem::TwoWheels)
               || (!reading.wheel && reading.problems.empty()));
    if (!reading.wheel)
        return 0;
    const WheelDesignation& w = *reading.wheel;
    FUZZ_CHECK(!(w.offset && has(WheelProblem::TwoOffsets)));
    FUZZ_CHECK(!(w.pattern && has(WheelProblem::TwoPatterns)));
    FUZZ_CHECK(!(w.bore && has(WheelProblem::TwoBores)));
    FUZZ_CHECK(w.width > 0 && w.width <= 15 && w.diameter >= 10 && w.diameter <= 30);
    FUZZ_CHECK(!w.offset || (*w.offset > -1000 && *w.offset < 1000));
    const WheelReading again = ReadWheel(WrittenWheel(w));
    FUZZ_CHECK(again.wheel && again.problems.empty());
    FUZZ_CHECK(again.wheel->width == w.width && again.wheel->diameter == w.diameter);
    FUZZ_CHECK(again.wheel->offset == w.offset);
    FUZZ_CHECK(again.wheel->pattern == w.pattern && again.wheel->bore == w.bore);
    FUZZ_CHECK(!w.pattern || InRange(*w.pattern));
    FUZZ_CHECK(!w.bore || kBoreRange.Contains(*w.bore));
    if (const auto complete = ReadCompleteWheel(text))
        FUZZ_CHECK(WrittenWheel(complete->wheel) == WrittenWheel(w)
                   && complete->size.rim == w.diameter);
    return 0;
}
