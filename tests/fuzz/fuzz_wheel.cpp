// Any bytes as a pasted text: reading a wheel never crashes or hangs, gives
// figures within what its reader takes when it accepts, and never both a
// wheel and a reason against it; an accepted wheel, written out as a maker
// writes it, reads as the same width, diameter, offset, bolt pattern and bore.
#include "number_form.h"
#include "wheel.h"

#include <cstdint>

using namespace rolvant;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const WheelReading reading = ReadWheel(text);
    FUZZ_CHECK(!(reading.wheel && reading.problem));
    if (!reading.wheel)
        return 0;
    const WheelDesignation& w = *reading.wheel;
    FUZZ_CHECK(w.width > 0 && w.width <= 15 && w.diameter >= 10 && w.diameter <= 30);
    FUZZ_CHECK(!w.offset || (*w.offset > -1000 && *w.offset < 1000));
    const WheelReading again = ReadWheel(WrittenWheel(w));
    FUZZ_CHECK(again.wheel && !again.problem);
    FUZZ_CHECK(again.wheel->width == w.width && again.wheel->diameter == w.diameter);
    FUZZ_CHECK(again.wheel->offset == w.offset);
    FUZZ_CHECK(again.wheel->pattern == w.pattern && again.wheel->bore == w.bore);
    FUZZ_CHECK(!w.pattern || InRange(*w.pattern));
    FUZZ_CHECK(!w.bore || kBoreRange.Contains(*w.bore));
    return 0;
}
