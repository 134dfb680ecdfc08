// Which tyre a box or a sentence is about, and a tyre as a sentence names it.
#pragma once

#include "designation.h"

#include <QString>

#include <optional>

// Which tyre: the one the car was set up for, or the one compared with it.
enum class Side { Reference, Candidate };

// A tyre as a sentence names it: its size as its boxes give it ("205/55 R16"), and the designation
// pasted with that size, while its boxes still show it.
struct NamedTyre
{
    QString size;
    std::optional<rolvant::Designation> pasted;
};
