#include "companions.h"

#include "alternativeswindow.h"
#include "wheelwindow.h"

#include <QAction>
#include <QEvent>
#include <QScopedValueRollback>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace {

// A window's frame as the platform reports it now. QWidget keeps the frame it first found, which
// for a window just shown is none until the window manager has framed it.
QRect FrameOf(const QWidget* window)
{
    return window->windowHandle() ? window->windowHandle()->frameGeometry()
                                  : window->frameGeometry();
}

// The window manager's frame about the main window, which a window of ours not yet shown is taken
// to have too.
QMargins FrameMargins(const QWidget* main)
{
    const QRect client = main->geometry(), outer = FrameOf(main);
    return {client.left() - outer.left(), client.top() - outer.top(),
            outer.right() - client.right(), outer.bottom() - client.bottom()};
}

// Puts a window's frame at `at`. Once it has been shown, its inside goes where the frame the
// platform last reported leaves it, as QWidget::move would go by the frame it first found; before,
// as QWidget places a window it has yet to show.
void MoveFrame(QWidget* window, const QPoint& at)
{
    if (!window->testAttribute(Qt::WA_WState_Created) || !window->windowHandle()) {
        window->move(at);
        return;
    }
    const QMargins frame = window->windowHandle()->frameMargins();
    window->setGeometry(QRect(at + QPoint(frame.left(), frame.top()), window->size()));
}

// A command of ours, its words and its shortcut together. Neither shortcut is a standard key of
// Qt's own on any platform.
QAction* Command(QObject* owner, const QString& text, QKeyCombination key)
{
    auto* action = new QAction(text, owner);
    action->setShortcut(key);
    action->setShortcutContext(Qt::WindowShortcut);
    return action;
}

} // namespace

Companions::Companions(QWidget* main, const std::string& separator, TyreFill* fill)
    : QObject(main)
    , main_(main)
    , separator_(separator)
    , fill_(fill)
    , wheelAction_(Command(this, QStringLiteral("Felga, ET i ciśnienie…"), Qt::CTRL | Qt::Key_J))
    , alternativesAction_(
          Command(this, QStringLiteral("Zamienniki rozmiaru…"), Qt::CTRL | Qt::Key_R))
{
    connect(wheelAction_, &QAction::triggered, this, &Companions::ShowWheel);
    connect(alternativesAction_, &QAction::triggered, this, &Companions::ShowAlternatives);
    main_->addActions(Actions());
}

// The windows go first, while what their events reach here is still whole.
Companions::~Companions()
{
    for (QDialog* window :
         {static_cast<QDialog*>(alternatives_.get()), static_cast<QDialog*>(wheel_.get())})
        if (window)
            window->removeEventFilter(this);
    alternatives_.reset();
    wheel_.reset();
}

void Companions::Adopt(QDialog* window)
{
    window->addActions(Actions());
    window->installEventFilter(this);
}

void Companions::SetTyres(const Tyres& tyres)
{
    tyres_ = tyres;
    if (alternatives_)
        alternatives_->SetReference(tyres_->referenceInputs, tyres_->reference.pasted);
    if (wheel_)
        FeedWheel();
}

void Companions::FeedWheel()
{
    const auto tyre =
        [](const NamedTyre& named,
           const std::optional<rolvant::TyreFigures>& figures) -> std::optional<WheelWindow::Tyre> {
        if (!figures)
            return std::nullopt;
        return WheelWindow::Tyre{named, *figures};
    };
    if (tyres_)
        wheel_->SetTyres(tyre(tyres_->reference, tyres_->referenceFigures),
                         tyre(tyres_->candidate, tyres_->candidateFigures), tyres_->riseMm);
}

QList<CopiedTable::Row> Companions::WheelRows() const
{
    return wheel_ ? wheel_->Rows() : QList<CopiedTable::Row>();
}

// A row taken there goes into the candidate's boxes by the way a pasted size does, and its undo
// and redo are the candidate's.
void Companions::ShowAlternatives()
{
    if (!alternatives_) {
        alternatives_ = std::make_unique<AlternativesWindow>(separator_, main_);
        Adopt(alternatives_.get());
        if (tyres_)
            alternatives_->SetReference(tyres_->referenceInputs, tyres_->reference.pasted);
        alternatives_->SetReferenceWheel(referenceRimWidth_);
        alternatives_->SetCar(car_);
        connect(alternatives_.get(), &AlternativesWindow::sizeChosen, this,
                &Companions::sizeChosen);
        connect(alternatives_.get(), &AlternativesWindow::undoRequested, this,
                &Companions::undoRequested);
        connect(alternatives_.get(), &AlternativesWindow::redoRequested, this,
                &Companions::redoRequested);
        connect(alternatives_.get(), &QDialog::finished, this, &Companions::alternativesClosed);
    }
    if (!alternatives_->isVisible())
        emit alternativesOpening();
    Open(alternatives_.get());
}

void Companions::MakeWheel()
{
    if (!wheel_) {
        wheel_ = std::make_unique<WheelWindow>(separator_, fill_, main_);
        Adopt(wheel_.get());
        wheel_->SetMenuActions(Actions());
        wheel_->SetTyreFiller([this](Side side, const rolvant::Designation& size,
                                     const WheelWindow::WheelBoxes& wheel) {
            if (tyreFiller_)
                tyreFiller_(side, size, wheel.boxes, wheel.texts);
        });
        // The reference's rim width tells the alternatives which sizes go on its wheel, and the
        // car's figures what a replacement must carry; what keeps the wheel off the car and the
        // car's figures tell the main window's verdict.
        connect(wheel_.get(), &WheelWindow::worked, this,
                [this](const rolvant::WheelResult& result) {
                    const bool car = result.car.topSpeedKmh != car_.topSpeedKmh
                                     || result.car.axleKg != car_.axleKg;
                    const bool width = result.reference.rimWidth != referenceRimWidth_;
                    referenceRimWidth_ = result.reference.rimWidth;
                    car_ = result.car;
                    if (alternatives_ && width)
                        alternatives_->SetReferenceWheel(referenceRimWidth_);
                    if (alternatives_ && car)
                        alternatives_->SetCar(car_);
                    emit wheelWorked(result);
                });
        FeedWheel();
    }
}

void Companions::ShowWheel()
{
    MakeWheel();
    Open(wheel_.get());
}

std::pair<std::vector<QLineEdit*>, std::vector<QString>>
Companions::WheelBoxes(Side side, const rolvant::WheelDesignation& wheel)
{
    MakeWheel();
    WheelWindow::WheelBoxes boxes = wheel_->BoxesFor(side, wheel);
    return {std::move(boxes.boxes), std::move(boxes.texts)};
}

void Companions::WheelPasted(Side side, int diameter)
{
    if (wheel_)
        wheel_->NotePasted(side, diameter);
}

void Companions::Open(QDialog* opening)
{
    if (!opening->isVisible()) {
        // Its side, as it first took it; the other one's where that one shows on the same.
        const bool isAlternatives = opening == alternatives_.get();
        std::optional<Beside>& side = isAlternatives ? alternativesSide_ : wheelSide_;
        const QDialog* other = isAlternatives ? static_cast<QDialog*>(wheel_.get())
                                              : static_cast<QDialog*>(alternatives_.get());
        const std::optional<Beside> otherSide = isAlternatives ? wheelSide_ : alternativesSide_;
        const bool otherShown = other && other->isVisible();
        if (!side || (otherShown && side == otherSide)) {
            side = ChooseSide(FrameOf(main_), opening->size().grownBy(FrameMargins(main_)),
                              main_->screen()->availableGeometry(),
                              otherShown ? otherSide : std::nullopt);
        }
        Place(opening);
        opening->show();
    }
    opening->raise();
    opening->activateWindow();
}

void Companions::Place(const QDialog* opening)
{
    if (placing_)
        return;
    const QScopedValueRollback guard(placing_, true);
    // A framed window's frame as the platform reports it, and kept for its next opening; one not
    // framed yet (not shown yet, or just shown) is taken to have the frame it had when last shown,
    // or else one as thick as the main window's, which the window manager has framed.
    const QMargins mainFrame = FrameMargins(main_);
    const auto frameSize = [this, &mainFrame](const QWidget* window) {
        if (window->isVisible() && window->windowHandle()
            && !window->windowHandle()->frameMargins().isNull())
            frames_[window] = window->windowHandle()->frameMargins();
        return window->size().grownBy(frames_.value(window, mainFrame));
    };
    QList<QDialog*> windows;
    QList<Companion> beside;
    const std::pair<QDialog*, std::optional<Beside>> ours[] = {
        {alternatives_.get(), alternativesSide_}, {wheel_.get(), wheelSide_}};
    for (const auto& [window, side] : ours) {
        if (!window || !side || !(window->isVisible() || window == opening))
            continue;
        windows << window;
        beside << Companion{frameSize(window), *side};
    }
    if (windows.isEmpty())
        return;
    const Arrangement placed =
        Arrange(FrameOf(main_), beside, main_->screen()->availableGeometry());
    MoveFrame(main_, placed.main);
    for (qsizetype i = 0; i < windows.size(); ++i)
        MoveFrame(windows[i], placed.companions[i]);
}

bool Companions::eventFilter(QObject* watched, QEvent* event)
{
    // Grown or shrunk while it shows, as the list widens to its columns; or framed by the window
    // manager, whose frame may differ from the main window's: only the first activation after it
    // shows, so that a window the user has moved since stays where they put it.
    const auto* window = qobject_cast<const QDialog*>(watched);
    if (window && event->type() == QEvent::Hide)
        framed_.remove(window);
    if (window && window->isVisible()) {
        if (event->type() == QEvent::Resize) {
            Place(nullptr);
        } else if (event->type() == QEvent::WindowActivate && !framed_.contains(window)) {
            framed_.insert(window);
            Place(nullptr);
        }
    }
    return QObject::eventFilter(watched, event);
}

void Companions::CloseAll()
{
    if (alternatives_) {
        disconnect(alternatives_.get(), &QDialog::finished, this, nullptr);
        alternatives_->close();
    }
    if (wheel_)
        wheel_->close();
}
