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
        connect(box, &QLineEdit::textChanged, this, &WheelWindow::ExplainCar);
    }
    configure(referencePressure, Measure::Pressure, Side::Reference);
    referencePressure->SetFigureReader(
        [this](const std::string& text) { return rolvant::ReadPressure(text, separator_); });
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
    drawing->SetLabels(WheelWords::DrawingLabels());
    Explain();
}

void WheelWindow::ExplainCar()
{
    const std::optional<double> speed = Read(topSpeed, rolvant::kTopSpeedRange, Steps::Whole);
    const std::optional<double> axle = Read(axleLoad, rolvant::kAxleLoadRange, Steps::Whole);
    // An empty box says where its figure is found.
    topSpeed->SetNote(topSpeed->text().trimmed().isEmpty() ? CarWords::TopSpeedWhere() : QString());
    axleLoad->SetNote(axleLoad->text().trimmed().isEmpty() ? CarWords::AxleWhere() : QString());
    const rolvant::Car car{speed ? std::optional(int(*speed)) : std::nullopt,
                           axle ? std::optional(int(*axle)) : std::nullopt};
    const bool changed = car.topSpeedKmh != Car().topSpeedKmh || car.axleKg != Car().axleKg;
    const NamedTyre none;
    const NamedTyre& reference = reference_ ? reference_->named : none;
    const NamedTyre& candidate = candidate_ ? candidate_->named : none;
    worked_.onCar = {car, rolvant::LoadForCar(reference.pasted, car),
                     rolvant::LoadForCar(candidate.pasted, car)};
    carLines->setText(
        car.Any() ? CarWords::Lines(reference, candidate, worked_.onCar, separator_).join(u'\n')
                  : CarWords::Ask());
    if (changed)
        emit carChanged();
    FitHeight();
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

std::optional<double> WheelWindow::Read(InputBox* box, const rolvant::Range& range, Steps steps,
                                        const InputBox::FigureReader& read)
{
    if (box->text().trimmed().isEmpty()) {
        box->SetUsed(true);
        return std::nullopt;
    }
    const std::string text = box->text().toStdString();
    const auto figure = read ? read(text) : rolvant::TextToNumber(text, separator_);
    const bool used = figure && range.Contains(*figure)
                      && (steps != Steps::Halves || rolvant::InHalves(*figure))
                      && (steps != Steps::Whole || rolvant::IsWhole(*figure));
    box->SetUsed(used);
    return used ? figure : std::nullopt;
}

std::optional<rolvant::BoltPattern> WheelWindow::ReadPattern(InputBox* box)
{
    const auto pattern = rolvant::ReadBoltPattern(box->text().toStdString(), separator_);
    const bool used = pattern && rolvant::InRange(*pattern);
    box->SetUsed(used || box->text().trimmed().isEmpty());
    return used ? pattern : std::nullopt;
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
    const InputBox::FigureReader offsetReader = [this](const std::string& text) {
        return rolvant::ReadOffset(text, separator_);
    };
    const auto commercial = [](const std::optional<Tyre>& tyre) {
        return tyre && tyre->named.pasted && tyre->named.pasted->commercial;
    };
    w.reference = rolvant::OnWheel(
        figures(reference_), Read(referenceWidth, rolvant::kRimWidthRange, Steps::Halves),
        Read(referenceOffset, rolvant::kOffsetRange, Steps::Halves, offsetReader),
        commercial(reference_));
    // A spacer stands the candidate's wheel out as if its ET were less by the spacer.
    w.spacer = Read(candidateSpacer, rolvant::kSpacerRange, Steps::Any);
    const auto offset2 = Read(candidateOffset, rolvant::kOffsetRange, Steps::Halves, offsetReader);
    w.candidate = rolvant::OnWheel(
        figures(candidate_), Read(candidateWidth, rolvant::kRimWidthRange, Steps::Halves),
        offset2 ? std::optional(*offset2 - w.spacer.value_or(0)) : std::nullopt,
        commercial(candidate_));
    // A pasted wheel on a tyre of another rim: its width and offset not used, and why.
    for (const Side side : {Side::Reference, Side::Candidate}) {
        const QString why = OffRim(side);
        rolvant::TyreOnWheel& on = side == Side::Reference ? w.reference : w.candidate;
        InputBox* width = side == Side::Reference ? referenceWidth : candidateWidth;
        InputBox* offset = side == Side::Reference ? referenceOffset : candidateOffset;
        for (InputBox* box : {width, offset})
            box->SetWhyNotUsed(why);
        if (why.isEmpty())
            continue;
        width->SetUsed(false);
        offset->SetUsed(false);
        const std::optional<Tyre>& tyre = side == Side::Reference ? reference_ : candidate_;
        on = rolvant::OnWheel(figures(tyre), std::nullopt, std::nullopt, commercial(tyre));
    }
    w.referencePattern = ReadPattern(referencePattern);
    w.candidatePattern = ReadPattern(candidatePattern);
    w.hub = Read(referenceBore, rolvant::kBoreRange, Steps::Any);
    w.bore = Read(candidateBore, rolvant::kBoreRange, Steps::Any);
    w.sticker = ReadSticker();

    referenceLines->setText(reference_ ? WheelWords::TyreLines(reference_->named.size, w.reference,
                                                               referenceWidth->WhyNotUsed(), sep)
                                       : WheelWords::TyreUnusable(true));
    candidateLines->setText(candidate_ ? WheelWords::TyreLines(candidate_->named.size, w.candidate,
                                                               candidateWidth->WhyNotUsed(), sep)
                                       : WheelWords::TyreUnusable(false));

    // The pair's: whether the wheel bolts on where it does not, the worst news, then the pressure,
    // the centring rings, where the wheel stands, and where its limits are. A tyre pasted without
    // a designation is one whose load index is not known.
    QStringList pair;
    const rolvant::Mounting mounting =
        rolvant::MountingOf(w.referencePattern, w.candidatePattern, w.hub, w.bore);
    const QStringList fits =
        WheelWords::Mounting(mounting, w.referencePattern, w.candidatePattern, w.hub, w.bore, sep);
    for (const QString& line : fits)
        if (line.startsWith(QStringLiteral("Nie pasuje")))
            pair << line;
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
    for (const QString& line : fits)
        if (!line.startsWith(QStringLiteral("Nie pasuje")))
            pair << line;
    if (w.spacer && *w.spacer > 0)
        pair << WheelWords::Spacer(*w.spacer, offset2, sep);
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

    // The candidate's rim, bolt pattern and bore where they do not fit, for the main verdict.
    QStringList objections;
    if (candidate_ && w.candidate.fit && *w.candidate.fit != rolvant::RimFit::Fits)
        objections << WheelWords::RimObjection(candidate_->named.size, *w.candidate.rimWidth,
                                               *w.candidate.fit, *w.candidate.rims, sep);
    objections << fits.filter(QStringLiteral("Nie pasuje"));
    if (objections != objections_) {
        objections_ = objections;
        emit objectionsChanged();
    }
    if (w.reference.rimWidth != before)
        emit referenceWidthChanged();
    ExplainCar();
}

QString WheelWindow::OffRim(Side side) const
{
    const std::optional<PastedWheel>& pasted = pasted_[std::size_t(side)];
    const std::optional<Tyre>& tyre = side == Side::Reference ? reference_ : candidate_;
    const InputBox* width = side == Side::Reference ? referenceWidth : candidateWidth;
    if (!pasted || !tyre || width->text() != pasted->width || pasted->diameter == tyre->figures.rim)
        return {};
    return WheelWords::OffRim(pasted->diameter, tyre->figures.rim, separator_);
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
    const Worked& w = worked_;
    if (!w.reference.rimWidth && !w.reference.offset && !w.candidate.rimWidth && !w.candidate.offset
        && !w.sticker && !w.referencePattern && !w.candidatePattern && !w.hub && !w.bore
        && !w.spacer && !w.onCar.car.Any())
        return {};
    QList<CopiedTable::Row> rows =
        WheelWords::Rows(w.reference, w.candidate, {w.referencePattern, w.candidatePattern},
                         {w.hub, w.bore}, w.spacer, w.sticker, w.needed, w.shift, separator_);
    if (w.onCar.car.Any())
        rows << CarWords::Rows(w.onCar, separator_);
    return rows;
}
