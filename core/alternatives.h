// The sizes that may replace the reference: the usual passenger-car steps
// near it whose diameter change the window's verdict accepts, nearest first.
#pragma once

#include "meaning.h"
#include "recalculation.h"
#include "wheel.h"

#include <string>
#include <string_view>
#include <vector>

namespace rolvant {

// The steps the list is made of: widths from 125 to 225 mm in steps of 10, within 30 mm of the
// reference's; profiles from 45 to 80 in steps of 5; whole-inch rims from one below the
// reference's to two above it, within the rims the window takes.
inline constexpr int kAlternativeWidths[] = {125, 225, 10};                   // first, last, step
inline constexpr int kAlternativeProfiles[] = {45, 80, 5};                    // first, last, step
inline constexpr double kAlternativeWidthReach = 30;                          // mm either side
inline constexpr double kAlternativeRimsBelow = 1, kAlternativeRimsAbove = 2; // inches

// One size of the list and how it compares with the reference, as the main window would show it
// were it typed as the candidate.
struct Alternative
{
    int rim, width, profile;
    std::string diameter; // mm, as the window writes a diameter
    Comparison comparison;
    RimWidths rims; // the rim widths it may be mounted on
};

// Whether the size may go on the reference's own wheel: a rim of that diameter, and a width its
// rims take.
bool FitsWheel(const Alternative& size, double rim, double rimWidth);

// The list for a reference, as the main window reads its boxes.
struct AlternativeList
{
    TyreUse reference;              // which of the reference's figures could be used
    std::vector<Alternative> sizes; // empty unless all could
    // Where the window's own ranges, not the steps, cut the list short: rims it would reach above
    // 17 or below 12 inches, widths above 225 mm.
    bool rimsCutAbove = false, rimsCutBelow = false, widthsCut = false;
};

// Every size of the steps but the reference's own whose change lies within the replacement band,
// or also within the rule of thumb, judged as the window's verdict judges it; ordered by the
// size of the change as the window shows it, to two decimals, then by rim, width and profile.
AlternativeList Alternatives(const Tyre& reference, std::string_view sep, bool withinRuleOfThumb);

} // namespace rolvant
