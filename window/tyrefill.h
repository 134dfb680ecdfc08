// A tyre's three input boxes filled in one step from a pasted size or a
// chosen alternative, which one undo in any of the three takes back and one
// redo puts again, as a user who pasted one thing expects; and the
// designation each tyre was last filled with, kept while its boxes show what
// it filled them with.
#pragma once

#include "designation.h"

#include <QString>

#include <array>
#include <optional>

class QLineEdit;

// Which tyre: the one the car was set up for, or the one compared with it.
enum class Side { Reference, Candidate };

class TyreFill
{
public:
    // Writes the texts into one tyre's boxes (rim, width, profile), each as if typed, keeps what
    // they showed before, and keeps the designation they were filled from.
    void Fill(Side side, const std::array<QLineEdit*, 3>& boxes,
              const std::array<QString, 3>& texts, const rolvant::Designation& designation);

    // Whether an undo, or a redo, in this box would take back, or put again, the last fill: the
    // box is one of its three, and all three still show what the fill left, or what its undo left.
    bool CanUndo(const QLineEdit* box) const;
    bool CanRedo(const QLineEdit* box) const;

    // Takes back, or puts again, the last fill, where CanUndo or CanRedo says so; false otherwise.
    bool Undo(const QLineEdit* box);
    bool Redo(const QLineEdit* box);

    // The designation the tyre's boxes were last filled from, while all three still show what it
    // filled them with. The first call that finds any of them changed drops it for good, so that
    // typing a figure back does not bring it back; only the fill's own undo keeps it, for the redo
    // that puts the fill back.
    std::optional<rolvant::Designation> Kept(Side side);

private:
    struct Filled
    {
        rolvant::Designation designation;
        std::array<QLineEdit*, 3> boxes;
        std::array<QString, 3> texts;
    };

    bool Shows(const QLineEdit* box, const std::array<QString, 3>& texts) const;
    bool Step(const QLineEdit* box, bool undo);
    void Write(const std::array<QString, 3>& texts);

    // The last fill, of either tyre.
    std::array<QLineEdit*, 3> boxes_{};
    std::array<QString, 3> before_, after_;
    bool undone_ = false;
    // Whether an undo or a redo is writing the boxes now, one after another, so that what they
    // show is neither the fill nor what was there before it.
    bool stepping_ = false;

    // Each tyre's last fill, reference first.
    std::array<std::optional<Filled>, 2> kept_;
};
