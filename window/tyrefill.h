// A tyre's three input boxes filled in one step from a pasted size, which one
// undo in any of the three takes back and one redo puts again, as a user who
// pasted one thing expects.
#pragma once

#include <QString>

#include <array>

class QLineEdit;

class TyreFill
{
public:
    // Writes the texts into the boxes (rim, width, profile), each as if typed, and keeps what
    // they showed before.
    void Fill(const std::array<QLineEdit*, 3>& boxes, const std::array<QString, 3>& texts);

    // Whether an undo, or a redo, in this box would take back, or put again, the last fill: the
    // box is one of its three, and all three still show what the fill left, or what its undo left.
    bool CanUndo(const QLineEdit* box) const;
    bool CanRedo(const QLineEdit* box) const;

    // Takes back, or puts again, the last fill, where CanUndo or CanRedo says so; false otherwise.
    bool Undo(const QLineEdit* box);
    bool Redo(const QLineEdit* box);

    // Whether an undo or a redo is writing the boxes now, one after another, so that what they
    // show is neither the fill nor what was there before it.
    bool Stepping() const { return stepping_; }

private:
    bool Shows(const QLineEdit* box, const std::array<QString, 3>& texts) const;
    bool Step(const QLineEdit* box, bool undo);
    void Write(const std::array<QString, 3>& texts);

    std::array<QLineEdit*, 3> boxes_{};
    std::array<QString, 3> before_, after_;
    bool undone_ = false;
    bool stepping_ = false;
};
