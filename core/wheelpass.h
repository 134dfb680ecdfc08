// The wheel's pass: the texts of the boxes for each tyre's wheel and for the
// car, with both tyres as the main pass left them, turned into everything the
// rules give of them. Like the main pass it decides alone which figures it
// uses, and the window only writes what comes back.
#pragma once

#include "designation.h"
#include "recalculation.h"
#include "service.h"
#include "wheel.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rolvant {

// The boxes the pass reads, in this order: each tyre's wheel, the spacer under the candidate's,
// the sticker's pressure for the reference, and the car's top speed and heavier axle.
enum class WheelBox {
    ReferenceWidth,
    CandidateWidth,
    ReferenceOffset,
    CandidateOffset,
    ReferencePattern,
    CandidatePattern,
    ReferenceBore,
    CandidateBore,
    CandidateSpacer,
    Sticker,
    TopSpeed,
    AxleLoad
};
inline constexpr std::size_t kWheelBoxCount = 12;

// What the pass made of a box's text.
enum class BoxUse {
    Empty,   // nothing typed: not known, and not marked
    Used,    // a figure the rules take
    NotUsed, // no figure, or one beyond the program's range or off its steps
    OffRim   // the width or ET of a wheel pasted for another rim than its tyre's now
};

// One tyre as the main pass left it: its figures where it could use them, the designation pasted
// with its size while its boxes show it, and the diameter of the wheel last pasted for it while
// its width box still shows what that paste filled in.
struct WheelPassTyre
{
    std::optional<TyreFigures> figures;
    std::optional<Designation> pasted;
    std::optional<int> pastedWheelDiameter;
};

struct WheelInputs
{
    std::array<std::string, kWheelBoxCount> texts;
    WheelPassTyre reference, candidate;
    // The main pass's rise of the tread toward the arch (its clearance change), mm, where it
    // compared the two tyres.
    std::optional<double> riseMm;

    std::string& operator[](WheelBox box) { return texts[std::size_t(box)]; }
};

// Everything the pass gives, each figure only where the rules took what it needs.
struct WheelResult
{
    std::array<BoxUse, kWheelBoxCount> uses{};
    TyreOnWheel reference, candidate;
    std::optional<Drilling> referencePattern, candidatePattern;
    std::optional<double> hub, bore;       // the reference's bore, the car's hub; the candidate's
    std::optional<double> candidateOffset; // as typed, before the spacer stands it out
    std::optional<double> spacer;          // between the hub and the candidate's wheel, mm
    Mounting mounting;
    std::optional<double> sticker; // bar
    bool stickerWithUnit = false;  // typed with its unit, "35 psi", so read as bar
    // The pressure the candidate needs, or why there is none; where both tyres are usable.
    std::optional<PressureReading> pressure;
    std::optional<WheelShift> shift;
    // The car's figures, and each tyre's load on it. A car's figure typed but not read, or not
    // taken, leaves the car not known at all, so that no load on it is judged: a typo never
    // passes for a car whose tyres carry it.
    Car car;
    CarLoad referenceOnCar{.kind = CarLoad::Kind::NotKnown, .kmh = std::nullopt};
    CarLoad candidateOnCar{.kind = CarLoad::Kind::NotKnown, .kmh = std::nullopt};
    // What keeps the candidate's wheel from going on, worst first: a bolt pattern that differs, a
    // bore smaller than the hub, a rim its size does not allow.
    std::vector<WheelObjection> objections;

    BoxUse Use(WheelBox box) const { return uses[std::size_t(box)]; }
    // Whether a car's figure was typed but not read or taken.
    bool TopSpeedUnread() const { return Use(WheelBox::TopSpeed) == BoxUse::NotUsed; }
    bool AxleUnread() const { return Use(WheelBox::AxleLoad) == BoxUse::NotUsed; }
    // The boxes typed but not used whose figure could have kept the candidate's wheel off the car
    // (the drillings, the bores, the candidate's rim width): while any is, the wheel is not
    // judged in full, and the verdict says so.
    std::vector<WheelBox> WheelUnjudged() const;
    // Whether any wheel or car figure is taken.
    bool AnyFigure() const;
};

// The pass. `sep` is the user's decimal separator.
WheelResult WheelPass(const WheelInputs& in, std::string_view sep);

} // namespace rolvant
