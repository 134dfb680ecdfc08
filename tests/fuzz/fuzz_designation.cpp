// Any bytes as a pasted text: reading a designation never crashes or hangs,
// gives figures in their ranges when it accepts, and never both a size and a
// reason against it; an accepted size, written out again in the usual form,
// reads as the same figures, service description, marks and production date.
// Two dates that differ give none.
#include "designation.h"
#include "number_form.h"

#include <cstdint>

using namespace rolvant;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const DesignationReading reading = ReadDesignation(text);
    FUZZ_CHECK(!(reading.size && reading.problem));
    FUZZ_CHECK(!(reading.twoDates && (!reading.size || reading.size->made)));
    if (!reading.size)
        return 0;
    const Designation& d = *reading.size;
    FUZZ_CHECK(d.width >= 0 && d.width <= 999 && d.profile >= 0 && d.profile <= 99);
    FUZZ_CHECK(d.rim >= 0 && d.rim <= 99.5 && (d.rim == int(d.rim) || d.rim - int(d.rim) == 0.5));
    const DesignationReading again = ReadDesignation(WrittenDesignation(d));
    FUZZ_CHECK(again.size);
    const Designation& back = *again.size;
    FUZZ_CHECK(back.rim == d.rim && back.width == d.width && back.profile == d.profile);
    FUZZ_CHECK(back.service.has_value() == d.service.has_value());
    if (d.service)
        FUZZ_CHECK(back.service->loadIndices == d.service->loadIndices
                   && back.service->speedSymbol == d.service->speedSymbol
                   && back.service->inBrackets == d.service->inBrackets);
    FUZZ_CHECK(back.zr == d.zr && back.commercial == d.commercial && back.marks == d.marks);
    FUZZ_CHECK(back.made == d.made);
    if (d.made && d.made->form == ProductionDate::Form::WeekAndYear)
        FUZZ_CHECK(d.made->week >= 0 && d.made->week <= 99 && d.made->code.size() == 4);
    return 0;
}
