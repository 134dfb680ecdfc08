#include "wheelwindow.h"

#include "number.h"

namespace {

QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

} // namespace

WheelWindow::WheelWindow(const std::string& separator, QWidget* parent)
    : QDialog(parent)
    , separator_(separator)
{
    setupUi(this);
    const std::string& sep = separator_;
    const auto reader = [this](Side side) {
        return [this, side](const QString& text) { return PasteWheel(side, text); };
    };
    const QString widths = Words::RimWidthAccepted(sep);
    const QString widthLimit = Words::RimWidthLimit(sep);
    referenceWidth->Configure(widths, widthLimit, sep, &fill_, reader(Side::Reference));
    candidateWidth->Configure(widths, widthLimit, sep, &fill_, reader(Side::Candidate));
    referenceOffset->Configure(Words::OffsetAccepted(sep), Words::OffsetLimit(sep), sep, &fill_,
                               reader(Side::Reference));
    candidateOffset->Configure(Words::OffsetAccepted(sep), Words::OffsetLimit(sep), sep, &fill_,
                               reader(Side::Candidate));
    referencePressure->Configure(Words::PressureAccepted(sep), Words::PressureLimit(sep), sep,
                                 &fill_, reader(Side::Reference));
    for (InputBox* box :
         {referenceWidth, candidateWidth, referenceOffset, candidateOffset, referencePressure})
        connect(box, &QLineEdit::textChanged, this, &WheelWindow::Explain);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
    Explain();
}

void WheelWindow::SetTyres(const std::optional<Tyre>& reference,
                           const std::optional<Tyre>& candidate,
                           std::optional<double> diameterChange)
{
    reference_ = reference;
    candidate_ = candidate;
    diameterChange_ = diameterChange;
    Explain();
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

Words::WheelFigures WheelWindow::FiguresOf(const std::optional<Tyre>& tyre,
                                           std::optional<double> width,
                                           std::optional<double> offset) const
{
    Words::WheelFigures figures{width, offset, std::nullopt, std::nullopt};
    if (tyre) {
        figures.rims = rolvant::RimWidthsFor(tyre->width, tyre->profile);
        if (width)
            figures.widthOnRim = rolvant::WidthOnRim(tyre->width, *width, figures.rims->measuring);
    }
    return figures;
}

void WheelWindow::Explain()
{
    const std::string& sep = separator_;
    const auto width1 = Read(referenceWidth, rolvant::kRimWidthRange, true);
    const auto offset1 = Read(referenceOffset, rolvant::kOffsetRange, true);
    const auto sticker = Read(referencePressure, rolvant::kPressureRange, false);
    const auto width2 = Read(candidateWidth, rolvant::kRimWidthRange, true);
    const auto offset2 = Read(candidateOffset, rolvant::kOffsetRange, true);
    const Words::WheelFigures figures1 = FiguresOf(reference_, width1, offset1);
    const Words::WheelFigures figures2 = FiguresOf(candidate_, width2, offset2);

    // Each tyre's lines, a bad fit first.
    const auto tyreLines = [&sep](const std::optional<Tyre>& tyre, const Words::WheelFigures& f,
                                  const QString& unusable) {
        if (!tyre)
            return unusable;
        const QString rims = Words::RimsFor(tyre->named.size, *f.rims, sep);
        const QString fit = Words::RimFit(tyre->named.size, *f.rims, f.width, sep);
        const bool fits = f.width && *f.width >= f.rims->narrowest && *f.width <= f.rims->widest;
        QStringList lines = fits || !f.width ? QStringList{rims, fit} : QStringList{fit, rims};
        if (f.widthOnRim)
            lines << Words::WidthOnRim(*f.width, *f.widthOnRim, sep);
        return lines.join(u'\n');
    };
    referenceLines->setText(tyreLines(reference_, figures1, Words::WheelTyreUnusable(true)));
    candidateLines->setText(tyreLines(candidate_, figures2, Words::WheelTyreUnusable(false)));

    // The pair's: the pressure first, then where the wheel stands, and where its limits are.
    QStringList pair;
    if (reference_ && candidate_)
        pair << Words::Pressure(reference_->named, sticker, candidate_->named, sep);
    std::optional<rolvant::WheelShift> shift;
    if (figures1.widthOnRim && figures2.widthOnRim && offset1 && offset2 && diameterChange_)
        shift = rolvant::ShiftOf({*width1, *offset1}, *figures1.widthOnRim, {*width2, *offset2},
                                 *figures2.widthOnRim, *diameterChange_);
    if (shift) {
        pair << Words::Shift(*shift, sep);
    } else {
        pair << Words::ShiftUnknown();
        if (diameterChange_)
            pair << Words::RiseOnly(*diameterChange_ / 2, sep);
    }
    pair << Words::WheelLimits();
    pairLines->setText(pair.join(u'\n'));

    // The drawing, wherever a tyre's wheel is known; a screen reader is told the pair's lines.
    const auto section = [](const std::optional<Tyre>& tyre,
                            const Words::WheelFigures& f) -> std::optional<WheelDrawing::Section> {
        if (!tyre || !f.widthOnRim || !f.offset)
            return std::nullopt;
        const double half = *f.width * 25.4 / 2, tyreHalf = *f.widthOnRim / 2;
        const double rimRadius = tyre->rim * 25.4 / 2;
        return WheelDrawing::Section{
            half + *f.offset,     half - *f.offset, tyreHalf + *f.offset,
            tyreHalf - *f.offset, rimRadius,        rimRadius + tyre->width * tyre->profile / 100};
    };
    drawing->SetSections(section(reference_, figures1), section(candidate_, figures2));
    drawing->setAccessibleDescription(pairLines->text());

    if (width1 != referenceWidth_) {
        referenceWidth_ = width1;
        emit referenceWidthChanged();
    }
}

InputBox::PasteTaken WheelWindow::PasteWheel(Side side, const QString& text)
{
    const rolvant::WheelReading reading = rolvant::ReadWheel(text.toStdString());
    if (reading.problem)
        return {false, Words::TwoWheels()};
    if (!reading.wheel)
        return {false, {}};
    const rolvant::WheelDesignation& wheel = *reading.wheel;
    const std::optional<Tyre>& tyre = side == Side::Reference ? reference_ : candidate_;
    if (tyre && wheel.diameter != tyre->rim)
        return {false, Words::WheelNotForTyre(wheel.diameter, tyre->rim, separator_)};
    const auto figure = [this](double x) { return Q(rolvant::NumberToText(x, separator_)); };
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
    const std::string& sep = separator_;
    const auto read = [&sep](const QLineEdit* box) {
        return rolvant::TextToNumber(box->text().toStdString(), sep);
    };
    // Only what the boxes hold and the rules take.
    const auto used = [&read](const InputBox* box) {
        return box->IsUsed() ? read(box) : std::nullopt;
    };
    const auto width1 = used(referenceWidth), offset1 = used(referenceOffset);
    const auto width2 = used(candidateWidth), offset2 = used(candidateOffset);
    const auto sticker = used(referencePressure);
    if (!width1 && !offset1 && !width2 && !offset2 && !sticker)
        return {};
    const Words::WheelFigures figures1 = FiguresOf(reference_, width1, offset1);
    const Words::WheelFigures figures2 = FiguresOf(candidate_, width2, offset2);
    std::optional<double> needed;
    if (sticker && reference_ && candidate_ && reference_->named.pasted && candidate_->named.pasted)
        if (const auto need = rolvant::NeededPressure(*reference_->named.pasted, *sticker,
                                                      *candidate_->named.pasted))
            needed = need->bar;
    std::optional<rolvant::WheelShift> shift;
    if (figures1.widthOnRim && figures2.widthOnRim && offset1 && offset2 && diameterChange_)
        shift = rolvant::ShiftOf({*width1, *offset1}, *figures1.widthOnRim, {*width2, *offset2},
                                 *figures2.widthOnRim, *diameterChange_);
    return Words::WheelRows(figures1, figures2, sticker, needed, shift, sep);
}
