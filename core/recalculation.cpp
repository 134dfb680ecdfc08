#include "recalculation.h"

namespace rolvant {

namespace {

constexpr double kMmPerInch = 25.4;
constexpr double kSidewalls = 2;
constexpr double kPercent = 100;

// Overall diameter in mm, evaluated in the order written: rim, then the two sidewalls.
double Diameter(double rim, double width, double profile)
{
    return rim * kMmPerInch + ((profile * width) * kSidewalls) / kPercent;
}

bool RimInRange(double rim)
{
    return rim >= 12 && rim <= 17;
}
bool WidthInRange(double width)
{
    return width > 0 && width <= 225;
}

} // namespace

OutputWrites RecalculationPass(const StoredInputs& in, const OutputTexts& shown,
                               std::string_view sep)
{
    OutputWrites out;
    bool referenceValid = false;
    bool candidateValid = false;

    // A figure that does not read as a number leaves its tyre out of range.
    const auto rim1 = in.Felga1.Number(sep);
    const auto width1 = in.Szerokosc1.Number(sep);
    const auto profile1 = in.Profil1.Number(sep);
    if (rim1 && width1 && profile1 && RimInRange(*rim1) && WidthInRange(*width1) && *profile1 >= 45
        && *profile1 <= 80) {
        out[Text7] = NumberToText(Diameter(*rim1, *width1, *profile1), sep);
        referenceValid = true;
    }

    const auto rim2 = in.Felga2.Number(sep);
    const auto width2 = in.Szerokosc2.Number(sep);
    if (in.Profil2 && *in.Profil2 > 44 && *in.Profil2 < 81 && rim2 && width2 && RimInRange(*rim2)
        && WidthInRange(*width2)) {
        out[Text8] = NumberToText(Diameter(*rim2, *width2, *in.Profil2), sep);
        candidateValid = true;
    }

    if (!referenceValid || !candidateValid)
        return out;

    // The comparison works on the diameters as the boxes now show them.
    const auto d1 = TextToNumber(out[Text7] ? *out[Text7] : shown[Text7], sep);
    const auto d2 = TextToNumber(out[Text8] ? *out[Text8] : shown[Text8], sep);
    if (!d1 || !d2 || *d2 == 0)
        return out;

    const double r = (*d2 - *d1) / *d2;
    out[Text9] = ShowHundredths((*d2 - *d1) * 100, sep);
    out[Text10] = ShowHundredths(r * 100 * 100, sep);
    out[Text11] = ShowHundredths((r + 1) * 50 * 100, sep);
    out[Text12] = ShowHundredths((r + 1) * 100 * 100, sep);
    out[Text13] = ShowHundredths((r + 1) * 150 * 100, sep);
    return out;
}

} // namespace rolvant
