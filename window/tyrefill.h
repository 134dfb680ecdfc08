// A tyre's three boxes filled in one step from a pasted size or a chosen
// alternative (a BoxFill), and the designation each tyre keeps while its
// boxes show what it filled them with; and a tyre as a sentence names it.
#pragma once

#include "boxfill.h"
#include "designation.h"

#include <QString>

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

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

// The fills of either tyre's boxes, and the designation each was filled from.
class TyreFill : public BoxFill
{
public:
    // Writes the texts into one tyre's boxes (rim, width, profile), as BoxFill does, and keeps
    // the designation they were filled from. A complete wheel's boxes, `wheelBoxes`, are filled
    // in the same step.
    void Fill(Side side, const std::array<QLineEdit*, 3>& boxes,
              const std::array<QString, 3>& texts, const rolvant::Designation& designation,
              const std::vector<QLineEdit*>& wheelBoxes = {},
              const std::vector<QString>& wheelTexts = {});

    // The designation of the tyre's latest fill in place, while all three of its boxes still show
    // what it filled them with. The first call that finds any of them changed by other than an
    // undo or a redo drops it for good, so that typing a figure back does not bring it back; an
    // undo brings back the fill before it, with its designation, and a redo the one it took back.
    std::optional<rolvant::Designation> Kept(Side side);

private:
    struct Filled
    {
        std::size_t step; // the fill's number among all fills of boxes
        Side side;
        rolvant::Designation designation;
        std::array<QLineEdit*, 3> boxes;
        std::array<QString, 3> texts;
        bool dropped = false;
    };
    std::vector<Filled> filled_;
};
