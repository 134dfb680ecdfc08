#include "companionwindow.h"

#include "carwords.h"
#include "marks.h"
#include "wheelwords.h"
#include "words.h"

#include <QAccessible>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QScrollArea>
#include <QWindow>

#include <algorithm>

namespace {

// The verdict's three states as the user reads them, the worst first.
enum class State { DoesNotFit, Borderline, Fits };

State StateOf(rolvant::Replacement replacement)
{
    using enum rolvant::Replacement;
    switch (replacement) {
    case Fits:
    case FitsAsWinterTyre:
        return State::Fits;
    case Borderline:
        return State::Borderline;
    case DoesNotFit:
    case TooWeakOrSlow:
    case WheelDoesNotGoOn:
        break;
    }
    return State::DoesNotFit;
}

// The state in the verdict's own words.
QString StateWords(State state)
{
    return Words::FitWord(state == State::Fits         ? rolvant::Fit::WithinReplacementBand
                          : state == State::Borderline ? rolvant::Fit::WithinRuleOfThumb
                                                       : rolvant::Fit::Outside);
}

// Each state's hue, before it is made legible on the window's ground: red, amber, green.
QColor Hue(State state)
{
    switch (state) {
    case State::Fits:
        return QColor(0x1e, 0x8e, 0x3e);
    case State::Borderline:
        return QColor(0xd0, 0x8c, 0x00);
    case State::DoesNotFit:
        break;
    }
    return QColor(0xd9, 0x30, 0x25);
}

// A disc of the state's colour with its sign drawn across it in the ground's colour: a cross, an
// exclamation mark or a tick, drawn for the screen's pixel ratio so that it stays crisp.
QPixmap StateIcon(State state, const QColor& colour, const QColor& ground, int size, qreal ratio)
{
    QPixmap icon(QSize(size, size) * ratio);
    icon.setDevicePixelRatio(ratio);
    icon.fill(Qt::transparent);
    QPainter p(&icon);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(QRectF(0.5, 0.5, size - 1, size - 1));
    QPen sign(ground, size / 8.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(sign);
    const qreal s = size;
    switch (state) {
    case State::DoesNotFit:
        p.drawLine(QPointF(s * 0.32, s * 0.32), QPointF(s * 0.68, s * 0.68));
        p.drawLine(QPointF(s * 0.68, s * 0.32), QPointF(s * 0.32, s * 0.68));
        break;
    case State::Borderline:
        p.drawLine(QPointF(s * 0.5, s * 0.25), QPointF(s * 0.5, s * 0.58));
        p.drawPoint(QPointF(s * 0.5, s * 0.75));
        break;
    case State::Fits: {
        QPainterPath tick(QPointF(s * 0.28, s * 0.52));
        tick.lineTo(s * 0.44, s * 0.68);
        tick.lineTo(s * 0.72, s * 0.34);
        p.setBrush(Qt::NoBrush);
        p.drawPath(tick);
        break;
    }
    }
    return icon;
}

} // namespace

CompanionWindow::CompanionWindow(const std::string& separator, Fills* fill, QWidget* parent)
    : QDialog(parent)
    , separator_(separator)
    , fill_(fill)
{
    setupUi(this);
    alternatives->SetSeparator(separator);
    wheel->Configure(separator, fill);
    car->Configure(separator, fill);
    for (const auto& [box, which] : wheel->Boxes())
        connect(box, &QLineEdit::textChanged, this, &CompanionWindow::Work);
    for (const auto& [box, which] : car->Boxes())
        connect(box, &QLineEdit::textChanged, this, &CompanionWindow::Work);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
    // The speedometer's tab is made when the window first shows, so that making the window, as a
    // pasted complete wheel does, costs no more for it, while a screen reader knows its boxes
    // before one of them is focused.
    connect(tabs, &QTabWidget::currentChanged, this, [this] {
        if (tabs->currentWidget() == speedometerArea)
            MakeSpeedometer();
    });
    verdict->setAccessibleDescription(QStringLiteral("Ocena pary opon"));
    Work();
}

void CompanionWindow::ShowTab(Tab tab)
{
    QWidget* page = tab == Tab::Alternatives ? static_cast<QWidget*>(alternatives)
                    : tab == Tab::Wheel      ? static_cast<QWidget*>(wheelArea)
                    : tab == Tab::Car        ? static_cast<QWidget*>(carArea)
                                             : static_cast<QWidget*>(speedometerArea);
    tabs->setCurrentWidget(page);
    // Its first box, or the list: each page's focus proxy, the scroll areas' their page's.
    if (tab == Tab::Alternatives)
        page->setFocus(Qt::TabFocusReason);
    else if (QWidget* inside = static_cast<QScrollArea*>(page)->widget())
        inside->setFocus(Qt::TabFocusReason);
}

void CompanionWindow::SetTyres(const std::optional<Tyre>& reference,
                               const std::optional<Tyre>& candidate,
                               const std::optional<rolvant::Comparison>& comparison)
{
    reference_ = reference;
    candidate_ = candidate;
    comparison_ = comparison;
    wheel->SetTyres(reference, candidate);
    Work();
}

void CompanionWindow::Work()
{
    // A fill's boxes are worked out once it has written them all, as the main window's pass
    // hands the tyres on.
    if (fill_->Stepping())
        return;
    rolvant::WheelInputs in;
    for (const auto& [box, which] : wheel->Boxes())
        in[which] = box->text().toStdString();
    for (const auto& [box, which] : car->Boxes())
        in[which] = box->text().toStdString();
    in.reference = wheel->PassTyre(Side::Reference);
    in.candidate = wheel->PassTyre(Side::Candidate);
    const std::optional<double> riseMm =
        comparison_ ? std::optional(comparison_->riseMm) : std::nullopt;
    in.riseMm = riseMm;
    worked_ = rolvant::WheelPass(in, separator_);
    wheel->Show(worked_, riseMm);
    const NamedTyre none;
    car->Show(worked_, reference_ ? reference_->named : none,
              candidate_ ? candidate_->named : none);
    FeedSpeedometer();
    FitHeight();
    emit worked(worked_);
}

void CompanionWindow::MakeSpeedometer()
{
    if (speedometer_)
        return;
    speedometer_ = new SpeedometerPage;
    speedometer_->Configure(separator_, fill_);
    for (InputBox* box : speedometer_->findChildren<InputBox*>())
        box->SetMenuActions(menuActions_);
    speedometerArea->setWidget(speedometer_);
    FeedSpeedometer();
    if (tabs->currentWidget() == speedometerArea)
        speedometer_->setFocus(Qt::TabFocusReason);
}

void CompanionWindow::FeedSpeedometer()
{
    if (!speedometer_)
        return;
    const NamedTyre none;
    speedometer_->SetPair(
        {reference_ ? reference_->named : none, candidate_ ? candidate_->named : none,
         comparison_ ? std::optional(comparison_->referenceDiameter) : std::nullopt,
         comparison_ ? std::optional(comparison_->candidateDiameter) : std::nullopt,
         worked_.car.topSpeedKmh ? std::optional(double(*worked_.car.topSpeedKmh)) : std::nullopt});
}

void CompanionWindow::SetVerdict(rolvant::Replacement state, const QStringList& lines)
{
    const QString text = lines.join(u'\n');
    if (stateKnown_ && state == state_ && text == verdict->text())
        return;
    state_ = state;
    stateKnown_ = true;
    verdict->setText(text);
    ShowVerdictMarks();
    // A screen reader hears the new verdict once, wherever the focus is, while the window shows.
    if (isVisible())
        verdictNews->Say(text);
    FitHeight();
}

void CompanionWindow::ShowVerdictMarks()
{
    const State state = StateOf(state_);
    const QColor ground = palette().color(QPalette::Window);
    const QColor colour = Marks::Legible(Hue(state), ground);
    QPalette coloured = verdict->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        coloured.setColor(group, QPalette::WindowText,
                          Marks::Legible(Hue(state), palette().color(group, QPalette::Window)));
    verdict->setPalette(coloured);
    const int size = fontMetrics().height() * 3 / 2;
    verdictIcon->setPixmap(StateIcon(state, colour, ground, size, devicePixelRatioF()));
    verdictIcon->setAccessibleName(StateWords(state));
}

void CompanionWindow::changeEvent(QEvent* event)
{
    // The marks are made from the desktop's colours: follow a change of theme.
    if (event->type() == QEvent::PaletteChange && stateKnown_)
        ShowVerdictMarks();
    QDialog::changeEvent(event);
}

void CompanionWindow::showEvent(QShowEvent* event)
{
    MakeSpeedometer();
    QDialog::showEvent(event);
    FitHeight();
}

void CompanionWindow::SetMenuActions(const QList<QAction*>& actions)
{
    menuActions_ = actions;
    for (InputBox* box : findChildren<InputBox*>())
        box->SetMenuActions(actions);
}

// The lines wrap to the window's width: where the verdict, or the tallest of the tabs, needs more
// height than it has, the window grows, as far as the screen lets it, so that no line is cut off
// and no tab scrolls but the speedometer's. The drawing is 180 px tall where the screen has room
// for that, and gives up to 70 px of it on a shorter screen; beyond that, the tab's lines scroll.
void CompanionWindow::FitHeight()
{
    constexpr int kDrawing = 180, kLeastDrawing = 110;
    wheel->SetDrawingHeight(kDrawing);
    // Every tab stands where the one showing does.
    const QWidget* shown = tabs->currentWidget();
    int shortBy = verdict->heightForWidth(verdict->width()) - verdict->height();
    // The speedometer's tab, with its chart, scrolls rather than make every tab as tall.
    for (const QScrollArea* area : {wheelArea, carArea})
        shortBy = std::max(shortBy, area->widget()->layout()->totalHeightForWidth(shown->width())
                                        - shown->height());
    if (shortBy <= 0)
        return;
    const QWindow* handle = windowHandle();
    const int frame = handle ? handle->frameMargins().top() + handle->frameMargins().bottom() : 0;
    const int grow =
        std::clamp(screen()->availableGeometry().height() - frame - height(), 0, shortBy);
    if (grow > 0)
        resize(width(), height() + grow);
    if (shortBy > grow)
        wheel->SetDrawingHeight(std::max(kLeastDrawing, kDrawing - (shortBy - grow)));
}

QList<CopiedTable::Row> CompanionWindow::Rows() const
{
    const rolvant::WheelResult& w = worked_;
    QList<CopiedTable::Row> rows;
    if (speedometer_)
        rows = speedometer_->Rows();
    if (!w.AnyFigure())
        return rows;
    rows << WheelWords::Rows(w.reference, w.candidate, {w.referencePattern, w.candidatePattern},
                             {w.hub, w.bore}, w.spacer, w.sticker,
                             w.pressure && w.pressure->need ? w.pressure->need->bar : std::nullopt,
                             w.shift, separator_);
    if (w.car.Any())
        rows << CarWords::Rows({w.car, w.referenceOnCar, w.candidateOnCar}, separator_);
    return rows;
}
