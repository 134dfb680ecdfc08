// A tyre's age from its production date (designation.h), counted to a day handed in, so that the
// rule does not depend on the clock; and whether it still counts as new.
#pragma once

#include "designation.h"

#include <chrono>
#include <optional>

namespace rolvant {

// A tyre counts as new up to three years from its production, by the Polish standard PN-C-94300-7,
// as Polish tyre guides quote it.
inline constexpr int kNewForYears = 3;

// Why a production date is not one.
enum class DateProblem {
    NoSuchWeek,    // week 00, or above the year's last ISO week (52, or 53 in a year that has it)
    AfterToday,    // its week, or its year, has not yet begun
    BeforeYear2000 // a three-digit DOT code, or a year before 2000: not read
};

// How old a tyre is, in whole years: at least `fewestYears`, at most `mostYears`, the two apart
// where only the year is known; and whether it is new, where that is sure.
struct TyreAge
{
    int fewestYears, mostYears;
    std::optional<bool> isNew; // none where the year alone leaves it open
};

struct AgeReading
{
    std::optional<TyreAge> age;
    std::optional<DateProblem> problem;
};

// How many ISO 8601 weeks a year has: 53 where its first Thursday is 1 January or, in a leap
// year, 2 January (2015, 2020, 2026), else 52.
int IsoWeeksIn(int year);

// The age on `today` of a tyre made on this date:
// - a week counts from its Monday (ISO 8601), its earliest day, so that the age is never too
//   little;
// - a year alone counts from its last day (or today) for the fewest years, from its first for the
//   most;
// - it is new while three years from its earliest day have not passed, not new once three years
//   from its latest have.
AgeReading AgeOf(const ProductionDate& made, std::chrono::year_month_day today);

} // namespace rolvant
