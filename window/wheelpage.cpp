#include "wheelpage.h"

#include "boxwords.h"
#include "number.h"
#include "wheelwords.h"
#include "words.h"

#include <algorithm>

WheelPage::WheelPage(QWidget* parent)
    : QWidget(parent)
{
    setupUi(this);
    setFocusProxy(referenceWidth);
    drawing->SetLabels(WheelWords::DrawingLabels());
}

void WheelPage::Configure(const std::string& separator, Fills* fill)
{
    separator_ = separator;
    fill_ = fill;
    const std::string& sep = separator_;
    using BoxWords::Measure;
    const auto configure = [&](InputBox* box, Measure what, Side side) {
        box->Configure(
            BoxWords::Accepted(what, sep), BoxWords::ProgramLimit(what, sep), sep, fill_,
            [this, side, box](const QString& text) { return PasteWheel(side, box, text); });
    };
    configure(referenceWidth, Measure::RimWidth, Side::Reference);
    configure(candidateWidth, Measure::RimWidth, Side::Candidate);
    configure(referenceOffset, Measure::Offset, Side::Reference);
    configure(candidateOffset, Measure::Offset, Side::Candidate);
    configure(referencePattern, Measure::BoltPattern, Side::Reference);
    configure(candidatePattern, Measure::BoltPattern, Side::Candidate);
    configure(referenceBore, Measure::Bore, Side::Reference);
    configure(candidateBore, Measure::Bore, Side::Candidate);
    configure(candidateSpacer, Measure::Spacer, Side::Candidate);
    // Each box reads its figure with the marks wheels are written with, as the pass reads it.
    const auto reader = [this](auto read) {
        return [this, read](const std::string& text) { return read(text, separator_); };
    };
    for (InputBox* box : {referenceWidth, candidateWidth})
        box->SetFigureReader(reader(rolvant::ReadRimWidth));
    for (InputBox* box : {referenceOffset, candidateOffset})
        box->SetFigureReader(reader(rolvant::ReadOffset));
    for (InputBox* box : {referenceBore, candidateBore})
        box->SetFigureReader(reader(rolvant::ReadBore));
    candidateSpacer->SetFigureReader(reader(rolvant::ReadMillimetres));
    // A drilling is in the program's range where both its patterns are; the box's own range
    // check then sees its first circle.
    for (InputBox* box : {referencePattern, candidatePattern})
        box->SetFigureReader(
            [this](const std::string& text) -> std::optional<double> {
                const auto drilling = rolvant::ReadBoltPattern(text, separator_);
                if (!drilling)
                    return std::nullopt;
                return rolvant::InRange(*drilling) ? drilling->first.pcd : 0;
            },
            BoxWords::NotABoltPattern());
}

void WheelPage::SetTyres(const std::optional<Tyre>& reference, const std::optional<Tyre>& candidate)
{
    reference_ = reference;
    candidate_ = candidate;
}

WheelPage::PassBoxes WheelPage::Boxes() const
{
    using enum rolvant::WheelBox;
    return {{referenceWidth, ReferenceWidth},     {candidateWidth, CandidateWidth},
            {referenceOffset, ReferenceOffset},   {candidateOffset, CandidateOffset},
            {referencePattern, ReferencePattern}, {candidatePattern, CandidatePattern},
            {referenceBore, ReferenceBore},       {candidateBore, CandidateBore},
            {candidateSpacer, CandidateSpacer}};
}

rolvant::WheelPassTyre WheelPage::PassTyre(Side side) const
{
    const std::optional<Tyre>& tyre = side == Side::Reference ? reference_ : candidate_;
    if (!tyre)
        return {};
    // A pasted wheel is the tyre's while its width box shows what the paste filled in.
    const std::optional<PastedWheel>& pasted = pasted_[std::size_t(side)];
    const InputBox* width = side == Side::Reference ? referenceWidth : candidateWidth;
    return {tyre->figures, tyre->named.pasted,
            pasted && width->text() == pasted->width ? std::optional(pasted->diameter)
                                                     : std::nullopt};
}

void WheelPage::Show(const rolvant::WheelResult& w, std::optional<double> riseMm)
{
    const std::string& sep = separator_;
    // Each box marked as the pass used it; a pasted wheel's width and offset on a tyre of another
    // rim say why they are not used.
    for (const auto& [box, which] : Boxes())
        box->SetUsed(w.Use(which) == rolvant::BoxUse::Empty
                     || w.Use(which) == rolvant::BoxUse::Used);
    for (const Side side : {Side::Reference, Side::Candidate}) {
        const bool reference = side == Side::Reference;
        const std::optional<PastedWheel>& pasted = pasted_[std::size_t(side)];
        const std::optional<Tyre>& tyre = reference ? reference_ : candidate_;
        InputBox* width = reference ? referenceWidth : candidateWidth;
        const QString why =
            w.Use(reference ? rolvant::WheelBox::ReferenceWidth : rolvant::WheelBox::CandidateWidth)
                    == rolvant::BoxUse::OffRim
                ? WheelWords::OffRim(pasted->diameter, tyre->figures.rim, sep)
                : QString();
        for (InputBox* box : {width, reference ? referenceOffset : candidateOffset})
            box->SetWhyNotUsed(why);
    }

    referenceLines->setText(reference_ ? WheelWords::TyreLines(reference_->named.size, w.reference,
                                                               referenceWidth->WhyNotUsed(), sep)
                                       : WheelWords::TyreUnusable(true));
    candidateLines->setText(candidate_ ? WheelWords::TyreLines(candidate_->named.size, w.candidate,
                                                               candidateWidth->WhyNotUsed(), sep)
                                       : WheelWords::TyreUnusable(false));

    // The pair's: what keeps the wheel off the car, the worst news, then the pressure, the
    // centring rings, where the wheel stands, and where its limits are.
    QStringList pair;
    for (const rolvant::WheelObjection& objection : w.objections)
        if (!std::holds_alternative<rolvant::RimOutside>(objection))
            pair << WheelWords::Objection(objection, QString(), sep);
    pair << WheelWords::Mounting(w.mounting, w.referencePattern, w.candidatePattern, w.hub, w.bore,
                                 sep);
    if (w.spacer && *w.spacer > 0)
        pair << WheelWords::Spacer(*w.spacer, w.candidateOffset, sep);
    if (w.shift) {
        pair << WheelWords::Shift(*w.shift, sep);
    } else {
        const auto state = [](const InputBox* box) {
            using enum WheelWords::BoxState;
            return box->text().trimmed().isEmpty() ? Empty : box->IsUsed() ? Given : NotUsed;
        };
        pair << WheelWords::ShiftUnknown({state(referenceWidth), state(referenceOffset),
                                          state(candidateWidth), state(candidateOffset),
                                          state(candidateSpacer), reference_.has_value(),
                                          candidate_.has_value()});
        if (riseMm)
            pair << WheelWords::RiseOnly(*riseMm, sep);
    }
    pair << WheelWords::Limits();
    pairLines->setText(pair.join(u'\n'));

    // The drawing, wherever a tyre's wheel is known; a screen reader is told the pair's lines.
    drawing->SetSections(w.reference.section, w.candidate.section, w.spacer.value_or(0));
    drawing->setAccessibleDescription(WheelWords::DrawingDescription(
        pairLines->text(), w.reference.section || w.candidate.section));
}

InputBox::PasteTaken WheelPage::PasteWheel(Side side, InputBox* into, const QString& text)
{
    // A tyre with its wheel fills the tyre's size in the main window and the wheel here, in one
    // step.
    if (tyreFiller_)
        if (const auto complete = rolvant::ReadCompleteWheel(text.toStdString())) {
            const BoxTexts wheel = BoxesFor(side, complete->wheel);
            NotePasted(side, complete->wheel.diameter, wheel.front().second);
            return {true, tyreFiller_(side, *complete, wheel)};
        }
    const rolvant::WheelReading reading = rolvant::ReadWheel(text.toStdString());
    if (!reading.wheel)
        return {false, reading.problems.empty() ? QString() : WheelWords::TwoWheels(separator_)};
    const rolvant::WheelDesignation& wheel = *reading.wheel;
    const std::optional<Tyre>& tyre = side == Side::Reference ? reference_ : candidate_;
    if (tyre && wheel.diameter != tyre->figures.rim)
        return {false, WheelWords::NotForTyre(wheel.diameter, tyre->figures.rim, separator_)};
    BoxTexts fill = BoxesFor(side, wheel);
    // Every box of the tyre's wheel, the one pasted into among them, is one of the fill's, those
    // it does not write left as they are, so that an undo in any takes the whole paste back.
    const bool reference = side == Side::Reference;
    for (InputBox* box : {reference ? referenceWidth : candidateWidth,
                          reference ? referenceOffset : candidateOffset,
                          reference ? referencePattern : candidatePattern,
                          reference ? referenceBore : candidateBore, into})
        if (std::none_of(fill.cbegin(), fill.cend(),
                         [box](const auto& filled) { return filled.first == box; }))
            fill.emplace_back(box, box->text());
    NotePasted(side, wheel.diameter, fill.front().second);
    fill_->Fill(Words::FromUtf8(rolvant::WrittenWheel(wheel)), fill);
    return {true, WheelWords::LeftOut(reading.problems)};
}

BoxTexts WheelPage::BoxesFor(Side side, const rolvant::WheelDesignation& wheel)
{
    const auto figure = [this](double x) {
        return Words::FromUtf8(rolvant::NumberToText(x, separator_));
    };
    const bool reference = side == Side::Reference;
    BoxTexts fill = {{reference ? referenceWidth : candidateWidth, figure(wheel.width)}};
    if (wheel.offset)
        fill.emplace_back(reference ? referenceOffset : candidateOffset, figure(*wheel.offset));
    if (wheel.pattern)
        fill.emplace_back(reference ? referencePattern : candidatePattern,
                          Words::FromUtf8(rolvant::WrittenDrilling(*wheel.pattern, separator_)));
    if (wheel.bore)
        fill.emplace_back(reference ? referenceBore : candidateBore, figure(*wheel.bore));
    return fill;
}

void WheelPage::NotePasted(Side side, int diameter, const QString& width)
{
    pasted_[std::size_t(side)] = PastedWheel{diameter, width};
}
