// The words of our boxes: what an input box accepts and why its figure is not
// used, why a pasted text was not split into a tyre's figures, and what a
// stale result says of itself. Every figure is written with the user's
// decimal separator, `sep`.
#pragma once

#include "designation.h"

#include <QString>

#include <string>
#include <string_view>

namespace BoxWords {

// What an input box holds: a tyre's rim, width or profile in the main window; a wheel's rim width,
// offset, bolt pattern or centre bore, or the car's sticker pressure, top speed or heavier axle's
// load, on the companion's tabs.
enum class Measure {
    Rim,
    Width,
    Profile,
    RimWidth,
    Offset,
    BoltPattern,
    Bore,
    Spacer,
    Pressure,
    TopSpeed,
    AxleLoad
};

// What a box of this measure accepts: "Dozwolone: 12–17 cali"; "do 225 mm" where the range is open
// at 0; and, for a wheel's, in what steps and where the figure is found.
QString Accepted(Measure what, const std::string& sep);

// The candidate's profile box accepts its range once rounded: what it adds to Accepted.
QString RoundedToWhole();

// Added to an input's tooltip while its figure is a number beyond the range: that the range is
// the program's own limit, and for a tyre's figures that it is not a rule of the road.
QString ProgramLimit(Measure what, const std::string& sep);

// Added to an input's tooltip when its figure reads only with the other everyday separator.
QString SeparatorExpected(const std::string& sep, std::string_view mistaken);

// What a screen reader hears after an input's range while its figure is not used, a sentence.
QString NotUsed();

// Added to an input's tooltip while its text is not a number at all; and, for a bolt pattern's
// box, not a pattern.
QString NotANumber();
QString NotABoltPattern();

// Why a pasted text that tries to be a tyre size was not split into its figures, in a driver's
// words, with an example of a size that is.
QString WhyNotSplit(rolvant::DesignationProblem problem);

// What a stale result's tooltip says first, on a line of its own, naming the sizes it is for.
QString StaleToolTip(const QString& sizes);

// What a stale result's description says: that it is not current and for which sizes, then its
// meaning, if any.
QString StaleDescription(const QString& sizes, const QString& meaning);

} // namespace BoxWords
