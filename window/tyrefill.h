// A tyre's three boxes filled in one step from a pasted size or a chosen
// alternative (a BoxFill), and the designation each tyre keeps while its
// boxes show what it filled them with; and a tyre as a sentence names it.
#pragma once

#include "boxfill.h"
#include "designation.h"

#include <QString>

#include <array>
#include <optional>

class QLineEdit;

// Which tyre: the one the car was set up for, or the one compared with it.
enum class Side { Reference, Candidate };

// A tyre as a sentence names it: its size as its boxes give it ("205/55 R16"), and the designation
// pasted with that size, while its boxes still show it.
struct NamedTyre
{
    QString size;
    std::optional<rolvant::Designation> pasted;
};

// The last fill of either tyre's boxes, and the designation each tyre was last filled from.
class TyreFill : public BoxFill
{
public:
    // Writes the texts into one tyre's boxes (rim, width, profile), as BoxFill does, and keeps
    // the designation they were filled from.
    void Fill(Side side, const std::array<QLineEdit*, 3>& boxes,
              const std::array<QString, 3>& texts, const rolvant::Designation& designation);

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
    // Each tyre's last fill, reference first.
    std::array<std::optional<Filled>, 2> kept_;
};
