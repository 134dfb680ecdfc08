#include "alternatives.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

namespace rolvant {

AlternativeList Alternatives(const Tyre& reference, std::string_view sep, bool withinRuleOfThumb)
{
    const ReferenceReading read = ReadReference(reference, sep);
    AlternativeList list{read.use, {}};
    if (!read.figures)
        return list;
    const auto [rim1, width1, profile1] = *read.figures;
    // The reference's diameter as its box shows it, as the verdict takes it.
    const double d1 =
        *TextToNumber(NumberToText(OverallDiameter(rim1, width1, profile1), sep), sep);
    const int firstRim = int(std::max(kRimRange.low, std::ceil(rim1 - kAlternativeRimsBelow)));
    const int lastRim = int(std::min(kRimRange.high, std::floor(rim1 + kAlternativeRimsAbove)));
    list.rimsCutAbove = std::floor(rim1 + kAlternativeRimsAbove) > kRimRange.high;
    list.rimsCutBelow = std::ceil(rim1 - kAlternativeRimsBelow) < kRimRange.low;
    list.widthsCut = width1 + kAlternativeWidthReach > kWidthRange.high;
    const auto [firstWidth, lastWidth, widthStep] = kAlternativeWidths;
    const auto [firstProfile, lastProfile, profileStep] = kAlternativeProfiles;
    for (int rim = firstRim; rim <= lastRim; ++rim)
        for (int width = firstWidth; width <= lastWidth; width += widthStep) {
            if (std::abs(width - width1) > kAlternativeWidthReach)
                continue;
            for (int profile = firstProfile; profile <= lastProfile; profile += profileStep) {
                if (rim == rim1 && width == width1 && profile == profile1)
                    continue;
                std::string diameter = NumberToText(OverallDiameter(rim, width, profile), sep);
                const Comparison c = Compare(d1, *TextToNumber(diameter, sep));
                if (c.fit == Fit::WithinReplacementBand
                    || (withinRuleOfThumb && c.fit == Fit::WithinRuleOfThumb))
                    list.sizes.push_back({rim, width, profile, std::move(diameter), c,
                                          RimWidthsFor(width, profile)});
            }
        }
    // Nearest first by the change as the window shows it, to two decimals, so that two changes
    // shown alike are ordered by the size alone, not by the noise below them.
    const auto shown = [](const Alternative& a) {
        return std::abs(*TextToNumber(TwoDecimals(a.comparison.diameterChangePercent, "."), "."));
    };
    std::vector<std::pair<double, Alternative>> keyed;
    keyed.reserve(list.sizes.size());
    for (Alternative& a : list.sizes)
        keyed.emplace_back(shown(a), std::move(a));
    std::sort(keyed.begin(), keyed.end(), [](const auto& x, const auto& y) {
        const Alternative &a = x.second, &b = y.second;
        return std::tuple(x.first, a.rim, a.width, a.profile)
               < std::tuple(y.first, b.rim, b.width, b.profile);
    });
    for (std::size_t i = 0; i < keyed.size(); ++i)
        list.sizes[i] = std::move(keyed[i].second);
    return list;
}

bool FitsWheel(const Alternative& size, double rim, double rimWidth)
{
    return size.rim == rim && RimFitOf(size.rims, rimWidth) == RimFit::Fits;
}

} // namespace rolvant
