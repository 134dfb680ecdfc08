#include "wheelwindow.h"

#include "boxwords.h"
#include "number.h"
#include "wheelwords.h"
#include "words.h"

WheelWindow::WheelWindow(const std::string& separator, QWidget* parent)
    : QDialog(parent)
    , separator_(separator)
{
    setupUi(this);
    const std::string& sep = separator_;
    const auto reader = [this](Side side) {
        return [this, side](const QString& text) { return PasteWheel(side, text); };
    };
    using BoxWords::Measure;
    const auto configure = [&](InputBox* box, Measure what, Side side) {
        box->Configure(BoxWords::Accepted(what, sep), BoxWords::ProgramLimit(what, sep), sep,
                       &fill_, reader(side));
        connect(box, &QLineEdit::textChanged, this, &WheelWindow::Explain);
    };
    configure(referenceWidth, Measure::RimWidth, Side::Reference);
    configure(candidateWidth, Measure::RimWidth, Side::Candidate);
    configure(referenceOffset, Measure::Offset, Side::Reference);
    configure(candidateOffset, Measure::Offset, Side::Candidate);
    configure(referencePressure, Measure::Pressure, Side::Reference);
    referencePressure->SetFigureReader(
        [this](const std::string& text) { return rolvant::ReadPressure(text, separator_); });
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
    drawing->SetLabels({WheelWords::DrawingInner(), WheelWords::DrawingOuter(),
                        WheelWords::DrawingHub(), WheelWords::DrawingLegend(),
                        WheelWords::DrawingEmpty()});
    Explain();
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
    for (InputBox* box :
         {referenceWidth, candidateWidth, referenceOffset, candidateOffset, referencePressure})
        box->SetMenuActions(actions);
}

std::optional<double> WheelWindow::Read(InputBox* box, const rolvant::Range& range, bool halves)
{
    if (box->text().trimmed().isEmpty()) {
        box->SetUsed(true);
        return std::nullopt;
    }
    const auto figure = rolvant::TextToNumber(box->text().toStdString(), separator_);
    const bool used = figure && range.Contains(*figure) && (!halves || rolvant::InHalves(*figure));
    box->SetUsed(used);
    return used ? figure : std::nullopt;
}

std::optional<double> WheelWindow::ReadSticker()
{
    const std::string text = referencePressure->text().toStdString();
    const auto bar = rolvant::ReadPressure(text, separator_);
    const bool used = bar && rolvant::kPressureRange.Contains(*bar);
    referencePressure->SetUsed(used || referencePressure->text().trimmed().isEmpty());
    // A figure with its unit says what it was read as.
    const bool unit = bar && !rolvant::TextToNumber(text, separator_);
    referencePressure->SetNote(unit ? WheelWords::PressureRead(*bar, separator_) : QString());
    return used ? bar : std::nullopt;
}

void WheelWindow::Explain()
{
    const std::string& sep = separator_;
    const std::optional<double> before = worked_.reference.rimWidth;
    const auto figures = [](const std::optional<Tyre>& tyre) {
        return tyre ? std::optional(tyre->figures) : std::nullopt;
    };
    Worked& w = worked_;
    w.reference =
        rolvant::OnWheel(figures(reference_), Read(referenceWidth, rolvant::kRimWidthRange, true),
                         Read(referenceOffset, rolvant::kOffsetRange, true));
    w.candidate =
        rolvant::OnWheel(figures(candidate_), Read(candidateWidth, rolvant::kRimWidthRange, true),
                         Read(candidateOffset, rolvant::kOffsetRange, true));
    w.sticker = ReadSticker();

    referenceLines->setText(reference_ ? WheelWords::TyreLines(reference_->named.size, w.reference,
                                                               referenceWidth->WhyNotUsed(), sep)
                                       : WheelWords::TyreUnusable(true));
    candidateLines->setText(candidate_ ? WheelWords::TyreLines(candidate_->named.size, w.candidate,
                                                               candidateWidth->WhyNotUsed(), sep)
                                       : WheelWords::TyreUnusable(false));

    // The pair's: the pressure first, then where the wheel stands, and where its limits are. A
    // tyre pasted without a designation is one whose load index is not known.
    QStringList pair;
    w.needed.reset();
    if (reference_ && candidate_) {
        const auto designation = [](const Tyre& tyre) {
            return tyre.named.pasted.value_or(rolvant::Designation{});
        };
        const rolvant::PressureReading reading =
            rolvant::NeededPressure(designation(*reference_), w.sticker, designation(*candidate_));
        if (reading.need)
            w.needed = reading.need->bar;
        pair << WheelWords::Pressure(reference_->named, candidate_->named, reading, sep);
    }
    w.shift.reset();
    if (w.reference.section && w.candidate.section && riseMm_)
        w.shift = rolvant::ShiftOf(*w.reference.section, *w.candidate.section, *riseMm_);
    if (w.shift) {
        pair << WheelWords::Shift(*w.shift, sep);
    } else {
        const auto state = [](const InputBox* box) {
            using enum WheelWords::BoxState;
            return box->text().trimmed().isEmpty() ? Empty : box->IsUsed() ? Given : NotUsed;
        };
        pair << WheelWords::ShiftUnknown({state(referenceWidth), state(referenceOffset),
                                          state(candidateWidth), state(candidateOffset),
                                          reference_.has_value(), candidate_.has_value()});
        if (riseMm_)
            pair << WheelWords::RiseOnly(*riseMm_, sep);
    }
    pair << WheelWords::Limits();
    pairLines->setText(pair.join(u'\n'));

    // The drawing, wherever a tyre's wheel is known; a screen reader is told the pair's lines.
    drawing->SetSections(w.reference.section, w.candidate.section);
    drawing->setAccessibleDescription(WheelWords::DrawingDescription(
        pairLines->text(), w.reference.section || w.candidate.section));

    if (w.reference.rimWidth != before)
        emit referenceWidthChanged();
}

InputBox::PasteTaken WheelWindow::PasteWheel(Side side, const QString& text)
{
    const rolvant::WheelReading reading = rolvant::ReadWheel(text.toStdString());
    if (reading.problem)
        return {false, WheelWords::TwoWheels(separator_)};
    if (!reading.wheel)
        return {false, {}};
    const rolvant::WheelDesignation& wheel = *reading.wheel;
    const std::optional<Tyre>& tyre = side == Side::Reference ? reference_ : candidate_;
    if (tyre && wheel.diameter != tyre->figures.rim)
        return {false, WheelWords::NotForTyre(wheel.diameter, tyre->figures.rim, separator_)};
    const auto figure = [this](double x) {
        return Words::FromUtf8(rolvant::NumberToText(x, separator_));
    };
    InputBox* width = side == Side::Reference ? referenceWidth : candidateWidth;
    InputBox* offset = side == Side::Reference ? referenceOffset : candidateOffset;
    if (wheel.offset)
        fill_.Fill({width, offset}, {figure(wheel.width), figure(*wheel.offset)});
    else
        fill_.Fill({width}, {figure(wheel.width)});
    return {true, {}};
}

QList<CopiedTable::Row> WheelWindow::Rows() const
{
    const Worked& w = worked_;
    if (!w.reference.rimWidth && !w.reference.offset && !w.candidate.rimWidth && !w.candidate.offset
        && !w.sticker)
        return {};
    return WheelWords::Rows(w.reference, w.candidate, w.sticker, w.needed, w.shift, separator_);
}
