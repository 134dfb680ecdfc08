#include "tyrefill.h"

#include <QLineEdit>

#include <algorithm>

void TyreFill::Fill(Side side, const std::array<QLineEdit*, 3>& boxes,
                    const std::array<QString, 3>& texts, const rolvant::Designation& designation)
{
    std::optional<Filled>& kept = kept_[std::size_t(side)];
    kept.reset();
    boxes_ = boxes;
    for (std::size_t i = 0; i < boxes.size(); ++i)
        before_[i] = boxes[i]->text();
    undone_ = false;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        boxes[i]->selectAll();
        boxes[i]->insert(texts[i]);
    }
    // What the boxes show now, cut to their length where a text was longer.
    for (std::size_t i = 0; i < boxes.size(); ++i)
        after_[i] = boxes[i]->text();
    kept = Filled{designation, boxes, after_};
}

std::optional<rolvant::Designation> TyreFill::Kept(Side side)
{
    std::optional<Filled>& kept = kept_[std::size_t(side)];
    if (!kept)
        return std::nullopt;
    bool shown = true;
    for (std::size_t i = 0; i < kept->boxes.size(); ++i)
        shown = shown && kept->boxes[i]->text() == kept->texts[i];
    if (shown)
        return kept->designation;
    if (!stepping_ && !CanRedo(kept->boxes[0]))
        kept.reset();
    return std::nullopt;
}

bool TyreFill::Shows(const QLineEdit* box, const std::array<QString, 3>& texts) const
{
    if (std::find(boxes_.cbegin(), boxes_.cend(), box) == boxes_.cend())
        return false;
    for (std::size_t i = 0; i < boxes_.size(); ++i)
        if (boxes_[i]->text() != texts[i])
            return false;
    return true;
}

bool TyreFill::CanUndo(const QLineEdit* box) const
{
    return !undone_ && Shows(box, after_);
}

bool TyreFill::CanRedo(const QLineEdit* box) const
{
    return undone_ && Shows(box, before_);
}

// Each box starts its own history afresh, so that a further undo in one of
// them cannot bring back half of the fill.
void TyreFill::Write(const std::array<QString, 3>& texts)
{
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        boxes_[i]->setText(texts[i]);
        boxes_[i]->setCursorPosition(0);
    }
}

// Takes the fill back, or puts it again, where the boxes show what the other step left.
bool TyreFill::Step(const QLineEdit* box, bool undo)
{
    if (!(undo ? CanUndo(box) : CanRedo(box)))
        return false;
    undone_ = undo;
    stepping_ = true;
    Write(undo ? before_ : after_);
    stepping_ = false;
    return true;
}

bool TyreFill::Undo(const QLineEdit* box)
{
    return Step(box, true);
}

bool TyreFill::Redo(const QLineEdit* box)
{
    return Step(box, false);
}
