#include "recalculation.h"

namespace rolvant {

namespace {

constexpr double kMmPerInch = 25.4;
constexpr double kSidewalls = 2;
constexpr double kPercent = 100;

// A figure that does not read is out of range.
bool InRange(const Range& range, std::optional<double> figure)
{
    return figure && range.Contains(*figure);
}
bool InRange(const Range& range, std::optional<std::int16_t> figure)
{
    return figure && range.Contains(*figure);
}

} // namespace

double OverallDiameter(double rim, double width, double profile)
{
    return rim * kMmPerInch + ((profile * width) * kSidewalls) / kPercent;
}

std::optional<std::int16_t> RoundedCandidateProfile(const InputValue& profile, std::string_view sep)
{
    const std::optional<double> figure = profile.Number(sep);
    return figure ? ToInteger16(*figure) : std::nullopt;
}

ReferenceReading ReadReference(const Tyre& reference, std::string_view sep)
{
    const auto rim = reference.rim.Number(sep);
    const auto width = reference.width.Number(sep);
    const auto profile = reference.profile.Number(sep);
    ReferenceReading reading;
    reading.use = {InRange(kRimRange, rim), InRange(kWidthRange, width),
                   InRange(kProfileRange, profile)};
    if (reading.use.All())
        reading.figures = TyreFigures{*rim, *width, *profile};
    return reading;
}

Results RecalculationPass(const StoredInputs& in, std::string_view sep)
{
    using enum Result;
    Results out;
    // Each diameter as this pass shows it, read back from its text: what the
    // geometry and the comparison work on. A finite figure written by
    // NumberToText always reads.
    double d1 = 0, d2 = 0;

    const ReferenceReading reference = ReadReference(in.reference, sep);
    out.reference = reference.use;
    if (reference.figures) {
        const auto [rim1, width1, profile1] = *reference.figures;
        out[ReferenceDiameter] = NumberToText(OverallDiameter(rim1, width1, profile1), sep);
        d1 = *TextToNumber(*out[ReferenceDiameter], sep);
        out.referenceGeometry = GeometryOf(width1, profile1, d1);
        out.referenceFigures = reference.figures;
    }

    const auto profile2 = RoundedCandidateProfile(in.candidate.profile, sep);
    const auto rim2 = in.candidate.rim.Number(sep);
    const auto width2 = in.candidate.width.Number(sep);
    out.candidate = {InRange(kRimRange, rim2), InRange(kWidthRange, width2),
                     InRange(kProfileRange, profile2)};
    if (out.candidate.All()) {
        out[CandidateDiameter] = NumberToText(OverallDiameter(*rim2, *width2, *profile2), sep);
        d2 = *TextToNumber(*out[CandidateDiameter], sep);
        out.candidateGeometry = GeometryOf(*width2, *profile2, d2);
        out.candidateFigures = TyreFigures{*rim2, *width2, double(*profile2)};
    }

    if (!out.reference.All() || !out.candidate.All())
        return out;

    // The first-order speed figures, (r + 1) · v, not the exact v · D2 / D1: see the header.
    const double r = (d2 - d1) / d2;
    out[DiameterDifference] = ShowHundredths((d2 - d1) * 100, sep);
    out[SpeedDifference] = ShowHundredths(r * 100 * 100, sep);
    out[SpeedAt50] = ShowHundredths((r + 1) * kComparedSpeeds[0] * 100, sep);
    out[SpeedAt100] = ShowHundredths((r + 1) * kComparedSpeeds[1] * 100, sep);
    out[SpeedAt150] = ShowHundredths((r + 1) * kComparedSpeeds[2] * 100, sep);
    out.comparison = Compare(d1, d2);
    return out;
}

} // namespace rolvant
