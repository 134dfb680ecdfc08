#include "companions.h"

#include <QAction>
#include <QEvent>
#include <QKeySequence>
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

// The window manager's frame about the main window, which the companion not yet shown is taken to
// have too.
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

Companions::Companions(QWidget* main, const std::string& separator, Fills* fill)
    : QObject(main)
    , main_(main)
    , separator_(separator)
    , fill_(fill)
    , wheelAction_(Command(this, QStringLiteral("Felga i ET…"), Qt::CTRL | Qt::Key_J))
    , alternativesAction_(
          Command(this, QStringLiteral("Zamienniki rozmiaru…"), Qt::CTRL | Qt::Key_R))
    , undoAction_(fill->Stack()->createUndoAction(this, QStringLiteral("Cofnij")))
    , redoAction_(fill->Stack()->createRedoAction(this, QStringLiteral("Przywróć")))
{
    // The fills' undo and redo, in every window of ours: where a box has the focus, its own keys
    // take a fill of its boxes back first, and its own typing otherwise.
    for (QAction* action : {undoAction_, redoAction_})
        action->setShortcutContext(Qt::WindowShortcut);
    undoAction_->setShortcuts(QKeySequence::Undo);
    redoAction_->setShortcuts(QKeySequence::Redo);
    main_->addActions({undoAction_, redoAction_});
    connect(wheelAction_, &QAction::triggered, this, [this] { Open(CompanionWindow::Tab::Wheel); });
    connect(alternativesAction_, &QAction::triggered, this,
            [this] { Open(CompanionWindow::Tab::Alternatives); });
    main_->addActions(Actions());
}

// The window goes first, while what its events reach here is still whole.
Companions::~Companions()
{
    if (window_)
        window_->removeEventFilter(this);
    window_.reset();
}

void Companions::SetTyres(const Tyres& tyres)
{
    tyres_ = tyres;
    if (window_)
        Feed();
}

void Companions::Feed()
{
    const auto tyre = [](const NamedTyre& named, const std::optional<rolvant::TyreFigures>& figures)
        -> std::optional<CompanionWindow::Tyre> {
        if (!figures)
            return std::nullopt;
        return CompanionWindow::Tyre{named, *figures};
    };
    if (!tyres_)
        return;
    window_->Alternatives()->SetReference(tyres_->referenceInputs, tyres_->reference.pasted);
    window_->SetTyres(tyre(tyres_->reference, tyres_->referenceFigures),
                      tyre(tyres_->candidate, tyres_->candidateFigures), tyres_->comparison);
}

void Companions::SetVerdict(rolvant::Replacement state, const QStringList& lines)
{
    verdict_ = {state, lines};
    if (window_)
        window_->SetVerdict(state, lines);
}

QList<CopiedTable::Row> Companions::Rows() const
{
    return window_ ? window_->Rows() : QList<CopiedTable::Row>();
}

void Companions::Make()
{
    if (window_)
        return;
    window_ = std::make_unique<CompanionWindow>(separator_, fill_, main_);
    window_->addActions(Actions());
    window_->addActions({undoAction_, redoAction_});
    window_->SetMenuActions(Actions());
    window_->installEventFilter(this);
    main_->installEventFilter(this);
    AlternativesPage* list = window_->Alternatives();
    // A row taken there goes into the candidate's boxes by the way a pasted size does.
    connect(list, &AlternativesPage::sizeChosen, this, &Companions::sizeChosen);
    connect(window_.get(), &QDialog::finished, this, &Companions::closed);
    window_->Wheel()->SetTyreFiller(tyreFiller_);
    // The reference's rim width tells the alternatives which sizes go on its wheel, and the car's
    // figures what a replacement must carry; what keeps the wheel off the car and the car's
    // figures tell the main window's verdict.
    connect(
        window_.get(), &CompanionWindow::worked, this, [this](const rolvant::WheelResult& result) {
            AlternativesPage* list = window_->Alternatives();
            if (result.reference.rimWidth != referenceRimWidth_) {
                referenceRimWidth_ = result.reference.rimWidth;
                list->SetReferenceWheel(referenceRimWidth_);
            }
            if (result.car.topSpeedKmh != car_.topSpeedKmh || result.car.axleKg != car_.axleKg) {
                car_ = result.car;
                list->SetCar(car_);
            }
            emit wheelWorked(result);
        });
    Feed();
    if (verdict_)
        window_->SetVerdict(verdict_->first, verdict_->second);
}

BoxTexts Companions::WheelBoxes(Side side, const rolvant::WheelDesignation& wheel)
{
    Make();
    BoxTexts boxes = window_->Wheel()->BoxesFor(side, wheel);
    window_->Wheel()->NotePasted(side, wheel.diameter, boxes.front().second);
    return boxes;
}

void Companions::Open(CompanionWindow::Tab tab)
{
    Make();
    if (!window_->isVisible()) {
        emit opening();
        // Its side, as it first took it.
        if (!side_)
            side_ = ChooseSide(FrameOf(main_), window_->size().grownBy(FrameMargins(main_)),
                               main_->screen()->availableGeometry());
        Place(true);
        window_->show();
    }
    window_->ShowTab(tab);
    window_->raise();
    window_->activateWindow();
}

void Companions::Place(bool opening)
{
    if (placing_ || !side_ || !(window_->isVisible() || opening))
        return;
    const QScopedValueRollback guard(placing_, true);
    // The frame as the platform reports it, and kept for its next opening; not framed yet (not
    // shown yet, or just shown), it is taken to have the frame it had when last shown, or else
    // one as thick as the main window's, which the window manager has framed.
    if (window_->isVisible() && window_->windowHandle()
        && !window_->windowHandle()->frameMargins().isNull())
        frame_ = window_->windowHandle()->frameMargins();
    const QSize frameSize = window_->size().grownBy(frame_.value_or(FrameMargins(main_)));
    placedWith_ = {FrameMargins(main_), frame_.value_or(FrameMargins(main_))};
    const Arrangement placed =
        Arrange(FrameOf(main_), {frameSize, *side_}, main_->screen()->availableGeometry());
    MoveFrame(main_, placed.main);
    MoveFrame(window_.get(), placed.companion);
}

bool Companions::FramesChanged() const
{
    if (!placedWith_)
        return false;
    const QWindow* handle = window_->windowHandle();
    const QMargins companion =
        handle && !handle->frameMargins().isNull() ? handle->frameMargins() : placedWith_->second;
    return FrameMargins(main_) != placedWith_->first || companion != placedWith_->second;
}

bool Companions::eventFilter(QObject* watched, QEvent* event)
{
    // Either window moved as the window manager frames it, its frame arriving after the placing
    // went by another: placed again, so that a frame that came late never leaves the companion
    // over the main window or off the screen. A window the user moves keeps its frame.
    if (event->type() == QEvent::Move && window_ && window_->isVisible()
        && (watched == window_.get() || watched == main_) && FramesChanged())
        Place(false);
    // Grown or shrunk while it shows, as the list widens to its columns; or framed by the window
    // manager, whose frame may differ from the main window's: only the first activation after it
    // shows, so that a window the user has moved since stays where they put it.
    if (watched == window_.get()) {
        if (event->type() == QEvent::Hide)
            framed_ = false;
        if (window_->isVisible()) {
            if (event->type() == QEvent::Resize) {
                Place(false);
            } else if (event->type() == QEvent::WindowActivate && !framed_) {
                framed_ = true;
                Place(false);
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

void Companions::CloseAll()
{
    if (window_) {
        disconnect(window_.get(), &QDialog::finished, this, nullptr);
        window_->close();
    }
}
