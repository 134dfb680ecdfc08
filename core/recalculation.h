// The recalculation pass: from the six stored inputs to the texts of the
// seven output boxes. It keeps no state; each call starts afresh.
#pragma once

#include "number.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace rolvant {

// The window's six stored inputs; the candidate profile is already rounded, and empty when its box
// held no usable number.
struct StoredInputs
{
    InputValue Felga1, Felga2, Szerokosc1, Szerokosc2, Profil1;
    std::optional<std::int16_t> Profil2;
};

// Positions of the output boxes in the arrays below.
enum OutputBox : std::size_t {
    Text7,
    Text8,
    Text9,
    Text10,
    Text11,
    Text12,
    Text13,
    OutputBoxCount
};

// The texts the output boxes show, Text7 to Text13.
using OutputTexts = std::array<std::string, OutputBoxCount>;

// What a pass writes, Text7 to Text13 in writing order: a new text, or empty where the box keeps
// its text.
using OutputWrites = std::array<std::optional<std::string>, OutputBoxCount>;

// Runs one pass: writes each in-range tyre's diameter, and the comparison figures only when both
// are in range.
OutputWrites RecalculationPass(const StoredInputs& inputs, const OutputTexts& shown,
                               std::string_view sep);

} // namespace rolvant
