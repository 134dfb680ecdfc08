#include "recalculation.h"

namespace rolvant {

namespace {

constexpr double kMmPerInch = 25.4;
constexpr double kSidewalls = 2;
constexpr double kPercent = 100;

// The accepted ranges, each written once; a figure that does not read is out of range.
bool RimInRange(std::optional<double> rim)
{
    return rim && *rim >= 12 && *rim <= 17;
}
bool WidthInRange(std::optional<double> width)
{
    return width && *width > 0 && *width <= 225;
}
bool ReferenceProfileInRange(std::optional<double> profile)
{
    return profile && *profile >= 45 && *profile <= 80;
}
bool CandidateProfileInRange(std::optional<std::int16_t> profile)
{
    return profile && *profile > 44 && *profile < 81;
}

// Overall diameter in mm, evaluated in the order written: rim, then the two sidewalls.
double Diameter(double rim, double width, double profile)
{
    return rim * kMmPerInch + ((profile * width) * kSidewalls) / kPercent;
}

} // namespace

bool InputUsable(InputBox box, const StoredInputs& in, std::string_view sep)
{
    switch (box) {
    case InputBox::Text1:
        return RimInRange(in.Felga1.Number(sep));
    case InputBox::Text2:
        return RimInRange(in.Felga2.Number(sep));
    case InputBox::Text3:
        return WidthInRange(in.Szerokosc1.Number(sep));
    case InputBox::Text4:
        return WidthInRange(in.Szerokosc2.Number(sep));
    case InputBox::Text5:
        return ReferenceProfileInRange(in.Profil1.Number(sep));
    case InputBox::Text6:
        return CandidateProfileInRange(in.Profil2);
    }
    return false;
}

OutputWrites RecalculationPass(const StoredInputs& in, std::string_view sep)
{
    using enum OutputBox;
    OutputWrites out;
    bool referenceValid = false;
    bool candidateValid = false;

    const auto rim1 = in.Felga1.Number(sep);
    const auto width1 = in.Szerokosc1.Number(sep);
    const auto profile1 = in.Profil1.Number(sep);
    if (RimInRange(rim1) && WidthInRange(width1) && ReferenceProfileInRange(profile1)) {
        out[Text7] = NumberToText(Diameter(*rim1, *width1, *profile1), sep);
        referenceValid = true;
    }

    const auto rim2 = in.Felga2.Number(sep);
    const auto width2 = in.Szerokosc2.Number(sep);
    if (CandidateProfileInRange(in.Profil2) && RimInRange(rim2) && WidthInRange(width2)) {
        out[Text8] = NumberToText(Diameter(*rim2, *width2, *in.Profil2), sep);
        candidateValid = true;
    }

    if (!referenceValid || !candidateValid)
        return out;

    // The comparison works on the diameters as this pass has just shown them.
    // Both are finite figures written by NumberToText, so they always read.
    const double d1 = *TextToNumber(*out[Text7], sep);
    const double d2 = *TextToNumber(*out[Text8], sep);
    const double r = (d2 - d1) / d2;
    out[Text9] = ShowHundredths((d2 - d1) * 100, sep);
    out[Text10] = ShowHundredths(r * 100 * 100, sep);
    out[Text11] = ShowHundredths((r + 1) * 50 * 100, sep);
    out[Text12] = ShowHundredths((r + 1) * 100 * 100, sep);
    out[Text13] = ShowHundredths((r + 1) * 150 * 100, sep);
    return out;
}

} // namespace rolvant
