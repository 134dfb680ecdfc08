#include "boxfill.h"

#include <QLineEdit>

#include <algorithm>

void BoxFill::Fill(const std::vector<QLineEdit*>& boxes, const std::vector<QString>& texts)
{
    boxes_ = boxes;
    before_.clear();
    for (const QLineEdit* box : boxes)
        before_.push_back(box->text());
    undone_ = false;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        boxes[i]->selectAll();
        boxes[i]->insert(texts[i]);
    }
    // What the boxes show now, cut to their length where a text was longer.
    after_.clear();
    for (const QLineEdit* box : boxes)
        after_.push_back(box->text());
}

bool BoxFill::Shows(const QLineEdit* box, const std::vector<QString>& texts) const
{
    if (std::find(boxes_.cbegin(), boxes_.cend(), box) == boxes_.cend())
        return false;
    for (std::size_t i = 0; i < boxes_.size(); ++i)
        if (boxes_[i]->text() != texts[i])
            return false;
    return true;
}

bool BoxFill::CanUndo(const QLineEdit* box) const
{
    return !undone_ && Shows(box, after_);
}

bool BoxFill::CanRedo(const QLineEdit* box) const
{
    return undone_ && Shows(box, before_);
}

// Each box starts its own history afresh, so that a further undo in one of
// them cannot bring back part of the fill.
void BoxFill::Write(const std::vector<QString>& texts)
{
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        boxes_[i]->setText(texts[i]);
        boxes_[i]->setCursorPosition(0);
    }
}

// Takes the fill back, or puts it again, where the boxes show what the other step left.
bool BoxFill::Step(const QLineEdit* box, bool undo)
{
    if (!(undo ? CanUndo(box) : CanRedo(box)))
        return false;
    undone_ = undo;
    stepping_ = true;
    Write(undo ? before_ : after_);
    stepping_ = false;
    return true;
}

bool BoxFill::Undo(const QLineEdit* box)
{
    return Step(box, true);
}

bool BoxFill::Redo(const QLineEdit* box)
{
    return Step(box, false);
}
