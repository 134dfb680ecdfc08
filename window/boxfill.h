// Boxes filled in one step from one pasted text: a tyre's three from a
// pasted size or a chosen alternative (TyreFill), a wheel's two from a pasted
// wheel. One undo in any of them takes the whole fill back and one redo puts
// it again, as a user who pasted one thing expects.
#pragma once

#include <QString>

#include <vector>

class QLineEdit;

// The last fill of some boxes, for its undo and redo.
class BoxFill
{
public:
    // Writes the texts into the boxes, each as if typed, and keeps what they showed before.
    void Fill(const std::vector<QLineEdit*>& boxes, const std::vector<QString>& texts);

    // Whether an undo, or a redo, in this box would take back, or put again, the last fill: the
    // box is one of its boxes, and all still show what the fill left, or what its undo left.
    bool CanUndo(const QLineEdit* box) const;
    bool CanRedo(const QLineEdit* box) const;

    // Takes back, or puts again, the last fill, where CanUndo or CanRedo says so; false otherwise.
    bool Undo(const QLineEdit* box);
    bool Redo(const QLineEdit* box);

protected:
    // Whether an undo or a redo is writing the boxes now, one after another, so that what they
    // show is neither the fill nor what was there before it.
    bool Stepping() const { return stepping_; }

private:
    bool Shows(const QLineEdit* box, const std::vector<QString>& texts) const;
    bool Step(const QLineEdit* box, bool undo);
    void Write(const std::vector<QString>& texts);

    std::vector<QLineEdit*> boxes_;
    std::vector<QString> before_, after_;
    bool undone_ = false;
    bool stepping_ = false;
};
