// The recalculation pass: from the six stored inputs to the texts of the
// seven output boxes. It keeps no state; each call starts afresh.
#pragma once

#include "number.h"

#include <array>
#include <cstddef>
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

// The input boxes: rim, width and profile, each first for the reference tyre, then the candidate.
enum class InputBox { Text1, Text2, Text3, Text4, Text5, Text6 };

// Whether the pass can use the stored input of this box: it reads, and lies in its own range
// (Profil2 already rounded).
bool InputUsable(InputBox box, const StoredInputs& inputs, std::string_view sep);

// The output boxes, in the order a pass writes them.
enum class OutputBox : std::size_t { Text7, Text8, Text9, Text10, Text11, Text12, Text13 };
inline constexpr std::size_t kOutputBoxCount = static_cast<std::size_t>(OutputBox::Text13) + 1;

// What a pass writes: a new text per output box, or empty where the box keeps its text.
struct OutputWrites
{
    std::array<std::optional<std::string>, kOutputBoxCount> texts;

    std::optional<std::string>& operator[](OutputBox box)
    {
        return texts[static_cast<std::size_t>(box)];
    }
    const std::optional<std::string>& operator[](OutputBox box) const
    {
        return texts[static_cast<std::size_t>(box)];
    }
};

// Runs one pass: writes each in-range tyre's diameter, and the comparison figures only when both
// are in range.
OutputWrites RecalculationPass(const StoredInputs& inputs, std::string_view sep);

} // namespace rolvant
