/*
 * Writes several line edits as one step and takes that step back or puts it again as a whole. The
 * fills stand in steps_ in order, and inPlace_ divides them: those before it are in place, those
 * from it on were undone and wait for a redo. Undo and Redo move this index and write the stored
 * texts, but only while the boxes still show exactly what the last write left. During each write
 * stepping_ is true, so that changes reported meanwhile do not discard the steps to be redone.
 */
#include "boxfill.h"

#include <QLineEdit>

#include <algorithm>

void BoxFill::Fill(const std::vector<QLineEdit*>& boxes, const std::vector<QString>& texts)
{
    steps_.resize(inPlace_);
    Step step{boxes, {}, {}};
    for (const QLineEdit* box : boxes)
        step.before.push_back(box->text());
    stepping_ = true;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        // Inserting over a selection replaces it as typing does, so the box's length limit and
        // validator still apply.
        boxes[i]->selectAll();
        boxes[i]->insert(texts[i]);
    }
    stepping_ = false;
    // What the boxes show now, cut to their length where a text was longer.
    for (const QLineEdit* box : boxes)
        step.after.push_back(box->text());
    steps_.push_back(std::move(step));
    inPlace_ = steps_.size();
}

bool BoxFill::Shows(const Step& step, const QLineEdit* box, const std::vector<QString>& texts)
{
    if (std::find(step.boxes.cbegin(), step.boxes.cend(), box) == step.boxes.cend())
        return false;
    for (std::size_t i = 0; i < step.boxes.size(); ++i)
        if (step.boxes[i]->text() != texts[i])
            return false;
    return true;
}

bool BoxFill::CanUndo(const QLineEdit* box) const
{
    return inPlace_ > 0 && Shows(steps_[inPlace_ - 1], box, steps_[inPlace_ - 1].after);
}

bool BoxFill::CanRedo(const QLineEdit* box) const
{
    return inPlace_ < steps_.size() && Shows(steps_[inPlace_], box, steps_[inPlace_].before);
}

// Each box starts its own history afresh, so that a further undo in one of
// them cannot bring back part of the fill.
void BoxFill::Write(const Step& step, const std::vector<QString>& texts)
{
    stepping_ = true;
    for (std::size_t i = 0; i < step.boxes.size(); ++i) {
        step.boxes[i]->setText(texts[i]);
        step.boxes[i]->setCursorPosition(0);
    }
    stepping_ = false;
}

void BoxFill::Changed(const QLineEdit* box)
{
    if (stepping_ || inPlace_ >= steps_.size())
        return;
    const Step& next = steps_[inPlace_];
    // A change that leaves the boxes showing their "before" texts keeps the redo.
    if (std::find(next.boxes.cbegin(), next.boxes.cend(), box) != next.boxes.cend()
        && !Shows(next, box, next.before))
        steps_.resize(inPlace_);
}

bool BoxFill::Undo(const QLineEdit* box)
{
    if (!CanUndo(box))
        return false;
    --inPlace_;
    Write(steps_[inPlace_], steps_[inPlace_].before);
    return true;
}

bool BoxFill::Redo(const QLineEdit* box)
{
    if (!CanRedo(box))
        return false;
    ++inPlace_;
    Write(steps_[inPlace_ - 1], steps_[inPlace_ - 1].after);
    return true;
}
