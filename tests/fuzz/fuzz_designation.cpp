// Any bytes as a pasted text: reading a designation never crashes or hangs,
// gives figures in their ranges when it accepts, and never both a size and a
// reason against it; an accepted size, written out again in the usual form,
// reads as the same figures.
#include "designation.h"
#include "number_form.h"

#include <cstdint>
#include <cstdio>

using namespace rolvant;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const DesignationReading reading = ReadDesignation(text);
    FUZZ_CHECK(!(reading.size && reading.problem));
    if (!reading.size)
        return 0;
    const Designation& d = *reading.size;
    FUZZ_CHECK(d.width >= 0 && d.width <= 999 && d.profile >= 0 && d.profile <= 99);
    FUZZ_CHECK(d.rim >= 0 && d.rim <= 99.5 && (d.rim == int(d.rim) || d.rim - int(d.rim) == 0.5));
    // Written with as many digits as the designation has: three, two and two.
    char written[32];
    std::snprintf(written, sizeof written, "%03d/%02d R%02d%s", d.width, d.profile, int(d.rim),
                  d.rim == int(d.rim) ? "" : ".5");
    const DesignationReading again = ReadDesignation(written);
    FUZZ_CHECK(again.size && again.size->rim == d.rim && again.size->width == d.width
               && again.size->profile == d.profile);
    return 0;
}
