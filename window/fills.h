// Every fill of our boxes in one step, from a pasted size, wheel or complete
// wheel or a taken alternative, as a command on one QUndoStack: one undo in
// any of its boxes takes the whole fill back and one redo puts it again, the
// latest first, as in any editor. A fill of a tyre's size carries the
// designation it was filled from, which lives and dies with it. A box's own
// typing keeps the box's own undo.
#pragma once

#include "namedtyre.h"

#include <QObject>
#include <QString>
#include <QUndoStack>

#include <array>
#include <optional>
#include <utility>
#include <vector>

class QLineEdit;

// Boxes with the text each is filled with.
using BoxTexts = std::vector<std::pair<QLineEdit*, QString>>;

class Fills : public QObject
{
    Q_OBJECT

public:
    explicit Fills(QObject* parent = nullptr);
    ~Fills() override;

    // The stack, for its undo and redo actions.
    QUndoStack* Stack() { return &stack_; }

    // A tyre's size among a fill's boxes (rim, width, profile), and the designation it was filled
    // from.
    struct TyreFilled
    {
        Side side;
        rolvant::Designation designation;
        std::array<QLineEdit*, 3> boxes;
    };
    // Writes the texts into the boxes, each as if typed, as one command named `what` (the size or
    // the wheel, as the undo action says it); what was undone before is then no longer to be
    // redone.
    void Fill(const QString& what, const BoxTexts& fill,
              const std::optional<TyreFilled>& tyre = {});

    // Whether an undo, or a redo, in this box would take back the latest fill, or put again the
    // last one taken back: the box is one of its boxes, and all still show what the fill left, or
    // what its undo left.
    bool CanUndo(const QLineEdit* box) const;
    bool CanRedo(const QLineEdit* box) const;
    // Takes back, or puts again, that fill, where CanUndo or CanRedo says so; false otherwise.
    bool Undo(const QLineEdit* box);
    bool Redo(const QLineEdit* box);

    // A box's text changed: where it is the user's change to a box of the fill to be redone next,
    // nothing taken back is to be redone any more, as in any editor.
    void Changed(const QLineEdit* box);

    // Whether a fill, an undo or a redo is writing its boxes now, one after another, so that what
    // they show is neither what it leaves nor what was there before it.
    bool Stepping() const { return stepping_; }

    // The designation of the tyre's latest fill in place, while all three of its boxes still show
    // what it filled them with. The first call that finds any of them changed by other than an
    // undo or a redo drops it for good, so that typing a figure back does not bring it back.
    std::optional<rolvant::Designation> Kept(Side side);

signals:
    // A fill, an undo or a redo has written all its boxes.
    void stepped();

private:
    friend class FillCommand;
    QUndoStack stack_;
    bool stepping_ = false;
    bool endingRedo_ = false; // the user's typing ends what was to be redone: no step of ours
};
