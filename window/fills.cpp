#include "fills.h"

#include <QLineEdit>
#include <QScopedValueRollback>
#include <QUndoCommand>

#include <algorithm>

// One fill: its boxes, what they showed before and what it left; a tyre's designation with the
// texts its three boxes were left with.
class FillCommand : public QUndoCommand
{
public:
    FillCommand(Fills* owner, const QString& what, const BoxTexts& fill,
                const std::optional<Fills::TyreFilled>& tyre)
        : QUndoCommand(what)
        , owner_(owner)
        , tyre_(tyre)
    {
        for (const auto& [box, text] : fill) {
            boxes_.push_back(box);
            texts_.push_back(text);
            before_.push_back(box->text());
        }
    }

    // The first time as if typed, so that a box keeps its own undo of what it showed; then as
    // the fill left them. A fill whose boxes no longer show what it takes back (typed over since)
    // writes nothing and leaves the history, so that no typing is ever overwritten.
    void redo() override
    {
        if (done_ && !Shows(before_)) {
            setObsolete(true);
            return;
        }
        Write(done_ ? after_ : texts_, !done_);
        if (!done_) {
            // What the boxes show now, cut to their length where a text was longer.
            for (const QLineEdit* box : boxes_)
                after_.push_back(box->text());
            if (tyre_)
                for (std::size_t i = 0; i < tyreTexts_.size(); ++i)
                    tyreTexts_[i] = tyre_->boxes[i]->text();
        }
        done_ = true;
    }
    void undo() override
    {
        if (!Shows(after_)) {
            setObsolete(true);
            return;
        }
        Write(before_, false);
    }

    bool Covers(const QLineEdit* box) const
    {
        return std::find(boxes_.cbegin(), boxes_.cend(), box) != boxes_.cend();
    }
    bool ShowsAfter() const { return Shows(after_); }
    bool ShowsBefore() const { return Shows(before_); }
    bool ShowsBefore(const QLineEdit* box) const
    {
        const auto at = std::find(boxes_.cbegin(), boxes_.cend(), box);
        return at == boxes_.cend() || (*at)->text() == before_[std::size_t(at - boxes_.cbegin())];
    }

    // The tyre it filled, and its designation while its three boxes show what the fill left.
    const std::optional<Fills::TyreFilled>& Tyre() const { return tyre_; }
    bool ShowsTyre() const
    {
        for (std::size_t i = 0; i < tyreTexts_.size(); ++i)
            if (tyre_->boxes[i]->text() != tyreTexts_[i])
                return false;
        return true;
    }
    bool dropped = false;

private:
    bool Shows(const std::vector<QString>& texts) const
    {
        for (std::size_t i = 0; i < boxes_.size(); ++i)
            if (boxes_[i]->text() != texts[i])
                return false;
        return true;
    }
    void Write(const std::vector<QString>& texts, bool typed)
    {
        const QScopedValueRollback stepping(owner_->stepping_, true);
        for (std::size_t i = 0; i < boxes_.size(); ++i) {
            if (typed) {
                boxes_[i]->selectAll();
                boxes_[i]->insert(texts[i]);
            } else {
                // Each box starts its own history afresh, so that a further undo in one of them
                // cannot bring back part of the fill.
                boxes_[i]->setText(texts[i]);
                boxes_[i]->setCursorPosition(0);
            }
        }
    }

    Fills* owner_;
    std::vector<QLineEdit*> boxes_;
    std::vector<QString> texts_, before_, after_;
    std::optional<Fills::TyreFilled> tyre_;
    std::array<QString, 3> tyreTexts_;
    bool done_ = false;
};

namespace {

// A command that does nothing and is gone as soon as it is pushed, taking with it what was to be
// redone.
class EndOfRedo : public QUndoCommand
{
public:
    EndOfRedo() { setObsolete(true); }
    void redo() override {}
    void undo() override {}
};

} // namespace

// Once the stack has moved, by a fill, an undo or a redo from a box or from the stack's own
// actions, what its boxes show is whole.
Fills::Fills(QObject* parent)
    : QObject(parent)
{
    connect(&stack_, &QUndoStack::indexChanged, this, [this] {
        if (!endingRedo_)
            emit stepped();
    });
}

// The stack empties itself as it goes, after this: nothing it says then reaches the boxes' owners,
// who may be gone.
Fills::~Fills()
{
    disconnect(&stack_, nullptr, this, nullptr);
}

void Fills::Fill(const QString& what, const BoxTexts& fill, const std::optional<TyreFilled>& tyre)
{
    stack_.push(new FillCommand(this, what, fill, tyre));
}

namespace {

FillCommand* At(const QUndoStack& stack, int index)
{
    if (index < 0 || index >= stack.count())
        return nullptr;
    return static_cast<FillCommand*>(const_cast<QUndoCommand*>(stack.command(index)));
}

} // namespace

bool Fills::CanUndo(const QLineEdit* box) const
{
    const FillCommand* latest = At(stack_, stack_.index() - 1);
    return latest && latest->Covers(box) && latest->ShowsAfter();
}

bool Fills::CanRedo(const QLineEdit* box) const
{
    const FillCommand* next = At(stack_, stack_.index());
    return next && next->Covers(box) && next->ShowsBefore();
}

bool Fills::Undo(const QLineEdit* box)
{
    if (!CanUndo(box))
        return false;
    stack_.undo();
    return true;
}

bool Fills::Redo(const QLineEdit* box)
{
    if (!CanRedo(box))
        return false;
    stack_.redo();
    return true;
}

void Fills::Changed(const QLineEdit* box)
{
    if (stepping_)
        return;
    const FillCommand* next = At(stack_, stack_.index());
    if (next && next->Covers(box) && !next->ShowsBefore(box)) {
        const QScopedValueRollback ending(endingRedo_, true);
        stack_.push(new EndOfRedo);
    }
}

std::optional<rolvant::Designation> Fills::Kept(Side side)
{
    // The tyre's latest fill still in place.
    for (int i = stack_.index() - 1; i >= 0; --i) {
        FillCommand* fill = At(stack_, i);
        if (!fill->Tyre() || fill->Tyre()->side != side)
            continue;
        if (fill->dropped)
            return std::nullopt;
        if (fill->ShowsTyre())
            return fill->Tyre()->designation;
        if (!stepping_)
            fill->dropped = true;
        return std::nullopt;
    }
    return std::nullopt;
}
