#include "tyreage.h"

namespace rolvant {

namespace {

using namespace std::chrono;

// The Monday of ISO week 1: the week with the year's first Thursday, the one holding 4 January.
sys_days FirstMonday(int year)
{
    const sys_days fourth{std::chrono::year{year} / January / 4};
    return fourth - (weekday{fourth} - Monday);
}

// Whole years from `from` to `to`: how many anniversaries have passed.
int YearsBetween(year_month_day from, year_month_day to)
{
    int years = int(to.year()) - int(from.year());
    if (to.month() < from.month() || (to.month() == from.month() && to.day() < from.day()))
        --years;
    return years;
}

// The day three years on, a 29 February going to 1 March.
sys_days YearsOn(year_month_day day, int years)
{
    const year_month_day on = day + std::chrono::years{years};
    return on.ok() ? sys_days{on} : sys_days{on.year() / on.month() / last} + days{1};
}

} // namespace

int IsoWeeksIn(int year)
{
    return int((FirstMonday(year + 1) - FirstMonday(year)) / weeks{1});
}

AgeReading AgeOf(const ProductionDate& made, year_month_day today)
{
    using Form = ProductionDate::Form;
    if (made.form == Form::BeforeYear2000 || made.year < 2000)
        return {std::nullopt, DateProblem::BeforeYear2000};
    if (made.form == Form::WeekAndYear && (made.week < 1 || made.week > IsoWeeksIn(made.year)))
        return {std::nullopt, DateProblem::NoSuchWeek};
    // The earliest and the latest day it may have been made on.
    year_month_day earliest, latest;
    if (made.form == Form::YearOnly) {
        earliest = std::chrono::year{made.year} / January / 1;
        latest = std::chrono::year{made.year} / December / 31;
    } else {
        // A week counts from its Monday, so that its few days are one age, never too young.
        earliest = latest = FirstMonday(made.year) + weeks{made.week - 1};
    }
    if (sys_days{earliest} > sys_days{today})
        return {std::nullopt, DateProblem::AfterToday};
    if (sys_days{latest} > sys_days{today})
        latest = today;
    TyreAge age{YearsBetween(latest, today), YearsBetween(earliest, today), std::nullopt};
    if (sys_days{today} <= YearsOn(earliest, kNewForYears))
        age.isNew = true;
    else if (sys_days{today} > YearsOn(latest, kNewForYears))
        age.isNew = false;
    return {age, std::nullopt};
}

} // namespace rolvant
