#include "wheelpass.h"

#include "number.h"

namespace rolvant {

namespace {

// The steps a box's figure must go in.
enum class Steps { Any, Halves, Whole };

// Reads the boxes in turn, each use noted as it is read.
class Reader
{
public:
    Reader(const WheelInputs& in, std::string_view sep, WheelResult& out)
        : in_(in)
        , sep_(sep)
        , out_(out)
    {}

    // A figure where the text reads (by `read`, as the box's own marks allow), lies in the range
    // and goes in its steps; an empty box is not known, and not marked.
    using Read = std::optional<double> (*)(std::string_view text, std::string_view sep);
    std::optional<double> Figure(WheelBox box, const Range& range, Steps steps, Read read)
    {
        const std::string& text = in_.texts[std::size_t(box)];
        if (Blank(text))
            return Note(box, BoxUse::Empty, std::nullopt);
        const std::optional<double> figure = read(text, sep_);
        const bool used = figure && range.Contains(*figure)
                          && (steps != Steps::Halves || InHalves(*figure))
                          && (steps != Steps::Whole || IsWhole(*figure));
        return Note(box, used ? BoxUse::Used : BoxUse::NotUsed, used ? figure : std::nullopt);
    }

    std::optional<Drilling> Pattern(WheelBox box)
    {
        const std::string& text = in_.texts[std::size_t(box)];
        if (Blank(text))
            return Note(box, BoxUse::Empty, std::optional<Drilling>());
        const auto drilling = ReadBoltPattern(text, sep_);
        const bool used = drilling && InRange(*drilling);
        return Note(box, used ? BoxUse::Used : BoxUse::NotUsed,
                    used ? drilling : std::optional<Drilling>());
    }

private:
    static bool Blank(const std::string& text)
    {
        return text.find_first_not_of(" \t") == std::string::npos;
    }
    template <class T> T Note(WheelBox box, BoxUse use, T value)
    {
        out_.uses[std::size_t(box)] = use;
        return value;
    }

    const WheelInputs& in_;
    std::string_view sep_;
    WheelResult& out_;
};

bool Commercial(const WheelPassTyre& tyre)
{
    return tyre.pasted && tyre.pasted->commercial;
}

// Whether a wheel pasted for this tyre was for another rim than the tyre's now.
bool OffRim(const WheelPassTyre& tyre)
{
    return tyre.figures && tyre.pastedWheelDiameter
           && *tyre.pastedWheelDiameter != tyre.figures->rim;
}

} // namespace

std::vector<WheelBox> WheelResult::WheelUnjudged() const
{
    std::vector<WheelBox> boxes;
    for (const WheelBox box :
         {WheelBox::ReferencePattern, WheelBox::CandidatePattern, WheelBox::ReferenceBore,
          WheelBox::CandidateBore, WheelBox::CandidateWidth})
        if (Use(box) == BoxUse::NotUsed)
            boxes.push_back(box);
    return boxes;
}

bool WheelResult::AnyFigure() const
{
    for (const BoxUse use : uses)
        if (use == BoxUse::Used)
            return true;
    return false;
}

WheelResult WheelPass(const WheelInputs& in, std::string_view sep)
{
    using enum WheelBox;
    WheelResult out;
    Reader read(in, sep, out);
    const auto width1 = read.Figure(ReferenceWidth, kRimWidthRange, Steps::Halves, ReadRimWidth);
    const auto offset1 = read.Figure(ReferenceOffset, kOffsetRange, Steps::Halves, ReadOffset);
    const auto width2 = read.Figure(CandidateWidth, kRimWidthRange, Steps::Halves, ReadRimWidth);
    out.candidateOffset = read.Figure(CandidateOffset, kOffsetRange, Steps::Halves, ReadOffset);
    // A spacer stands the candidate's wheel out as if its ET were less by the spacer; one typed
    // but not used leaves where the wheel stands not known, rather than taken as none.
    out.spacer = read.Figure(CandidateSpacer, kSpacerRange, Steps::Any, ReadMillimetres);
    const bool spacerKnown = out.Use(CandidateSpacer) != BoxUse::NotUsed;
    const auto standsAt = out.candidateOffset && spacerKnown
                              ? std::optional(*out.candidateOffset - out.spacer.value_or(0))
                              : std::nullopt;
    // A wheel pasted for another rim: its width and offset are not the tyre's wheel's.
    const auto onWheel = [&out](const WheelPassTyre& tyre, WheelBox width, WheelBox offset,
                                std::optional<double> rimWidth, std::optional<double> et) {
        if (OffRim(tyre)) {
            out.uses[std::size_t(width)] = out.uses[std::size_t(offset)] = BoxUse::OffRim;
            rimWidth.reset();
            et.reset();
        }
        return OnWheel(tyre.figures, rimWidth, et, Commercial(tyre));
    };
    out.reference = onWheel(in.reference, ReferenceWidth, ReferenceOffset, width1, offset1);
    out.candidate = onWheel(in.candidate, CandidateWidth, CandidateOffset, width2, standsAt);

    out.referencePattern = read.Pattern(ReferencePattern);
    out.candidatePattern = read.Pattern(CandidatePattern);
    out.hub = read.Figure(ReferenceBore, kBoreRange, Steps::Any, ReadBore);
    out.bore = read.Figure(CandidateBore, kBoreRange, Steps::Any, ReadBore);
    out.mounting = MountingOf(out.referencePattern, out.candidatePattern, out.hub, out.bore);

    out.sticker = read.Figure(Sticker, kPressureRange, Steps::Any, ReadPressure);
    const std::string& sticker = in.texts[std::size_t(Sticker)];
    out.stickerWithUnit = ReadPressure(sticker, sep) && !TextToNumber(sticker, sep);
    // A tyre pasted without a designation is one whose load index is not known; a sticker typed
    // but not used is no sticker, and says so.
    if (in.reference.figures && in.candidate.figures) {
        out.pressure = NeededPressure(in.reference.pasted.value_or(Designation{}), out.sticker,
                                      in.candidate.pasted.value_or(Designation{}));
        if (out.pressure->problem == PressureProblem::NoSticker
            && out.Use(Sticker) == BoxUse::NotUsed)
            out.pressure->problem = PressureProblem::StickerNotUsed;
    }

    if (out.reference.section && out.candidate.section && in.riseMm)
        out.shift = ShiftOf(*out.reference.section, *out.candidate.section, *in.riseMm);

    const auto whole = [](std::optional<double> x) {
        return x ? std::optional(int(*x)) : std::nullopt;
    };
    const auto speed = read.Figure(TopSpeed, kTopSpeedRange, Steps::Whole, ReadTopSpeed);
    const auto axle = read.Figure(AxleLoad, kAxleLoadRange, Steps::Whole, ReadAxleLoad);
    if (!out.TopSpeedUnread() && !out.AxleUnread()) {
        out.car = {whole(speed), whole(axle)};
        out.referenceOnCar = LoadForCar(in.reference.pasted, out.car);
        out.candidateOnCar = LoadForCar(in.candidate.pasted, out.car);
    }

    // Worst first: a wheel that cannot be bolted on, one that does not fit over the hub, then one
    // the tyre should not be mounted on.
    if (out.mounting.patternFits == false)
        out.objections.emplace_back(PatternDiffers{*out.referencePattern, *out.candidatePattern});
    if (out.mounting.boreFits == false)
        out.objections.emplace_back(BoreTooSmall{*out.hub, *out.bore});
    if (in.candidate.figures && out.candidate.fit && *out.candidate.fit != RimFit::Fits)
        out.objections.emplace_back(
            RimOutside{*out.candidate.rimWidth, *out.candidate.fit, *out.candidate.rims});
    return out;
}

} // namespace rolvant
