// Boxes filled in one step from one pasted text: a tyre's three from a
// pasted size or a chosen alternative (TyreFill), a wheel's from a pasted
// wheel, a tyre's and its wheel's from a complete wheel. One undo in any of
// them takes the whole fill back and one redo puts it again; fills made one
// after another are undone in turn, the latest first, as in any editor.
#pragma once

#include <QString>

#include <cstddef>
#include <vector>

class QLineEdit;

// The fills of some boxes, for their undo and redo.
class BoxFill
{
public:
    // Writes the texts into the boxes, each as if typed, and keeps what they showed before; a fill
    // undone before is then no longer to be redone.
    void Fill(const std::vector<QLineEdit*>& boxes, const std::vector<QString>& texts);

    // Whether an undo, or a redo, in this box would take back the latest fill still in place, or
    // put again the last one taken back: the box is one of its boxes, and all still show what the
    // fill left, or what its undo left.
    bool CanUndo(const QLineEdit* box) const;
    bool CanRedo(const QLineEdit* box) const;

    // A box's text changed: where it is the user's change to a box the fill to be redone next had,
    // nothing taken back is to be redone any more, as in any editor.
    void Changed(const QLineEdit* box);

    // Takes back, or puts again, that fill, where CanUndo or CanRedo says so; false otherwise.
    bool Undo(const QLineEdit* box);
    bool Redo(const QLineEdit* box);

protected:
    // Whether a fill, an undo or a redo is writing the boxes now, one after another, so that what
    // they show is neither what it leaves nor what was there before it.
    bool Stepping() const { return stepping_; }
    // How many fills are in place, the latest last: the fills numbered 0 to InPlace() - 1.
    std::size_t InPlace() const { return inPlace_; }

private:
    struct Step
    {
        std::vector<QLineEdit*> boxes;
        std::vector<QString> before, after;
    };
    static bool Shows(const Step& step, const QLineEdit* box, const std::vector<QString>& texts);
    void Write(const Step& step, const std::vector<QString>& texts);

    std::vector<Step> steps_;
    std::size_t inPlace_ = 0;
    bool stepping_ = false;
};
