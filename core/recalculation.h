// The recalculation pass: from the six stored inputs to the texts of the
// seven results. It keeps no state; each call starts afresh.
#pragma once

#include "meaning.h"
#include "number.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace rolvant {

// One tyre's stored inputs, each a start-up number or its box's text exactly as typed.
struct Tyre
{
    InputValue rim;     // inches
    InputValue width;   // mm
    InputValue profile; // % of the width
};

// The window's stored inputs: the tyre the car was set up for, and the one compared with it.
struct StoredInputs
{
    Tyre reference, candidate;
};

// The figures the window starts with: reference 13/165/70, candidate 13/185/60.
inline const StoredInputs kStartUpInputs{{13.0, 165.0, 70.0}, {13.0, 185.0, 60.0}};

// The figures a tyre's input may take: from low to high, each end in or out.
struct Range
{
    double low;
    bool lowIncluded;
    double high;
    bool highIncluded;

    // Whether x lies in the range; a NaN never does.
    constexpr bool Contains(double x) const
    {
        return (lowIncluded ? x >= low : x > low) && (highIncluded ? x <= high : x < high);
    }
};

inline constexpr Range kRimRange{12, true, 17, true};     // inches
inline constexpr Range kWidthRange{0, false, 225, true};  // mm
inline constexpr Range kProfileRange{45, true, 80, true}; // %, the candidate's once rounded

// A tyre's overall diameter in mm from its rim (inches), width (mm) and profile (%), evaluated in
// the order written: the rim, then the two sidewalls, each step rounded to a double.
double OverallDiameter(double rim, double width, double profile);

// The candidate's profile as the pass uses it: rounded to a whole number, halves to even;
// nullopt where it does not read or does not fit in 16 bits.
std::optional<std::int16_t> RoundedCandidateProfile(const InputValue& profile,
                                                    std::string_view sep);

// Whether a pass could use each of one tyre's inputs: it reads, and lies in its own range.
struct TyreUse
{
    bool rim = false;
    bool width = false;
    bool profile = false;

    bool All() const { return rim && width && profile; }
};

// One tyre's figures as a pass uses them: the rim (inches), width (mm) and profile (%).
struct TyreFigures
{
    double rim, width, profile;
};

// The reference tyre's figures as a pass reads them, where every one reads and lies in its
// range, and which of them do.
struct ReferenceReading
{
    std::optional<TyreFigures> figures;
    TyreUse use;
};
ReferenceReading ReadReference(const Tyre& reference, std::string_view sep);

// The results, in the order a pass writes them.
enum class Result : std::size_t {
    ReferenceDiameter,  // mm
    CandidateDiameter,  // mm
    DiameterDifference, // candidate less reference, mm
    SpeedDifference,    // %
    SpeedAt50,          // km/h on the candidate for 50 on the reference
    SpeedAt100,
    SpeedAt150
};
inline constexpr std::size_t kResultCount = static_cast<std::size_t>(Result::SpeedAt150) + 1;

// What a pass writes: a new text per result, or empty where the result keeps its text; and
// which inputs it could use.
struct Results
{
    std::array<std::optional<std::string>, kResultCount> texts;
    TyreUse reference, candidate;
    // What the written figures mean, each present exactly when the pass wrote the boxes it
    // explains: a tyre's diameter, and the comparison figures.
    std::optional<TyreGeometry> referenceGeometry, candidateGeometry;
    std::optional<Comparison> comparison;
    // Each tyre's figures as the pass used them, present exactly when it wrote that tyre's
    // diameter.
    std::optional<TyreFigures> referenceFigures, candidateFigures;

    std::optional<std::string>& operator[](Result result)
    {
        return texts[static_cast<std::size_t>(result)];
    }
    const std::optional<std::string>& operator[](Result result) const
    {
        return texts[static_cast<std::size_t>(result)];
    }
};

// Runs one pass: writes each in-range tyre's diameter, and the comparison figures only when both
// are in range. The speed boxes show (r + 1) · v with r = (D2 − D1) / D2, a first-order figure
// kept on purpose as the calculator has always shown it: it falls short of the exact v · D2 / D1
// by v · (x − 1)² / x, where x = D2 / D1 (0.03 km/h at 100 km/h for the start-up pair's −1.6 %),
// and the exact figure is given beside it in the speed boxes' tooltips.
Results RecalculationPass(const StoredInputs& in, std::string_view sep);

} // namespace rolvant
