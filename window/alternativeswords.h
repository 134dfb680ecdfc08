// The alternatives tab's words: its table's verdicts, the
// line on how many sizes it lists, where the program's ranges cut the list
// short, what a replacement must have, and the first line of the rows it
// copies. Every figure is written with the user's decimal separator.
#pragma once

#include "alternatives.h"
#include "designation.h"
#include "meaning.h"
#include "service.h"

#include <QString>

#include <cstddef>
#include <optional>
#include <string>

namespace AlternativesWords {

// What the window's line says: how many sizes it lists for the reference, and what they are; for
// an empty list, how many ticking the rule of thumb would list, if any; or, while the reference
// cannot be used, which of its figures is not.
QString AlternativesCount(const QString& referenceSize, std::size_t count,
                          std::size_t withRuleOfThumb, const QString& ruleOfThumbBox);
QString AlternativesUnusable(const rolvant::TyreUse& use);

// The line where the program's own ranges cut the list short; empty where they do not.
QString AlternativesCut(const rolvant::AlternativeList& list);

// What a replacement for the reference must have at least, from its pasted service description:
// "Wymagane co najmniej: 109/107 T (1030 kg, 190 km/h)"; empty where it is not known. Where the
// car's axle is given, what it asks too: "; na koło przypada 575 kg przy 232 km/h, czyli opona V
// musi mieć indeks co najmniej 92 (630 kg)".
QString Required(const std::optional<rolvant::Designation>& reference, const rolvant::Car& car,
                 const std::string& sep);

// The first line of the rows the window copies.
QString AlternativesFor(const QString& referenceSize);

// The tooltip of "Tylko na obecnej feldze" while the reference's rim width is not known, and while
// the reference is a commercial (C) tyre, whose rims the tyre's maker gives.
QString OnWheelUnknown();
QString OnWheelCommercial();

// The "Felga" cell of a commercial (C) size: its maker's list, not ISO 4000-1's passenger rims.
QString MakersRims();

} // namespace AlternativesWords
