// A tyre size written as one designation, as on a sidewall or a shop's page,
// such as "205/55 R16 91V": its width, profile and rim.
#pragma once

#include "tokens.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rolvant {

// The service description written after a size: "91V", "102/100T", "(100Y)".
struct ServiceDescription
{
    std::vector<int> loadIndices; // one, or two for a tyre that may run in pairs: single, dual
    char speedSymbol;             // upper case, as 'V'; '\0' where only a load index is written
    bool inBrackets;              // written in brackets, as "(100Y)"
};

// When a tyre was made, as its DOT code's last four digits write it (week, then year: "2319"), or
// a shop's words for it ("data produkcji 23/2019", "rok produkcji 2023"); the figures as written,
// which tyreage.h judges.
struct ProductionDate
{
    enum class Form {
        WeekAndYear,   // "DOT 2319", "data produkcji 23/2019"
        YearOnly,      // "rok produkcji 2023"
        BeforeYear2000 // a three-digit DOT code, "DOT 239": week and a year's last digit, not read
    };
    Form form;
    int week = 0;     // as written, 0 to 99, for WeekAndYear
    int year = 0;     // in four digits, for WeekAndYear and YearOnly
    std::string code; // the DOT code's digits: "2319", "0724" for week 7 of 2024, "239"

    bool operator==(const ProductionDate&) const = default;
};

// What a designation gives: the three figures, and what else it says of the tyre.
struct Designation
{
    double rim;  // inches: a whole number, or one and a half (16.5)
    int width;   // mm
    int profile; // % of the width
    std::optional<ServiceDescription> service = std::nullopt;
    bool zr = false;         // "ZR" in place of "R": a tyre for above 240 km/h
    bool commercial = false; // "C" or "LT" after the rim or the service, "LT" before the width
    std::vector<std::string> marks = {}; // the words after it, upper case: "XL", "M+S", "3PMSF"
    std::optional<ProductionDate> made = std::nullopt; // where the text gives when it was made
};

// Whether the designation carries this mark after it ("XL", "M+S", "3PMSF").
bool HasMark(const Designation& d, std::string_view mark);

// Why a text that plainly tries to be a designation is not one this reader takes.
enum class DesignationProblem {
    NoRim,     // "205/55"
    NoProfile, // "185R14"
    InchSize,  // "31x10.50R15"
    TwoSizes,  // "205/55 R16 225/45 R17"
    Unreadable // anything else that looks like a size
};

// What reading a text as a designation found: the size, or why not, or
// neither when the text does not look like a tyre size at all.
struct DesignationReading
{
    std::optional<Designation> size;
    std::optional<DesignationProblem> problem;
    bool twoDates = false; // the text gives two production dates that differ: neither is read
};

// Finds the one tyre size a text (UTF-8) holds, wherever it stands among other words and figures,
// case-insensitively, in one pass over the text's tokens; never guesses a missing figure, never
// takes a figure around it as part of it, and keeps the service description and the marks after it
// (under one name each: "XL", "M+S", "3PMSF"). A text with two sizes, or one that is not
// whole, gives why.
// The tyre's production date is read from anywhere in the text, the one given: the DOT code
// ("DOT 2319", "DOT: 0724", "DOT HW8U D4DR 2217", its date the group of four digits), "data
// produkcji" with a week and a year ("23/2019", "23/19") or the four digits, and "rok produkcji"
// with a year; its figures are never taken for a size's. Of two dates that differ, neither.
DesignationReading ReadDesignation(std::string_view text);
// The same, from a plain text's tokens (tokens.h), some of which a reader of a wider text (a tyre
// with its wheel) has set aside.
DesignationReading ReadDesignation(std::vector<TextToken> tokens);

// The designation written out as a sidewall writes it, "205/55 ZR16C (91V) XL M+S DOT 2319": the
// width in three digits, the profile and each load index in at least two, a year alone as "rok
// produkcji 2023"; reading it back gives it again.
std::string WrittenDesignation(const Designation& d);

} // namespace rolvant
