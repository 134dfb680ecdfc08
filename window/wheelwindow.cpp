#include "wheelwindow.h"

#include "boxwords.h"
#include "number.h"
#include "wheelwords.h"
#include "words.h"

#include <QScreen>
#include <QScrollBar>
#include <QWindow>

#include <algorithm>

WheelWindow::WheelWindow(const std::string& separator, BoxFill* fill, QWidget* parent)
    : QDialog(parent)
    , separator_(separator)
    , fill_(fill)
{
    setupUi(this);
    const std::string& sep = separator_;
    using BoxWords::Measure;
    const auto configure = [&](InputBox* box, Measure what, Side side) {
        box->Configure(
            BoxWords::Accepted(what, sep), BoxWords::ProgramLimit(what, sep), sep, fill_,
            [this, side, box](const QString& text) { return PasteWheel(side, box, text); });
        connect(box, &QLineEdit::textChanged, this, &WheelWindow::Explain);
    };
    configure(referenceWidth, Measure::RimWidth, Side::Reference);
    configure(candidateWidth, Measure::RimWidth, Side::Candidate);
    configure(referenceOffset, Measure::Offset, Side::Reference);
    configure(candidateOffset, Measure::Offset, Side::Candidate);
    for (InputBox* box : {referenceOffset, candidateOffset})
        box->SetFigureReader(
            [this](const std::string& text) { return rolvant::ReadOffset(text, separator_); });
    configure(referencePattern, Measure::BoltPattern, Side::Reference);
    configure(candidatePattern, Measure::BoltPattern, Side::Candidate);
    configure(referenceBore, Measure::Bore, Side::Reference);
    configure(candidateBore, Measure::Bore, Side::Candidate);
    configure(candidateSpacer, Measure::Spacer, Side::Candidate);
    for (InputBox* box : {referencePattern, candidatePattern})
        box->SetFigureReader(
            [this](const std::string& text) -> std::optional<double> {
                const auto pattern = rolvant::ReadBoltPattern(text, separator_);
                return pattern ? std::optional(pattern->pcd) : std::nullopt;
            },
            BoxWords::NotABoltPattern());
    // The car's boxes take plain figures: a paste is pasted as it is.
    for (const auto& [box, what] :
         {std::pair{topSpeed, Measure::TopSpeed}, std::pair{axleLoad, Measure::AxleLoad}}) {
        box->Configure(BoxWords::Accepted(what, sep), BoxWords::ProgramLimit(what, sep), sep, fill_,
                       {});
        connect(box, &QLineEdit::textChanged, this, &WheelWindow::Explain);
    }
    configure(referencePressure, Measure::Pressure, Side::Reference);
    referencePressure->SetFigureReader(
        [this](const std::string& text) { return rolvant::ReadPressure(text, separator_); });
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
    drawing->SetLabels(WheelWords::DrawingLabels());
    Explain();
}

// The lines wrap to the window's width: where they need more height than it has, it grows, as
// far as the screen lets it, so that no line is cut off; beyond that they scroll. The drawing takes
// what is left over.
void WheelWindow::FitHeight()
{
    // The contents as wide as the window inside its margins less a scroll bar, which may show
    // while it grows, and as tall as their lines need there; the window as tall as that, the close
    // button's row and the margins.
    const QMargins margins = layout()->contentsMargins();
    const int contentsWidth = width() - margins.left() - margins.right()
                              - scrollArea->verticalScrollBar()->sizeHint().width();
    const int needed = contents->layout()->totalHeightForWidth(contentsWidth) + layout()->spacing()
                       + bottom->sizeHint().height() + margins.top() + margins.bottom();
    const QWindow* window = windowHandle();
    const int frame = window ? window->frameMargins().top() + window->frameMargins().bottom() : 0;
    const int room = screen()->availableGeometry().height() - frame;
    if (height() < std::min(needed, room))
        resize(width(), std::min(needed, room));
}

void WheelWindow::SetTyres(const std::optional<Tyre>& reference,
                           const std::optional<Tyre>& candidate, std::optional<double> riseMm)
{
    reference_ = reference;
    candidate_ = candidate;
    riseMm_ = riseMm;
    Explain();
}

void WheelWindow::SetMenuActions(const QList<QAction*>& actions)
{
    for (InputBox* box : {referenceWidth, candidateWidth, referenceOffset, candidateOffset,
                          referencePattern, candidatePattern, referenceBore, candidateBore,
                          candidateSpacer, referencePressure, topSpeed, axleLoad})
        box->SetMenuActions(actions);
}

std::array<std::pair<InputBox*, rolvant::WheelBox>, rolvant::kWheelBoxCount>
WheelWindow::Boxes() const
{
    using enum rolvant::WheelBox;
    return {{{referenceWidth, ReferenceWidth},
             {candidateWidth, CandidateWidth},
             {referenceOffset, ReferenceOffset},
             {candidateOffset, CandidateOffset},
             {referencePattern, ReferencePattern},
             {candidatePattern, CandidatePattern},
             {referenceBore, ReferenceBore},
             {candidateBore, CandidateBore},
             {candidateSpacer, CandidateSpacer},
             {referencePressure, Sticker},
             {topSpeed, TopSpeed},
             {axleLoad, AxleLoad}}};
}

rolvant::WheelPassTyre WheelWindow::PassTyre(Side side) const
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

void WheelWindow::Explain()
{
    const std::string& sep = separator_;
    rolvant::WheelInputs in;
    for (const auto& [box, which] : Boxes())
        in[which] = box->text().toStdString();
    in.reference = PassTyre(Side::Reference);
    in.candidate = PassTyre(Side::Candidate);
    in.riseMm = riseMm_;
    worked_ = rolvant::WheelPass(in, sep);
    const rolvant::WheelResult& w = worked_;

    // Each box marked as the pass used it; a pasted wheel's width and offset on a tyre of another
    // rim say why they are not used.
    for (const auto& [box, which] : Boxes()) {
        const rolvant::BoxUse use = w.Use(which);
        box->SetUsed(use == rolvant::BoxUse::Empty || use == rolvant::BoxUse::Used);
        if (which == rolvant::WheelBox::ReferenceWidth || which == rolvant::WheelBox::CandidateWidth
            || which == rolvant::WheelBox::ReferenceOffset
            || which == rolvant::WheelBox::CandidateOffset) {
            const bool reference = which == rolvant::WheelBox::ReferenceWidth
                                   || which == rolvant::WheelBox::ReferenceOffset;
            const rolvant::WheelPassTyre& tyre = reference ? in.reference : in.candidate;
            box->SetWhyNotUsed(use == rolvant::BoxUse::OffRim ? WheelWords::OffRim(
                                   *tyre.pastedWheelDiameter, tyre.figures->rim, sep)
                                                              : QString());
        }
    }
    // A sticker typed with its unit says what it was read as; an empty car box, where its figure
    // is found.
    referencePressure->SetNote(w.stickerWithUnit ? WheelWords::PressureRead(
                                   *rolvant::ReadPressure(in[rolvant::WheelBox::Sticker], sep), sep)
                                                 : QString());
    topSpeed->SetNote(w.Use(rolvant::WheelBox::TopSpeed) == rolvant::BoxUse::Empty
                          ? CarWords::TopSpeedWhere()
                          : QString());
    axleLoad->SetNote(w.Use(rolvant::WheelBox::AxleLoad) == rolvant::BoxUse::Empty
                          ? CarWords::AxleWhere()
                          : QString());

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
    if (w.pressure)
        pair << WheelWords::Pressure(reference_->named, candidate_->named, *w.pressure, sep);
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
                                          reference_.has_value(), candidate_.has_value(),
                                          w.reference.commercial || w.candidate.commercial});
        if (riseMm_)
            pair << WheelWords::RiseOnly(*riseMm_, sep);
    }
    pair << WheelWords::Limits();
    pairLines->setText(pair.join(u'\n'));

    // The drawing, wherever a tyre's wheel is known; a screen reader is told the pair's lines.
    drawing->SetSections(w.reference.section, w.candidate.section, w.spacer.value_or(0));
    drawing->setAccessibleDescription(WheelWords::DrawingDescription(
        pairLines->text(), w.reference.section || w.candidate.section));

    const NamedTyre none;
    const CarWords::OnCar onCar{w.car, w.referenceOnCar, w.candidateOnCar};
    carLines->setText(w.car.Any()
                          ? CarWords::Lines(reference_ ? reference_->named : none,
                                            candidate_ ? candidate_->named : none, onCar, sep)
                                .join(u'\n')
                          : CarWords::Ask());
    FitHeight();
    emit worked(worked_);
}

InputBox::PasteTaken WheelWindow::PasteWheel(Side side, InputBox* into, const QString& text)
{
    // A tyre with its wheel fills the tyre's size in the main window and the wheel here, in one
    // step.
    if (tyreFiller_)
        if (const auto complete = rolvant::ReadCompleteWheel(text.toStdString())) {
            tyreFiller_(side, complete->size, BoxesFor(side, complete->wheel));
            NotePasted(side, complete->wheel.diameter);
            return {true, {}};
        }
    const rolvant::WheelReading reading = rolvant::ReadWheel(text.toStdString());
    if (reading.problem)
        return {false, *reading.problem == rolvant::WheelProblem::TwoPatterns
                           ? WheelWords::TwoPatterns(separator_)
                           : WheelWords::TwoWheels(separator_)};
    if (!reading.wheel)
        return {false, {}};
    const rolvant::WheelDesignation& wheel = *reading.wheel;
    const std::optional<Tyre>& tyre = side == Side::Reference ? reference_ : candidate_;
    if (tyre && wheel.diameter != tyre->figures.rim)
        return {false, WheelWords::NotForTyre(wheel.diameter, tyre->figures.rim, separator_)};
    WheelBoxes fill = BoxesFor(side, wheel);
    // Every box of the tyre's wheel, the one pasted into among them, is one of the fill's, those
    // it does not write left as they are, so that an undo in any takes the whole paste back.
    const bool reference = side == Side::Reference;
    for (InputBox* box : {reference ? referenceWidth : candidateWidth,
                          reference ? referenceOffset : candidateOffset,
                          reference ? referencePattern : candidatePattern,
                          reference ? referenceBore : candidateBore, into})
        if (std::find(fill.boxes.cbegin(), fill.boxes.cend(), box) == fill.boxes.cend()) {
            fill.boxes.push_back(box);
            fill.texts.push_back(box->text());
        }
    fill_->Fill(fill.boxes, fill.texts);
    NotePasted(side, wheel.diameter);
    return {true, {}};
}

WheelWindow::WheelBoxes WheelWindow::BoxesFor(Side side, const rolvant::WheelDesignation& wheel)
{
    const auto figure = [this](double x) {
        return Words::FromUtf8(rolvant::NumberToText(x, separator_));
    };
    const bool reference = side == Side::Reference;
    WheelBoxes fill{{reference ? referenceWidth : candidateWidth}, {figure(wheel.width)}};
    if (wheel.offset) {
        fill.boxes.push_back(reference ? referenceOffset : candidateOffset);
        fill.texts.push_back(figure(*wheel.offset));
    }
    if (wheel.pattern) {
        fill.boxes.push_back(reference ? referencePattern : candidatePattern);
        fill.texts.push_back(
            QStringLiteral("%1x%2").arg(wheel.pattern->bolts).arg(figure(wheel.pattern->pcd)));
    }
    if (wheel.bore) {
        fill.boxes.push_back(reference ? referenceBore : candidateBore);
        fill.texts.push_back(figure(*wheel.bore));
    }
    return fill;
}

void WheelWindow::NotePasted(Side side, int diameter)
{
    const InputBox* width = side == Side::Reference ? referenceWidth : candidateWidth;
    pasted_[std::size_t(side)] = PastedWheel{diameter, width->text()};
    Explain();
}

QList<CopiedTable::Row> WheelWindow::Rows() const
{
    const rolvant::WheelResult& w = worked_;
    if (!w.AnyFigure())
        return {};
    QList<CopiedTable::Row> rows = WheelWords::Rows(
        w.reference, w.candidate, {w.referencePattern, w.candidatePattern}, {w.hub, w.bore},
        w.spacer, w.sticker, w.pressure && w.pressure->need ? w.pressure->need->bar : std::nullopt,
        w.shift, separator_);
    if (w.car.Any())
        rows << CarWords::Rows({w.car, w.referenceOnCar, w.candidateOnCar}, separator_);
    return rows;
}
